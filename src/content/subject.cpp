#include "content/subject.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tg::content {

namespace {

// The picture is judged in small blocks: a working photo of 256 pixels a
// side gives about 128 x 96 of them, enough for a pet's ears.
constexpr int kBlocksAcross = 128;
// How readily like-coloured blocks join one region (graph segmentation's k).
constexpr double kJoin = 260;
// Regions smaller than this share of the blocks join their nearest neighbour.
constexpr double kSmallRegion = 1.0 / 500;
// A subject must differ from every background colour by at least this much
// (RGB distance): less is a faint shape, refused as low contrast elsewhere.
constexpr double kMinContrast = 36;
// How far a thin part may grow back from the subject, in blocks.
constexpr int kRegrowBlocks = 16;
// The subject's share of the blocks, at least and at most.
constexpr double kMinSubject = 0.02, kMaxSubject = 0.72;

struct Rgbf {
    double r = 0, g = 0, b = 0;
};

double distance(const Rgbf& a, const Rgbf& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

struct Blocks {
    int w = 0, h = 0, side = 1;
    std::vector<Rgbf> colour;  // smoothed
    std::vector<Rgbf> raw;     // each block's own mean
    int at(int x, int y) const { return y * w + x; }
};

// Block means, then smoothed over 3 x 3 blocks: sensor grain and fine
// fur or fabric texture fade, edges between things stay.
Blocks blocksOf(const Bitmap& pic) {
    Blocks b;
    b.side = std::max(1, (std::max(pic.width, pic.height) + kBlocksAcross - 1) / kBlocksAcross);
    b.w = (pic.width + b.side - 1) / b.side;
    b.h = (pic.height + b.side - 1) / b.side;
    std::vector<Rgbf> sum(size_t(b.w) * size_t(b.h));
    std::vector<int> count(sum.size(), 0);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const uint32_t p = pic.at(x, y);
            Rgbf& s = sum[size_t(b.at(x / b.side, y / b.side))];
            s.r += (p >> 16) & 255, s.g += (p >> 8) & 255, s.b += p & 255;
            ++count[size_t(b.at(x / b.side, y / b.side))];
        }
    for (size_t i = 0; i < sum.size(); ++i) sum[i].r /= count[i], sum[i].g /= count[i], sum[i].b /= count[i];
    b.raw = sum;
    for (int pass = 0; pass < 1; ++pass) {
        std::vector<Rgbf> out(sum.size());
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                Rgbf s;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= b.w || ny >= b.h) continue;
                        const Rgbf& c = sum[size_t(b.at(nx, ny))];
                        s.r += c.r, s.g += c.g, s.b += c.b, ++n;
                    }
                out[size_t(b.at(x, y))] = {s.r / n, s.g / n, s.b / n};
            }
        sum = std::move(out);
    }
    b.colour = std::move(sum);
    return b;
}

struct Forest {
    std::vector<int> parent, size;
    std::vector<double> inner;  // the largest join inside each region
    explicit Forest(int n) : parent(size_t(n)), size(size_t(n), 1), inner(size_t(n), 0) {
        std::iota(parent.begin(), parent.end(), 0);
    }
    int find(int a) {
        while (parent[size_t(a)] != a) a = parent[size_t(a)] = parent[size_t(parent[size_t(a)])];
        return a;
    }
    int join(int a, int b, double w) {
        if (size[size_t(a)] < size[size_t(b)]) std::swap(a, b);
        parent[size_t(b)] = a;
        size[size_t(a)] += size[size_t(b)];
        inner[size_t(a)] = w;
        return a;
    }
};

// Regions of like colour: graph segmentation over neighbouring blocks
// (joined in order of likeness while the step is no larger than what each
// region already holds, plus a margin that shrinks as it grows).
std::vector<int> regionsOf(const Blocks& b) {
    struct Edge {
        float w;
        int a, c;
    };
    std::vector<Edge> edges;
    edges.reserve(size_t(b.w) * size_t(b.h) * 2);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const int i = b.at(x, y);
            if (x + 1 < b.w) edges.push_back({float(distance(b.colour[size_t(i)], b.colour[size_t(i + 1)])), i, i + 1});
            if (y + 1 < b.h) edges.push_back({float(distance(b.colour[size_t(i)], b.colour[size_t(i + b.w)])), i, i + b.w});
        }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.w < r.w; });
    Forest f(b.w * b.h);
    for (const Edge& e : edges) {
        const int ra = f.find(e.a), rc = f.find(e.c);
        if (ra == rc) continue;
        if (e.w <= std::min(f.inner[size_t(ra)] + kJoin / f.size[size_t(ra)], f.inner[size_t(rc)] + kJoin / f.size[size_t(rc)]))
            f.join(ra, rc, e.w);
    }
    const int small = std::max(2, int(b.w * b.h * kSmallRegion));
    for (const Edge& e : edges) {
        const int ra = f.find(e.a), rc = f.find(e.c);
        if (ra != rc && (f.size[size_t(ra)] < small || f.size[size_t(rc)] < small)) f.join(ra, rc, e.w);
    }
    std::vector<int> label(size_t(b.w) * size_t(b.h));
    for (int i = 0; i < b.w * b.h; ++i) label[size_t(i)] = f.find(i);
    return label;
}

