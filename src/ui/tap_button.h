#pragma once
// A tappable piece painted by a widget-kit painter in its own box
// (0, 0, w, h): the pressed look while held, onClick on a click.
#include <cairo.h>

#include <functional>
#include <string>

#include "platform/display_object.h"
#include "ui/paint.h"

namespace tg {

class TapButton : public DisplayObject {
public:
    using Painter = std::function<void(cairo_t*, const Rect&, ButtonState)>;
    TapButton(std::string name, double w, double h, Painter paint);

    std::function<void()> onClick;
    double width() const { return w_; }
    double height() const { return h_; }
    ButtonState state() const { return state_; }
    void setPainter(Painter p);

    Rect selfBounds() const override { return {0, 0, w_, h_}; }
    void drawSelf(cairo_t* cr) override;

private:
    void setState(ButtonState s);
    double w_, h_;
    Painter paint_;
    ButtonState state_ = ButtonState::Normal;
};

} // namespace tg
