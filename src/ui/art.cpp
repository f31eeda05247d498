/*
 * Draws the game's scenery and round category badges from vector shapes with Cairo. Small helpers
 * add shapes to the context's current path, and fill or strokeW then paints that path and clears
 * it, so shapes gathered before one call share one colour. Larger pieces such as cloud, hill and
 * house build on these, and the five backdrop painters layer the pieces from back to front.
 * paintBackdrop picks one painter and runs it under a clip, while paintCategoryEmblem first sets
 * up a scaled 100-unit space for its motif. No state outlives a call: scattered details come from
 * a Scatter with a fixed seed, so the order of draws decides where things land.
 */
#include "ui/art.h"
#include "ui/path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tg {
namespace {

using path::circle;
using path::pi;
using path::rrect;
namespace th = theme;

// Adds a unit circle under a stretched matrix. The restore undoes the matrix but keeps the path,
// which Cairo does not save, so a later stroke has an even pen width. Both radii must be nonzero,
// since a zero scale puts the context into an error state.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}


// cairo_fill consumes the path. Overlapping shapes gathered before one call are painted as one
// area, so a translucent colour does not darken where they meet.
void fill(cairo_t* cr, Colour c) {
    setSource(cr, c);
    cairo_fill(cr);
}

// The width, round caps and round joins stay set on the context afterwards, until a caller's
// cairo_restore or the next change.
void strokeW(cairo_t* cr, Colour c, double w) {
    setSource(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A tiny deterministic generator so backdrops look scattered yet identical every run.
struct Scatter {
    // The seed at first, then the running state; each draw replaces it, so adding or dropping one
    // draw shifts the values that follow.
    std::uint32_t s;
    double next() {
        // Unsigned arithmetic wraps at 2^32 by definition, which serves as the generator's
        // modulus.
        s = s * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and divides by 2^24, giving a value from 0 up to but not
        // including 1. Seed 7 steps to 1025555898, whose upper bits are 4006077, so the first draw
        // is about 0.239.
        return (s >> 8) / double(1u << 24);
    }
};

// Three puffs and a rounded base, joined by a single fill so that no seams show in a translucent
// cloud. (x, y) is roughly the top left corner, though the middle puff rises 0.1 h above y. At w =
// 150, h is 63 and the base runs from x + 12 to x + 138.
void cloud(cairo_t* cr, double x, double y, double w, Colour c) {
    const double h = w * 0.42;
    circle(cr, x + w * 0.28, y + h * 0.62, h * 0.42);
    circle(cr, x + w * 0.52, y + h * 0.45, h * 0.55);
    circle(cr, x + w * 0.74, y + h * 0.64, h * 0.38);
    rrect(cr, x + w * 0.08, y + h * 0.6, w * 0.84, h * 0.42, h * 0.21);
    fill(cr, c);
}

// Petals sit 72 degrees apart, starting straight up. They reach 0.62 r + 0.48 r = 1.1 r from the
// centre, so a flower is slightly larger than its r. The honey centre goes on last to cover the
// inner petal edges.
void flower(cairo_t* cr, double x, double y, double r, Colour petal) {
    for (int i = 0; i < 5; ++i) {
        const double a = -pi / 2 + i * 2 * pi / 5;
        circle(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.48);
    }
    fill(cr, petal);
    circle(cr, x, y, r * 0.36);
    fill(cr, th::honey);
}

// ---- Emblem motifs, drawn on a 100-unit box with the disc at (50,50) r 46 ----

void emblemAnimals(cairo_t* cr) {
    // A paw print.
    ellipse(cr, 50, 62, 19, 16);
    fill(cr, th::woodDeep);
    const double toes[4][2] = {{28, 42}, {41, 30}, {59, 30}, {72, 42}};
    for (auto& t : toes) ellipse(cr, t[0], t[1], 7.5, 9);
    fill(cr, th::woodDeep);
    ellipse(cr, 50, 64, 9, 7);
    fill(cr, th::rose);
}

// The band and plum are painted over the white body, so the fills must keep this order.
void emblemFood(cairo_t* cr) {
    // A rice ball with its seaweed band and a cheek of pickled plum.
    cairo_move_to(cr, 50, 22);
    cairo_curve_to(cr, 58, 22, 80, 58, 78, 68);
    cairo_curve_to(cr, 76, 78, 24, 78, 22, 68);
    cairo_curve_to(cr, 20, 58, 42, 22, 50, 22);
    cairo_close_path(cr);
    fill(cr, th::white);
    rrect(cr, 38, 56, 24, 22, 3);
    fill(cr, th::cocoa);
    circle(cr, 50, 44, 5);
    fill(cr, th::strawberry);
}

// The stem starts at y = 52, beneath the lower petals, so the flower must be painted last to hide
// its top end.
void emblemPlants(cairo_t* cr) {
    cairo_move_to(cr, 50, 52);
    cairo_curve_to(cr, 50, 64, 48, 72, 50, 82);
    strokeW(cr, th::leafDeep, 5);
    cairo_move_to(cr, 50, 72);
    cairo_curve_to(cr, 36, 72, 30, 64, 30, 60);
    cairo_curve_to(cr, 40, 60, 48, 64, 50, 72);
    fill(cr, th::leafDeep);
    cairo_move_to(cr, 50, 68);
    cairo_curve_to(cr, 62, 66, 68, 58, 70, 54);
    cairo_curve_to(cr, 60, 54, 52, 60, 50, 68);
    fill(cr, th::leafDeep);
    flower(cr, 50, 40, 22, th::rose);
}

// The roof is an open line stroked 9 units thick, not a filled triangle. The chimney comes after
// it and overlaps its right slope.
void emblemHome(cairo_t* cr) {
    rrect(cr, 28, 44, 44, 36, 4);
    fill(cr, th::paper);
    cairo_move_to(cr, 20, 48);
    cairo_line_to(cr, 50, 22);
    cairo_line_to(cr, 80, 48);
    strokeW(cr, th::roof, 9);
    rrect(cr, 44, 58, 12, 22, 3);
    fill(cr, th::wood);
    rrect(cr, 32, 52, 9, 9, 2);
    rrect(cr, 59, 52, 9, 9, 2);
    fill(cr, th::skyDeep);
    rrect(cr, 62, 26, 7, 14, 1.5);
    fill(cr, th::woodDeep);
}

// The three buildings end at the same base, y = 82 (44 + 38, 26 + 56, 38 + 44), where the ground
// line is stroked. Moving one means adjusting its y and height together.
void emblemTown(cairo_t* cr) {
    rrect(cr, 22, 44, 20, 38, 3);
    fill(cr, th::peach);
    rrect(cr, 40, 26, 22, 56, 3);
    fill(cr, th::paper);
    rrect(cr, 60, 38, 20, 44, 3);
    fill(cr, th::honeyLight);
    // Windows of the three buildings gather in one path until the sky-blue fill below, so no other
    // paint call may come between these loops.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            rrect(cr, 44 + col * 8, 32 + row * 11, 5, 6, 1);
        }
    for (int row = 0; row < 3; ++row) {
        rrect(cr, 28, 50 + row * 10, 8, 5, 1);
        rrect(cr, 66, 44 + row * 10, 8, 5, 1);
    }
    fill(cr, th::skyDeep);
    cairo_move_to(cr, 16, 82);
    cairo_line_to(cr, 84, 82);
    strokeW(cr, th::woodDeep, 3);
}

void emblemSky(cairo_t* cr) {
    // Eight rays, 45 degrees apart, run from radius 21 to 27. The disc has radius 15, so a gap
    // remains even after the 2-unit round caps.
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        cairo_move_to(cr, 40 + std::cos(a) * 21, 40 + std::sin(a) * 21);
        cairo_line_to(cr, 40 + std::cos(a) * 27, 40 + std::sin(a) * 27);
    }
    strokeW(cr, th::honey, 4);
    circle(cr, 40, 40, 15);
    fill(cr, th::honey);
    // Painted last so that it covers the sun's lower right part.
    cloud(cr, 34, 44, 50, th::white);
}

void emblemSea(cairo_t* cr) {
    // A fish over two waves.
    cairo_move_to(cr, 24, 44);
    cairo_curve_to(cr, 34, 26, 60, 26, 70, 44);
    cairo_curve_to(cr, 60, 60, 34, 60, 24, 44);
    cairo_close_path(cr);
    fill(cr, th::honey);
    cairo_move_to(cr, 68, 44);
    cairo_line_to(cr, 82, 34);
    cairo_line_to(cr, 82, 54);
    cairo_close_path(cr);
    fill(cr, th::honeyDeep);
    circle(cr, 34, 41, 3.4);
    fill(cr, th::cocoa);
    for (int k = 0; k < 2; ++k) {
        const double y = 66 + k * 10;
        cairo_move_to(cr, 18, y);
        // Each curve starts where the previous one ended and spans 16 units, so four humps carry a
        // wave from x = 18 to x = 82.
        for (int i = 0; i < 4; ++i)
            cairo_curve_to(cr, 18 + i * 16 + 4, y - 6, 18 + i * 16 + 12, y - 6, 18 + i * 16 + 16, y);
        strokeW(cr, th::white, 4);
    }
}

void emblemPlay(cairo_t* cr) {
    // A beach ball in three colours.
    const double cx = 50, cy = 50, r = 28;
    const Colour cols[3] = {th::strawberry, th::white, th::honey};
    // Six wedges of 60 degrees, starting at the top. With three colours, wedges i and i + 3 match,
    // so opposite wedges share a colour. Each needs its own fill because the colour changes.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, -pi / 2 + i * pi / 3, -pi / 2 + (i + 1) * pi / 3);
        cairo_close_path(cr);
        fill(cr, cols[i % 3]);
    }
    circle(cr, cx, cy, 6);
    fill(cr, th::white);
    circle(cr, cx, cy, r);
    strokeW(cr, th::cocoa.withAlpha(0.35), 2);
}

