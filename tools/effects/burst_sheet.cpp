/*
 * Paints a sparkle burst as a sheet of frames. The particles are laid out once from a fixed seed,
 * and the frame loop then hands the same arrays to the painter with a growing progress value, so a
 * spark keeps its path from frame to frame and a rerun gives the same sheet. A cell's index is
 * turned into progress by a function the firework sheet also uses.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "sheets.h"

namespace tg::fx {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::array<Rgb, 4> kWarm = {{{1.0, 0.80, 0.28}, {1.0, 0.56, 0.22}, {1.0, 0.52, 0.58}, {1.0, 0.92, 0.62}}};

// A particle in polar form around the burst's centre. speed scales the distance travelled, and
// spin is the turn in radians over the whole animation.
struct Spark {
    double angle, speed, spin, size;
};

// A star that stays at x, y in cell pixels; born is the progress at which it starts to show.
struct Twinkle {
    double x, y, born, size;
};

void paintBurst(cairo_t* cr, double p, const std::array<Spark, 12>& ring,
                const std::array<Spark, 10>& inner, const std::array<Twinkle, 9>& late) {
    // The centre of a 128 px cell; it must follow kBurstLayout if the cell size changes.
    const double c = 64.0;
    // A quick warm flash that opens the burst.
    if (p < 0.3) {
        const double f = p / 0.3;
        const double r = 14 + 36 * easeOutCubic(f);
        const double a = 0.95 * std::pow(1.0 - f, 1.2);
        drawFlash(cr, c, c, r, a, {1.0, 0.98, 0.85}, 0.4, {1.0, 0.82, 0.40}, 0.6, {1.0, 0.65, 0.25});
    }
    // The main ring of sparkles flying out and slowing down.
    const double ringFade = 1.0 - smoothstep(0.5, 1.0, p);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Spark& s = ring[k];
        // The easing clamps its input, so sparks stop moving at p = 1 / 1.15, about 0.87. The
        // farthest one ends 52 px from the centre, inside the 64 px half cell.
        const double d = (12 + 40 * easeOutCubic(p * 1.15)) * s.speed;
        const double x = c + d * std::cos(s.angle), y = c + d * std::sin(s.angle);
        const double size = s.size * (1.0 - 0.6 * p);
        const Rgb col = kWarm[k % kWarm.size()];
        if (k % 2 == 0)
            drawTwinkle(cr, x, y, size, s.angle + s.spin * p, col, ringFade);
        else
            drawGlowDot(cr, x, y, size * 0.45, col, ringFade);
    }
    // A slower inner ring of small dots, gone before the outer one.
    const double innerFade = 1.0 - smoothstep(0.3, 0.75, p);
    for (std::size_t k = 0; k < inner.size(); ++k) {
        const Spark& s = inner[k];
        const double d = (6 + 22 * easeOutCubic(p * 1.2)) * s.speed;
        drawGlowDot(cr, c + d * std::cos(s.angle), c + d * std::sin(s.angle), s.size, kWarm[(k + 1) % 4],
                    innerFade);
    }
    // Late twinkles that wink on and off as the burst fades.
    for (const Twinkle& t : late) {
        // A twinkle lasts 0.28 of the animation: born at 0.5, it is gone at 0.78. The sine below
        // is 0 at both ends and peaks halfway, so it neither pops in nor cuts off.
        const double life = (p - t.born) / 0.28;
        if (life <= 0.0 || life >= 1.0) continue;
        drawTwinkle(cr, t.x, t.y, t.size, 0.0, kWarm[3], std::sin(kPi * life) * 0.9);
    }
}

}  // namespace

// Cells 0 and 1 both give 0. With 20 cells shown is 18, so cell 10 gives 9 / 18 = 0.5.
double progressOfCell(const SheetLayout& layout, int cell) {
    const int shown = layout.cells() - 2;  // cells 1 .. n-2
    if (cell <= 1) return 0.0;
    return static_cast<double>(cell - 1) / shown;
}

Surface paintBurstSheet() {
    const SheetLayout L = kBurstLayout;
    Rng rng(0x7a11'5eed);
    std::array<Spark, 12> ring{};
    // Sparks sit 2 pi / 12, about 0.52 rad, apart, and a jitter of at most 0.15 each way cannot
    // make neighbours swap. The draws come in a fixed order, so adding or moving one changes every
    // later particle.
    for (std::size_t k = 0; k < ring.size(); ++k)
        ring[k] = {2 * kPi * k / ring.size() + rng.range(-0.15, 0.15), rng.range(0.82, 1.0),
                   rng.range(-2.0, 2.0), rng.range(8.0, 10.0)};
    std::array<Spark, 10> inner{};
    for (std::size_t k = 0; k < inner.size(); ++k)
        inner[k] = {2 * kPi * (k + 0.5) / inner.size() + rng.range(-0.2, 0.2), rng.range(0.7, 1.0), 0,
                    rng.range(1.6, 2.4)};
    std::array<Twinkle, 9> late{};
    for (auto& t : late) {
        const double a = rng.range(0, 2 * kPi), d = rng.range(12, 44);
        t = {64 + d * std::cos(a), 64 + d * std::sin(a), rng.range(0.35, 0.7), rng.range(4.0, 6.0)};
    }

    Surface sheet = makeSurface(L.columns * L.cellSize, L.rows * L.cellSize);
    Context cr = makeContext(sheet);
    // The last cell is never shown and stays empty.
    for (int i = 0; i < L.cells() - 1; ++i) {
        // Clips can only shrink within a saved state, so without the restore the second frame
        // would be clipped to nothing.
        cairo_save(cr.get());
        cairo_translate(cr.get(), L.cellSize * (i % L.columns), L.cellSize * (i / L.columns));
        cairo_rectangle(cr.get(), 0, 0, L.cellSize, L.cellSize);
        cairo_clip(cr.get());  // nothing may bleed into a neighbouring frame
        paintBurst(cr.get(), progressOfCell(L, i), ring, inner, late);
        cairo_restore(cr.get());
    }
    return sheet;
}

}  // namespace tg::fx
