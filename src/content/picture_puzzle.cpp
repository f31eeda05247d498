#include "content/picture_puzzle.h"

#include "content/subject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tg::content {

namespace {

int l1(uint32_t a, uint32_t b) {
    return std::abs(int((a >> 16) & 255) - int((b >> 16) & 255)) + std::abs(int((a >> 8) & 255) - int((b >> 8) & 255)) +
           std::abs(int(a & 255) - int(b & 255));
}

// Shares of the pixels that differ from the backdrop at all, and clearly.
struct Standout {
    double any = 0, clear = 0;
};

Standout standout(const Bitmap& pic) {
    const Background bg = findBackground(pic);
    long any = 0, clear = 0;
    for (uint32_t p : pic.pixels) {
        const int a = int(p >> 24);
        if (bg.transparent) {
            any += a >= 32;
            clear += a >= 128;
            continue;
        }
        if (a < 128) continue;
        const int d2 = colourDistance2(p, bg.colour);
        any += d2 > 12 * 12;
        clear += d2 >= 36 * 36;
    }
    const double n = double(std::max<size_t>(pic.pixels.size(), 1));
    return {double(any) / n, double(clear) / n};
}

// Noise, or a scene without a subject: neighbours differ about as much as
// pixels far apart do. A photo, shrunk, is smooth between its edges.
bool noisy(const Bitmap& pic) {
    const int w = pic.width, h = pic.height;
    if (w < 4 || h < 4) return false;
    double nearSum = 0, farSum = 0;
    long n = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const uint32_t p = pic.at(x, y);
            nearSum += 0.5 * (l1(p, pic.at(x + 1, y)) + l1(p, pic.at(x, y + 1)));
            farSum += l1(p, pic.at((x + w / 2) % w, (y + h / 2) % h));
            ++n;
        }
    const double nearMean = nearSum / double(n), farMean = farSum / double(n);
    return farMean > 30 && nearMean > 0.55 * farMean;
}

// Many short runs in every line: the grid shows grain, not a shape.
bool grainy(const solver::Grid& g) {
    long runs = 0;
    for (const auto& c : solver::rowClues(g)) runs += long(c.size());
    for (const auto& c : solver::columnClues(g)) runs += long(c.size());
    return double(runs) / double(g.width + g.height) > 0.28 * g.width;
}

// What the subject may stand out from: the border's one commonest colour,
// and, for a photo whose backdrop has more than one (a wall and a floor),
// its few common colours.
std::vector<Background> backdrops(const Bitmap& pic) {
    std::vector<Background> out = {findBackground(pic)};
    Background photo = findPhotoBackground(pic);
    if (!photo.more.empty()) out.push_back(std::move(photo));
    return out;
}

// The best-reading fair answer at one size, over the backdrops.
// The sizes of the pieces one kind of cell (filled or empty) makes, 4- or
// 8-connected.
std::vector<int> pieceSizes(const solver::Grid& g, bool filled, bool diagonals) {
    const int w = g.width, h = g.height;
    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    std::vector<int> sizes, stack;
    for (int i = 0; i < w * h; ++i) {
        if (seen[size_t(i)] || (g.cells[size_t(i)] != 0) != filled) continue;
        int cells = 0;
        seen[size_t(i)] = 1;
        stack.assign(1, i);
        while (!stack.empty()) {
            const int j = stack.back();
            stack.pop_back();
            ++cells;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx != 0 && dy != 0 && !diagonals) || (dx == 0 && dy == 0)) continue;
                    const int nx = j % w + dx, ny = j / w + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int k = ny * w + nx;
                    if (seen[size_t(k)] || (g.cells[size_t(k)] != 0) != filled) continue;
                    seen[size_t(k)] = 1;
                    stack.push_back(k);
                }
        }
        sizes.push_back(cells);
    }
    return sizes;
}

// A busy photo gives an answer in many pieces and specks (pieces of one or
// two cells), however it is thresholded: no one shape a player would know.
bool scattered(const solver::Grid& g) {
    const std::vector<int> on = pieceSizes(g, true, false), off = pieceSizes(g, false, false);
    const auto specks = [](const std::vector<int>& v) { return std::count_if(v.begin(), v.end(), [](int n) { return n < 3; }); };
    return on.size() >= 6 || specks(on) + specks(off) >= 6;
}

// One subject stands out: most of what differs from the backdrop (on a
// 20 x 20 reduction) is one connected piece, not spots all over the frame.
bool oneSubject(const Cells& c20) {
    solver::Grid g(c20.size, c20.size);
    for (size_t i = 0; i < g.cells.size(); ++i) g.cells[i] = c20.coverage[i] >= 0.5;
    const int total = g.filledCount();
    const std::vector<int> pieces = pieceSizes(g, true, true);
    return total > 0 && *std::max_element(pieces.begin(), pieces.end()) * 10 >= total * 7;
}