void emblemVehicles(cairo_t* cr) {
    // A little round car.
    cairo_move_to(cr, 20, 66);
    cairo_line_to(cr, 20, 56);
    cairo_curve_to(cr, 20, 50, 26, 48, 30, 48);
    cairo_line_to(cr, 36, 34);
    cairo_curve_to(cr, 38, 30, 42, 28, 46, 28);
    cairo_line_to(cr, 62, 28);
    cairo_curve_to(cr, 66, 28, 69, 30, 71, 34);
    cairo_line_to(cr, 76, 48);
    cairo_curve_to(cr, 80, 48, 82, 52, 82, 56);
    cairo_line_to(cr, 82, 66);
    cairo_close_path(cr);
    fill(cr, th::strawberry);
    cairo_move_to(cr, 39, 47);
    cairo_line_to(cr, 43, 35);
    cairo_line_to(cr, 52, 35);
    cairo_line_to(cr, 52, 47);
    cairo_close_path(cr);
    cairo_move_to(cr, 57, 47);
    cairo_line_to(cr, 57, 35);
    cairo_line_to(cr, 64, 35);
    cairo_line_to(cr, 69, 47);
    cairo_close_path(cr);
    fill(cr, th::sky);
    // Wheels go over the finished body: their centres lie at y = 67, just below its lower edge at
    // 66, so the upper half of each tyre covers the paint.
    for (double x : {33.0, 69.0}) {
        circle(cr, x, 67, 9);
        fill(cr, th::cocoa);
        circle(cr, x, 67, 3.6);
        fill(cr, th::cocoaFaint);
    }
    circle(cr, 80, 56, 2.6);
    fill(cr, th::honeyLight);
}

