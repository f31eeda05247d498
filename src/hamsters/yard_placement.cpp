#include "hamsters/yard_placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tg {

namespace {

bool clear(const Rect& r, std::span<const Rect> placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const Rect& o) { return o.intersects(r); });
}

Rect at(const Rect& box, Point origin) { return {box.x + origin.x, box.y + origin.y, box.width, box.height}; }

size_t pick(const Random01& random, size_t count) {
    return std::min(count - 1, static_cast<size_t>(std::floor(random() * static_cast<double>(count))));
}

} // namespace

bool YardPlacer::placeOne(const Rect& box, std::span<const Rect> placed, const Random01& random, Point& out) const {
    // Origins that keep the box inside the area.
    const double x0 = area_.x - box.x, y0 = area_.y - box.y;
    const double spanX = area_.width - box.width, spanY = area_.height - box.height;
    if (spanX < 0 || spanY < 0) return false;
    for (int i = 0; i < kRandomTries; ++i) {
        const Point p{x0 + random() * spanX, y0 + random() * spanY};
        if (clear(at(box, p), placed)) {
            out = p;
            return true;
        }
    }
    std::vector<Point> free;
    for (double dy = 0; dy <= spanY; dy += kScanStep)
        for (double dx = 0; dx <= spanX; dx += kScanStep) {
            const Point p{x0 + dx, y0 + dy};
            if (clear(at(box, p), placed)) free.push_back(p);
        }
    if (free.empty()) return false;
    out = free[pick(random, free.size())];
    return true;
}

bool YardPlacer::gridPlace(std::span<const Rect> boxes, const Random01& random, std::vector<Point>& out) const {
    double cellW = 0, cellH = 0;
    for (const Rect& b : boxes) {
        cellW = std::max(cellW, b.width);
        cellH = std::max(cellH, b.height);
    }
    const int cols = cellW > 0 ? static_cast<int>(area_.width / cellW) : 0;
    const int rows = cellH > 0 ? static_cast<int>(area_.height / cellH) : 0;
    if (cols <= 0 || rows <= 0 || static_cast<size_t>(cols) * rows < boxes.size()) return false;
    // Spread the cells over the whole area and shuffle which object gets which.
    const double w = area_.width / cols, h = area_.height / rows;
    std::vector<int> cells(static_cast<size_t>(cols * rows));
    std::iota(cells.begin(), cells.end(), 0);
    for (size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[pick(random, i)]);
    out.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& b = boxes[i];
        const int c = cells[i] % cols, r = cells[i] / cols;
        const double left = area_.x + c * w + random() * (w - b.width);
        const double top = area_.y + r * h + random() * (h - b.height);
        out.push_back({left - b.x, top - b.y});
    }
    return true;
}

std::vector<Point> YardPlacer::place(std::span<const Rect> boxes, const Random01& random) const {
    std::vector<Point> out;
    std::vector<Rect> placed;
    for (int pass = 0; pass < kPasses; ++pass) {
        out.clear();
        placed.clear();
        bool ok = true;
        for (const Rect& b : boxes) {
            Point p;
            if (!placeOne(b, placed, random, p)) {
                ok = false;
                // Keep going so a crowd that cannot fit still gets somewhere to stand.
                p = {area_.x - b.x + random() * std::max(0.0, area_.width - b.width),
                     area_.y - b.y + random() * std::max(0.0, area_.height - b.height)};
            }
            out.push_back(p);
            placed.push_back(at(b, p));
        }
        if (ok) return out;
    }
    std::vector<Point> grid;
    if (gridPlace(boxes, random, grid)) return grid;
    return out;
}

} // namespace tg
