#pragma once
// The native application as the game sees it: device language and processor,
// the device's back key, going to and coming back from the background, the
// frame rate, keeping the screen awake, and quitting.
#include <functional>
#include <string>

namespace tg {

class Stage;

class NativeApp {
public:
    // `language` is the raw device-language value the game compares ("ko", "ja",
    // "ko-KR", ...); `processor` the processor family ("x86-64", "ARM", ...).
    NativeApp(Stage& stage, std::string language, std::string processor);

    const std::string& language() const { return language_; }
    const std::string& processorFamily() const { return processor_; }

    // The device's back key: sent to the stage as the key "back". A listener
    // consumes it by setting the KeyEvent's `consumed`; unconsumed it does nothing here
    // (a desktop player does not expect Escape to close the game).
    void pressBack();

    // Stage events "deactivate" (to the background) and "activate" (back).
    // Repeats of the same state are not sent again.
    void notifyDeactivate();
    void notifyActivate();
    bool active() const { return active_; }

    void setFrameRate(double fps);
    double frameRate() const;

    void setKeepAwake(bool on);
    bool keepAwake() const { return keepAwake_; }
    // The backend's way to honour it (the window disables the screen saver).
    void setKeepAwakeHook(std::function<void(bool)> hook) { keepAwakeHook_ = std::move(hook); }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    Stage& stage_;
    std::string language_;
    std::string processor_;
    bool active_ = true;
    bool keepAwake_ = false;
    bool quit_ = false;
    std::function<void(bool)> keepAwakeHook_;
};

// The language part of the desktop locale (LC_ALL, then LC_MESSAGES, then
// LANG): "ko_KR.UTF-8" gives "ko"; "" when none is set or it is "C"/"POSIX".
std::string desktopLanguage();

// The processor family this build runs on ("ARM" for every ARM, else the name).
std::string processorFamily();

} // namespace tg
