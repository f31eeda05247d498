#pragma once
// Small display pieces the root's own screens are built from: a painted
// layer and a text label (buttons are the kit's TapButton).
#include <functional>
#include <memory>
#include <string>

#include "platform/display_object.h"
#include "platform/text_field.h"
#include "ui/paint.h"
#include "ui/tap_button.h"

namespace tg {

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
