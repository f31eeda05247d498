#include "motifs.h"

#include <cmath>

namespace tg::bigpic {

void hamster(Canvas& c, double x, double y, double h, HamsterStyle s, Pose pose, int facing) {
    const double u = h / 10.0;  // the hamster is ten of these tall
    const double f = facing;
    const double bodyRy = pose == Pose::Sit ? 3.0 * u : 3.4 * u;
    const double bodyCy = y - bodyRy - 0.3 * u;
    // Feet, body, belly.
    c.ellipse(x - 1.3 * u, y - 0.4 * u, 1.0 * u, 0.5 * u, s.fur == pal::fur ? pal::furDark : s.fur);
    c.ellipse(x + 1.3 * u, y - 0.4 * u, 1.0 * u, 0.5 * u, s.fur == pal::fur ? pal::furDark : s.fur);
    c.ellipse(x, bodyCy, 3.3 * u, bodyRy, s.fur);
    c.ellipse(x + 0.3 * f * u, bodyCy + 0.6 * u, 2.1 * u, bodyRy * 0.7, s.belly);
    // Arms.
    if (pose == Pose::Wave) {
        c.ellipse(x - 2.9 * f * u, bodyCy - 0.4 * u, 0.7 * u, 1.4 * u, s.fur, 25 * f);
        c.ellipse(x + 3.4 * f * u, bodyCy - 2.4 * u, 0.7 * u, 1.5 * u, s.fur, -35 * f);
    } else {
        c.ellipse(x - 2.6 * u, bodyCy + 0.2 * u, 0.7 * u, 1.3 * u, s.fur, 20);
        c.ellipse(x + 2.6 * u, bodyCy + 0.2 * u, 0.7 * u, 1.3 * u, s.fur, -20);
    }
    if (s.accent) c.rect(x - 3.0 * u, bodyCy - bodyRy * 0.35, 6.0 * u, 1.1 * u, s.accent);
    // Head with ears, a white muzzle and a clear eye pair.
    const double headCy = bodyCy - bodyRy - 1.2 * u;
    c.circle(x - 2.2 * u, headCy - 2.2 * u, 1.1 * u, s.fur);
    c.circle(x + 2.2 * u, headCy - 2.2 * u, 1.1 * u, s.fur);
    c.circle(x - 2.2 * u, headCy - 2.2 * u, 0.55 * u, pal::pink);
    c.circle(x + 2.2 * u, headCy - 2.2 * u, 0.55 * u, pal::pink);
    c.ellipse(x, headCy, 3.3 * u, 2.8 * u, s.fur);
    c.ellipse(x + 0.4 * f * u, headCy + 1.0 * u, 1.9 * u, 1.4 * u, s.belly);
    c.circle(x - 1.2 * u + 0.4 * f * u, headCy - 0.4 * u, 0.55 * u, pal::eye);
    c.circle(x + 1.2 * u + 0.4 * f * u, headCy - 0.4 * u, 0.55 * u, pal::eye);
    c.circle(x + 0.4 * f * u, headCy + 0.5 * u, 0.35 * u, pal::pink);
}

void cloud(Canvas& c, double x, double y, double w, Rgb col) {
    const double r = w / 5.0;
    c.circle(x + 1.3 * r, y, r, col);
    c.circle(x + 2.5 * r, y - 0.6 * r, 1.3 * r, col);
    c.circle(x + 3.7 * r, y, r, col);
    c.roundRect(x + 0.3 * r, y - 0.2 * r, 4.4 * r, 1.2 * r, 0.6 * r, col);
}

void roundTree(Canvas& c, double x, double groundY, double h, Rgb leaf, Rgb dark) {
    c.rect(x - h * 0.07, groundY - h * 0.45, h * 0.14, h * 0.45, pal::trunk);
    c.circle(x, groundY - h * 0.68, h * 0.32, dark);
    c.circle(x - h * 0.05, groundY - h * 0.72, h * 0.27, leaf);
    c.circle(x + h * 0.12, groundY - h * 0.83, h * 0.08, dark);
    c.circle(x - h * 0.14, groundY - h * 0.62, h * 0.06, dark);
}

void pineTree(Canvas& c, double x, double groundY, double h, Rgb leaf) {
    c.rect(x - h * 0.05, groundY - h * 0.2, h * 0.1, h * 0.2, pal::trunk);
    for (int i = 0; i < 3; ++i) {
        const double top = groundY - h * (1.0 - 0.22 * i), base = groundY - h * (0.48 - 0.14 * i);
        const double half = h * (0.2 + 0.08 * i);
        c.poly({{x, top}, {x + half, base}, {x - half, base}}, leaf);
    }
}

void house(Canvas& c, double x, double groundY, double w, double h, Rgb wallCol, Rgb roofCol, bool door) {
    const double wallH = h * 0.6;
    c.rect(x, groundY - wallH, w, wallH, wallCol);
    c.poly({{x - w * 0.08, groundY - wallH}, {x + w / 2, groundY - h}, {x + w * 1.08, groundY - wallH}}, roofCol);
    const double ww = w * 0.2;
    c.rect(x + w * 0.14, groundY - wallH * 0.78, ww, ww, kHole);
    if (door) {
        c.roundRect(x + w * 0.58, groundY - wallH * 0.62, w * 0.24, wallH * 0.62, w * 0.1, pal::woodDark);
    } else {
        c.rect(x + w * 0.66, groundY - wallH * 0.78, ww, ww, kHole);
    }
}

void sunDisc(Canvas& c, double x, double y, double r, Rgb col, int rays) {
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        c.line(x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3, x + std::cos(a) * r * 1.8, y + std::sin(a) * r * 1.8,
               r * 0.28, col);
    }
    c.circle(x, y, r, col);
}

void flower(Canvas& c, double x, double y, double r, Rgb petal, Rgb middle) {
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        c.circle(x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, petal);
    }
    c.circle(x, y, r * 0.4, middle);
}

void fence(Canvas& c, double x0, double x1, double groundY, double h, Rgb col) {
    c.rect(x0, groundY - h * 0.75, x1 - x0, h * 0.15, col);
    c.rect(x0, groundY - h * 0.35, x1 - x0, h * 0.15, col);
    for (double x = x0; x < x1; x += h * 0.6) c.poly({{x, groundY}, {x, groundY - h * 0.85}, {x + h * 0.12, groundY - h}, {x + h * 0.24, groundY - h * 0.85}, {x + h * 0.24, groundY}}, col);
}

void bunting(Canvas& c, double x0, double y0, double x1, double y1, double sag, int flags) {
    const Rgb cols[] = {pal::red, pal::yellow, pal::blue, pal::grass, pal::orange, pal::purple};
    auto at = [&](double t) {
        return Pt{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
    };
    std::vector<Pt> rope;
    for (int i = 0; i <= 20; ++i) rope.push_back(at(i / 20.0));
    c.polyline(rope, 0.6, pal::woodDark);
    for (int i = 0; i < flags; ++i) {
        const Pt a = at((i + 0.15) / flags), b = at((i + 0.85) / flags);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        c.poly({a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + len * 1.1}}, cols[i % 6]);
    }
}

}  // namespace tg::bigpic