void emblemHamsterLife(cairo_t* cr) {
    // A hamster face holding a sunflower seed.
    circle(cr, 30, 32, 9);
    circle(cr, 70, 32, 9);
    fill(cr, th::wood);
    circle(cr, 30, 32, 4.5);
    circle(cr, 70, 32, 4.5);
    fill(cr, th::rose);
    ellipse(cr, 50, 54, 30, 25);
    fill(cr, th::wood);
    ellipse(cr, 50, 62, 20, 15);
    fill(cr, th::paper);
    circle(cr, 39, 49, 3.4);
    circle(cr, 61, 49, 3.4);
    fill(cr, th::cocoa);
    ellipse(cr, 50, 56, 3, 2.2);
    fill(cr, th::rose);
    // The seed.
    cairo_save(cr);
    // Moving the origin to the seed's centre before rotating makes it tilt in place, by about 11
    // degrees, and its stripe tilts with it.
    cairo_translate(cr, 50, 70);
    cairo_rotate(cr, 0.2);
    ellipse(cr, 0, 0, 6, 10);
    fill(cr, th::cocoa);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, 0, 7);
    strokeW(cr, th::paper, 1.6);
    cairo_restore(cr);
    circle(cr, 30, 60, 5);
    circle(cr, 70, 60, 5);
    fill(cr, th::rose.withAlpha(0.6));
}

