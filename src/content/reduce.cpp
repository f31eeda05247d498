#include "content/reduce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace tg::content {

int colourDistance2(uint32_t a, uint32_t b) {
    const int dr = int((a >> 16) & 255) - int((b >> 16) & 255);
    const int dg = int((a >> 8) & 255) - int((b >> 8) & 255);
    const int db = int(a & 255) - int(b & 255);
    return dr * dr + dg * dg + db * db;
}

namespace {

// 5 bits a channel: near shades of a photo meet, flat artwork keeps its fills.
inline uint32_t bucketOf(uint32_t p) { return ((p >> 9) & 0x7c00) | ((p >> 6) & 0x3e0) | ((p >> 3) & 0x1f); }

// How much of a pixel is subject, 0..255.
struct Weigher {
    Background bg;
    int weight(uint32_t p) const {
        const int a = int(p >> 24);
        if (bg.transparent || a == 0) return a;
        // A soft edge between "same as the backdrop" and "clearly not".
        int d2 = colourDistance2(p, bg.colour);
        for (uint32_t c : bg.more) d2 = std::min(d2, colourDistance2(p, c));
        constexpr int lo = 24 * 24, hi = 56 * 56;
        const int w = d2 <= lo ? 0 : d2 >= hi ? 255 : (d2 - lo) * 255 / (hi - lo);
        return w * a / 255;
    }
};

// First and last index of a profile once `trim` of its mass is cut from each end.
void span(const std::vector<double>& profile, double trim, int& first, int& last) {
    double total = 0;
    for (double v : profile) total += v;
    first = 0;
    last = int(profile.size()) - 1;
    double cut = 0;
    while (first < last && cut + profile[size_t(first)] <= total * trim) cut += profile[size_t(first++)];
    cut = 0;
    while (last > first && cut + profile[size_t(last)] <= total * trim) cut += profile[size_t(last--)];
    while (first < last && profile[size_t(first)] == 0) ++first;
    while (last > first && profile[size_t(last)] == 0) --last;
}

// Calls fn(cell index, pixel) for every pixel inside the fitted square.
template <class Fn>
void forEachCellPixel(const Bitmap& pic, int size, const std::vector<int>& cellOfX, const std::vector<int>& cellOfY,
                      Fn&& fn) {
    for (int y = 0; y < pic.height; ++y) {
        const int cy = cellOfY[size_t(y)];
        if (cy < 0) continue;
        const uint32_t* row = &pic.pixels[size_t(y) * size_t(pic.width)];
        for (int x = 0; x < pic.width; ++x) {
            const int cx = cellOfX[size_t(x)];
            if (cx >= 0) fn(size_t(cy * size + cx), row[x]);
        }
    }
}

}  // namespace

Background findBackground(const Bitmap& pic) {
    Background bg;
    if (pic.width == 0 || pic.height == 0) return bg;
    std::unordered_map<uint32_t, int> count;
    int clear = 0, total = 0;
    auto visit = [&](uint32_t p) {
        ++total;
        if ((p >> 24) < 128) ++clear;
        else ++count[bucketOf(p)];
    };
    for (int x = 0; x < pic.width; ++x) visit(pic.at(x, 0)), visit(pic.at(x, pic.height - 1));
    for (int y = 1; y + 1 < pic.height; ++y) visit(pic.at(0, y)), visit(pic.at(pic.width - 1, y));
    if (clear * 2 >= total) return bg;
    uint32_t best = 0;
    int bestN = -1;
    for (auto [b, n] : count)
        if (n > bestN || (n == bestN && b < best)) best = b, bestN = n;
    // The mean of the border pixels in that bucket, so the shade is exact.
    long r = 0, g = 0, b = 0, n = 0;
    auto add = [&](uint32_t p) {
        if ((p >> 24) >= 128 && bucketOf(p) == best) r += (p >> 16) & 255, g += (p >> 8) & 255, b += p & 255, ++n;
    };
    for (int x = 0; x < pic.width; ++x) add(pic.at(x, 0)), add(pic.at(x, pic.height - 1));
    for (int y = 1; y + 1 < pic.height; ++y) add(pic.at(0, y)), add(pic.at(pic.width - 1, y));
    bg.transparent = false;
    bg.colour = 0xff000000u | uint32_t(r / n) << 16 | uint32_t(g / n) << 8 | uint32_t(b / n);
    return bg;
}

