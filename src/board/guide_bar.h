#pragma once
// A guide bar (the row and column under the finger): a flat translucent
// band that a drag moves many times a second. It is filled on whole screen
// pixels, a plain box fill with no antialiased edges, which costs the
// repaint less than a shape.
#include "platform/display_object.h"
#include "ui/theme.h"

namespace tg {

class GuideBar : public DisplayObject {
public:
    explicit GuideBar(std::string name);
    // The band in the bar's own space.
    void setBand(const Rect& r, Colour c);
    Rect selfBounds() const override { return band_; }
    void drawSelf(cairo_t* cr) override;

private:
    Rect band_;
    Colour colour_;
};

} // namespace tg
