/*
 * Measures a grid against its picture's cells and turns the numbers into a pass or a reason. read
 * gathers the measurements in a Reading, with holes from a flood fill and notches from a span
 * count; gate only compares them with limits, so a grid changed after read has to be read again.
 * answerDistance stands apart and compares two grids directly.
 */
#include "content/gate.h"

#include <algorithm>
#include <cmath>

namespace tg::content {

int enclosedEmpty(const solver::Grid& g) {
    const int w = g.width, h = g.height;
    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !g.at(x, y)) {
                // Marked when pushed, not when popped, so no cell enters the stack twice.
                seen[size_t(y * w + x)] = 1;
                stack.push_back(y * w + x);
            }
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        // Four directions only: a diagonal gap between filled cells does not open a hole to the
        // outside.
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const int j = ny * w + nx;
            if (seen[size_t(j)] || g.at(nx, ny)) continue;
            seen[size_t(j)] = 1;
            stack.push_back(j);
        }
    }
    int n = 0;
    for (size_t i = 0; i < g.cells.size(); ++i) n += !g.cells[i] && !seen[i];
    return n;
}

namespace {

// Rows and columns are counted separately, so an empty cell inside both spans adds 2: a ring of 8
// around one empty cell gives 2, not 1.
int gapsInSpans(const solver::Grid& g) {
    int gaps = 0;
    for (int y = 0; y < g.height; ++y) {
        int a = -1, b = -1;
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y)) b = x, a = a < 0 ? x : a;
        // A line with no filled cell leaves a at -1 and adds nothing.
        for (int x = std::max(a, 0); a >= 0 && x <= b; ++x) gaps += !g.at(x, y);
    }
    for (int x = 0; x < g.width; ++x) {
        int a = -1, b = -1;
        for (int y = 0; y < g.height; ++y)
            if (g.at(x, y)) b = y, a = a < 0 ? y : a;
        for (int y = std::max(a, 0); a >= 0 && y <= b; ++y) gaps += !g.at(x, y);
    }
    return gaps;
}

}  // namespace

// Both must have the same width and height, because the coverage is indexed with the grid's width.
Reading read(const solver::Grid& g, const Cells& s) {
    Reading r;
    const int w = g.width, h = g.height, n = w * h;
    const int filled = g.filledCount();
    r.fill = n ? double(filled) / n : 0;
    auto subject = [&](int x, int y) { return s.coverage[size_t(y * w + x)] >= 0.5; };

    int on = 0, edge = 0, edgeFilled = 0;
    double mx = 0, my = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (g.at(x, y)) {
                on += s.coverage[size_t(y * w + x)] >= 1.0 / 3;
                mx += x, my += y;
            }
            if (!subject(x, y)) continue;
            // The border tests come first so that the neighbour lookups never leave the grid.
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !subject(x - 1, y) ||
                             !subject(x + 1, y) || !subject(x, y - 1) || !subject(x, y + 1);
            if (!rim) continue;
            ++edge;
            edgeFilled += g.at(x, y);
        }
    r.onSubject = filled ? double(on) / filled : 0;
    r.outline = edge ? double(edgeFilled) / edge : 0;

    // Spread of the filled cells along their two principal axes.
    if (filled) {
        mx /= filled, my /= filled;
        double sxx = 0, syy = 0, sxy = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (g.at(x, y)) sxx += (x - mx) * (x - mx), syy += (y - my) * (y - my), sxy += (x - mx) * (y - my);
        // The larger and smaller eigenvalues of the 2 x 2 scatter matrix are the squared spreads
        // along the main axes, hence the root of their ratio. A solid 2 x 8 block gives about
        // 0.22, low enough for a bar. The clamps to 0 keep rounding from putting a negative number
        // under a root.
        const double tr = sxx + syy, det = sxx * syy - sxy * sxy;
        const double disc = std::sqrt(std::max(0.0, tr * tr / 4 - det));
        const double big = tr / 2 + disc, small = std::max(0.0, tr / 2 - disc);
        r.elongation = big > 0 ? std::sqrt(small / big) : 1;
    }
    r.holes = enclosedEmpty(g);
    r.notches = gapsInSpans(g);

    // The bounds start inside out, so x1 is still -1 when nothing is filled.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (g.at(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const double solidity = x1 < 0 ? 1 : double(filled) / double((x1 - x0 + 1) * (y1 - y0 + 1));
    // On 100 cells a blob has at most 3 notches, on 400 at most 15.
    r.blob = r.holes == 0 && solidity > 0.7 && r.notches * 25 < n;
    // A stick: one long thin run of cells, whatever its slant.
    r.bar = r.holes == 0 && r.elongation < 0.3;
    return r;
}

// The first broken rule gives the reason. lumpReads excuses a blob but not a bar.
std::string gate(const Reading& r, const GateRules& rules) {
    if (r.fill < rules.minFill) return "too empty";
    if (r.fill > rules.maxFill) return "too full";
    if (r.onSubject < rules.minOnSubject) return "fills the background (inverted)";
    if (r.outline < rules.minOutline) return "loses the outline";
    if (r.bar) return "reads as a bar";
    if (r.blob && !rules.lumpReads) return "reads as a blob";
    return "";
}

double answerDistance(const solver::Grid& a, const solver::Grid& b) {
    // Grids of different sizes, or without cells, count as wholly different.
    if (a.width != b.width || a.height != b.height || a.cells.empty()) return 1.0;
    int d = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) d += (a.cells[i] != 0) != (b.cells[i] != 0);
    return double(d) / double(a.cells.size());
}

}  // namespace tg::content
