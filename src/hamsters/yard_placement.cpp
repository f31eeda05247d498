/*
 * Finds places for a set of boxes inside an area, going from cheap methods to thorough ones. place
 * makes up to kPasses attempts, setting boxes down one at a time through placeOne, and returns the
 * first attempt in which they all found room. After that gridPlace lays them out in rows, and if
 * the grid is too small as well, the last attempt is returned with its overlaps. Boxes are
 * relative to their object's origin while placed ones are in area space, and `at` converts between
 * the two. Chance comes only from the function passed in, so the same sequence of numbers gives
 * the same places.
 */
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

// An index below count, which must be at least 1. With count 5, a draw of 0.99 gives 4.95 and so
// index 4; the min covers a source that returns exactly 1.
size_t pick(const Random01& random, size_t count) {
    return std::min(count - 1, static_cast<size_t>(std::floor(random() * static_cast<double>(count))));
}

} // namespace

bool YardPlacer::placeOne(const Rect& box, std::span<const Rect> placed, const Random01& random, Point& out) const {
    // Origins that keep the box inside the area.
    const double x0 = area_.x - box.x, y0 = area_.y - box.y;
    // How far the origin can move. A box 20 wide in an area 100 wide leaves 80; zero still allows
    // one position, and a negative span means the box is larger than the area.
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
    // Offsets go up in whole steps from zero: a span of 10 is tested at 0, 4 and 8. False
    // therefore means that no point of this scan was free, and `out` is left as it was.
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
    // Every cell is as big as the widest and the tallest box. A 200 x 100 area with a largest box
    // of 50 x 40 gives 4 columns and 2 rows, so up to 8 boxes.
    const int cols = cellW > 0 ? static_cast<int>(area_.width / cellW) : 0;
    const int rows = cellH > 0 ? static_cast<int>(area_.height / cellH) : 0;
    if (cols <= 0 || rows <= 0 || static_cast<size_t>(cols) * rows < boxes.size()) return false;
    // Rows of the lawn, filled in a shuffled order; within a row the spare
    // width is shared out as random gaps, so the crowd does not stand in file.
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A Fisher-Yates shuffle from the back: each position swaps with a random one at or before it.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[pick(random, i)]);
    // Division rounded up: 9 boxes in 4 columns use 3 rows. This is at most `rows`, so a row is
    // never lower than the tallest box.
    const int used = static_cast<int>((boxes.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    const double rowH = area_.height / used;
    out.assign(boxes.size(), Point{});
    size_t next = 0;
    for (int r = 0; r < used; ++r) {
        const size_t inRow = std::min(static_cast<size_t>(cols), order.size() - next);
        double width = 0;
        for (size_t i = 0; i < inRow; ++i) width += boxes[order[next + i]].width;
        // One gap before each box and one after the last, which is summed but left as the right
        // margin. The 0.2 keeps shares from vanishing: gaps of 0.2, 0.8 and 0.5 split a spare 60
        // into 8, 32 and 20.
        std::vector<double> gaps(inRow + 1);
        double sum = 0;
        for (double& g : gaps) sum += (g = 0.2 + random());
        const double spare = std::max(0.0, area_.width - width);
        double x = area_.x;
        for (size_t i = 0; i < inRow; ++i) {
            const Rect& b = boxes[order[next + i]];
            x += spare * gaps[i] / sum;
            const double y = area_.y + r * rowH + random() * std::max(0.0, rowH - b.height);
            // Stored under the box's original index, whatever the shuffle did, and with the box's
            // own offset taken off to get the origin.
            out[order[next + i]] = {x - b.x, y - b.y};
            x += b.width;
        }
        next += inRow;
    }
    return true;
}

std::vector<Point> YardPlacer::place(std::span<const Rect> boxes, const Random01& random) const {
    // The bulkiest go first: they need the most room, and packing holds more that way.
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Only the indices are sorted, so results can go back in the caller's order. Boxes of equal
    // area keep their given order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return boxes[a].width * boxes[a].height > boxes[b].width * boxes[b].height;
    });
    std::vector<Point> out(boxes.size());
    std::vector<Rect> placed;
    for (int pass = 0; pass < kPasses; ++pass) {
        placed.clear();
        bool ok = true;
        for (size_t i : order) {
            const Rect& b = boxes[i];
            Point p;
            if (!placeOne(b, placed, random, p)) {
                // One failure spoils the pass, but the box still gets a spot and joins `placed`,
                // so later boxes try to avoid it too.
                ok = false;
                // Keep going so a crowd that cannot fit still gets somewhere to stand.
                p = {area_.x - b.x + random() * std::max(0.0, area_.width - b.width),
                     area_.y - b.y + random() * std::max(0.0, area_.height - b.height)};
            }
            out[i] = p;
            placed.push_back(at(b, p));
        }
        if (ok) return out;
    }
    std::vector<Point> grid;
    // The grid is tried only after every pass has failed, as its rows look less natural than free
    // places.
    if (gridPlace(boxes, random, grid)) return grid;
    return out;
}

} // namespace tg
