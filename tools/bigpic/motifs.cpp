/*
 * Draws the town's figures, plants, buildings and small decorations as stacks of simple shapes on
 * a Canvas. Each motif derives its measurements from the size it is given, and y grows downward,
 * so heights are subtracted from the ground line. Shapes are issued from back to front, which
 * makes the order of calls part of the drawing. Thin strokes and tiny features take their size
 * from c.cell() instead, so that they survive when the motif is small. Hamster poses share their
 * head and body geometry through helpers, and meadow picks among the small motifs by an index.
 */
#include "motifs.h"

#include <cmath>
#include <vector>

namespace tg::bigpic {

namespace {

// Half the body's height. Both hamsterHead and hamster read it, so the head stays on the body when
// a pose changes the proportions.
double bodyRyOf(Pose pose, double u) { return pose == Pose::Sit ? 3.0 * u : 3.4 * u; }

}  // namespace

// Works out the head without drawing it, and the drawing code uses the same result, so a hat
// placed from it fits. With h = 10 and the feet at y, a standing head is centred at y - 8.4 and a
// sitting one at y - 7.6.
Head hamsterHead(double x, double y, double h, Pose pose, int facing) {
    const double u = h / 10.0;
    const double bodyRy = bodyRyOf(pose, u);
    const double bodyCy = y - bodyRy - 0.3 * u;
    if (pose == Pose::Run) return {x + 3.6 * u * facing, y - 5.0 * u, 2.6 * u};
    // The centre is 1.3 u above the top of the body while the drawn head is 2.9 u in half height,
    // so the two overlap by 1.6 u and no gap shows at the neck.
    return {x, bodyCy - bodyRy - 1.3 * u, 3.4 * u};
}

namespace {

// Seen from the side at full stretch: a long body, the head leading, front
// paws reaching and back feet pushing off, so it reads as running.
void runner(Canvas& c, double x, double y, double h, HamsterStyle s, int facing) {
    // Multiplying both the x offsets and the tilt angles by f mirrors the whole figure when facing
    // is -1. An offset added without f would stay on the same side in both directions.
    const double u = h / 10.0, f = facing;
    const Rgb furInk = ol(s.fur);
    c.ellipse(x + 4.2 * f * u, y - 1.4 * u, 1.6 * u, 0.7 * u, furInk, -35 * f);  // front paw reaching
    c.ellipse(x - 4.4 * f * u, y - 1.0 * u, 1.8 * u, 0.7 * u, furInk, 30 * f);   // back foot pushing off
    c.ellipse(x - 5.0 * f * u, y - 4.6 * u, 0.9 * u, 0.6 * u, furInk);            // tail
    c.ellipse(x - 0.3 * f * u, y - 3.8 * u, 4.6 * u, 2.8 * u, furInk, -8 * f);
    c.ellipse(x + 0.2 * f * u, y - 2.8 * u, 2.8 * u, 1.3 * u, paper(pal::ink), -8 * f);
    // A colour of 0 means no scarf, so pure black cannot be used as one. The apron is not read in
    // this pose.
    if (s.accent) c.line(x + 2.0 * f * u, y - 6.2 * u, x + 2.6 * f * u, y - 1.8 * u, 1.1 * u, s.accent);
    const Head hd = hamsterHead(x, y, h, Pose::Run, facing);
    c.circle(hd.x - 0.6 * f * u, hd.y - 2.4 * u, 1.1 * u, furInk);
    c.circle(hd.x - 0.6 * f * u, hd.y - 2.4 * u, 0.5 * u, pal::pink);
    c.ellipse(hd.x, hd.y, 2.8 * u, 2.4 * u, furInk, -10 * f);
    c.ellipse(hd.x + 1.3 * f * u, hd.y + 0.9 * u, 1.4 * u, 1.0 * u, paper(pal::ink));
    // The eye and nose have a smallest radius tied to the cell, or they would be lost on a small
    // hamster. The eye's limit takes over once u falls below about 1.24 cells.
    c.circle(hd.x + 0.9 * f * u, hd.y - 0.6 * u, std::max(0.5 * u, c.cell() * 0.62), pal::eye);
    c.circle(hd.x + 2.6 * f * u, hd.y + 0.2 * u, std::max(0.4 * u, c.cell() * 0.5), pal::pink);
}

}  // namespace

// Upright poses are built here from feet to face, and Run is handed to runner, which draws inside
// the group already opened. Facing shifts the belly, muzzle, eyes and nose slightly to one side
// while the ears and head outline stay put, which makes the head look turned.
void hamster(Canvas& c, double x, double y, double h, HamsterStyle s, Pose pose, int facing) {
    Canvas::Group g(c);
    const double u = h / 10.0;  // the hamster is ten of these tall
    const double f = facing;
    const Rgb furInk = ol(s.fur);
    const Rgb open = paper(pal::ink);
    const double bodyRy = bodyRyOf(pose, u);
    const double bodyCy = y - bodyRy - 0.3 * u;
    if (pose == Pose::Run) {
        runner(c, x, y, h, s, facing);
        return;
    }
    c.ellipse(x - 1.4 * u, y - 0.5 * u, 1.1 * u, 0.6 * u, furInk);
    c.ellipse(x + 1.4 * u, y - 0.5 * u, 1.1 * u, 0.6 * u, furInk);
    c.ellipse(x, bodyCy, 3.4 * u, bodyRy, furInk);
    c.ellipse(x + 0.3 * f * u, bodyCy + 0.5 * u, 2.0 * u, bodyRy * 0.68, open);
    // Arms.
    if (pose == Pose::Wave) {
        // The arm away from the facing side hangs down and the other is raised. In the other
        // upright poses the arms are symmetric and ignore facing.
        c.ellipse(x - 2.9 * f * u, bodyCy - 0.2 * u, 0.8 * u, 1.5 * u, furInk, 25 * f);
        c.ellipse(x + 3.5 * f * u, bodyCy - 2.6 * u, 0.8 * u, 1.6 * u, furInk, -35 * f);
    } else {
        c.ellipse(x - 2.4 * u, bodyCy + 0.2 * u, 0.8 * u, 1.4 * u, furInk, 20);
        c.ellipse(x + 2.4 * u, bodyCy + 0.2 * u, 0.8 * u, 1.4 * u, furInk, -20);
    }
    if (s.apron) {
        // The bib ends at 0.9 of the body's half height below its centre, which leaves a rim of
        // fur at the bottom. The wider band across its top is drawn over it.
        c.roundRect(x - 2.2 * u, bodyCy - bodyRy * 0.55, 4.4 * u, bodyRy * 1.45, 0.8 * u, paper(s.apron));
        c.rect(x - 3.2 * u, bodyCy - bodyRy * 0.55, 6.4 * u, 0.9 * u, s.apron);
    }
    // Drawn after the apron, so the scarf covers the lower part of the apron's band where they
    // overlap.
    if (s.accent) c.rect(x - 3.1 * u, bodyCy - bodyRy * 0.45, 6.2 * u, 1.2 * u, s.accent);
    // Head with ears, an open muzzle and a clear eye pair.
    const Head hd = hamsterHead(x, y, h, pose, facing);
    const double hx = hd.x, headCy = hd.y;
    c.circle(hx - 2.3 * u, headCy - 2.3 * u, 1.2 * u, furInk);
    c.circle(hx + 2.3 * u, headCy - 2.3 * u, 1.2 * u, furInk);
    c.circle(hx - 2.3 * u, headCy - 2.3 * u, 0.6 * u, pal::pink);
    c.circle(hx + 2.3 * u, headCy - 2.3 * u, 0.6 * u, pal::pink);
    c.ellipse(hx, headCy, 3.4 * u, 2.9 * u, furInk);
    c.ellipse(hx + 0.4 * f * u, headCy + 1.1 * u, 1.8 * u, 1.3 * u, open);
    const double eyeR = std::max(0.55 * u, c.cell() * 0.62);
    c.circle(hx - 1.3 * u + 0.4 * f * u, headCy - 0.5 * u, eyeR, pal::eye);
    c.circle(hx + 1.3 * u + 0.4 * f * u, headCy - 0.5 * u, eyeR, pal::eye);
    c.circle(hx + 0.4 * f * u, headCy + 0.5 * u, std::max(0.35 * u, c.cell() * 0.5), pal::pink);
}

// Three circles, the middle one larger and higher, stand on a rounded bar that evens out the
// bottom. With w = 50, r is 10, the shape runs from x + 3 to x + 47 and the bottom lies at y + 10.
void cloud(Canvas& c, double x, double y, double w, Rgb line, Rgb fill) {
    Canvas::Group g(c);
    c.setLine(line);
    const Rgb open = fill ? (fill | kOutline) : paper(line);
    const double r = w / 5.0;
    c.circle(x + 1.3 * r, y, r, open);
    c.circle(x + 2.5 * r, y - 0.6 * r, 1.3 * r, open);
    c.circle(x + 3.7 * r, y, r, open);
    c.roundRect(x + 0.3 * r, y - 0.2 * r, 4.4 * r, 1.2 * r, 0.6 * r, open);
    // The line colour is canvas state, so it must go back to 0 or later motifs would be drawn with
    // this cloud's colour.
    c.setLine(0);
}

void roundTree(Canvas& c, double x, double groundY, double h, Rgb leaf) {
    {
        // This group closes before the crown starts, and each clump below opens its own, so trunk
        // and clumps are kept as separate objects.
        Canvas::Group g(c);
        c.rect(x - h * 0.06, groundY - h * 0.5, h * 0.12, h * 0.5, ol(pal::trunk));
        c.line(x, groundY - h * 0.42, x - h * 0.2, groundY - h * 0.62, h * 0.05, ol(pal::trunk));
        c.line(x, groundY - h * 0.46, x + h * 0.2, groundY - h * 0.66, h * 0.05, ol(pal::trunk));
    }
    // Separate clumps of leaves, light showing between them.
    const double clumps[][3] = {{-0.24, 0.62, 0.13}, {0.25, 0.66, 0.13}, {0.0, 0.74, 0.14},
                                {-0.2, 0.88, 0.12}, {0.2, 0.9, 0.12}, {0.02, 1.0, 0.1}};
    for (const auto& k : clumps) {
        Canvas::Group g(c);
        c.circle(x + k[0] * h, groundY - k[1] * h, k[2] * h, ol(leaf));
        // The light patch sits up and to the left, and at 0.3 of the clump's radius it stays
        // wholly inside the clump.
        c.circle(x + (k[0] - k[2] * 0.3) * h, groundY - (k[1] + k[2] * 0.3) * h, k[2] * h * 0.3, paper(shade(leaf)));
    }
}

void pineTree(Canvas& c, double x, double groundY, double h, Rgb leaf) {
    c.rect(x - h * 0.05, groundY - h * 0.22, h * 0.1, h * 0.22, ol(pal::trunk));
    // Tiers go from the top down, each lower and wider, and each tip overlaps the tier above. For
    // h = 100 they span heights 100 to 48, 78 to 34 and 56 to 20, which leaves 20 of the trunk in
    // view.
    for (int i = 0; i < 3; ++i) {
        const double top = groundY - h * (1.0 - 0.22 * i), base = groundY - h * (0.48 - 0.14 * i);
        const double half = h * (0.2 + 0.08 * i);
        c.poly({{x, top}, {x + half, base}, {x - half, base}}, ol(leaf));
    }
}

void house(Canvas& c, double x, double groundY, double w, double h, Rgb wallCol, Rgb roofCol, bool door) {
    const double wallH = h * 0.6;
    c.rect(x, groundY - wallH, w, wallH, paper(wallCol));
    {
        Canvas::Group g(c);
        c.poly({{x - w * 0.08, groundY - wallH}, {x + w / 2, groundY - h}, {x + w * 1.08, groundY - wallH}}, ol(roofCol));
        // Rows of tiles: open seams across the roof.
        for (int r = 1; r < 3; ++r) {
            // The roof's half width grows evenly from 0 at the ridge to 0.58 w at the eaves, so t
            // gives both the seam's height and its length. Taking 0.08 w off each end keeps the
            // seam inside the slope: at t = 1/3 it reaches about 0.11 w either side of the middle.
            const double t = r / 3.0, yy = groundY - h + (h - wallH) * t;
            const double half = (w * 0.58) * t;
            c.line(x + w / 2 - half + w * 0.08, yy, x + w / 2 + half - w * 0.08, yy, c.cell() * 0.9, kHole);
        }
    }
    const double ww = w * 0.22;
    // Windows are square and sized from the width alone, so they stay above the ground only while
    // w is less than about 2.2 h.
    auto window = [&](double wx) {
        c.rect(wx, groundY - wallH * 0.8, ww, ww, ol(pal::sky));
        c.rect(wx + ww / 2 - c.cell() * 0.45, groundY - wallH * 0.8, c.cell() * 0.9, ww, shade(wallCol));
    };
    window(x + w * 0.12);
    if (door) {
        c.roundRect(x + w * 0.58, groundY - wallH * 0.62, w * 0.26, wallH * 0.62, w * 0.1, ol(pal::woodDark));
    } else {
        window(x + w * 0.64);
    }
}

// Rays start at 1.3 r, leaving a gap around the disc, and end at 1.8 r. With rays at 0 the loop
// does not run and only the disc is drawn.
void sunDisc(Canvas& c, double x, double y, double r, Rgb col, int rays) {
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        c.line(x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3, x + std::cos(a) * r * 1.8, y + std::sin(a) * r * 1.8,
               std::max(r * 0.28, c.cell()), col);
    }
    c.circle(x, y, r, ol(col));
}

