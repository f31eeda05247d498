#pragma once
// The tip pages' little animation (Tip's mc): a loop that shows the page's
// tip. Page 1: a stroke dragged off the grid onto the numbers is cancelled;
// page 2: the keypad moves the cursor and fills; page 3: the settings switch
// turns answer checking off.
#include "game/language.h"
#include "platform/clip.h"

namespace tg {

class TipMovie : public Clip {
public:
    static constexpr int kFrames = 72; // three seconds at 24 frames a second
    static constexpr double kWidth = 400, kHeight = 300;

    explicit TipMovie(Lang lang = Lang::eng);
    // Shows the loop of tip 1, 2 or 3 from its start.
    void showTip(int page);
    int tip() const { return tip_; }

    Rect selfBounds() const override { return {0, 0, kWidth, kHeight}; }
    void drawSelf(cairo_t* cr) override;

private:
    Lang lang_;
    int tip_ = 1;
};

} // namespace tg
