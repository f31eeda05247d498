#pragma once
// Opens a link outside the game (the store page of the review prompt).
#include <memory>
#include <string>
#include <vector>

namespace tg {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when a handler took the link. False (and one stderr line) when none
    // would; the game goes on.
    virtual bool open(const std::string& url) = 0;
};

// Hands the link to the desktop's opener (xdg-open) as one argument of a
// directly started process: no shell ever sees the link. Links whose scheme
// no desktop handler claims (e.g. "market:") are reported and not opened.
std::unique_ptr<UrlOpener> makeDesktopUrlOpener();

// Records links instead of opening them (headless runs and tests).
class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// The scheme of a link ("market" for "market://details?id=x"), lower case; "" when none.
std::string urlScheme(const std::string& url);

} // namespace tg