struct Region {
    long area = 0, border = 0;
    long edge = 0;  // blocks next to another region
    Rgbf colour;
    double cx = 0, cy = 0;
    double background = 0;  // 0..1: how much the region runs along the frame for its size
    double body = 0;      // 0 (all edge: a seam, a rim) .. 1 (a solid piece)
    double contrast = 0;  // colour distance to the nearest background region
    double saliency = 0;
};

// Nearer the centre weighs more, gently: pets are rarely framed dead centre.
double centreWeight(double x, double y) {
    const double dx = x - 0.5, dy = y - 0.5;
    return std::exp(-(dx * dx + dy * dy) / (2 * 0.35 * 0.35));
}

std::vector<Region> describe(const Blocks& b, const std::vector<int>& label) {
    std::vector<Region> regions(label.size());
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const int i = b.at(x, y);
            Region& r = regions[size_t(label[size_t(i)])];
            ++r.area;
            r.border += x == 0 || y == 0 || x + 1 == b.w || y + 1 == b.h;
            const int l = label[size_t(i)];
            r.edge += (x > 0 && label[size_t(i - 1)] != l) || (x + 1 < b.w && label[size_t(i + 1)] != l) ||
                      (y > 0 && label[size_t(i - b.w)] != l) || (y + 1 < b.h && label[size_t(i + b.w)] != l);
            const Rgbf& c = b.colour[size_t(i)];
            r.colour.r += c.r, r.colour.g += c.g, r.colour.b += c.b;
            r.cx += (x + 0.5) / b.w, r.cy += (y + 0.5) / b.h;
        }
    std::vector<int> backdrop;
    for (size_t i = 0; i < regions.size(); ++i) {
        Region& r = regions[i];
        if (r.area == 0) continue;
        const double n = double(r.area);
        r.colour.r /= n, r.colour.g /= n, r.colour.b /= n, r.cx /= n, r.cy /= n;
        // Boundary connectivity: frame length over the square root of area.
        // A wall or a floor runs along the frame; a pet cut off by it only touches it.
        const double connected = double(r.border) / std::sqrt(n);
        r.background = 1 - std::exp(-connected * connected / 2);
        if (r.background >= 0.5) backdrop.push_back(int(i));
    }
    if (backdrop.empty()) return {};
    for (Region& r : regions) {
        if (r.area == 0) continue;
        double contrast = 1e9;
        for (int j : backdrop) contrast = std::min(contrast, distance(r.colour, regions[size_t(j)].colour));
        r.contrast = contrast;
        // A seam or a rim of in-between colour, where smoothing met two
        // things, is all edge: it stands out in colour but is no subject.
        r.body = std::clamp((double(r.area) / double(std::max(1L, r.edge)) - 1.2) / 1.5, 0.0, 1.0);
        r.saliency = contrast < kMinContrast ? 0 : contrast * r.body * (1 - r.background) * centreWeight(r.cx, r.cy);
    }
    return regions;
}

// Otsu's threshold over the blocks' saliency: the cut that best splits
// them into two groups.
double otsu(const std::vector<double>& values) {
    constexpr int bins = 64;
    const double top = *std::max_element(values.begin(), values.end());
    if (top <= 0) return 1;
    std::vector<double> hist(bins, 0);
    for (double v : values) hist[size_t(std::min(bins - 1, int(v / top * bins)))] += 1;
    const double total = double(values.size());
    double sumAll = 0;
    for (int i = 0; i < bins; ++i) sumAll += i * hist[size_t(i)];
    double wB = 0, sumB = 0, best = -1;
    int cut = 1;
    for (int i = 0; i < bins - 1; ++i) {
        wB += hist[size_t(i)];
        if (wB == 0 || wB == total) continue;
        sumB += i * hist[size_t(i)];
        const double mB = sumB / wB, mF = (sumAll - sumB) / (total - wB);
        const double between = wB * (total - wB) * (mB - mF) * (mB - mF);
        if (between > best) best = between, cut = i + 1;
    }
    return std::max(1e-9, cut * top / bins);
}

