#pragma once
// The intro and ending movies. Neither ships with this build yet: the intro
// ends on the next turn of the loop, as if it had played, and the ending
// plays nothing. A real movie loads into the navigator's `loader` layer
// (which holds the back key while it plays), runs at 10 frames a second,
// and calls `onEnd` when it is over; only this file changes for it.
#include <functional>

#include "app/scheduled_calls.h"

namespace tg {

class Runtime;
class Navigator;

class Movies {
public:
    Movies(Runtime& rt, Navigator& nav);

    // The intro movie of the first start (xxxx).
    void playIntro(std::function<void()> onEnd);
    // The ending movie, after the ending card is closed.
    void playEnding(std::function<void()> onEnd);

private:
    Runtime& rt_;
    Navigator& nav_;
    ScheduledCalls calls_;
};

} // namespace tg
