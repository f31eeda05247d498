#pragma once
// What a stroke shows over the grid while it runs: the guide bars (the row
// and column under the finger) and the stroke rectangle or cursor square. A
// drag moves them many times a second, so they are filled on whole screen
// pixels, plain box fills with no antialiased edges, which cost a repaint
// less than shapes.
#include <optional>

#include "platform/display_object.h"
#include "ui/theme.h"

namespace tg {

class TintedInk;

// r (in the current user space) as the box of whole device pixels it fills.
Rect devicePixelBox(cairo_t* cr, const Rect& r);
// Fills r (the current user space) snapped to whole device pixels.
void fillOnPixels(cairo_t* cr, const Rect& r, Colour c);

class GuideBar : public DisplayObject {
public:
    explicit GuideBar(std::string name);
    // The band in the bar's own space.
    void setBand(const Rect& r, Colour c);
    // Where the band's pixels come from: a picture of the scene with the
    // tint already under the ink (the bar then lies over the ink). Without
    // one the band is a plain fill.
    void setSource(std::shared_ptr<TintedInk> source);
    Rect selfBounds() const override { return band_; }
    bool drawsOnWholePixels() const override { return true; } // fillOnPixels
    void drawSelf(cairo_t* cr) override;

private:
    Rect band_;
    Colour colour_;
    std::shared_ptr<TintedInk> source_;
};

// A translucent fill with a border centred on its edge.
class OutlineBox : public DisplayObject {
public:
    struct Look {
        Colour border, fill;
        double borderWidth = 2;
        bool operator==(const Look&) const = default;
    };
    explicit OutlineBox(std::string name);
    void show(const Rect& r, const Look& look);
    void clear();
    Rect selfBounds() const override;
    bool drawsOnWholePixels() const override { return true; } // fillOnPixels
    void drawSelf(cairo_t* cr) override;

private:
    std::optional<Rect> rect_;
    Look look_;
};

} // namespace tg
