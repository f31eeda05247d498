#include "dressing.h"

#include <algorithm>
#include <cstdlib>

namespace tg::bigpic {

FreeSquare freeSquare(const Picture& pic, int col, int row, int side) {
    const int x0 = col * side, y0 = row * side;
    auto open = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx >= 0 && yy >= 0 && xx < pic.width && yy < pic.height && pic.filled(xx, yy)) return false;
            }
        return true;
    };
    // Largest square ending at each cell, the usual running table.
    std::vector<int> best(size_t(side * side), 0);
    FreeSquare out;
    long outDist = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (!open(x0 + x, y0 + y)) continue;
            int v = 1;
            if (x > 0 && y > 0)
                v = 1 + std::min({best[size_t(y * side + x - 1)], best[size_t((y - 1) * side + x)],
                                  best[size_t((y - 1) * side + x - 1)]});
            best[size_t(y * side + x)] = v;
            // Distance (doubled) from the square's middle to the piece's.
            const long dx = 2 * (x - v + 1) + v - side, dy = 2 * (y - v + 1) + v - side;
            const long dist = dx * dx + dy * dy;
            if (v > out.side || (v == out.side && dist < outDist)) {
                out = {x0 + x - v + 1, y0 + y - v + 1, v};
                outDist = dist;
            }
        }
    return out;
}

Picture renderScene(const Scene& sc, std::vector<Spot>* spotsOut) {
    std::vector<Spot> spots;
    const int side = sc.modeGrid;
    for (int round = 0;; ++round) {
        Canvas canvas(sc.width, sc.height, 8);
        sc.draw(canvas);
        for (const Spot& s : spots) sc.dress(canvas, s.x, s.y, s.size, s.k);
        Picture pic = pixelate(canvas);
        bool added = false;
        if (sc.dress && round < 6) {
            const double cell = canvas.cell();
            for (int row = 0; row < sc.height / side; ++row)
                for (int col = 0; col < sc.width / side; ++col) {
                    int filled = 0;
                    for (int y = 0; y < side; ++y)
                        for (int x = 0; x < side; ++x) filled += pic.filled(col * side + x, row * side + y);
                    if (filled * 100 >= kDressBelowPercent * side * side) continue;
                    FreeSquare f = freeSquare(pic, col, row, side);
                    // Only a real open stretch: a motif squeezed into a gap
                    // would be a speck, which reads as noise.
                    if (f.side * 2 < side) continue;
                    // A motif no bigger than most of a piece keeps to the scene's scale.
                    const int s = std::min(f.side, side * 7 / 10);
                    const double cx = (f.x + f.side / 2.0) * cell, cy = (f.y + f.side / 2.0) * cell;
                    spots.push_back({cx, cy, s * cell, int(spots.size())});
                    added = true;
                }
        }
        if (!added) {
            if (spotsOut) *spotsOut = spots;
            return pic;
        }
    }
}

}  // namespace tg::bigpic
