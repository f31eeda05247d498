#include "content/picture_puzzle.h"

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

PicturePuzzle answerAt(const Bitmap& pic, int size, const Cells* reduced = nullptr) {
    PicturePuzzle out;
    out.size = size;
    const Cells cells = reduced ? *reduced : reduce(pic, size);
    if (cells.palette.empty()) {
        out.verdict = PictureVerdict::Blank;
        out.why = "nothing stands out from the background";
        return out;
    }
    AnswerSearch search;
    // The commonest colours are the ones worth leaving empty; a photo's
    // rarest shades change little.
    search.drops = everyDrop(std::min(int(cells.palette.size()), 5));
    search.firstThatPasses = true;
    const Answer a = chooseAnswer(cells, search);
    if (!a.ok) {
        out.why = a.why;
        return out;
    }
    if (grainy(a.grid)) {
        out.verdict = PictureVerdict::Busy;
        out.why = "the grid shows grain rather than a shape";
        return out;
    }
    out.verdict = PictureVerdict::Made;
    out.answer = a.grid;
    out.colours = colourAnswer(cells, a.grid);
    out.changed = int(a.repair.flips.size());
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
    if (size == 10 || size == 15 || size == 20) return answerAt(pic, size);
    // From the detail first, then the other sizes, larger first.
    const Cells c20 = reduce(pic, 20);
    const int first = sizeForDetail(c20);
    std::vector<int> order = {first};
    for (int s : {20, 15, 10})
        if (s != first) order.push_back(s);
    for (int s : order) {
        PicturePuzzle p = answerAt(pic, s, s == 20 ? &c20 : nullptr);
        if (p.verdict == PictureVerdict::Made) return p;
        if (s == first) out = p;
    }
    return out;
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