namespace {

// Where the subject lies, fitted to a square: the cell of each pixel column
// and row (-1 outside the square) and how many positions each cell spans.
struct SubjectSquare {
    bool found = false;
    std::vector<int> cellOfX, cellOfY;
    std::vector<long> span1; // positions per cell along one axis
};

using ColourHistogram = std::unordered_map<uint32_t, std::array<long, 4>>; // bucket -> count, r, g, b

// Pass 1. A photo's stray specks are trimmed off the ends of its profiles;
// cut-out artwork keeps every pixel.
SubjectSquare fitSubject(const Bitmap& pic, const Weigher& wt, int size) {
    SubjectSquare sq;
    std::vector<double> rows(size_t(pic.height), 0.0), cols(size_t(pic.width), 0.0);
    for (int y = 0; y < pic.height; ++y) {
        const uint32_t* row = &pic.pixels[size_t(y) * size_t(pic.width)];
        long sum = 0;
        for (int x = 0; x < pic.width; ++x) {
            const int w = wt.weight(row[x]);
            sum += w;
            cols[size_t(x)] += w;
        }
        rows[size_t(y)] = double(sum);
    }
    const double trim = wt.bg.transparent ? 0.0 : 0.002;
    int x0, x1, y0, y1;
    span(cols, trim, x0, x1);
    span(rows, trim, y0, y1);
    if (cols[size_t(x0)] == 0 && x0 == x1) return sq;
    if (rows[size_t(y0)] == 0 && y0 == y1) return sq;

    // The square: integer side S, cell of a position u in [0, S) is u*size/S.
    const long S = std::max(x1 - x0 + 1, y1 - y0 + 1);
    const long sx = x0 - (S - (x1 - x0 + 1)) / 2, sy = y0 - (S - (y1 - y0 + 1)) / 2;
    sq.cellOfX.assign(size_t(pic.width), -1);
    sq.cellOfY.assign(size_t(pic.height), -1);
    for (int x = 0; x < pic.width; ++x)
        if (x >= sx && x < sx + S) sq.cellOfX[size_t(x)] = int((x - sx) * size / S);
    for (int y = 0; y < pic.height; ++y)
        if (y >= sy && y < sy + S) sq.cellOfY[size_t(y)] = int((y - sy) * size / S);
    sq.span1.assign(size_t(size), 0);
    for (long u = 0; u < S; ++u) ++sq.span1[size_t(u * size / S)];
    sq.found = true;
    return sq;
}

// Pass 2: coverage, and a histogram of the subject's solid colours.
ColourHistogram measureCoverage(const Bitmap& pic, const Weigher& wt, const SubjectSquare& sq, Cells& out) {
    const int size = out.size;
    std::vector<long> weightSum(out.coverage.size(), 0);
    ColourHistogram hist;
    forEachCellPixel(pic, size, sq.cellOfX, sq.cellOfY, [&](size_t cell, uint32_t p) {
        const int w = wt.weight(p);
        if (w == 0) return;
        weightSum[cell] += w;
        if (w >= 192 && (p >> 24) == 255) {
            auto& h = hist[bucketOf(p)];
            ++h[0], h[1] += (p >> 16) & 255, h[2] += (p >> 8) & 255, h[3] += p & 255;
        }
    });
    for (int cy = 0; cy < size; ++cy)
        for (int cx = 0; cx < size; ++cx) {
            const size_t i = size_t(cy * size + cx);
            out.coverage[i] = double(weightSum[i]) / (255.0 * double(sq.span1[size_t(cx)] * sq.span1[size_t(cy)]));
        }
    return hist;
}

// Palette: buckets by count; one of at least 1% of the subject and far from
// every colour so far starts a colour, the rest join the nearest. Returns
// each bucket's colour class.
std::unordered_map<uint32_t, int> choosePalette(ColourHistogram& hist, Cells& out) {
    std::vector<std::pair<long, uint32_t>> byCount;
    long solid = 0;
    for (auto& [b, h] : hist) byCount.push_back({-h[0], b}), solid += h[0];
    std::sort(byCount.begin(), byCount.end());
    std::unordered_map<uint32_t, int> classOf;
    std::vector<long> classCount;
    for (auto& [negN, b] : byCount) {
        const auto& h = hist[b];
        const uint32_t c = 0xff000000u | uint32_t(h[1] / h[0]) << 16 | uint32_t(h[2] / h[0]) << 8 | uint32_t(h[3] / h[0]);
        int best = -1, bestD = 1 << 30;
        for (size_t k = 0; k < out.palette.size(); ++k) {
            const int d = colourDistance2(c, out.palette[k]);
            if (d < bestD) bestD = d, best = int(k);
        }
        if ((best < 0 || bestD >= 40 * 40) && -negN * 100 >= solid) {
            out.palette.push_back(c);
            classCount.push_back(0);
            best = int(out.palette.size()) - 1;
        }
        if (best < 0) continue;  // cannot happen: the commonest bucket starts a colour
        classOf[b] = best;
        classCount[size_t(best)] += -negN;
    }
    for (long c : classCount) out.paletteShare.push_back(solid ? double(c) / double(solid) : 0.0);
    return classOf;
}

// Pass 3: each covered cell takes the colour most of it shows. The main
// colour is weighed down, or small features (eyes, stripes) would vanish.
void classifyCells(const Bitmap& pic, const Weigher& wt, const SubjectSquare& sq,
                   const std::unordered_map<uint32_t, int>& classOf, Cells& out) {
    const int size = out.size;
    const size_t n = out.coverage.size();
    const int k = int(out.palette.size());
    std::vector<long> votes(n * size_t(k), 0);
    forEachCellPixel(pic, size, sq.cellOfX, sq.cellOfY, [&](size_t cell, uint32_t p) {
        if ((p >> 24) != 255 || wt.weight(p) < 192) return;
        auto it = classOf.find(bucketOf(p));
        if (it != classOf.end()) ++votes[cell * size_t(k) + size_t(it->second)];
    });
    for (size_t i = 0; i < n; ++i) {
        if (out.coverage[i] <= 0) continue;
        int best = 0;
        double bs = -1;
        for (int c = 0; c < k; ++c) {
            const double s = double(votes[i * size_t(k) + size_t(c)]) * (c == 0 ? 0.6 : 1.0);
            if (s > bs) bs = s, best = c;
        }
        out.paletteClass[i] = best;
    }
}

}  // namespace

