// A player's own picture made into a fair puzzle: fixture pictures drawn
// here, from a clear silhouette to noise, each made into a puzzle or
// refused for the reason it shows.
#include "content/picture_puzzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

using namespace tg;
using content::PictureVerdict;

namespace {

// A sitting cat, in unit coordinates: head, two ears, body and tail.
bool cat(double x, double y) {
    // An ellipse test: each offset is divided by its radius, so a point is inside when the squared
    // sum is at most 1.
    const auto in = [](double px, double py, double cx, double cy, double rx, double ry) {
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    const bool head = in(x, y, 0.42, 0.30, 0.17, 0.15);
    const auto ear = [&](double tipX) {
        // A triangle with its tip at y 0.06, as y grows downwards. Its half width is 0.55 times
        // the depth below the tip, which reaches about 0.09 at y 0.22, where the head takes over.
        return y > 0.06 && y < 0.22 && std::fabs(x - tipX) < (y - 0.06) * 0.55;
    };
    const bool body = in(x, y, 0.45, 0.66, 0.24, 0.27);
    // A band 0.1 high around a sloping line, whose centre rises from y 0.86 at the body to about
    // 0.76 at the tip.
    const bool tail = x > 0.62 && x < 0.90 && std::fabs(y - (0.86 - 0.35 * (x - 0.62))) < 0.05;
    return head || ear(0.32) || ear(0.52) || body || tail;
}

using Paint = std::function<uint32_t(double x, double y, std::mt19937& rng)>;

content::Bitmap draw(int w, int h, const Paint& paint) {
    content::Bitmap b(w, h);
    // The fixed seed gives the same random sequence in each call, so a noisy picture does not
    // change between runs. Pixels draw from it row by row, so changing the loop order would change
    // the grain.
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.at(x, y) = paint((x + 0.5) / w, (y + 0.5) / h, rng);
    return b;
}

uint32_t rgb(int r, int g, int b) {
    // Grain can push a channel outside 0 to 255. Without the clamp, 260 in green would spill a bit
    // into red.
    const auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return 0xff000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Share of the filled cells whose colour is nearer the subject's than the
// ground's: an answer that filled the background would score near 0.
double shareOnSubject(const content::PicturePuzzle& p, uint32_t subject, uint32_t ground) {
    // A colour of 0 marks an empty cell and is not counted. An equal distance to both colours
    // counts against the subject, and an answer with nothing filled scores 0 instead of dividing
    // by zero.
    int on = 0, filled = 0;
    for (uint32_t c : p.colours) {
        if (!c) continue;
        ++filled;
        on += content::colourDistance2(c, subject) < content::colourDistance2(c, ground);
    }
    return filled ? double(on) / filled : 0;
}

struct Case {
    const char* name;
    Paint paint;
    PictureVerdict verdict;
    // Left at 0 for the refused pictures, whose test pass ends before these are read.
    uint32_t subject = 0, ground = 0;  // for a made puzzle: what its cells must show
};

const std::vector<Case>& cases() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<Case> all = {
        {"a clear silhouette", [](double x, double y, std::mt19937&) { return cat(x, y) ? rgb(40, 30, 30) : rgb(250, 250, 245); },
         PictureVerdict::Made, rgb(40, 30, 30), rgb(250, 250, 245)},
        {"an inverted one (light cat, dark ground)",
         [](double x, double y, std::mt19937&) { return cat(x, y) ? rgb(245, 240, 230) : rgb(30, 30, 60); },
         PictureVerdict::Made, rgb(245, 240, 230), rgb(30, 30, 60)},
        {"a photo-like picture (shaded cat on a gradient, with grain)",
         [](double x, double y, std::mt19937& rng) {
             std::normal_distribution<double> grain(0, 6);
             // One value is added to all three channels, so the grain shifts brightness and not
             // hue. The expected colours below are rough middles: at y 0.5 the cat is about (120,
             // 75, 50), and at x 0.5 the ground is (215, 225, 225).
             const double g = grain(rng);
             if (cat(x, y)) return rgb(int(150 - 60 * y + g), int(95 - 40 * y + g), int(50 + g));
             return rgb(int(200 + 30 * x + g), int(215 + 20 * x + g), int(225 + g));
         },
         PictureVerdict::Made, rgb(120, 80, 50), rgb(215, 225, 225)},
        {"a blank", [](double, double, std::mt19937&) { return rgb(120, 160, 200); }, PictureVerdict::Blank},
        {"a faint cat (too little contrast)",
         [](double x, double y, std::mt19937&) { return cat(x, y) ? rgb(188, 192, 196) : rgb(200, 200, 200); },
         PictureVerdict::LowContrast},
        {"noise",
         [](double, double, std::mt19937& rng) {
             std::uniform_int_distribution<int> v(0, 255);
             return rgb(v(rng), v(rng), v(rng));
         },
         PictureVerdict::Busy},
    };
    return all;
}

}  // namespace

TEST(PicturePuzzle, MadeOrRefusedForTheReasonThePictureShows) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const content::Bitmap pic = draw(240, 200, c.paint);
        const content::PicturePuzzle p = content::makePicturePuzzle(pic);
        // The verdicts are compared as ints so that a failure prints readable numbers.
        EXPECT_EQ(int(p.verdict), int(c.verdict)) << p.why;
        if (p.verdict != PictureVerdict::Made) {
            EXPECT_FALSE(p.why.empty());
            continue;
        }
        ASSERT_TRUE(p.size == 10 || p.size == 15 || p.size == 20);
        const solver::Report r = solver::analyse(p.answer);
        EXPECT_EQ(r.verdict, solver::Verdict::Unique);
        EXPECT_TRUE(r.lineSolvable);
        EXPECT_LE(p.changed, content::repairBudget(p.size));
        // Stops here on a wrong length, since the next loop uses one index for both lists.
        ASSERT_EQ(p.colours.size(), size_t(p.size * p.size));
        // Black is no exception to this rule: opaque black is 0xff000000, which is not 0.
        for (size_t i = 0; i < p.colours.size(); ++i) EXPECT_EQ(p.colours[i] != 0, p.answer.cells[i] != 0) << i;
        EXPECT_GT(shareOnSubject(p, c.subject, c.ground), 0.9) << "the filled cells lie on the subject";
    }
}

