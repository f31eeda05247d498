/*
 * Supplies the sheet painters with PNG output, repeatable noise, easing curves and three shapes
 * made of light. The shapes are filled with radial gradients, and the star is laid over a small
 * glow dot. The curves clamp their input, so a painter may let its progress run past 0 or 1.
 * Drawing a shape replaces the context's source, so a caller must set its own again before
 * painting.
 */
#include "cairo_handles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg::fx {

bool writePng(const Surface& s, const std::filesystem::path& path) {
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(s.get());
    return cairo_surface_write_to_png(s.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Keeps the top 53 bits of the product, as many as a double holds exactly, and scales them by
// 2^-53, so the result stays below 1. The state must not start at 0, since the shifts would keep
// it there.
double Rng::uniform() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545f4914f6cdd1dull) >> 11) * (1.0 / 9007199254740992.0);
}

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// The edges must differ, or this divides by zero. Halfway between them, as with 0.5, 1.0 and x =
// 0.75, t is 0.5 and so is the result.
double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Fast first, then slow: x = 0.5 already gives 1 - 0.125 = 0.875.
double easeOutCubic(double x) {
    const double t = 1.0 - clamp01(x);
    return 1.0 - t * t * t;
}

void drawGlowDot(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
    if (alpha <= 0.003 || radius <= 0.05) return;
    // The light reaches three times the radius: a dot of radius 3 touches pixels up to 9 away,
    // which matters near a cell's edge.
    const double halo = radius * 3.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, halo);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 1.0, 0.92, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.28, c.r, c.g, c.b, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.28);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, halo, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
}

void drawTwinkle(cairo_t* cr, double x, double y, double radius, double angle, Rgb c,
                 double alpha) {
    if (alpha <= 0.003 || radius <= 0.05) return;
    // The dot takes sheet coordinates, so it is drawn before the origin moves to the star's
    // centre.
    drawGlowDot(cr, x, y, radius * 0.35, c, alpha * 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Four thin rays with concave sides.
    const double w = radius * 0.22;
    // The control points lie close to the centre, which pulls the sides inward between the four
    // tips; a larger w makes the rays fatter.
    cairo_move_to(cr, 0, -radius);
    cairo_curve_to(cr, w * 0.3, -w, w, -w * 0.3, radius, 0);
    cairo_curve_to(cr, w, w * 0.3, w * 0.3, w, 0, radius);
    cairo_curve_to(cr, -w * 0.3, w, -w, w * 0.3, -radius, 0);
    cairo_curve_to(cr, -w, -w * 0.3, -w * 0.3, -w, 0, -radius);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 1.0, 0.95, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, alpha * 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void drawFlash(cairo_t* cr, double x, double y, double r, double a, Rgb core, double midAt, Rgb mid,
               double midAlpha, Rgb rim) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, core.r, core.g, core.b, a);
    cairo_pattern_add_color_stop_rgba(g, midAt, mid.r, mid.g, mid.b, a * midAlpha);
    // The alpha of 0 at the rim lets the disc end without a visible edge.
    cairo_pattern_add_color_stop_rgba(g, 1.0, rim.r, rim.g, rim.b, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace tg::fx