void flower(Canvas& c, double x, double y, double r, Rgb petal, Rgb middle) {
    Canvas::Group g(c);
    for (int i = 0; i < 5; ++i) {
        // Subtracting a quarter turn puts the first petal straight up. The middle comes last, to
        // cover the place where the petals meet.
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        c.circle(x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, ol(petal));
    }
    c.circle(x, y, r * 0.4, middle);
}

void fence(Canvas& c, double x0, double x1, double groundY, double h, Rgb col) {
    Canvas::Group g(c);
    c.rect(x0, groundY - h * 0.75, x1 - x0, h * 0.15, ol(col));
    c.rect(x0, groundY - h * 0.35, x1 - x0, h * 0.15, ol(col));
    // Only a picket's left edge is tested against x1, so the last one may stick out by up to 0.24
    // h. With h = 10 from 0 to 20, pickets start at 0, 6, 12 and 18, and the last ends at 20.4.
    // The step is a share of h, so h must be above zero.
    for (double x = x0; x < x1; x += h * 0.6)
        c.poly({{x, groundY}, {x, groundY - h * 0.85}, {x + h * 0.12, groundY - h}, {x + h * 0.24, groundY - h * 0.85}, {x + h * 0.24, groundY}},
               ol(col));
}

void bunting(Canvas& c, double x0, double y0, double x1, double y1, double sag, int flags) {
    const Rgb cols[] = {pal::red, pal::yellow, pal::blue, pal::grass, pal::orange, pal::purple};
    // The term 4t(1 - t) is 0 at both ends and 1 halfway, so the rope meets its end points and
    // hangs exactly sag lower in the middle.
    auto at = [&](double t) { return Pt{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)}; };
    std::vector<Pt> rope;
    for (int i = 0; i <= 20; ++i) rope.push_back(at(i / 20.0));
    c.polyline(rope, c.cell(), pal::woodDark);
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 80% of its share of the rope, leaving gaps between
        // neighbours: with 5 flags the first spans t = 0.02 to 0.18. Both corners come from the
        // rope's own curve, so flags follow the sag.
        const Pt a = at((i + 0.1) / flags), b = at((i + 0.9) / flags);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        c.poly({a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + len * 1.1}}, ol(cols[i % 6]));
    }
}