// ---- Backdrop pieces ----------------------------------------------------

void verticalGradient(cairo_t* cr, const Rect& r, Colour top, Colour bottom) {
    // The gradient line spans the rectangle's own height, so `top` lands on its upper edge and
    // `bottom` on its lower one.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, r.y, 0, r.bottom());
    // Colour channels run from 0 to 255 and are scaled to Cairo's 0 to 1; alpha is already in that
    // range and goes through unchanged.
    cairo_pattern_add_color_stop_rgba(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    // Drops this function's own reference; the context holds another for as long as the pattern is
    // its source.
    cairo_pattern_destroy(p);
}

// Samples two added sine waves at 49 points and closes the shape along the bottom of r, so the
// ground below the crest is solid. `top` is the middle line, not the peak: the crest stays within
// 1.35 amp of it, for example 35.1 either way at amp 26. `phase` gives hills different outlines.
void hill(cairo_t* cr, const Rect& r, double top, double amp, double phase, Colour c) {
    cairo_move_to(cr, r.x, r.bottom());
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double x = r.x + r.width * i / steps;
        const double y = top + amp * std::sin(phase + i * pi / steps * 1.6) + amp * 0.35 * std::sin(phase * 2 + i * 0.4);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
    fill(cr, c);
}

// `s` is the wall width, and the other parts scale with it. The walls run from y + 0.25 s to y +
// 0.95 s, so y lies near the roof's ridge rather than at the ground. The chimney is painted first
// so that the roof hides its foot.
void house(cairo_t* cr, double x, double y, double s) {
    // Walls, roof, door, window and a chimney: the hamsters' home on the hill.
    rrect(cr, x + s * 0.6, y - s * 0.15, s * 0.14, s * 0.3, 2);
    fill(cr, th::woodDeep);
    rrect(cr, x, y + s * 0.25, s, s * 0.7, 6);
    fill(cr, th::paper);
    cairo_move_to(cr, x - s * 0.14, y + s * 0.34);
    cairo_line_to(cr, x + s * 0.5, y - s * 0.12);
    cairo_line_to(cr, x + s * 1.14, y + s * 0.34);
    cairo_close_path(cr);
    setSource(cr, th::roof);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    // Stroking the outline in the roof's own colour rounds its corners and widens it by 4 units.
    // The path has to be preserved for the fill that follows, which strokeW would not do.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    rrect(cr, x + s * 0.38, y + s * 0.52, s * 0.24, s * 0.43, s * 0.1);
    fill(cr, th::wood);
    circle(cr, x + s * 0.56, y + s * 0.74, 2.4);
    fill(cr, th::honeyLight);
    rrect(cr, x + s * 0.1, y + s * 0.42, s * 0.2, s * 0.2, 4);
    rrect(cr, x + s * 0.7, y + s * 0.42, s * 0.2, s * 0.2, 4);
    fill(cr, th::honeyLight);
    cairo_move_to(cr, x + s * 0.2, y + s * 0.42);
    cairo_line_to(cr, x + s * 0.2, y + s * 0.62);
    cairo_move_to(cr, x + s * 0.8, y + s * 0.42);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.62);
    strokeW(cr, th::wood, 2);
}

