#pragma once
// The keypad's cursor and its continuous modes, as state without drawing:
// where the cursor stands, whether it is active, the first-press rule, and
// which continuous toggle is on. The keypad's arrows, the physical arrow
// keys, strokes and the drag pointer all move this one cursor.
#include <optional>

#include "cell_grid.h"

namespace tg {

enum class Arrow { Up, Down, Left, Right };

// Which continuous toggle is on: none, ck1 (each step fills) or ck2 (each step marks).
enum class Continuous { Off = 0, Fill = 1, Mark = 2 };

// One step from `from` on a board `width` by `height`, wrapping at every edge.
CellPos stepCursor(CellPos from, Arrow arrow, int width, int height);

class KeypadCursor {
public:
    // Every load: the cursor back at (0, 0), inactive, both continuous modes
    // off. The first-press rule belongs to the run of the app and stays.
    void load();

    // One cursor step (an arrow press, a repeat tick or an arrow key). The
    // very first arrow press of the run, with the cursor at (0, 0), only shows
    // the cursor there. Returns where the cursor stands now.
    CellPos step(Arrow arrow, int width, int height);

    // Strokes and the pointer put the cursor where they end.
    void moveTo(CellPos cell) { lastPoint_ = cell; }
    CellPos lastPoint() const { return lastPoint_; }

    // The cursor is active (paddStatus): an arrow was used since the last
    // touch on the grid, so the keypad's buttons paint at it.
    bool paddStatus() const { return paddStatus_; }
    void setPaddStatus(bool on) { paddStatus_ = on; }

    bool isFirstPad() const { return isFirstPad_; }
    const std::optional<Arrow>& arrowMc() const { return arrowMc_; }
    void setArrowMc(Arrow arrow) { arrowMc_ = arrow; }

    Continuous continuous() const { return continuous_; }
    // A click on a continuous toggle (ck1 for Fill, ck2 for Mark): turns it on,
    // and the other off, or turns it off when it was on. True when it turned on.
    bool toggle(Continuous which);
    // radioInit: both continuous modes off.
    void radioInit() { continuous_ = Continuous::Off; }

private:
    CellPos lastPoint_{};
    bool paddStatus_ = false;
    bool isFirstPad_ = true;
    std::optional<Arrow> arrowMc_;
    Continuous continuous_ = Continuous::Off;
};

} // namespace tg
