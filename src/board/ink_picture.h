#pragma once
// The grid's ink (its lines and cells) and the guide bars, laid out so that a
// drag's repaints copy pixels instead of blending layers: the ink is kept as
// one solid picture with the card it lies on painted in beneath, and the
// guide bars copy their bands from a second solid picture, the same scene
// with the bars' tint under the ink. Both are kept at the window's scale.
#include <cstdint>
#include <functional>
#include <memory>

#include <cairo.h>

#include "platform/display_object.h"

namespace tg {

// Paints, in its own space, what another object (the board's underlay)
// shows there, so a solid picture of what lies over it needs no blending.
class UnderlayView : public DisplayObject {
public:
    UnderlayView(std::string name, std::weak_ptr<DisplayObject> underlay);
    void setArea(const Rect& r);
    // Paints what the underlay shows over `area` (in this object's space) into cr.
    void paintUnder(cairo_t* cr, const Rect& area) const;
    Rect selfBounds() const override { return area_; }
    bool hitTestLocal(Point) const override { return false; }
    void drawSelf(cairo_t* cr) override;

private:
    std::weak_ptr<DisplayObject> underlay_;
    Rect area_;
};

// A solid picture of a scene at the device scale it is painted at, from
// which boxes are copied. It is drawn again when the scale, the place within
// a device pixel, or the scene's version changes.
class TintedInk {
public:
    // paint draws the scene in its own space; version says when it changed.
    TintedInk(std::function<void(cairo_t*)> paint, std::function<std::uint64_t()> version);
    ~TintedInk();
    TintedInk(const TintedInk&) = delete;
    TintedInk& operator=(const TintedInk&) = delete;

    // The part of the scene's space the picture covers.
    void setArea(const Rect& r);
    // Copies `band` (in cr's current space, which is the scene's space moved
    // by `offset`) from the picture, snapped to whole device pixels as a box
    // fill would be. False when it cannot (a rotated or mirrored space).
    bool paintBand(cairo_t* cr, const Rect& band, Point offset);
    // Times the picture was drawn, for tests.
    int builds() const { return builds_; }

private:
    cairo_surface_t* pictureFor(const cairo_matrix_t& m, double fx, double fy);

    std::function<void(cairo_t*)> paint_;
    std::function<std::uint64_t()> version_;
    Rect area_;
    cairo_surface_t* surface_ = nullptr;
    double xx_ = 0, yy_ = 0, fx_ = 0, fy_ = 0;
    std::uint64_t drawnVersion_ = 0;
    int ox_ = 0, oy_ = 0;
    int builds_ = 0;
};

} // namespace tg