// `gap` is the distance from one post's left edge to the next, so 22-wide posts leave 18 open.
// Posts start 6 left of the span and the last may run past its right end; the caller must clip if
// that matters. Post and rail sizes are fixed, and only the height follows h.
void fence(cairo_t* cr, const Rect& r, double y, double h) {
    const double post = 22, gap = 40;
    for (double x = r.x - 6; x < r.right(); x += gap) {
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + post * 0.4);
        cairo_line_to(cr, x + post / 2, y);
        cairo_line_to(cr, x + post, y + post * 0.4);
        cairo_line_to(cr, x + post, y + h);
        cairo_close_path(cr);
    }
    fill(cr, th::paper.mix(th::wood, 0.15));
    rrect(cr, r.x, y + h * 0.32, r.width, 9, 3);
    rrect(cr, r.x, y + h * 0.68, r.width, 9, 3);
    fill(cr, th::wood.mix(th::paper, 0.35));
}

// Each ray fills half of its share of the circle: 18 rays give 10-degree wedges with 10-degree
// gaps.
void sunburst(cairo_t* cr, double cx, double cy, double r, Colour c, int rays) {
    for (int i = 0; i < rays; ++i) {
        const double a0 = i * 2 * pi / rays, a1 = a0 + pi / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    fill(cr, c);
}

void paintMain(cairo_t* cr, const Rect& b) {
    // X and Y turn stage coordinates into positions in the box. Lengths are scaled separately, by
    // the width or the height ratio, because X and Y also add the box's origin.
    const double W = b.width, H = b.height;
    auto X = [&](double v) { return b.x + v * W / th::stageWidth; };
    auto Y = [&](double v) { return b.y + v * H / th::stageHeight; };
    // The sky stops at stage height 520 and the lawn starts at 540. The near hill, whose crest
    // lies no lower than about 510, fills the strip between, so these numbers depend on each
    // other.
    verticalGradient(cr, {b.x, b.y, W, Y(520) - b.y}, th::skyDeep, th::sky.mix(th::cream, 0.55));
    // Sun, low and friendly.
    circle(cr, X(462), Y(150), 74 * W / th::stageWidth);
    fill(cr, th::honeyLight.withAlpha(0.35));
    circle(cr, X(462), Y(150), 50 * W / th::stageWidth);
    fill(cr, th::honeyLight);
    cloud(cr, X(40), Y(120), 150 * W / th::stageWidth, th::white.withAlpha(0.9));
    cloud(cr, X(300), Y(230), 110 * W / th::stageWidth, th::white.withAlpha(0.8));
    cloud(cr, X(380), Y(70), 90 * W / th::stageWidth, th::white.withAlpha(0.7));
    // Far and near hills, the house on the far one.
    hill(cr, b, Y(420), 26 * H / th::stageHeight, 0.4, th::leaf.mix(th::sky, 0.45));
    house(cr, X(92), Y(330), 96 * W / th::stageWidth);
    hill(cr, b, Y(480), 22 * H / th::stageHeight, 2.2, th::leaf.mix(th::grass, 0.4));
    // Trees on the near hill.
    for (double tx : {402.0, 446.0}) {
        rrect(cr, X(tx) - 5, Y(430), 10, 44 * H / th::stageHeight, 3);
        fill(cr, th::woodDeep);
        circle(cr, X(tx), Y(420), 30 * W / th::stageWidth);
        fill(cr, th::leafDeep);
        circle(cr, X(tx) - 8, Y(410), 12 * W / th::stageWidth);
        fill(cr, th::leaf);
    }
    // The lawn: open, calm ground where the hamsters walk.
    verticalGradient(cr, {b.x, Y(540), W, b.bottom() - Y(540)}, th::grass, th::grass.mix(th::leaf, 0.35));
    fence(cr, b, Y(500), 66 * H / th::stageHeight);
    // A soft worn patch of earth in the middle of the yard.
    ellipse(cr, X(288), Y(760), 230 * W / th::stageWidth, 120 * H / th::stageHeight);
    fill(cr, th::honeyPale.withAlpha(0.45));
    // Tufts and flowers along the edges only, leaving the middle free.
    Scatter rnd{7};
    // Tufts alternate between the left and right edge and take two draws each. The flowers below
    // continue the same sequence, so changing the number of tufts moves the flowers too.
    for (int i = 0; i < 26; ++i) {
        const bool left = i % 2 == 0;
        // The left strip covers stage x 12 to 92 and the right one 484 to 564. The first draw,
        // about 0.239, puts the first tuft at 12 + 19.1 = 31.1.
        const double x = left ? X(12 + rnd.next() * 80) : X(484 + rnd.next() * 80);
        const double y = Y(580 + rnd.next() * 400);
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x - 2, y - 10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 1, y - 13);
        cairo_move_to(cr, x + 6, y);
        cairo_line_to(cr, x + 4, y - 9);
        strokeW(cr, th::leafDeep.withAlpha(0.7), 2.4);
    }
    const Colour petals[3] = {th::white, th::rose, th::lavender};
    for (int i = 0; i < 12; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? X(18 + rnd.next() * 70) : X(490 + rnd.next() * 70);
        const double y = Y(590 + rnd.next() * 380);
        flower(cr, x, y, 9 * W / th::stageWidth, petals[i % 3]);
    }
    // Stepping stones into the yard from the gate.
    for (int i = 0; i < 4; ++i) {
        // Stones step 14 to the left and right of x = 288 in turn, 34 apart downwards, with the
        // half-width shrinking from 26 to 23.
        ellipse(cr, X(288 + (i % 2 ? 14 : -14)), Y(585 + i * 34), 26 - i * 1.0, 10);
        fill(cr, th::cream.mix(th::cocoaFaint, 0.35));
    }
}

