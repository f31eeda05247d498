#pragma once
// Small display pieces the root's own screens are built from: a button drawn
// by one of the widget kit's painters, a painted layer, and a text label.
#include <functional>
#include <memory>
#include <string>

#include "platform/display_object.h"
#include "platform/text_field.h"
#include "ui/paint.h"

namespace tg {

// A tappable piece painted by `paint` in its own box (0, 0, w, h); shows the
// pressed look while the pointer is held on it, and runs onClick on a click.
class AppButton : public DisplayObject {
public:
    using Painter = std::function<void(cairo_t*, const Rect&, ButtonState)>;
    AppButton(std::string name, double w, double h, Painter paint);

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

// Paints a fixed box with a kit painter (backdrops, header strips, cards).
// It takes no taps of its own unless `solid`, which makes it block the
// screens below (a full-screen cover).
class PaintedLayer : public DisplayObject {
public:
    using Painter = std::function<void(cairo_t*, const Rect&)>;
    PaintedLayer(std::string name, Rect box, Painter paint, bool solid = false);
    void setPainter(Painter p);
    Rect selfBounds() const override { return box_; }
    void drawSelf(cairo_t* cr) override;
    bool hitTestLocal(Point p) const override { return solid_ && box_.contains(p.x, p.y); }

private:
    Rect box_;
    Painter paint_;
    bool solid_;
};

// A text field in the display face, of a given box width, centred or left.
std::shared_ptr<TextField> makeLabel(std::string name, const theme::FontSpec& font, Colour colour,
                                     double width, TextAlign align = TextAlign::Center);

} // namespace tg
