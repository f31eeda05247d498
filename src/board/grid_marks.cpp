/*
 * Draws guide bands and outlined boxes on whole device pixels, so their edges stay sharp at
 * fractional scales. Setters store the new state and request a repaint only when it differs.
 */
#include "board/grid_marks.h"

#include "board/ink_picture.h"

#include <cmath>

namespace tg {

GuideBar::GuideBar(std::string name) { this->name = std::move(name); }

void GuideBar::setBand(const Rect& r, Colour c) {
    if (band_ == r && colour_ == c) return;
    band_ = r;
    colour_ = c;
    invalidate();
}

void GuideBar::setSource(std::shared_ptr<TintedInk> source) {
    if (source_ == source) return;
    source_ = std::move(source);
    invalidate();
}

// Rounds the edges, not the width, so rectangles that share an edge meet without a gap. At scale
// 1.25, x 10 to 20 maps to 12.5 and 25, giving 13 to 25.
Rect devicePixelBox(cairo_t* cr, const Rect& rect) {
    double x0 = rect.x, y0 = rect.y, x1 = rect.right(), y1 = rect.bottom();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const double l = std::round(std::min(x0, x1)), t = std::round(std::min(y0, y1));
    const double r = std::round(std::max(x0, x1)), b = std::round(std::max(y0, y1));
    return {l, t, r - l, b - t};
}

void fillOnPixels(cairo_t* cr, const Rect& rect, Colour c) {
    if (rect.empty() || c.a <= 0) return;
    const Rect box = devicePixelBox(cr, rect);
    cairo_save(cr);
    // The box is already in device pixels; the current matrix would scale it a second time.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    setSource(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

void GuideBar::drawSelf(cairo_t* cr) {
    // When the source reports that it did not paint, the plain colour is used.
    if (source_ && source_->paintBand(cr, band_, {x(), y()})) return;
    fillOnPixels(cr, band_, colour_);
}

OutlineBox::OutlineBox(std::string name) { this->name = std::move(name); }

void OutlineBox::show(const Rect& r, const Look& look) {
    if (rect_ && *rect_ == r && look_ == look) return;
    rect_ = r;
    look_ = look;
    invalidate();
}

void OutlineBox::clear() {
    if (!rect_) return;
    rect_.reset();
    invalidate();
}

// The border straddles the rectangle's edge, so half of it lies outside; the extra 1 leaves room
// for pixel rounding.
Rect OutlineBox::selfBounds() const { return rect_ ? rect_->inflated(look_.borderWidth / 2 + 1) : Rect{}; }

void OutlineBox::drawSelf(cairo_t* cr) {
    if (!rect_) return;
    const Rect& r = *rect_;
    const double h = look_.borderWidth / 2;
    // The fill stops at the border's inner edge, so a translucent border does not blend with it.
    fillOnPixels(cr, r.inflated(-h), look_.fill);
    // The border's four sides, the top and bottom across the corners.
    const Rect out = r.inflated(h);
    fillOnPixels(cr, {out.x, out.y, out.width, look_.borderWidth}, look_.border);
    fillOnPixels(cr, {out.x, out.bottom() - look_.borderWidth, out.width, look_.borderWidth}, look_.border);
    // The sides run between the top and bottom strips, so corners are not painted twice. With
    // height 40 and border 4 they cover 2 to 38.
    fillOnPixels(cr, {out.x, r.y + h, look_.borderWidth, r.height - look_.borderWidth}, look_.border);
    fillOnPixels(cr, {out.right() - look_.borderWidth, r.y + h, look_.borderWidth, r.height - look_.borderWidth},
                 look_.border);
}

} // namespace tg