TEST(PicturePuzzle, TheSizeAskedForOrTheOneItsDetailNeeds) {
    const auto on = [](auto shape) {
        // The shape is captured by value because the returned painter outlives the call that made
        // it.
        return [shape](double x, double y, std::mt19937&) { return shape(x, y) ? rgb(60, 40, 30) : rgb(250, 250, 250); };
    };
    const content::Bitmap silhouette = draw(240, 200, on(cat));
    for (int size : {10, 15, 20}) {
        SCOPED_TRACE(size);
        const content::PicturePuzzle p = content::makePicturePuzzle(silhouette, size);
        ASSERT_EQ(int(p.verdict), int(PictureVerdict::Made)) << p.why;
        EXPECT_EQ(p.size, size);
        EXPECT_EQ(p.answer.width, size);
    }
    // The disc has a radius of 0.4 and no fine parts. The comb's teeth and gaps are each 0.05
    // wide, or 10 pixels of 200: one column each at 20 cells, but at 10 cells a tooth and a gap
    // would share a column and blur to half.
    struct Detail {
        const char* name;
        std::function<bool(double, double)> shape;
        int size;
    } details[] = {
        {"a plain disc", [](double x, double y) { return (x - .5) * (x - .5) + (y - .5) * (y - .5) < 0.16; }, 10},
        {"a comb of thin teeth",
         [](double x, double y) { return y < 0.3 || (int(x * 20) % 2 == 0 && y < 0.95); }, 20},
    };
    for (const Detail& d : details) {
        SCOPED_TRACE(d.name);
        // The detail is judged from a reduction at 20 cells, the finest of the sizes, where the
        // teeth are still apart.
        EXPECT_EQ(content::sizeForDetail(content::reduce(draw(200, 200, on(d.shape)), 20)), d.size);
    }
}

TEST(PicturePuzzle, ThumbnailKeepsTheShapeInAClearSquare) {
    // A red picture twice as wide as tall: a band across the middle of the square.
    const content::Bitmap t = content::squareThumbnail(content::Bitmap(64, 32, 0xffff0000), 32);
    // Scaled to fit, the picture is 32 by 16 and centred, so it takes rows 8 to 23. Rows 2 and 29
    // fall in the clear bands and row 16 in the red.
    ASSERT_EQ(t.width, 32);
    EXPECT_EQ(t.at(16, 2), 0u) << "clear above";
    EXPECT_EQ(t.at(16, 16), 0xffff0000u);
    EXPECT_EQ(t.at(16, 29), 0u) << "clear below";
}
