/*
 * Keeps a list of drawing commands and replays them through cairo whenever the owner is drawn.
 * Fill and line settings are pending state: a shape copies them when it is added, so they must be
 * set before the shape is drawn. Adding also grows the bounds and, for filled shapes, records a
 * box for hit tests, so neither question has to walk the commands. Changes to the list are
 * reported through a callback, which the sprite ties to its own invalidation.
 */
#include "platform/sprite.h"

#include <cmath>
#include <numbers>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/round_rect.h"

namespace tg {

void Graphics::changed() {
    if (onChange) onChange();
}

// Drops the pending fill and line along with the shapes, so both must be set again before the next
// drawing.
void Graphics::clear() {
    ops_.clear();
    fillBoxes_.clear();
    bounds_ = {};
    fill_ = {};
    line_ = {};
    changed();
}

// No change is reported: shapes already listed hold their own copy of the fill.
void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    fill_ = Fill{true, rgb, alpha, nullptr, {}, false, false};
}

void Graphics::beginBitmapFill(std::shared_ptr<const BitmapData> bmp, Matrix m, bool repeat, bool smooth) {
    fill_ = Fill{true, 0, 1, std::move(bmp), m, repeat, smooth};
}

void Graphics::endFill() { fill_ = {}; }

void Graphics::lineStyle(double width, std::uint32_t rgb, double alpha) { line_ = Line{width, rgb, alpha}; }

void Graphics::add(Shape s) {
    s.fill = fill_;
    s.line = line_;
    Rect box;
    switch (s.kind) {
    case Shape::RectK: case Shape::RoundK: case Shape::EllipseK: box = {s.a, s.b, s.c, s.d}; break;
    // Centre (10, 20) with r 5 gives the box {5, 15, 10, 10}.
    case Shape::CircleK: box = {s.a - s.r, s.b - s.r, 2 * s.r, 2 * s.r}; break;
    case Shape::PathK:
        for (const Point& p : s.pts) box = box.united({p.x, p.y, 1e-9, 1e-9});
        break;
    case Shape::CustomK:
        break;
    }
    if (s.fill.on) fillBoxes_.push_back(box);
    // Half of a stroke lies outside the outline: a width of 4 adds 2 on each side.
    bounds_ = bounds_.united(s.line.width > 0 ? box.inflated(s.line.width / 2.0) : box);
    ops_.push_back(std::move(s));
    changed();
}

namespace {
Graphics::Shape shape(Graphics::Shape::Kind k, double a, double b, double c, double d, double r = 0) {
    Graphics::Shape s;
    s.kind = k;
    s.a = a; s.b = b; s.c = c; s.d = d; s.r = r;
    return s;
}
} // namespace

void Graphics::drawRect(double x, double y, double w, double h) { add(shape(Shape::RectK, x, y, w, h)); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double r) { add(shape(Shape::RoundK, x, y, w, h, r)); }
void Graphics::drawCircle(double cx, double cy, double r) { add(shape(Shape::CircleK, cx, cy, 0, 0, r)); }
void Graphics::drawEllipse(double x, double y, double w, double h) { add(shape(Shape::EllipseK, x, y, w, h)); }

void Graphics::moveTo(double x, double y) {
    Shape s = shape(Shape::PathK, 0, 0, 0, 0);
    s.pts.push_back({x, y});
    add(std::move(s));
}

// Extends the last command only if it is a path, which keeps the style it took at moveTo;
// otherwise the point starts a new path.
void Graphics::lineTo(double x, double y) {
    if (!ops_.empty()) {
        if (Shape* s = &ops_.back(); s->kind == Shape::PathK) {
            s->pts.push_back({x, y});
            const double half = s->line.width / 2.0;
            bounds_ = bounds_.united(Rect{x - half, y - half, 2 * half + 1e-9, 2 * half + 1e-9});
            changed();
            return;
        }
    }
    moveTo(x, y);
}

// Skips add(), so the pending fill and line play no part and the box takes hits even with no fill
// set. fn must stay inside the box: nothing here clips it.
void Graphics::paint(Rect box, std::function<void(cairo_t*)> fn) {
    Shape s = shape(Shape::CustomK, box.x, box.y, box.width, box.height);
    s.custom = std::move(fn);
    bounds_ = bounds_.united(box);
    fillBoxes_.push_back(box);
    ops_.push_back(std::move(s));
    changed();
}

void Graphics::render(cairo_t* cr) const {
    for (const Shape& s : ops_) {
        if (s.kind == Shape::CustomK) {
            cairo_save(cr);
            s.custom(cr);
            cairo_restore(cr);
            continue;
        }
        cairo_new_path(cr);
        switch (s.kind) {
        case Shape::RectK: cairo_rectangle(cr, s.a, s.b, s.c, s.d); break;
        case Shape::RoundK: roundRectPath(cr, s.a, s.b, s.c, s.d, s.r); break;
        case Shape::CircleK: cairo_arc(cr, s.a, s.b, s.r, 0, 2 * std::numbers::pi); break;
        case Shape::EllipseK:
            // A unit circle is stretched to the box. Restoring before the stroke keeps the path
            // but not the scale, so the pen stays evenly wide.
            cairo_save(cr);
            cairo_translate(cr, s.a + s.c / 2, s.b + s.d / 2);
            cairo_scale(cr, s.c / 2, s.d / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_restore(cr);
            break;
        case Shape::PathK:
            for (size_t i = 0; i < s.pts.size(); ++i)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, s.pts[i].x, s.pts[i].y);
            break;
        case Shape::CustomK:
            break;
        }
        // A fill of no opacity is a hit area only: nothing to draw.
        if (s.fill.on && (s.fill.bmp || s.fill.alpha > 0.0)) {
            if (s.fill.bmp) {
                cairo_pattern_t* p = cairo_pattern_create_for_surface(s.fill.bmp->surface());
                cairo_pattern_set_filter(p, s.fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                cairo_pattern_set_extend(p, s.fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
                cairo_matrix_t m{s.fill.m.a, s.fill.m.b, s.fill.m.c, s.fill.m.d, s.fill.m.tx, s.fill.m.ty};
                // Cairo wants the map from user space to bitmap space, the reverse of m: with a
                // scale of 3, x = 6 samples bitmap x = 2.
                cairo_matrix_invert(&m);
                cairo_pattern_set_matrix(p, &m);
                cairo_set_source(cr, p);
                // The context holds its own reference to the pattern by now.
                cairo_pattern_destroy(p);
            } else {
                setSourceRgb(cr, s.fill.rgb, s.fill.alpha);
            }
            // The stroke below needs the path, which a plain fill would consume.
            if (s.line.width > 0) cairo_fill_preserve(cr); else cairo_fill(cr);
        }
        if (s.line.width > 0) {
            setSourceRgb(cr, s.line.rgb, s.line.alpha);
            cairo_set_line_width(cr, s.line.width);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

// With a circle at (10, 10) and r 5, the point (6, 6) hits, though it lies outside the curve.
bool Graphics::hit(Point p) const {
    for (const Rect& r : fillBoxes_) if (r.contains(p.x, p.y)) return true;
    return false;
}

Sprite::Sprite() { graphics.onChange = [this] { invalidate(); }; }
Sprite::Sprite(std::string n) : DisplayObject(std::move(n)) { graphics.onChange = [this] { invalidate(); }; }

} // namespace tg