void paintMode(cairo_t* cr, const Rect& b) {
    verticalGradient(cr, b, th::sky.mix(th::cream, 0.35), th::cream);
    // One scale taken from the width serves both directions, so clouds and flowers keep their
    // shape in a box of other proportions. The hills and flowers are measured up from the bottom
    // edge and stay attached to it.
    const double s = b.width / th::stageWidth;
    cloud(cr, b.x + 30 * s, b.y + 150 * s, 120 * s, th::white.withAlpha(0.8));
    cloud(cr, b.x + 400 * s, b.y + 110 * s, 140 * s, th::white.withAlpha(0.8));
    hill(cr, b, b.bottom() - 170 * s, 18 * s, 1.0, th::grass.mix(th::cream, 0.3));
    hill(cr, b, b.bottom() - 110 * s, 14 * s, 2.6, th::grass);
    Scatter rnd{11};
    for (int i = 0; i < 9; ++i)
        flower(cr, b.x + (30 + rnd.next() * 516) * s, b.bottom() - (30 + rnd.next() * 60) * s, 8 * s,
               i % 2 ? th::white : th::rose);
}

// Gingham: two crossing sets of translucent bands make the cloth checks.
void gingham(cairo_t* cr, const Rect& b, double step, Colour c) {
    // Bands of one `step` alternate with equal gaps. The two directions need separate fills: at
    // alpha 0.16 a crossing builds up to about 0.29, which gives the darker checks, while a single
    // fill would flatten them. `step` must be positive or the loops would not advance.
    for (double x = b.x; x < b.right(); x += step * 2) cairo_rectangle(cr, x, b.y, step, b.height);
    fill(cr, c);
    for (double y = b.y; y < b.bottom(); y += step * 2) cairo_rectangle(cr, b.x, y, b.width, step);
    fill(cr, c);
}

void paintList(cairo_t* cr, const Rect& b) {
    setSource(cr, th::cream);
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_fill(cr);
    gingham(cr, b, 24 * b.width / th::stageWidth, th::honeyLight.withAlpha(0.16));
    // A soft lighter centre so cards stand out from the cloth.
    cairo_pattern_t* p = cairo_pattern_create_radial(b.x + b.width / 2, b.y + b.height * 0.5, 0,
                                                     b.x + b.width / 2, b.y + b.height * 0.5, b.height * 0.6);
    // Both stops share one colour and differ in alpha alone, so the glow fades out without a
    // tinted rim. Past the outer radius the pattern stays fully transparent.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.99, 0.96, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.99, 0.96, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintBoardBg(cairo_t* cr, const Rect& b) {
    // Calm on purpose: one warm paper tone and a faint grain so the grid reads.
    setSource(cr, th::cream);
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_fill(cr);
    Scatter rnd{5};
    // Specks of radius 0.8 to 2 collect in one path and are filled once, so overlapping ones do
    // not show as darker dots.
    for (int i = 0; i < 260; ++i) {
        circle(cr, b.x + rnd.next() * b.width, b.y + rnd.next() * b.height, 0.8 + rnd.next() * 1.2);
    }
    fill(cr, th::honeyDeep.withAlpha(0.07));
    const double s = b.width / th::stageWidth;
    hill(cr, b, b.bottom() - 60 * s, 8 * s, 0.7, th::honeyPale);
}