PicturePuzzle answerAt(const Bitmap& pic, int size) {
    PicturePuzzle out;
    out.size = size;
    double bestScore = -1e9;
    for (const Background& bg : backdrops(pic)) {
        const Cells cells = reduce(pic, size, bg);
        if (cells.palette.empty()) {
            if (out.why.empty()) out.verdict = PictureVerdict::Blank, out.why = "nothing stands out from the background";
            continue;
        }
        if (borderSubjectShare(pic, bg) > 0.35 || !oneSubject(size == 20 ? cells : reduce(pic, 20, bg))) {
            if (out.verdict != PictureVerdict::Made)
                out.verdict = PictureVerdict::Busy, out.why = "no single subject stands out from the background";
            continue;
        }
        AnswerSearch search;
        // The commonest colours are the ones worth leaving empty; a photo's
        // rarest shades change little.
        search.drops = everyDrop(std::min(int(cells.palette.size()), 5));
        // The best of the three likeliest grids: each repair of a 20 x 20
        // photo can take tens of milliseconds.
        search.repairsTried = 3;
        const Answer a = chooseAnswer(cells, search);
        if (!a.ok) {
            if (out.verdict != PictureVerdict::Made && (out.why.empty() || out.verdict == PictureVerdict::Blank))
                out.verdict = PictureVerdict::NoFairPuzzle, out.why = a.why;
            continue;
        }
        if (grainy(a.grid) || scattered(a.grid)) {
            if (out.verdict != PictureVerdict::Made)
                out.verdict = PictureVerdict::Busy, out.why = "the grid falls into pieces rather than one shape";
            continue;
        }
        const int n = size * size;
        const double score = readScore(read(a.grid, cells), a.dropped, n) - 6.0 * double(a.repair.flips.size()) / n;
        if (out.verdict == PictureVerdict::Made && score <= bestScore) continue;
        bestScore = score;
        out.verdict = PictureVerdict::Made;
        out.why.clear();
        out.answer = a.grid;
        out.colours = colourAnswer(cells, a.grid);
        out.changed = int(a.repair.flips.size());
    }
    return out;
}

}  // namespace

int sizeForDetail(const Cells& c) {
    const int s = c.size;
    auto on = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < s && y < s && c.coverage[size_t(y * s + x)] >= 0.5;
    };
    long area = 0, edge = 0;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            if (!on(x, y)) continue;
            ++area;
            edge += !on(x - 1, y) + !on(x + 1, y) + !on(x, y - 1) + !on(x, y + 1);
        }
    if (area == 0) return 10;
    // Outline squared over area: 16 for a square, about 13 for a disc.
    const double lace = double(edge) * double(edge) / double(area);
    return lace < 24 ? 10 : lace < 42 ? 15 : 20;
}

namespace {

// The size asked for, or the one the detail asks for and then the others,
// larger first.
PicturePuzzle puzzleOf(const Bitmap& pic, int size) {
    if (size == 10 || size == 15 || size == 20) return answerAt(pic, size);
    const int first = sizeForDetail(reduce(pic, 20));
    std::vector<int> order = {first};
    for (int s : {20, 15, 10})
        if (s != first) order.push_back(s);
    PicturePuzzle out;
    for (int s : order) {
        PicturePuzzle p = answerAt(pic, s);
        if (p.verdict == PictureVerdict::Made) return p;
        if (s == first) out = p;
    }
    return out;
}

}  // namespace

PicturePuzzle makePicturePuzzle(const Bitmap& pic, int size) {
    PicturePuzzle out;
    const Standout st = standout(pic);
    if (st.any < 0.005) {
        out.verdict = PictureVerdict::Blank;
        out.why = "the picture is one plain colour";
        return out;
    }
    if (st.clear < 0.01) {
        out.verdict = PictureVerdict::LowContrast;
        out.why = "the subject hardly differs from its background";
        return out;
    }
    if (noisy(pic)) {
        out.verdict = PictureVerdict::Busy;
        out.why = "the picture is noise or a busy scene";
        return out;
    }
    // A photo's subject cut out of its clutter first (a pet, not the sofa's
    // cushions); the plain backdrop when none is found or it makes no fair puzzle.
    if (!findBackground(pic).transparent) {
        const Bitmap cut = cutOutSubject(pic);
        if (!cut.pixels.empty()) {
            PicturePuzzle p = puzzleOf(cut, size);
            if (p.verdict == PictureVerdict::Made) return p;
        }
    }
    return puzzleOf(pic, size);
}

Bitmap squareThumbnail(const Bitmap& pic, int side) {
    Bitmap out(side, side);
    if (pic.width <= 0 || pic.height <= 0 || side <= 0) return out;
    const double scale = double(std::max(pic.width, pic.height)) / side;
    const int w = std::max(1, int(std::lround(pic.width / scale))), h = std::max(1, int(std::lround(pic.height / scale)));
    const int ox = (side - w) / 2, oy = (side - h) / 2;
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            const int x0 = int(tx * scale), x1 = std::min(pic.width, std::max(x0 + 1, int((tx + 1) * scale)));
            const int y0 = int(ty * scale), y1 = std::min(pic.height, std::max(y0 + 1, int((ty + 1) * scale)));
            double a = 0, r = 0, g = 0, b = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint32_t p = pic.at(x, y);
                    const double pa = double(p >> 24);
                    a += pa, r += pa * ((p >> 16) & 255), g += pa * ((p >> 8) & 255), b += pa * (p & 255);
                }
            if (a <= 0) continue;
            const double n = double((x1 - x0) * (y1 - y0));
            out.at(ox + tx, oy + ty) = uint32_t(std::lround(a / n)) << 24 | uint32_t(std::lround(r / a)) << 16 |
                                       uint32_t(std::lround(g / a)) << 8 | uint32_t(std::lround(b / a));
        }
    return out;
}

}  // namespace tg::content
