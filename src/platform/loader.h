#pragma once
// Reads a file and hands it over on a later turn of the event loop, as a
// phone's loader completes asynchronously. A failed load never completes: it
// says why on stderr once, and the waiting code simply stays where it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tg {

class BitmapData;
class Clock;

class Loader {
public:
    explicit Loader(Clock& clock);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // The file's bytes, delivered on the next clock advance.
    void load(const std::filesystem::path& file, std::function<void(std::string bytes)> onComplete);
    // A PNG picture, decoded and delivered on the next clock advance. False
    // when it cannot be read (said on stderr): it will never be delivered.
    bool loadPicture(const std::filesystem::path& file,
                     std::function<void(std::shared_ptr<BitmapData>)> onComplete);
    // Drops a pending completion (the screen that asked has gone).
    void close();
    bool pending() const { return pending_ != 0; }

private:
    Clock& clock_;
    std::uint64_t pending_ = 0;
};

} // namespace tg