void paintResultBg(cairo_t* cr, const Rect& b) {
    verticalGradient(cr, b, th::honeyPale, th::cream);
    const double cx = b.x + b.width / 2, cy = b.y + b.height * 0.4;
    cairo_save(cr);
    // The rays are 0.9 of the height long from a centre at 0.4, so they overshoot the box and are
    // cut here.
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_clip(cr);
    sunburst(cr, cx, cy, b.height * 0.9, th::white.withAlpha(0.35), 18);
    cairo_restore(cr);
    // Confetti.
    Scatter rnd{3};
    const Colour cols[5] = {th::strawberry, th::honey, th::leaf, th::skyDeep, th::lavender};
    for (int i = 0; i < 46; ++i) {
        const double x = b.x + rnd.next() * b.width, y = b.y + rnd.next() * b.height;
        // Half a turn is range enough, as a rounded bar looks the same after 180 degrees.
        const double a = rnd.next() * pi;
        // Leaves the middle free of confetti: a block 64% of the width and 44% of the height
        // around the sunburst's centre. The test comes after the three draws, so a skipped piece
        // still uses up its numbers and the others stay in place.
        if (std::abs(x - cx) < b.width * 0.32 && std::abs(y - cy) < b.height * 0.22) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        rrect(cr, -5, -2.5, 10, 5, 2);
        // The bar is already in the path at its turned position, so undoing the matrix before the
        // fill does not move it.
        cairo_restore(cr);
        fill(cr, cols[i % 5].withAlpha(0.75));
    }
    const double s = b.width / th::stageWidth;
    hill(cr, b, b.bottom() - 90 * s, 12 * s, 1.3, th::grass.mix(th::cream, 0.2));
}

} // namespace

// This and the short paint functions below give other code access to the file-local pieces. They
// set no clip of their own.
void paintSky(cairo_t* cr, const Rect& r, Colour top, Colour bottom) { verticalGradient(cr, r, top, bottom); }

void paintHill(cairo_t* cr, const Rect& span, double top, double amp, double phase, Colour colour) {
    hill(cr, span, top, amp, phase, colour);
}

void paintHouse(cairo_t* cr, double x, double y, double size) { house(cr, x, y, size); }

void paintCloud(cairo_t* cr, double x, double y, double width, Colour colour) { cloud(cr, x, y, width, colour); }

void paintFlower(cairo_t* cr, double x, double y, double r, Colour petal) { flower(cr, x, y, r, petal); }

// (x, y) is the foot of the trunk, and the crown's top lies 2.8 sizes above it. Size 30 gives a
// trunk 10 wide and 44.1 tall with the crown's centre 54 up, matching the main screen's trees at
// stage scale.
void paintTree(cairo_t* cr, double x, double y, double size) {
    // As on the main screen's near hill, `size` the crown's radius.
    rrect(cr, x - size / 6, y - size * 1.47, size / 3, size * 1.47, 3);
    fill(cr, th::woodDeep);
    circle(cr, x, y - size * 1.8, size);
    fill(cr, th::leafDeep);
    circle(cr, x - size * 0.27, y - size * 2.13, size * 0.4);
    fill(cr, th::leaf);
}

void paintFence(cairo_t* cr, const Rect& span, double y, double height) { fence(cr, span, y, height); }

// Valid indices run from 0 to categoryCount - 1; others return before the table is read.
const char* categoryName(int index, Lang lang) {
    if (index < 0 || index >= categoryCount) return "";
    return categoryNames[index](lang);
}

