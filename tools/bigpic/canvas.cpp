/*
 * Draws shapes into a cairo image whose pixels hold ink numbers instead of colours. Each primitive
 * builds its path, calls finish to choose the ink and set it as the source, and then fills or
 * strokes. The object counter, the group depth and the current outline colour together decide
 * which ink a shape gets. A later shape replaces the numbers under it, so the samples read back at
 * the end name the frontmost ink at each point.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tg::bigpic {

// The scale maps 100 design units to the full width and is the same on both axes, so shapes keep
// their proportions. With 50 cells and 8 samples per cell the image is 400 samples wide and k is
// 4, so one cell is 2 units.
Canvas::Canvas(int cellsW, int cellsH, int superSample) : cellsW_(cellsW), cellsH_(cellsH), ss_(superSample) {
    // A new image surface starts as all zeros, which reads as index 0, nothing painted.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cellsW * superSample, cellsH * superSample);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface");
    cr_ = cairo_create(surface_);
    // Samples hold ink numbers, not colours: no blending at edges.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    // The source operator replaces the number below, which is also how index 0 erases for kHole.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    const double k = double(cellsW * superSample) / 100.0;
    cairo_scale(cr_, k, k);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Only the outermost begin takes a new object number; nested groups join that object.
void Canvas::beginGroup() {
    if (groupDepth_++ == 0) ++objects_;
}

void Canvas::endGroup() { --groupDepth_; }

// Must run after the path is built and before it is painted, since it sets the source and leaves
// the path alone. The ink's index is split over the three colour bytes: index 258 becomes red 0,
// green 1, blue 2.
void Canvas::finish(Rgb c) {
    // Outside a group each call takes a number of its own, a hole included.
    if (groupDepth_ == 0) ++objects_;
    uint32_t index = 0;
    if (c != kHole) {
        const Ink ink{c, objects_, line_};
        // Starts as the slot a new ink would take; if the search finds no equal ink it still
        // equals the size, and the ink is appended. Entry 0 is left out of the search because it
        // stands for nothing painted.
        index = uint32_t(inks_.size());
        // Only the current object's own inks can match; they are the last ones.
        for (size_t i = inks_.size() - 1; i > 0 && inks_[i].object == ink.object; --i)
            if (inks_[i].colour == ink.colour && inks_[i].line == ink.line) index = uint32_t(i);
        if (index == inks_.size()) inks_.push_back(ink);
    }
    // k/255 comes back as exactly k in the 8-bit surface.
    cairo_set_source_rgb(cr_, ((index >> 16) & 0xFF) / 255.0, ((index >> 8) & 0xFF) / 255.0, (index & 0xFF) / 255.0);
}

void Canvas::rect(double x, double y, double w, double h, Rgb c) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    finish(c);
    cairo_fill(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double r, Rgb c) {
    // A larger radius would make the corner arcs overlap: with w 10, h 4 and r 3 it becomes 2, and
    // the short ends are half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr_);
    // Cairo joins each arc to the end of the one before with a straight line, which draws the
    // sides.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
    finish(c);
    cairo_fill(cr_);
}

void Canvas::circle(double cx, double cy, double r, Rgb c) { ellipse(cx, cy, r, r, c); }

void Canvas::ellipse(double cx, double cy, double rx, double ry, Rgb c, double angle) {
    cairo_new_path(cr_);
    // The unit circle is stretched by the transform while the path is built; restoring keeps the
    // path but drops the stretch. Neither radius may be zero, as cairo rejects such a scale and
    // the context stays in error.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_rotate(cr_, angle * M_PI / 180.0);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    finish(c);
    cairo_fill(cr_);
}

void Canvas::poly(std::initializer_list<Pt> pts, Rgb c) { poly(std::vector<Pt>(pts), c); }

void Canvas::poly(const std::vector<Pt>& pts, Rgb c) {
    cairo_new_path(cr_);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr_, pts[i].x, pts[i].y);
        else cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr_);
    finish(c);
    cairo_fill(cr_);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Rgb c) {
    polyline({{x1, y1}, {x2, y2}}, width, c);
}

void Canvas::polyline(const std::vector<Pt>& pts, double width, Rgb c) {
    cairo_new_path(cr_);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr_, pts[i].x, pts[i].y);
        else cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
    // The width is in design units, as the canvas scale applies to strokes too.
    cairo_set_line_width(cr_, width);
    finish(c);
    cairo_stroke(cr_);
}

void Canvas::arcBand(double cx, double cy, double rIn, double rOut, double a0, double a1, Rgb c) {
    const double d = M_PI / 180.0;
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, rOut, a0 * d, a1 * d);
    // The inner arc runs backwards, so the outline encloses just the ring between the radii.
    cairo_arc_negative(cr_, cx, cy, rIn, a1 * d, a0 * d);
    cairo_close_path(cr_);
    finish(c);
    cairo_fill(cr_);
}

void Canvas::pie(double cx, double cy, double r, double a0, double a1, Rgb c) {
    const double d = M_PI / 180.0;
    cairo_new_path(cr_);
    // Starting at the centre makes a wedge; without it, closing the path would cut straight across
    // the arc's ends.
    cairo_move_to(cr_, cx, cy);
    cairo_arc(cr_, cx, cy, r, a0 * d, a1 * d);
    cairo_close_path(cr_);
    finish(c);
    cairo_fill(cr_);
}

const uint32_t* Canvas::samples() {
    // Cairo may hold drawing back, so it is flushed before the pixels are read. The pointer
    // belongs to the surface and dies with the canvas.
    cairo_surface_flush(surface_);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

// Cairo counts the stride in bytes, and a sample takes four.
int Canvas::stride() const { return cairo_image_surface_get_stride(surface_) / 4; }

}  // namespace tg::bigpic
