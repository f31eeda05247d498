#pragma once
// The one rounded-rectangle path every painter shares, so corners look alike everywhere.
#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace tg {

// Adds a closed rounded rectangle as a new sub-path. The radius never exceeds half the
// shorter side (larger radii make the corner arcs cross), and a radius of 0 or less is a
// plain rectangle.
inline void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2.0, h / 2.0});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    constexpr double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

} // namespace tg
