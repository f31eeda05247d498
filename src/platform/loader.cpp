/*
 * Both loads read the file before returning; only the hand-over waits, as a zero-delay call on the
 * clock that carries the finished data. At most one completion is pending, so a new load drops the
 * previous one even if the new file then fails. pending_ holds the clock's id for that call, 0
 * meaning none.
 */
#include "platform/loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/bitmap.h"
#include "platform/clock.h"

namespace tg {

Loader::Loader(Clock& clock) : clock_(clock) {}

Loader::~Loader() { close(); }

void Loader::close() {
    if (pending_) clock_.cancel(pending_);
    pending_ = 0;
}

void Loader::load(const std::filesystem::path& file, std::function<void(std::string)> onComplete) {
    close();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tumblegrid: cannot read %s: %s\n", file.c_str(), std::strerror(errno));
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        std::fprintf(stderr, "tumblegrid: cannot read %s: read error\n", file.c_str());
        return;
    }
    pending_ = clock_.delayedCall(0.0, [this, data = bytes.str(), done = std::move(onComplete)]() mutable {
        // Cleared before the callback, which may start another load here: clearing afterwards
        // would wipe the new id.
        pending_ = 0;
        done(std::move(data));
    });
}

bool Loader::loadPicture(const std::filesystem::path& file,
                         std::function<void(std::shared_ptr<BitmapData>)> onComplete) {
    close();
    auto bmp = BitmapData::loadPng(file);
    if (!bmp) {
        std::error_code ec;
        const bool there = std::filesystem::exists(file, ec);
        std::fprintf(stderr, "tumblegrid: cannot load the picture %s: %s\n", file.c_str(),
                     there ? "not a readable PNG" : "no such file");
        return false;
    }
    pending_ = clock_.delayedCall(0.0, [this, bmp, done = std::move(onComplete)] {
        pending_ = 0;
        done(bmp);
    });
    return true;
}

} // namespace tg