// The connected pieces of a mask (4- or 8-connected): each block's piece,
// -1 off the mask.
std::vector<int> piecesOf(const Blocks& b, const std::vector<char>& on, bool diagonals, int& count) {
    std::vector<int> piece(on.size(), -1), stack;
    count = 0;
    for (size_t i = 0; i < on.size(); ++i) {
        if (!on[i] || piece[i] >= 0) continue;
        piece[i] = count;
        stack.assign(1, int(i));
        while (!stack.empty()) {
            const int j = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx != 0 && dy != 0 && !diagonals) || (dx == 0 && dy == 0)) continue;
                    const int x = j % b.w + dx, y = j / b.w + dy;
                    if (x < 0 || y < 0 || x >= b.w || y >= b.h) continue;
                    const size_t k = size_t(b.at(x, y));
                    if (on[k] && piece[k] < 0) piece[k] = count, stack.push_back(int(k));
                }
        }
        ++count;
    }
    return piece;
}

// The one piece of the mask that is the subject (8-connected, the most
// saliency, nearer the centre counting more), with its enclosed holes
// filled; empty when no piece holds most of what stands out.
std::vector<char> subjectPiece(const Blocks& b, const std::vector<char>& mask, const std::vector<double>& sal) {
    const size_t n = mask.size();
    int count = 0;
    const std::vector<int> piece = piecesOf(b, mask, true, count);
    if (count == 0) return {};
    std::vector<double> mass(size_t(count), 0), sx(size_t(count), 0), sy(size_t(count), 0);
    std::vector<long> area(size_t(count), 0);
    for (size_t i = 0; i < n; ++i) {
        if (piece[i] < 0) continue;
        const size_t p = size_t(piece[i]);
        mass[p] += sal[i], ++area[p], sx[p] += (double(i % size_t(b.w)) + 0.5) / b.w, sy[p] += (double(i / size_t(b.w)) + 0.5) / b.h;
    }
    for (size_t p = 0; p < mass.size(); ++p) mass[p] *= centreWeight(sx[p] / double(area[p]), sy[p] / double(area[p]));
    const int best = int(std::max_element(mass.begin(), mass.end()) - mass.begin());
    const double all = std::accumulate(mass.begin(), mass.end(), 0.0);
    if (mass[size_t(best)] < 0.6 * all) return {};
    if (area[size_t(best)] < kMinSubject * double(n) || area[size_t(best)] > kMaxSubject * double(n)) return {};
    // Holes: the pieces of the rest that the frame cannot reach.
    std::vector<char> rest(n);
    for (size_t i = 0; i < n; ++i) rest[i] = piece[i] != best;
    int restCount = 0;
    const std::vector<int> around = piecesOf(b, rest, false, restCount);
    std::vector<char> reachesFrame(size_t(restCount), 0);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x)
            if ((x == 0 || y == 0 || x + 1 == b.w || y + 1 == b.h) && around[size_t(b.at(x, y))] >= 0)
                reachesFrame[size_t(around[size_t(b.at(x, y))])] = 1;
    std::vector<char> filled(n);
    for (size_t i = 0; i < n; ++i) filled[i] = around[i] < 0 || !reachesFrame[size_t(around[i])];
    return filled;
}

