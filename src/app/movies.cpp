#include "app/movies.h"

#include "app/navigator.h"
#include "platform/runtime.h"

namespace tg {

Movies::Movies(Runtime& rt, Navigator& nav) : rt_(rt), nav_(nav), calls_(rt.clock(), "Movies") {}

void Movies::playIntro(std::function<void()> onEnd)
{
    // On the next turn, so the advert service has started when the intro "ends".
    calls_.after(0, "introMovieEnded", std::move(onEnd));
}

void Movies::playEnding(std::function<void()> onEnd)
{
    if (onEnd) onEnd();
}

} // namespace tg
