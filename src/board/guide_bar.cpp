/*
 * Draws one translucent band whose edges are rounded to whole device pixels, so no edge is
 * antialiased.
 */
#include "board/guide_bar.h"

#include <cmath>

namespace tg {

GuideBar::GuideBar(std::string name) { this->name = std::move(name); }

void GuideBar::setBand(const Rect& r, Colour c) {
    if (band_ == r && colour_ == c) return;
    band_ = r;
    colour_ = c;
    invalidate();
}

void GuideBar::drawSelf(cairo_t* cr) {
    if (band_.empty() || colour_.a <= 0) return;
    double x0 = band_.x, y0 = band_.y, x1 = band_.right(), y1 = band_.bottom();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // Rounds the edges, not the size: 10.4 to 20.6 fills 10 to 21. min and max keep the box
    // upright when the matrix mirrors an axis.
    const double l = std::round(std::min(x0, x1)), t = std::round(std::min(y0, y1));
    const double r = std::round(std::max(x0, x1)), b = std::round(std::max(y0, y1));
    cairo_rectangle(cr, l, t, r - l, b - t);
    setSource(cr, colour_);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace tg
