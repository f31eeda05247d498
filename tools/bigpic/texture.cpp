/*
 * Breaks up large single-colour areas of a picture by punching a staggered pattern of short dashes
 * into them, in place. A flood fill first gives each coloured cell an area id and records area
 * sizes, then a second pass counts the open cells each area already surrounds. The last pass uses
 * both counts to choose areas and tests every dash against the ids, which stay as they were before
 * any cell was opened.
 */
#include "texture.h"

#include <vector>

namespace tg::bigpic {

// Returns the number of cells opened, not dashes; argb and coverage are indexed row by row and
// need width * height entries.
int textureFlatAreas(Picture& pic, int side) {
    const int w = pic.width, h = pic.height;
    std::vector<int> comp(size_t(w * h), -1);
    std::vector<int> sizes;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (comp[size_t(start)] >= 0 || pic.argb[size_t(start)] == 0) continue;
        const int id = int(sizes.size());
        const uint32_t colour = pic.argb[size_t(start)];
        int n = 0;
        // Marked when pushed, not when popped, so no cell is stacked or counted twice.
        comp[size_t(start)] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++n;
            const int x = i % w, y = i / w;
            const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& p : nb) {
                if (p[0] < 0 || p[1] < 0 || p[0] >= w || p[1] >= h) continue;
                const int j = p[1] * w + p[0];
                if (comp[size_t(j)] >= 0 || pic.argb[size_t(j)] != colour) continue;
                comp[size_t(j)] = id;
                stack.push_back(j);
            }
        }
        sizes.push_back(n);
    }
    // Open cells already inside an area: empty cells whose four neighbours
    // all belong to it.
    std::vector<int> holes(sizes.size(), 0);
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            if (pic.argb[size_t(y * w + x)] != 0) continue;
            const int c = comp[size_t(y * w + x - 1)];
            if (c >= 0 && comp[size_t(y * w + x + 1)] == c && comp[size_t((y - 1) * w + x)] == c &&
                comp[size_t((y + 1) * w + x)] == c)
                ++holes[size_t(c)];
        }
    auto inside = [&](int x, int y, int c) {
        return x >= 0 && y >= 0 && x < w && y < h && comp[size_t(y * w + x)] == c;
    };
    int opened = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = comp[size_t(y * w + x)];
            // With side 10, an area of 100 cells qualifies with 4 holes (4 * 25 = 100) but not
            // with 5.
            if (c < 0 || sizes[size_t(c)] < side * side || holes[size_t(c)] * 25 > sizes[size_t(c)]) continue;
            // Dashes two cells long, every fourth row, staggered by half a step.
            if (y % 4 != 1 || (x + (y / 4 % 2) * 3) % 6 != 0) continue;
            // Only where the dash and the cells around it are all this area,
            // so outlines and small features stay whole.
            bool clear = true;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 2 && clear; ++dx) clear = inside(x + dx, y + dy, c);
            if (!clear) continue;
            for (int dx = 0; dx < 2; ++dx) {
                const size_t i = size_t(y * w + x + dx);
                pic.argb[i] = 0;
                // Colour and coverage are cleared together so the two arrays agree that the cell
                // is open.
                pic.coverage[i] = 0;
                ++opened;
            }
        }
    return opened;
}

}  // namespace tg::bigpic
