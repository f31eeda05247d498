#pragma once
// Toasts: one text bubble on top of the stage for a row of ToastArray, in the
// player's language, for the row's time. A new toast replaces the one
// showing, with its own time. Taps go through the bubble.
#include <memory>
#include <string>

#include "app/scheduled_calls.h"
#include "game/language.h"
#include "platform/text_bubble.h"

namespace tg {

class Runtime;

class Toasts {
public:
    Toasts(Runtime& rt, Lang language);
    ~Toasts();
    Toasts(const Toasts&) = delete;
    Toasts& operator=(const Toasts&) = delete;

    // Row `index` with the top of its text at y; an index outside the table shows nothing.
    void toast(int index, double y = 400);
    // A text of the game's own (not a row of the table) in the same bubble,
    // for `seconds`; it replaces a toast showing as a row would.
    void say(const std::string& text, double seconds, double y = 400);
    // The toast's time is up.
    void growHide();

    std::shared_ptr<TextBubble> commentMcTip; // the bubble
    bool isToast = false;                     // a toast is showing
    int toastIndex = -1;                      // its row, -1 while none shows
    double toastY = 0;

private:
    Runtime& rt_;
    Lang language_;
    ScheduledCalls calls_;
};

} // namespace tg
