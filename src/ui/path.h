#pragma once
// Path pieces every painter of the kit draws with.
#include <cairo.h>

#include <algorithm>

#include "platform/round_rect.h"

namespace tg::path {

inline constexpr double pi = 3.14159265358979323846;

inline void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_close_path(cr);
}

// A rounded rectangle; the radius never exceeds half the shorter side.
inline void rrect(cairo_t* cr, double x, double y, double w, double h, double r) { roundRectPath(cr, x, y, w, h, r); }

} // namespace tg::path
