/*
 * Turns platform signals into stage events and settings, and reads the language from the
 * environment. The active_ flag starts true and changes before the dispatch, so a listener that
 * raises the same notice again causes no second event.
 */
#include "platform/native_app.h"

#include <cstdlib>

#include "platform/stage.h"

namespace tg {

NativeApp::NativeApp(Stage& stage, std::string language, std::string processor)
    : stage_(stage), language_(std::move(language)), processor_(std::move(processor)) {}

void NativeApp::pressBack() { stage_.keyDown("back"); }

void NativeApp::notifyDeactivate() {
    if (!active_) return;
    active_ = false;
    stage_.dispatch("deactivate");
}

void NativeApp::notifyActivate() {
    if (active_) return;
    active_ = true;
    stage_.dispatch("activate");
}

void NativeApp::setFrameRate(double fps) {
    if (fps > 0) stage_.setFrameRate(fps);
}

double NativeApp::frameRate() const { return stage_.frameRate(); }

void NativeApp::setKeepAwake(bool on) {
    // Stored even without a hook; a hook set later is first called at the next change request.
    keepAwake_ = on;
    if (keepAwakeHook_) keepAwakeHook_(on);
}

std::string desktopLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        // This ends the search: LC_ALL=C gives "" even when LANG is ko_KR.UTF-8.
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "";
        const auto cut = s.find_first_of("_.@-");
        return s.substr(0, cut);
    }
    return "";
}

std::string processorFamily() {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__)
    return "x86-64";
#elif defined(__i386__)
    return "x86";
#else
    return "other";
#endif
}

} // namespace tg