// Smoothing leaves a rim of in-between colour around the subject, and thin
// seams where two backgrounds meet (a wall and a floor), that join the
// piece. Each block of it stays only when its own colour is nearer the
// subject's colours than the background's; the colour of a seam or a rim
// counts as neither.
void trimToColours(const Blocks& b, const std::vector<int>& label, const std::vector<Region>& regions,
                   const std::vector<char>& mask, std::vector<char>& subject) {
    std::vector<char> inSubject(regions.size(), 0), outside(regions.size(), 0);
    for (size_t i = 0; i < label.size(); ++i) {
        if (subject[i] && mask[i]) inSubject[size_t(label[i])] = 1;
        if (!subject[i]) outside[size_t(label[i])] = 1;
    }
    const long small = std::max(2L, long(double(label.size()) * kSmallRegion));
    std::vector<Rgbf> own, ground;
    for (size_t r = 0; r < regions.size(); ++r) {
        const Region& g = regions[r];
        if (g.area < small) continue;
        if (inSubject[r] && g.body >= 0.5) own.push_back(g.colour);
        else if (!inSubject[r] && (g.background >= 0.5 || (outside[r] && g.body >= 0.5))) ground.push_back(g.colour);
    }
    if (own.empty() || ground.empty()) return;
    const auto nearest = [](const Rgbf& c, const std::vector<Rgbf>& set) {
        double d = 1e9;
        for (const Rgbf& s : set) d = std::min(d, distance(c, s));
        return d;
    };
    const auto owns = [&](size_t i) { return nearest(b.raw[i], own) <= nearest(b.raw[i], ground); };
    for (size_t i = 0; i < subject.size(); ++i)
        if (subject[i]) subject[i] = owns(i);
    // And the other way: a thin part (a tail) that smoothing blended into
    // its ground grows back, block by block, while its own colour is the
    // subject's, a few blocks at most.
    for (int step = 0; step < kRegrowBlocks; ++step) {
        std::vector<char> next = subject;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                const size_t i = size_t(b.at(x, y));
                if (subject[i]) continue;
                const bool touches = (x > 0 && subject[i - 1]) || (x + 1 < b.w && subject[i + 1]) ||
                                     (y > 0 && subject[i - size_t(b.w)]) || (y + 1 < b.h && subject[i + size_t(b.w)]);
                if (touches && owns(i)) next[i] = 1;
            }
        subject = std::move(next);
    }
}

// Trimming can leave crumbs beside the subject: the largest piece is it.
void keepLargest(const Blocks& b, std::vector<char>& subject) {
    int count = 0;
    const std::vector<int> piece = piecesOf(b, subject, false, count);
    std::vector<long> area(size_t(count), 0);
    for (int p : piece)
        if (p >= 0) ++area[size_t(p)];
    const int best = count == 0 ? -1 : int(std::max_element(area.begin(), area.end()) - area.begin());
    for (size_t i = 0; i < subject.size(); ++i) subject[i] = best >= 0 && piece[i] == best;
}

// Hysteresis: what clearly stands out, and what half as much joined to it
// and nearer its colours than the ground's (a tail, whose thin shape mixes
// with the ground), unless it runs along the frame (a cushion the pet leans on).
std::vector<char> standingOut(const Blocks& b, const std::vector<int>& label, const std::vector<Region>& regions,
                              const std::vector<double>& sal, double cut) {
    std::vector<char> mask(sal.size());
    std::vector<int> grow;
    std::vector<char> isStrong(regions.size(), 0);
    for (size_t i = 0; i < sal.size(); ++i)
        if ((mask[i] = sal[i] > 0 && sal[i] >= cut)) grow.push_back(int(i)), isStrong[size_t(label[i])] = 1;
    std::vector<Rgbf> strong;
    for (size_t r = 0; r < regions.size(); ++r)
        if (isStrong[r]) strong.push_back(regions[r].colour);
    const auto nearStrong = [&](const Region& r) {
        for (const Rgbf& c : strong)
            if (distance(c, r.colour) <= r.contrast) return true;
        return false;
    };
    while (!grow.empty()) {
        const int j = grow.back();
        grow.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = j % b.w + dx, y = j / b.w + dy;
            if (x < 0 || y < 0 || x >= b.w || y >= b.h) continue;
            const size_t k = size_t(b.at(x, y));
            const Region& to = regions[size_t(label[k])];
            if (!mask[k] && sal[k] >= 0.5 * cut && to.background < 0.25 && nearStrong(to))
                mask[k] = 1, grow.push_back(int(k));
        }
    }
    return mask;
}

}  // namespace

Bitmap cutOutSubject(const Bitmap& pic) {
    if (pic.width < 16 || pic.height < 16) return {};
    const Blocks b = blocksOf(pic);
    const std::vector<int> label = regionsOf(b);
    const std::vector<Region> regions = describe(b, label);
    if (regions.empty()) return {};
    std::vector<double> sal(label.size());
    for (size_t i = 0; i < label.size(); ++i) sal[i] = regions[size_t(label[i])].saliency;
    const double cut = otsu(sal);
    const std::vector<char> mask = standingOut(b, label, regions, sal, cut);
    std::vector<char> subject = subjectPiece(b, mask, sal);
    if (subject.empty()) return {};
    trimToColours(b, label, regions, mask, subject);
    keepLargest(b, subject);
    if (std::count(subject.begin(), subject.end(), 1) < long(kMinSubject * double(subject.size()))) return {};
    Bitmap out = pic;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            uint32_t& p = out.at(x, y);
            p = subject[size_t(b.at(x / b.side, y / b.side))] ? (p | 0xff000000u) : 0u;
        }
    return out;
}

}  // namespace tg::content
