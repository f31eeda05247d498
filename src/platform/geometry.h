/*
 * Plain value types for layout and hit testing, with no shared state: each operation returns a new
 * value and leaves its operands alone. Rectangles are half-open, so neighbours that share an edge
 * neither intersect nor both contain a point on it. One without positive area counts as empty, and
 * union, intersection and transform treat it as nothing. Matrices compose parent times child, so a
 * point passes through the child first.
 */
#pragma once
// Small value types for positions, sizes and 2D affine transforms.
#include <algorithm>
#include <cmath>

namespace tg {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rect {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;

    bool empty() const { return width <= 0.0 || height <= 0.0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect united(const Rect& o) const {
        // An empty side is skipped; otherwise a default rectangle at 0,0 would stretch the union
        // to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    Rect inflated(double d) const { return {x - d, y - d, width + 2 * d, height + 2 * d}; }
    // Smallest rectangle on whole pixels that covers this one.
    Rect snappedOut() const {
        if (empty()) return {};
        const double l = std::floor(x), t = std::floor(y);
        // The far edge is rounded, not the width: x 1.5 with width 2 ends at 3.5, so the result
        // runs from 1 to 4, width 3.
        return {l, t, std::ceil(right()) - l, std::ceil(bottom()) - t};
    }
    Point centre() const { return {x + width / 2.0, y + height / 2.0}; }
    bool operator==(const Rect&) const = default;
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (cairo's layout).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translateScaleRotate(double x, double y, double sx, double sy, double radians) {
        // Almost nothing on stage is rotated; hit testing builds these per pointer move.
        if (radians == 0.0) return {sx, 0, 0, sy, x, y};
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Matrix operator*(const Matrix& child) const { // this ∘ child
        return {a * child.a + c * child.b, b * child.a + d * child.b,
                a * child.c + c * child.d, b * child.c + d * child.d,
                a * child.tx + c * child.ty + tx, b * child.tx + d * child.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        const double det = a * d - b * c;
        // A zero scale has no inverse; the all-zero matrix sends every point to 0,0 instead of
        // dividing by zero.
        if (det == 0.0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the inverse's own scale: scale 2 with tx 10 gives 0.5 and -5, so
        // 30 goes back to 10.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        if (r.empty()) return {};
        // Rotation can make any corner the outermost, so all four are mapped and their bounding
        // box is returned.
        const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                            apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

} // namespace tg
