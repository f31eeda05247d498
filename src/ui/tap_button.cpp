/*
 * Mouse events switch the button between its normal and pressed looks, and each real change asks
 * for a redraw, in which the painter gets the box and the current state.
 */
#include "ui/tap_button.h"

namespace tg {

TapButton::TapButton(std::string n, double w, double h, Painter paint)
    : DisplayObject(std::move(n)), w_(w), h_(h), paint_(std::move(paint)) {
    setMouseChildren(false);
    addEventListener("mouseDown", [this](Event&) { setState(ButtonState::Pressed); });
    addEventListener("mouseUp", [this](Event&) { setState(ButtonState::Normal); });
    addEventListener("mouseOut", [this](Event&) { setState(ButtonState::Normal); });
    addEventListener("click", [this](Event&) {
        // Read at click time, so the handler can be set or replaced after construction.
        if (onClick) onClick();
    });
}

void TapButton::setPainter(Painter p) {
    paint_ = std::move(p);
    invalidate();
}

void TapButton::setState(ButtonState s) {
    if (s == state_) return;
    state_ = s;
    invalidate();
}

void TapButton::drawSelf(cairo_t* cr) {
    if (paint_) paint_(cr, {0, 0, w_, h_}, state_);
}

} // namespace tg
