/*
 * Takes a non-blocking exclusive flock in the constructor and keeps the descriptor open until
 * destruction, because closing it releases the lock.
 */
#include "platform/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tg {

StoreLock::StoreLock(const std::filesystem::path& dir, const std::string& name) : file_(dir / (name + ".lock"))
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // errno is read before close(), which may overwrite it.
    busy_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

StoreLock::~StoreLock()
{
    if (fd_ >= 0) ::close(fd_);
}

} // namespace tg