// The index has the same meaning here, in categoryNames and in paintCategoryEmblem's switch, so a
// new or reordered category must be changed in all three. An index out of range gets a neutral
// cream.
Colour categoryColour(int index) {
    static constexpr Colour colours[categoryCount] = {
        th::peach,  th::honeyLight, th::mint,  th::rose.mix(th::peach, 0.6), th::lavender,
        th::sky,    th::sea,        th::leaf,  th::skyDeep,                  th::honey,
    };
    if (index < 0 || index >= categoryCount) return th::creamDeep;
    return colours[index];
}

void paintCategoryEmblem(cairo_t* cr, int index, const Rect& box) {
    const double side = std::min(box.width, box.height);
    // A zero side would also make the scale below invalid and leave the context in an error state.
    if (side <= 0) return;
    cairo_save(cr);
    // Centres the largest square that fits. A 200 by 120 box gives side 120, an offset of 40
    // across and 0 down, and a scale of 1.2.
    cairo_translate(cr, box.x + (box.width - side) / 2, box.y + (box.height - side) / 2);
    cairo_scale(cr, side / 100.0, side / 100.0);
    // Drops whatever path the caller left, which would otherwise be filled together with the disc.
    cairo_new_path(cr);
    circle(cr, 50, 50, 49);
    fill(cr, th::white);
    // The white disc beneath has radius 49, so this one leaves a rim 4 units wide.
    circle(cr, 50, 50, 45);
    fill(cr, categoryColour(index));
    // A lighter lower-right crescent gives the disc some roundness.
    cairo_save(cr);
    circle(cr, 50, 50, 45);
    // Clipping also clears the path, so the highlight circle starts fresh. The clip lasts until
    // the restore, which lets the motif set its own.
    cairo_clip(cr);
    circle(cr, 62, 64, 40);
    fill(cr, th::white.withAlpha(0.18));
    cairo_restore(cr);
    cairo_save(cr);
    // Motifs stay inside the disc.
    circle(cr, 50, 50, 45);
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (index) {
    case 0: emblemAnimals(cr); break;
    case 1: emblemFood(cr); break;
    case 2: emblemPlants(cr); break;
    case 3: emblemHome(cr); break;
    case 4: emblemTown(cr); break;
    case 5: emblemSky(cr); break;
    case 6: emblemSea(cr); break;
    case 7: emblemPlay(cr); break;
    case 8: emblemVehicles(cr); break;
    case 9: emblemHamsterLife(cr); break;
    // An unknown index still yields a plain disc in the fallback colour.
    default: break;
    }
    cairo_restore(cr);
    // The path is not part of what cairo_restore brings back, so it is cleared here to hand the
    // caller an empty one.
    cairo_new_path(cr);
    cairo_restore(cr);
}

const char* backdropName(Backdrop b) {
    switch (b) {
    case Backdrop::Main: return "main";
    case Backdrop::Mode: return "mode";
    case Backdrop::List: return "list";
    case Backdrop::Board: return "board";
    case Backdrop::Result: return "result";
    }
    // Reached when the value matches none of the five enumerators, as after a cast from an
    // integer.
    return "?";
}

void paintBackdrop(cairo_t* cr, Backdrop which, const Rect& box) {
    // Must come before the painters: paintList derives its check size from the width, and a zero
    // step would keep gingham from finishing.
    if (box.empty()) return;
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    // Painters may draw past the box, as with cloth bands, fence posts and sun rays; this clip
    // cuts them at its edges.
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (which) {
    case Backdrop::Main: paintMain(cr, box); break;
    case Backdrop::Mode: paintMode(cr, box); break;
    case Backdrop::List: paintList(cr, box); break;
    case Backdrop::Board: paintBoardBg(cr, box); break;
    case Backdrop::Result: paintResultBg(cr, box); break;
    }
    cairo_restore(cr);
}

// Uses the same stage mapping as paintMain, so the area follows the painted lawn at other sizes.
// It spans stage x 70 to 506 and y 600 to 900, below the fence, which ends at 566. If the yard is
// redrawn, these numbers must be moved with it.
Rect mainYardArea(const Rect& stage) {
    const double sx = stage.width / th::stageWidth, sy = stage.height / th::stageHeight;
    return {stage.x + 70 * sx, stage.y + 600 * sy, 436 * sx, 300 * sy};
}

} // namespace tg
