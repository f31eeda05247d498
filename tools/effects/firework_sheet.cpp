/*
 * Paints a firework as a sheet of frames: a spark climbs, then bursts into particles that slow
 * down, sink and fade. The frame's progress is split at kBang into two phases, each with its own
 * clock from 0 to 1, and both meet at the point kCx, kCy. Particles and crackles are drawn once
 * from a fixed seed before the frame loop. A particle's place depends only on its own values and
 * the time, so trails and crackles can ask where it was earlier.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "sheets.h"

namespace tg::fx {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBang = 0.18;  // share of the animation spent rising
// Above the middle of the 200 px cell, which leaves room below for the particles to sink by up to
// 20 px.
constexpr double kCx = 100.0, kCy = 92.0;

// speed scales the reach, phase shifts the shimmer so heads do not flicker together, and inner
// picks the shorter reach, the pink colours and the smaller sizes.
struct Particle {
    double angle, speed, phase;
    bool inner;
};

// particle is an index into the particle list, and born is a time on the bloom's clock.
struct Crackle {
    std::size_t particle;
    double born;
};

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Where a particle is at explosion time q (0..1): fast out, slowing, drooping.
void position(const Particle& pt, double q, double& x, double& y) {
    // The outward move ends at q = 1 / 1.6 = 0.625; after that only the fall goes on. At q = 0.5 a
    // particle has 99 percent of its distance and has sunk 20 * 0.25 = 5 px.
    const double reach = pt.inner ? 38.0 : 68.0;
    const double d = reach * pt.speed * easeOutCubic(std::min(1.0, q * 1.6));
    x = kCx + d * std::cos(pt.angle);
    y = kCy + d * std::sin(pt.angle) + 20.0 * q * q;
}

void paintRise(cairo_t* cr, double r) {
    // r: 0..1 over the rise. The head climbs and slows; a short trail follows.
    for (int k = 5; k >= 0; --k) {
        // Trail dots are the head's own path, 0.07 apart in time. At r = 0.1 only k = 0 and k = 1
        // have started. Counting k down paints the head last, on top of its trail.
        const double t = r - 0.07 * k;
        if (t < 0) continue;
        const double y = 188 - (188 - kCy) * easeOutCubic(t);
        const double x = kCx + 2.0 * std::sin(t * 9.0);
        // Trail dots weaken from 0.5 at k = 1 to 0.1 at k = 5. Adding 0.12 makes the spark visible
        // in the very first frame.
        const double a = (k == 0 ? 1.0 : 0.6 * (1.0 - k / 6.0)) * smoothstep(0.0, 0.2, r + 0.12);
        drawGlowDot(cr, x, y, k == 0 ? 3.2 : 2.0, {1.0, 0.82, 0.45}, a);
    }
}

void paintBloom(cairo_t* cr, double q, const std::vector<Particle>& parts,
                const std::vector<Crackle>& crackles) {
    if (q < 0.16) {
        const double f = q / 0.16;
        const double r = 12 + 34 * easeOutCubic(f);
        const double a = 0.9 * (1.0 - f);
        drawFlash(cr, kCx, kCy, r, a, {1.0, 0.98, 0.88}, 0.5, {1.0, 0.78, 0.38}, 0.5, {1.0, 0.6, 0.3});
    }
    const double fade = 1.0 - smoothstep(0.55, 1.0, q);
    for (const Particle& pt : parts) {
        const Rgb col = pt.inner ? mix({1.0, 0.55, 0.66}, {1.0, 0.90, 0.70}, q)
                                 : mix({1.0, 0.84, 0.36}, {1.0, 0.46, 0.28}, smoothstep(0.1, 0.8, q));
        double x0, y0, x1, y1;
        // The tail is the particle's place 0.16 earlier, held at the start for young particles.
        // Trails therefore shorten by themselves as the particles slow down.
        position(pt, std::max(0.0, q - 0.16), x0, y0);
        position(pt, q, x1, y1);
        // Trail: fades toward its tail.
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgba(g, 0.0, col.r, col.g, col.b, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 1.0, col.r, col.g, col.b, 0.75 * fade);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, pt.inner ? 1.6 : 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        // Heads shimmer once the bloom has opened.
        const double shimmer = q > 0.45 ? 0.6 + 0.4 * std::sin(pt.phase + q * 55.0) : 1.0;
        // The shimmer swings between 0.2 and 1.0 and multiplies the fade, so it never brings back
        // a head that has faded out.
        drawGlowDot(cr, x1, y1, (pt.inner ? 2.2 : 3.0) * (1.0 - 0.4 * q), col, fade * shimmer);
    }
    for (const Crackle& c : crackles) {
        const double life = (q - c.born) / 0.16;
        if (life <= 0.0 || life >= 1.0) continue;
        double x, y;
        // Uses the time of birth, not q, so the crackle stays where it started while its particle
        // moves on.
        position(parts[c.particle], c.born, x, y);
        drawTwinkle(cr, x, y + 3.0, 4.5, 0.3, {1.0, 0.95, 0.75}, std::sin(kPi * life) * 0.85);
    }
}

}  // namespace

Surface paintFireworkSheet() {
    const SheetLayout L = kFireworkLayout;
    Rng rng(0xf12e'3011);
    std::vector<Particle> parts;
    // The 34 outer particles must come first: the crackles below draw an index from 0 to 33 and so
    // land on outer ones.
    for (int k = 0; k < 34; ++k)
        parts.push_back({2 * kPi * k / 34 + rng.range(-0.06, 0.06), rng.range(0.88, 1.0), rng.range(0, 2 * kPi), false});
    for (int k = 0; k < 14; ++k)
        parts.push_back({2 * kPi * (k + 0.5) / 14 + rng.range(-0.1, 0.1), rng.range(0.85, 1.0), rng.range(0, 2 * kPi), true});
    std::vector<Crackle> crackles;
    for (int k = 0; k < 18; ++k)
        crackles.push_back({static_cast<std::size_t>(rng.range(0, 34)), rng.range(0.5, 0.85)});

    Surface sheet = makeSurface(L.columns * L.cellSize, L.rows * L.cellSize);
    Context cr = makeContext(sheet);
    for (int i = 0; i < L.cells() - 1; ++i) {
        cairo_save(cr.get());
        cairo_translate(cr.get(), L.cellSize * (i % L.columns), L.cellSize * (i / L.columns));
        cairo_rectangle(cr.get(), 0, 0, L.cellSize, L.cellSize);
        cairo_clip(cr.get());
        const double p = progressOfCell(L, i);
        // With 35 cells progress moves in steps of 1/33. Cell 6 has 5/33 = 0.15 and still rises;
        // cell 7 has 6/33 = 0.18 and opens the bloom just after its start.
        if (p < kBang)
            paintRise(cr.get(), p / kBang);
        else
            paintBloom(cr.get(), (p - kBang) / (1.0 - kBang), parts, crackles);
        cairo_restore(cr.get());
    }
    return sheet;
}

}  // namespace tg::fx
