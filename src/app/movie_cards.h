#pragma once
// The two cards that go with the movies: the intro card (Intro), opened from
// the main screen's intro button, which tells what the town is about; and
// the ending card (EndMc), which opens while everything is solved and leads
// to the ending movie.
#include <functional>
#include <memory>

#include "game/language.h"
#include "platform/clip.h"
#include "ui/widgets.h"

namespace tg {

class Intro : public Container {
public:
    // Below the toast the intro button shows at y = 350, so the two never overlap.
    static constexpr Rect kPanel{48, 420, 480, 586};

    Intro(Lang lang, std::function<void()> close);

    // One drawn text a frame: 1 Korean, 2 Japanese, 3 English.
    std::shared_ptr<Clip> markMc;
    std::shared_ptr<Button> okBtn;
};

class EndMc : public Container {
public:
    static constexpr Rect kPanel{48, 170, 480, 720};

    // `hamsters`: how many live in the yard (the card's animation shows up to five).
    EndMc(Lang lang, int hamsters, std::function<void()> close);

    std::shared_ptr<Clip> mc; // the celebration, looping
    std::shared_ptr<Button> closeBtn;
};

} // namespace tg