void tuft(Canvas& c, double x, double y, double h, Rgb col) {
    Canvas::Group g(c);
    const double w = c.cell();
    c.line(x, y, x - h * 0.45, y - h * 0.8, w, col);
    c.line(x, y, x, y - h, w, col);
    c.line(x, y, x + h * 0.45, y - h * 0.8, w, col);
}

// Here (x, y) is the top left corner, not the centre. Rounding by the shorter side keeps the
// corners in proportion on long stones.
void cobble(Canvas& c, double x, double y, double w, double h) {
    c.roundRect(x, y, w, h, std::min(w, h) * 0.35, paper(pal::stoneDark));
}

void butterfly(Canvas& c, double x, double y, double s, Rgb wing) {
    Canvas::Group g(c);
    // Plain wings: an outline would swallow them at this size.
    c.ellipse(x - s * 0.22, y - s * 0.12, s * 0.24, s * 0.2, wing, -20);
    c.ellipse(x + s * 0.22, y - s * 0.12, s * 0.24, s * 0.2, wing, 20);
    c.ellipse(x - s * 0.18, y + s * 0.18, s * 0.16, s * 0.14, wing, 20);
    c.ellipse(x + s * 0.18, y + s * 0.18, s * 0.16, s * 0.14, wing, -20);
    c.line(x, y - s * 0.3, x, y + s * 0.3, c.cell(), pal::eye);
}

