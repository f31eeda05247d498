#pragma once
// One game per store: an exclusive lock on a file in the store folder, held
// for the life of the process. The kernel drops it when the process ends, even
// when it is killed, so a stale lock never blocks the next start.
#include <filesystem>
#include <string>

namespace tg {

class StoreLock {
public:
    // Takes the lock on "<dir>/<name>.lock", creating the folder when needed.
    StoreLock(const std::filesystem::path& dir, const std::string& name);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Another process holds the store.
    bool busy() const { return busy_; }
    // This process holds it. Neither held nor busy when the folder cannot
    // take a lock file; the store then says why itself and lives in memory.
    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool busy_ = false;
};

} // namespace tg
