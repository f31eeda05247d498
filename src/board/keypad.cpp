#include "keypad.h"

namespace tg {

CellPos stepCursor(CellPos from, Arrow arrow, int width, int height)
{
    if (width <= 0 || height <= 0) return {};
    const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    switch (arrow) {
    case Arrow::Up: from.row -= 1; break;
    case Arrow::Down: from.row += 1; break;
    case Arrow::Left: from.col -= 1; break;
    case Arrow::Right: from.col += 1; break;
    }
    return {wrap(from.col, width), wrap(from.row, height)};
}

void KeypadCursor::load()
{
    lastPoint_ = {0, 0};
    paddStatus_ = false;
    continuous_ = Continuous::Off;
}

CellPos KeypadCursor::step(Arrow arrow, int width, int height)
{
    arrowMc_ = arrow;
    // Only the very first press is held back: one that starts elsewhere
    // moves, and ends the rule, so no later press is ever swallowed.
    const bool first = isFirstPad_;
    isFirstPad_ = false;
    if (first && lastPoint_ == CellPos{0, 0}) return lastPoint_;
    lastPoint_ = stepCursor(lastPoint_, arrow, width, height);
    return lastPoint_;
}

bool KeypadCursor::toggle(Continuous which)
{
    if (which == Continuous::Off) return false;
    if (continuous_ == which) {
        continuous_ = Continuous::Off;
        return false;
    }
    continuous_ = which;
    return true;
}

} // namespace tg