void bird(Canvas& c, double x, double y, double s, Rgb col) {
    Canvas::Group g(c);
    const double w = c.cell() * 1.1;
    // Two mirrored wing strokes that share the point (x, y + 0.12 s), so they join without a gap.
    c.polyline({{x - s / 2, y - s * 0.05}, {x - s * 0.25, y - s * 0.22}, {x, y + s * 0.12}}, w, col);
    c.polyline({{x, y + s * 0.12}, {x + s * 0.25, y - s * 0.22}, {x + s / 2, y - s * 0.05}}, w, col);
}

void bloom(Canvas& c, double x, double y, double s, Rgb petal) {
    Canvas::Group g(c);
    const double w = c.cell();
    // The flower head is centred 0.18 s above y to make room for the stem, and together they fill
    // the height from about y - 0.49 s to y + 0.5 s. The stem goes first so that the petals cover
    // its top.
    c.line(x, y - s * 0.1, x, y + s * 0.5, w, pal::grassDark);
    c.ellipse(x + s * 0.18, y + s * 0.28, s * 0.18, s * 0.08, pal::leaf, -30);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        c.circle(x + std::cos(a) * s * 0.17, y - s * 0.18 + std::sin(a) * s * 0.17, s * 0.14, petal);
    }
    c.circle(x, y - s * 0.18, s * 0.09, pal::yellow);
}