Cells reduce(const Bitmap& pic, int size) { return reduce(pic, size, findBackground(pic)); }

Background findPhotoBackground(const Bitmap& pic) {
    Background bg = findBackground(pic);
    if (bg.transparent) return bg;
    // Border colours gathered into clusters of near shades, commonest first.
    struct Cluster {
        long n = 0, r = 0, g = 0, b = 0;
        uint32_t mean() const {
            return 0xff000000u | uint32_t(r / n) << 16 | uint32_t(g / n) << 8 | uint32_t(b / n);
        }
    };
    std::vector<Cluster> clusters;
    long total = 0;
    auto visit = [&](uint32_t p) {
        if ((p >> 24) < 128) return;
        ++total;
        for (Cluster& c : clusters)
            if (colourDistance2(p, c.mean()) < 28 * 28) {
                ++c.n, c.r += (p >> 16) & 255, c.g += (p >> 8) & 255, c.b += p & 255;
                return;
            }
        clusters.push_back({1, long((p >> 16) & 255), long((p >> 8) & 255), long(p & 255)});
    };
    for (int x = 0; x < pic.width; ++x) visit(pic.at(x, 0)), visit(pic.at(x, pic.height - 1));
    for (int y = 1; y + 1 < pic.height; ++y) visit(pic.at(0, y)), visit(pic.at(pic.width - 1, y));
    std::stable_sort(clusters.begin(), clusters.end(), [](const Cluster& a, const Cluster& b) { return a.n > b.n; });
    for (size_t i = 0; i < clusters.size() && bg.more.size() < 3; ++i)
        if (clusters[i].n * 8 >= total) bg.more.push_back(clusters[i].mean());
    return bg;
}

double borderSubjectShare(const Bitmap& pic, const Background& backdrop) {
    const Weigher wt{backdrop};
    long subject = 0, total = 0;
    auto visit = [&](uint32_t p) { ++total, subject += wt.weight(p) >= 128; };
    for (int x = 0; x < pic.width; ++x) visit(pic.at(x, 0)), visit(pic.at(x, pic.height - 1));
    for (int y = 1; y + 1 < pic.height; ++y) visit(pic.at(0, y)), visit(pic.at(pic.width - 1, y));
    return total ? double(subject) / double(total) : 0;
}

Cells reduce(const Bitmap& pic, int size, const Background& backdrop) {
    Cells out;
    out.size = size;
    const size_t n = size_t(size) * size_t(size);
    out.coverage.assign(n, 0.0);
    out.paletteClass.assign(n, -1);
    if (size <= 0 || pic.width == 0 || pic.height == 0) return out;
    const Weigher wt{backdrop};
    const SubjectSquare sq = fitSubject(pic, wt, size);
    if (!sq.found) return out;
    ColourHistogram hist = measureCoverage(pic, wt, sq, out);
    const auto classOf = choosePalette(hist, out);
    if (out.palette.empty()) return out;
    classifyCells(pic, wt, sq, classOf, out);
    return out;
}

solver::Grid threshold(const Cells& cells, double cut, const std::vector<int>& drop) {
    solver::Grid g(cells.size, cells.size);
    for (size_t i = 0; i < g.cells.size(); ++i) {
        const int k = cells.paletteClass[i];
        const bool dropped = k >= 0 && std::find(drop.begin(), drop.end(), k) != drop.end();
        g.cells[i] = cells.coverage[i] >= cut && !dropped;
    }
    return g;
}

}  // namespace tg::content