void pebbles(Canvas& c, double x, double y, double s) {
    c.ellipse(x - s * 0.15, y + s * 0.1, s * 0.28, s * 0.18, ol(pal::stone));
    c.ellipse(x + s * 0.25, y - s * 0.12, s * 0.18, s * 0.13, ol(pal::stone));
}

void clover(Canvas& c, double x, double y, double s) {
    Canvas::Group g(c);
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3 - M_PI / 2;
        c.circle(x + std::cos(a) * s * 0.18, y - s * 0.08 + std::sin(a) * s * 0.18, s * 0.16, ol(pal::grass));
    }
    c.line(x, y, x + s * 0.1, y + s * 0.45, c.cell(), pal::grassDark);
}

void mushroom(Canvas& c, double x, double y, double s, Rgb cap) {
    Canvas::Group g(c);
    c.rect(x - s * 0.1, y - s * 0.05, s * 0.2, s * 0.4, ol(pal::stone));
    c.pie(x, y, s * 0.36, 180, 360, ol(cap));
    // The spot's size follows the cell and not s, so it stays visible on a small cap.
    c.circle(x - s * 0.12, y - s * 0.18, c.cell() * 0.6, kHole);
}

void star(Canvas& c, double x, double y, double s, Rgb col) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart from the
        // top, which gives five tips.
        const double a = M_PI * i / 5 - M_PI / 2, r = i % 2 ? s * 0.2 : s * 0.48;
        pts.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
    }
    c.poly(pts, col);
}

void snowflake(Canvas& c, double x, double y, double s, Rgb col) {
    Canvas::Group g(c);
    const double w = c.cell();
    // Each line runs right through the centre, so three of them, 60 degrees apart, make six arms.
    for (int i = 0; i < 3; ++i) {
        const double a = M_PI * i / 3 + M_PI / 2;
        c.line(x - std::cos(a) * s * 0.45, y - std::sin(a) * s * 0.45, x + std::cos(a) * s * 0.45, y + std::sin(a) * s * 0.45, w, col);
    }
    c.circle(x, y, s * 0.12, col);
}

void fallingLeaf(Canvas& c, double x, double y, double s, Rgb col, int k) {
    Canvas::Group g(c);
    // Spreads the tilt so that neighbouring leaves differ: k = 0, 1, 2, 3 gives -90, -43, 4 and 51
    // degrees.
    const double a = (k * 47) % 180 - 90;
    c.ellipse(x, y, s * 0.42, s * 0.22, ol(col), a);
}

// A cloud is placed by its left edge, so half the width is taken off to centre it on x.
void puff(Canvas& c, double x, double y, double s, Rgb line) { cloud(c, x - s / 2, y, s, line); }

// The same k gives the same motif, so a scene draws alike each time. A point exactly on the
// horizon counts as ground.
void meadow(Canvas& c, double x, double y, double s, int k, double horizon) {
    if (y < horizon) {
        if (k % 3 == 1) bird(c, x, y, s * 0.8, pal::darkGrey);
        else puff(c, x, y - s * 0.1, s, pal::skyDeep);
        return;
    }
    const Rgb petals[] = {pal::pink, pal::yellow, pal::red, pal::purple, pal::orange};
    // The remainder picks the kind and k / 6 moves the colour on each round: k = 8 is a butterfly
    // in petals[3], purple. Since k / 6 leads to an array index, k must not be negative.
    switch (k % 6) {
    case 0: bloom(c, x, y, s, petals[(k / 6) % 5]); break;
    // A tuft grows up from its foot, so it starts lower to sit around the centre of the square.
    case 1: tuft(c, x, y + s * 0.4, s * 0.7, pal::grassDark); break;
    case 2: butterfly(c, x, y, s * 0.8, petals[(k / 6 + 2) % 5]); break;
    case 3: clover(c, x, y, s); break;
    case 4: bloom(c, x, y, s * 0.9, petals[(k / 6 + 3) % 5]); break;
    default: pebbles(c, x, y, s); break;
    }
}

}  // namespace tg::bigpic
