#include "scenes.h"

#include "motifs.h"

#include <cmath>

namespace tg::bigpic {

namespace {

using namespace pal;

// A small deterministic jitter for hand-placed rows of things.
double wobble(int i, double amount) { return amount * (((i * 37 + 11) % 17) / 16.0 - 0.5); }

// A tree whose branches show between clusters of leaves or blossom: a
// trunk forking into limbs, each limb carrying a few overlapping clumps.
void branchyTree(Canvas& c, double x, double groundY, double h, Rgb a, Rgb b, int seed) {
    const double u = c.cell();
    struct Limb {
        double ang, len;
    };
    const Limb limbs[] = {{-150, 0.42}, {-120, 0.46}, {-90, 0.44}, {-60, 0.46}, {-30, 0.42}};
    const double forkY = groundY - h * 0.45;
    {
        Canvas::Group g(c);
        c.poly({{x - h * 0.06, groundY}, {x + h * 0.06, groundY}, {x + h * 0.035, forkY}, {x - h * 0.035, forkY}}, ol(trunk));
        for (const Limb& l : limbs) {
            const double r = l.ang * M_PI / 180;
            c.line(x, forkY, x + std::cos(r) * h * l.len, forkY + std::sin(r) * h * l.len * 0.9, std::max(h * 0.035, u * 1.2), ol(trunk));
        }
    }
    int k = seed;
    for (const Limb& l : limbs) {
        const double r = l.ang * M_PI / 180;
        const double ex = x + std::cos(r) * h * l.len, ey = forkY + std::sin(r) * h * l.len * 0.9;
        Canvas::Group g(c);
        for (int i = 0; i < 3; ++i, ++k) {
            const double cx = ex + wobble(k, h * 0.22), cy = ey + wobble(k + 7, h * 0.16);
            c.circle(cx, cy, h * (0.065 + 0.015 * (k % 3)), ol(k % 2 ? a : b));
        }
    }
}

void shell(Canvas& c, double x, double y, double s, Rgb col) {
    Canvas::Group g(c);
    c.pie(x, y + s * 0.2, s * 0.4, 180, 360, ol(col));
    c.line(x, y + s * 0.2, x, y - s * 0.1, c.cell() * 0.9, kHole);
}

void starfish(Canvas& c, double x, double y, double s) {
    Canvas::Group g(c);
    for (int i = 0; i < 5; ++i) {
        const double a = (i * 72 - 90) * M_PI / 180;
        c.line(x, y, x + std::cos(a) * s * 0.42, y + std::sin(a) * s * 0.42, std::max(s * 0.16, c.cell()), orange);
    }
}

void fish(Canvas& c, double x, double y, double s, Rgb col, int facing) {
    Canvas::Group g(c);
    c.ellipse(x, y, s * 0.34, s * 0.2, ol(col));
    c.poly({{x - facing * s * 0.3, y}, {x - facing * s * 0.5, y - s * 0.2}, {x - facing * s * 0.5, y + s * 0.2}}, ol(col));
    c.circle(x + facing * s * 0.16, y - s * 0.04, c.cell() * 0.55, eye);
}

void loaf(Canvas& c, double x, double y, double w, double h, Rgb col = bread) {
    Canvas::Group g(c);
    c.ellipse(x, y, w / 2, h / 2, col);
    for (int i = -1; i <= 1; ++i)
        c.line(x + i * w * 0.26 - w * 0.05, y - h * 0.28, x + i * w * 0.26 + w * 0.05, y + h * 0.05, c.cell() * 0.9, kHole);
}

void croissant(Canvas& c, double x, double y, double r) {
    Canvas::Group g(c);
    c.arcBand(x, y + r * 0.7, r * 0.4, r, 195, 345, 0xE0A24E);
    c.line(x, y - r * 0.3 + r * 0.05, x, y + r * 0.1, c.cell() * 0.9, kHole);
}

void baguette(Canvas& c, double x, double y, double len, double angle) {
    Canvas::Group g(c);
    c.ellipse(x, y, len / 2, len * 0.15, 0xE2B06A, angle);
    const double a = angle * M_PI / 180;
    for (int i = -1; i <= 1; ++i) {
        const double cx = x + std::cos(a) * i * len * 0.25, cy = y + std::sin(a) * i * len * 0.25;
        c.line(cx - 1, cy - 0.8, cx + 1, cy + 0.8, c.cell() * 0.9, kHole);
    }
}

// The bakery in the morning: fresh bread in the window, the baker waving.
void bakery(Canvas& c) {
    const double u = c.cell();
    // Sky strip: the sun, the sign and the chimney's smoke.
    sunDisc(c, 9, 8, 4.5, sun, 10);
    cloud(c, 15, 6, 12, skyDeep);
    // The oven's brick chimney on the roof, smoking.
    c.poly({{74, 14}, {78, 10}, {100, 10}, {100, 14}}, ol(roof));
    {
        Canvas::Group g(c);
        c.rect(85, 1, 9, 10, ol(redDark));
        c.rect(84, 0, 11, 2.2, ol(stoneDark));
        for (int r = 0; r < 3; ++r) c.rect(85, 4 + r * 2.6, 9, u * 0.9, kHole);
        for (int r = 0; r < 3; ++r) c.rect(87.5 + (r % 2) * 3, 2.2 + r * 2.6, u * 0.9, 2, kHole);
    }
    for (int i = 0; i < 2; ++i) c.circle(80 - i * 6, 5 - i * 1.5, 3.2 - i * 0.4, paper(stoneDark));
    c.roundRect(28, 1, 44, 12, 3, ol(woodDark));
    c.roundRect(30.5, 3.5, 39, 7, 2, kHole);
    loaf(c, 38, 7, 11, 5);
    c.circle(50, 7, 3, 0xE0B070);
    croissant(c, 61, 6.5, 4.5);
    // Awning across the front: red and open stripes with a scalloped edge.
    {
        Canvas::Group g(c);
        for (int i = 0; i < 12; ++i) c.rect(i * 8.34, 15, 8.34, 8, i % 2 ? paper(redDark) : ol(red));
        for (int i = 0; i < 12; ++i) c.circle(4.17 + i * 8.34, 23, 4.17, i % 2 ? paper(redDark) : ol(red));
    }
    // The window: three shelves of bread behind the glass.
    c.rect(2, 30, 56, 36, ol(woodDark));
    c.rect(4, 32, 52, 32, paper(woodDark));
    for (int s = 0; s < 2; ++s) c.rect(4, 43 + s * 11, 52, 1.8, woodDark);
    loaf(c, 11, 38.5, 11, 7);
    croissant(c, 24, 37, 6);
    loaf(c, 36, 38.5, 10, 7, 0xC98440);
    c.circle(48, 38.5, 4, 0xE0B070);
    baguette(c, 13, 49.5, 16, -12);
    c.circle(28, 49.5, 3.6, 0xD98F3E);
    c.circle(36, 50, 3.2, 0xE0B070);
    croissant(c, 48, 48.5, 5.5);
    c.circle(9, 60, 3.2, 0xE0B070);
    loaf(c, 21, 60, 11, 6.5);
    c.circle(33, 60, 3.2, 0xD98F3E);
    baguette(c, 46, 60, 15, 8);
    // The open door with the baker stepping out of it in a white hat and
    // apron, waving; a menu board beside it.
    c.rect(61, 30, 22, 48, paper(woodDark));
    c.rect(63, 32, 18, 6, paper(woodDark));
    c.rect(71.4, 32, u, 6, woodDark);
    // The waving arm raised above the head, the paw up in the open doorway
    // clear of the window frame.
    {
        Canvas::Group g(c);
        c.ellipse(66.2, 54, 2.5, 8, ol(greyFur), -14);
        c.circle(64.6, 45.5, 2.9, ol(greyFur));
        c.circle(64.6, 45.8, 1.1, pal::pink);
    }
    hamster(c, 73, 79, 24, {greyFur, 0, white}, Pose::Stand, -1);
    {
        Canvas::Group g(c);  // the chef's hat
        const Head hd = hamsterHead(73, 79, 24, Pose::Stand, -1);
        c.rect(hd.x - hd.r * 0.55, hd.y - hd.r * 1.1, hd.r * 1.1, hd.r * 0.45, ol(white));
        c.circle(hd.x - hd.r * 0.35, hd.y - hd.r * 1.3, hd.r * 0.36, ol(white));
        c.circle(hd.x + hd.r * 0.35, hd.y - hd.r * 1.3, hd.r * 0.36, ol(white));
        c.circle(hd.x, hd.y - hd.r * 1.5, hd.r * 0.4, ol(white));
    }
    c.rect(86, 30, 13, 20, ol(0x3F5A4A));
    for (int i = 0; i < 4; ++i) c.rect(88, 33 + i * 4, 9 - (i % 2) * 3, u * 0.9, kHole);
    c.line(88, 50, 86, 58, u, woodDark);
    c.line(97, 50, 99, 58, u, woodDark);
    // Potted bay tree by the wall.
    c.roundRect(86, 68, 12, 10, 2, ol(orange));
    c.rect(91.3, 58, u, 10, trunk);
    for (int i = 0; i < 3; ++i) c.circle(88 + i * 5, 61 - (i % 2) * 3, 3.2, ol(leaf));
    // Bench of bread baskets under the window.
    c.rect(2, 66, 56, 2.5, ol(wood));
    for (int i = 0; i < 4; ++i) {
        const double bx = 4 + i * 13.5;
        {
            Canvas::Group g(c);
            c.roundRect(bx, 71.5, 11, 6.5, 2, ol(wood));
            c.rect(bx + 2, 73.5, 7, u * 1.2, kHole);
            c.rect(bx + 5, 73, u, 4, kHole);
        }
        c.circle(bx + 3.5, 70.5, 2.4, ol(i % 2 ? 0xD98F3E : 0xE0B070));
        c.circle(bx + 7.5, 70, 2.4, ol(i % 2 ? 0xE0B070 : bread));
    }
    // The street: big worn cobbles.
    int n = 0;
    for (int r = 0; r < 3; ++r) {
        double x = -4 + (r % 2) * 5;
        while (x < 100) {
            const double w = 9 + wobble(n, 3);
            cobble(c, x, 81 + r * 6.5, w, 5.2);
            x += w + 1.4;
            ++n;
        }
    }
    // Customers: one with a basket of loaves, one with a baguette.
    hamster(c, 24, 99, 20, {fur, 0}, Pose::Stand, 1);
    {
        Canvas::Group g(c);
        c.arcBand(37, 88, 3.2, 4.6, 180, 360, ol(woodDark));
        c.roundRect(32, 88, 10, 7, 2, ol(wood));
    }
    loaf(c, 37, 87, 7, 3.5);
    hamster(c, 52, 99, 17, {brownFur, yellow}, Pose::Stand, -1);
    baguette(c, 45, 86, 12, -60);
}

void sunflowerHead(Canvas& c, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * 36.0 + 8;
        const double rad = a * M_PI / 180;
        c.ellipse(x + std::cos(rad) * r * 0.74, y + std::sin(rad) * r * 0.74, r * 0.36, r * 0.16, ol(yellow), a);
    }
    Canvas::Group g(c);
    c.circle(x, y, r * 0.46, ol(woodDark));
    for (int i = 0; i < 3; ++i) c.circle(x + std::cos(i * 2.1) * r * 0.2, y + std::sin(i * 2.1) * r * 0.2, c.cell() * 0.55, kHole);
}

// A leaf with an open vein; `vein` false leaves it whole, which reads
// better where many small leaves crowd together.
void bigLeaf(Canvas& c, double x, double y, double len, double angle, Rgb col = leaf, bool vein = true) {
    Canvas::Group g(c);
    c.ellipse(x, y, len / 2, len * 0.22, ol(col), angle);
    if (!vein) return;
    const double a = angle * M_PI / 180;
    c.line(x - std::cos(a) * len * 0.3, y - std::sin(a) * len * 0.3, x + std::cos(a) * len * 0.3, y + std::sin(a) * len * 0.3,
           c.cell() * 0.9, kHole);
}

// A sunflower field in high summer, taller than any hamster.
void sunflowers(Canvas& c) {
    sunDisc(c, 89, 9, 5.5, sun, 10);
    cloud(c, -2, 10, 19, skyDeep);
    cloud(c, 26, 9, 20, skyDeep);
    cloud(c, 44, 4, 14, skyDeep);
    cloud(c, 64, 7, 14, skyDeep);
    // The far edge of the field: a rolling line of hills across the whole
    // picture, the red barn standing on it behind the flowers.
    {
        std::vector<Pt> hill;
        auto top = [](double x) { return 42.5 - 2.2 * std::sin((x - 35) * 0.075) - 0.8 * std::sin(x * 0.21); };
        for (int i = 0; i <= 40; ++i) hill.push_back({i * 2.5, top(i * 2.5)});
        for (int i = 40; i >= 0; --i) hill.push_back({i * 2.5, top(i * 2.5) + 3.2});
        c.poly(hill, ol(grass));
    }
    c.rect(50, 24, 20, 17.5, ol(red));
    c.poly({{48, 25}, {60, 15}, {72, 25}}, ol(redDark));
    c.rect(55, 30, 10, 11.5, paper(redDark));
    c.line(55, 30, 65, 41.5, c.cell(), redDark);
    c.line(65, 30, 55, 41.5, c.cell(), redDark);
    c.rect(58, 20.5, 4, 3, kHole);
    c.rect(51.5, 27, 3, 3, kHole);
    c.rect(66, 27, 3, 3, kHole);
    // Three rows of flowers, the nearest the biggest.
    const double rows[][3][3] = {
        {{8, 24, 7.5}, {26, 18, 7.5}, {41, 29, 6.5}},
        {{80, 27, 8}, {95, 19, 6}, {15, 51, 8.5}},
        {{34, 50, 9}, {59, 56, 9}, {82, 52, 9}},
    };
    for (const auto& row : rows)
        for (const auto& f : row) {
            const double r = f[2];
            c.rect(f[0] - c.cell() * 0.7, f[1], c.cell() * 1.4, 100 - f[1], ol(grassDark));
            bigLeaf(c, f[0] - r * 0.7, f[1] + r * 1.8, r * 1.15, -28, f[2] > 8.5 ? leafDark : leaf, false);
            bigLeaf(c, f[0] + r * 0.7, f[1] + r * 2.6, r * 1.15, 28, f[2] > 8.5 ? leafDark : leaf, false);
        }
    for (const auto& row : rows)
        for (const auto& f : row) sunflowerHead(c, f[0], f[1], f[2]);
    // Young flowers and leaves along the bottom.
    for (int i = 0; i < 8; ++i) {
        const double x = 4 + i * 13 + wobble(i, 4);
        bigLeaf(c, x - 3, 92 + wobble(i + 1, 3), 9, -20 - wobble(i, 20), i % 2 ? leaf : grass, false);
        bigLeaf(c, x + 3, 95 + wobble(i + 4, 3), 8, 25 + wobble(i, 20), leafDark, false);
    }
    for (int i = 0; i < 4; ++i) sunflowerHead(c, 10 + i * 27, 82 + wobble(i, 4), 3.8);
    sunflowerHead(c, 70, 70, 5.5);
    sunflowerHead(c, 20, 33, 5);
    bigLeaf(c, 18, 80, 8, -30, leaf, false);
    bigLeaf(c, 82, 80, 8, 30, leaf, false);
    bigLeaf(c, 94, 32, 8, 30, leaf, false);
    // Buds and leaves at the edges of the field.
    sunflowerHead(c, 5, 64, 4);
    bigLeaf(c, 4, 74, 7, -35, grass, false);
    bigLeaf(c, 95, 44, 7, 35, grass, false);
    bigLeaf(c, 94, 69, 9, -35, leaf, false);
    sunflowerHead(c, 94, 56, 3.6);
    hamster(c, 48, 97, 22, {fur, 0}, Pose::Wave, 1);
    hamster(c, 72, 99, 15, {brownFur, 0}, Pose::Sit, -1);
    hamster(c, 24, 99, 14, {whiteFur, red}, Pose::Stand, 1);
}

// An umbrella open over (x, y); the handle runs `handle` radii below it.
void umbrella(Canvas& c, double x, double y, double r, Rgb a, Rgb b, double handle = 0.9) {
    {
        Canvas::Group g(c);
        for (int i = 0; i < 4; ++i) c.pie(x, y, r, 180 + i * 45, 225 + i * 45, i % 2 ? ol(b) : ol(a));
        for (int i = 0; i < 4; ++i) c.circle(x - r * 0.75 + i * r * 0.5, y + r * 0.05, r * 0.25, kHole);
    }
    c.line(x, y - r - 1, x, y + r * handle, c.cell(), woodDark);
}

void raindrop(Canvas& c, double x, double y, double len) { c.line(x, y, x - len * 0.3, y + len, c.cell(), skyDeep); }

// A rainy morning at the bus stop; the bus pulls in through the rain.
void busStop(Canvas& c) {
    const double u = c.cell();
    // Rain clouds and rain.
    {
        Canvas::Group g(c);
        const double puffs[][3] = {{6, 6, 6}, {18, 10, 7}, {31, 5, 6}, {46, 11, 7}, {60, 5, 6}, {74, 10, 7}, {90, 6, 7}};
        for (const auto& p : puffs) c.circle(p[0], p[1], p[2], ol(0xA9B3C2));
    }
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 14; ++i) raindrop(c, 3 + i * 7.2 + (r % 2) * 3.6 + wobble(i + r * 5, 3), 19.5 + r * 6 + wobble(i * 3 + r, 2), 4.5);
    // Flats behind, with lit windows.
    c.rect(2, 18, 22, 62, paper(stoneDark));
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 2; ++i) c.rect(5 + i * 10, 22 + r * 11, 6, 6, ol(r % 2 == i ? lamp : sky));
    // The shelter: roof, glass panels, bench.
    c.rect(20, 32, 44, 5, ol(roofGreen));
    c.rect(22, 37, 2.5, 43, ol(darkGrey));
    c.rect(60, 37, 2.5, 43, ol(darkGrey));
    c.rect(25, 40, 34, 16, paper(skyDeep));
    c.rect(40.5, 40, u, 16, skyDeep);
    c.rect(26, 62, 32, 3, ol(wood));
    c.rect(26, 44, 32, u, skyDeep);  // the glass's middle rail
    c.rect(28, 65, u * 1.5, 6, woodDark);
    c.rect(54, 65, u * 1.5, 6, woodDark);
    // Two waiting under umbrellas.
    // Two waiting side by side, each under an umbrella held just over its head.
    hamster(c, 33, 80, 16, {fur, yellow}, Pose::Stand, 1);
    umbrella(c, 33, 62, 9, yellow, orange, 0.2);
    hamster(c, 50, 80, 15, {greyFur, red}, Pose::Stand, -1);
    umbrella(c, 50, 63, 8.5, red, pink, 0.2);
    // A street lamp and the stop's sign.
    c.rect(29.4, 16, u, 16, ol(darkGrey));
    c.roundRect(26, 13, 8, 4, 1.5, ol(lamp));
    c.rect(55.4, 14, u * 1.2, 18, ol(darkGrey));
    c.circle(56, 16, 5, ol(blue));
    c.circle(56, 16, 2.6, kHole);
    // The double-decker bus arrives on the right.
    {
        Canvas::Group g(c);
        c.roundRect(66, 18, 40, 54, 5, ol(0x3E9C8A));
        c.rect(66, 60, 40, 2, yellow);
        c.rect(66, 31.5, 40, 1.3, yellow);
        for (double wx : {76.0, 97.0}) c.circle(wx, 72, 6.5, kHole);
    }
    for (int i = 0; i < 3; ++i) c.roundRect(69 + i * 11, 20.5, 9, 9.5, 2, paper(0x2E6E62));
    for (int i = 0; i < 3; ++i) c.roundRect(69 + i * 11, 34.5, 9, 12, 2, paper(0x2E6E62));
    c.rect(69, 49, 10, 21, paper(0x2E6E62));
    c.rect(73.6, 49, u, 21, 0x2E6E62);
    for (int i = 0; i < 2; ++i) c.roundRect(81 + i * 10, 49, 8, 8, 2, paper(0x2E6E62));
    c.rect(100 - 4, 64, 3, 3, kHole);
    for (double wx : {76.0, 97.0}) {
        Canvas::Group g(c);
        c.circle(wx, 73, 5, ol(darkGrey));
        c.circle(wx, 73, 2.4, kHole);
        c.circle(wx, 73, 1, stone);
    }
    c.rect(64, 38, 2, 8, darkGrey);
    // Kerb, road with a crossing and puddles.
    c.rect(0, 80, 100, 3, ol(stone));
    {
        Canvas::Group g(c);
        c.rect(0, 83, 100, 17, ol(darkGrey));
        for (int i = 0; i < 5; ++i) c.rect(22 + i * 8, 85, 4, 13, kHole);
        c.rect(66, 90.5, 9, 2.5, kHole);
        c.rect(86, 90.5, 9, 2.5, kHole);
        c.ellipse(9, 92, 8, 4, kHole);
        c.ellipse(80, 96.5, 10, 3, kHole);
    }
    c.line(4, 92, 11, 92, u, skyDeep);
    c.line(74, 96.5, 84, 96.5, u, skyDeep);
    hamster(c, 10, 82, 14, {whiteFur, blue}, Pose::Wave, 1);
    umbrella(c, 10, 63, 8, purple, blue);
    // Rain coming down in front of everything, too.
    const double drops[][2] = {{63, 40}, {64, 52}, {62, 64}, {27, 32}, {45, 33}, {59, 30}, {18, 86}, {52, 86}, {86, 75}};
    for (const auto& d : drops) raindrop(c, d[0], d[1], 4.5);
}

// An arrow along a circle, from angle a0 to a1 (degrees, clockwise), its
// head at a1: the way a wheel turns.
void turnArrow(Canvas& c, double cx, double cy, double r, double a0, double a1, double w, Rgb col) {
    c.arcBand(cx, cy, r - w / 2, r + w / 2, a0, a1, col);
    const double t = a1 * M_PI / 180, dir = a1 > a0 ? 1 : -1;
    const Pt tip{cx + std::cos(t + dir * 0.16) * r, cy + std::sin(t + dir * 0.16) * r};
    const Pt in{cx + std::cos(t) * (r - w * 1.8), cy + std::sin(t) * (r - w * 1.8)};
    const Pt out{cx + std::cos(t) * (r + w * 1.8), cy + std::sin(t) * (r + w * 1.8)};
    c.poly({tip, in, out}, col);
}

// The wheel park: the town's big exercise wheel on its stand, a hamster
// running in it, friends watching from the slide and the bench.
void wheelPark(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 50, 6.5, 3.6, sun, 10);
    cloud(c, 12, 6, 17, skyDeep);
    cloud(c, 68, 8, 22, skyDeep);
    roundTree(c, 9, 74, 60);
    roundTree(c, 92, 66, 50, grassDark);
    // The stand behind the wheel: two legs from the axle to a base plank.
    const double cx = 50, cy = 43, R = 29;
    c.line(cx, cy, 33, 86, 3, ol(grey));
    c.line(cx, cy, 67, 86, 3, ol(grey));
    c.rect(26, 85, 48, 3.5, ol(wood));
    // The wheel: a drum of rungs between two rims, no spokes, so it reads
    // as a hamster's wheel rather than a cart's.
    {
        Canvas::Group g(c);
        c.arcBand(cx, cy, R - 2.4, R, 0, 360, ol(blue));
        c.arcBand(cx, cy, R - 6.8, R - 5.4, 0, 360, ol(blue));
        for (int i = 0; i < 30; ++i) {
            const double a = i * 2 * M_PI / 30;
            c.line(cx + std::cos(a) * (R - 6), cy + std::sin(a) * (R - 6), cx + std::cos(a) * (R - 2), cy + std::sin(a) * (R - 2),
                   u, ol(stone));
        }
    }
    c.circle(cx, cy, 2.4, ol(stone));
    // The runner at the bottom of the drum, mid-stride, and the wheel turning.
    hamster(c, cx + 1, cy + R - 5.8, 19, {fur, red}, Pose::Run, 1);
    for (int i = 0; i < 3; ++i) c.line(cx - 17 + i * 1.2, cy + 11 + i * 3.5, cx - 12 + i * 1.2, cy + 11 + i * 3.5, u, stoneDark);
    // The blur of the rungs whirling round above the runner.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            const double a0 = 150 + i * 12, a1 = 238 - i * 6;
            c.arcBand(cx, cy, 19 - i * 4, 19 - i * 4 + u, side ? 180 - a1 + 360 : a0, side ? 180 - a0 + 360 : a1, 0x9FC3E8);
        }
    turnArrow(c, cx, cy, R + 3.4, 192, 246, 2, orange);
    turnArrow(c, cx, cy, R + 3.4, 12, 66, 2, orange);
    // The slide on the right with a friend at the top.
    c.rect(74, 56, 2.4, 30, ol(red));
    c.rect(83, 56, 2.4, 30, ol(red));
    for (int i = 0; i < 4; ++i) c.rect(74, 62 + i * 6.5, 11, 1.6, red);
    c.poly({{84, 58}, {89, 56}, {100, 82}, {100, 88}, {97, 88}}, ol(yellow));
    hamster(c, 80, 56, 12, {whiteFur, blue}, Pose::Wave, -1);
    // A bench on the left with a friend cheering.
    {
        Canvas::Group g(c);
        c.rect(2, 86, 20, 2.2, ol(wood));
        c.rect(2, 79, 20, 2, ol(wood));
        c.rect(4, 88, 1.8, 8, woodDark);
        c.rect(18, 88, 1.8, 8, woodDark);
    }
    hamster(c, 12, 87, 14, {greyFur, 0}, Pose::Wave, 1);
    // Flowers and grass along the bottom.
    for (int i = 0; i < 5; ++i) flower(c, 30 + i * 14 + wobble(i, 3), 94, 3.2, i % 2 ? pink : orange, yellow);
    for (int i = 0; i < 6; ++i) tuft(c, 6 + i * 18, 99.5, 4, grassDark);
}

void shirt(Canvas& c, double x, double y, double w, Rgb col) {
    Canvas::Group g(c);
    c.poly({{x, y}, {x + w, y}, {x + w * 1.3, y + w * 0.35}, {x + w * 1.05, y + w * 0.55}, {x + w * 0.95, y + w * 0.4},
            {x + w * 0.95, y + w * 1.1}, {x + w * 0.05, y + w * 1.1}, {x + w * 0.05, y + w * 0.4}, {x - w * 0.05, y + w * 0.55},
            {x - w * 0.3, y + w * 0.35}},
           ol(col));
    c.poly({{x + w * 0.32, y}, {x + w * 0.5, y + w * 0.2}, {x + w * 0.68, y}}, kHole);
}

void peg(Canvas& c, double x, double y) { c.rect(x - 0.6, y - 1.5, 1.4, 3, woodDark); }

// A line of washing between the house and a pole: `pts` sag in a curve.
void washLine(Canvas& c, double x0, double x1, double y, double sag) {
    std::vector<Pt> rope;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        rope.push_back({x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)});
    }
    c.polyline(rope, c.cell(), woodDark);
}

double sagAt(double x0, double x1, double y, double sag, double x) {
    const double t = (x - x0) / (x1 - x0);
    return y + sag * 4 * t * (1 - t);
}

void sock(Canvas& c, double x, double y, double s, Rgb col, int facing) {
    c.poly({{x, y}, {x + s * 0.4, y}, {x + s * 0.4, y + s * 0.7}, {x + s * 0.4 + facing * s * 0.35, y + s * 0.85},
            {x + s * 0.3 + facing * s * 0.35, y + s * 1.05}, {x, y + s * 0.9}},
           ol(col));
}

// A bed sheet pegged along a washing line from x0 to x1 (`on` gives the
// line's height), billowing: its hem waves and blows out to the right.
// Stripes run down it in `stripe`.
template <class On>
void bedSheet(Canvas& c, double x0, double x1, On on, double h, double blow, Rgb cloth, Rgb stripe) {
    Canvas::Group g(c);
    std::vector<Pt> pts;
    for (int i = 0; i <= 8; ++i) {
        const double x = x0 + (x1 - x0) * i / 8.0;
        pts.push_back({x, on(x)});
    }
    for (int i = 8; i >= 0; --i) {
        const double t = i / 8.0, x = x0 + (x1 - x0) * t + blow;
        pts.push_back({x, on(x0 + (x1 - x0) * t) + h + std::sin(t * 3 * M_PI) * 1.4});
    }
    c.poly(pts, cloth);
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0, x = x0 + (x1 - x0) * t;
        c.line(x, on(x) + 1, x + blow * 0.9, on(x) + h - 1.5, c.cell() * 1.2, stripe);
    }
}

// Laundry day: two long lines of washing in the sunshine.
void laundry(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 91, 7, 4.5, sun, 10);
    cloud(c, 24, 4, 13, skyDeep);
    cloud(c, 40, 5, 12, skyDeep);
    cloud(c, 64, 3, 13, skyDeep);
    bird(c, 56, 6, 7, darkGrey);
    // The house the lines start from.
    // A timbered house: open plaster between dark beams.
    c.rect(0, 30, 24, 48, paper(woodDark));
    {
        Canvas::Group g(c);
        for (double bx : {0.0, 11.5, 22.5}) c.rect(bx, 30, 1.5, 48, woodDark);
        for (double by : {30.0, 48.0, 64.0}) c.rect(0, by, 24, 1.5, woodDark);
        c.line(1, 48, 11, 31, 1.3, woodDark);
        c.line(13, 31, 23, 48, 1.3, woodDark);
    }
    for (int r = 0; r < 2; ++r) {
        c.rect(3.5, 35 + r * 16, 6, 8, ol(sky));
        c.rect(6, 35 + r * 16, u, 8, woodDark);
    }
    c.rect(14, 51, 6, 8, ol(sky));
    c.roundRect(13.5, 64, 8, 14, 3, ol(red));
    c.rect(15.5, 67, 4, 4, kHole);
    {
        Canvas::Group g(c);  // a tiled roof with a round attic window
        c.poly({{-4, 31}, {10, 2}, {28, 31}}, paper(shade(roofBlue)));
        for (int r = 1; r < 4; ++r) c.rect(10 - r * 3.6, 1 + r * 7.2, r * 8.1, 2.4, roofBlue);
        c.circle(10, 18, 3.4, ol(sky));
        c.rect(10 - u / 2, 14.6, u, 6.8, woodDark);
    }
    for (int i = 0; i < 3; ++i) flower(c, 4 + i * 3, 67 + i * 3, 2, i % 2 ? red : pink, yellow);
    c.rect(96, 14, 3, 66, ol(woodDark));
    c.rect(60, 40, 3, 40, ol(woodDark));
    // The upper line: sheets, a shirt, a dress and a sock.
    const double a0 = 24, a1 = 97, ay = 13, as = 5;
    washLine(c, a0, a1, ay, as);
    auto on = [&](double x) { return sagAt(a0, a1, ay, as, x); };
    {
        Canvas::Group g(c);
        c.rect(27, on(27), 15, 21, ol(0xF6B7C3));
        for (int i = 0; i < 3; ++i) c.rect(29.5 + i * 4.2, on(27) + 3, u * 1.3, 18, kHole);
    }
    shirt(c, 47, on(50), 10, blue);
    bedSheet(c, 61, 77, on, 20, 2.5, paper(roofBlue), roofBlue);
    {
        Canvas::Group g(c);
        c.poly({{79, on(79)}, {87, on(87)}, {86, on(87) + 6}, {90, on(87) + 20}, {76, on(79) + 20}, {80, on(79) + 6}}, ol(red));
        for (int i = 0; i < 3; ++i) c.circle(79.5 + i * 4, on(83) + 12 + (i % 2) * 3, u * 0.7, kHole);
    }
    sock(c, 91.5, on(92), 8, roofGreen, 1);
    for (double x : {28.0, 41.0, 48.0, 57.0, 65.0, 75.0, 80.0, 86.0, 93.0}) peg(c, x, on(x));
    // The lower line: trousers, a pillow slip, a sheet, a towel.
    const double b0 = 24, b1 = 97, by = 37, bs = 4;
    washLine(c, b0, b1, by, bs);
    auto onB = [&](double x) { return sagAt(b0, b1, by, bs, x); };
    {
        Canvas::Group g(c);
        c.poly({{28, onB(28)}, {40, onB(40)}, {41, onB(40) + 22}, {36, onB(40) + 22}, {34, onB(34) + 7}, {32, onB(28) + 22},
                {27, onB(28) + 22}},
               ol(purple));
        c.rect(28, onB(28) + 2, 12, u, kHole);
    }
    c.rect(45, onB(45), 12, 12, paper(0x6FA8C9));
    c.rect(47, onB(45) + 3, 8, u, 0x6FA8C9);
    bedSheet(c, 60, 75, onB, 22, 3, paper(orange), orange);
    {
        Canvas::Group g(c);
        c.rect(83, onB(83), 10, 22, ol(0x6FA8C9));
        for (int i = 0; i < 4; ++i) c.rect(83, onB(83) + 4 + i * 4.5, 10, u * 1.2, kHole);
    }
    sock(c, 77, onB(77), 7, red, -1);
    for (double x : {29.0, 39.0, 46.0, 56.0, 65.0, 73.0, 77.0, 84.0, 92.0}) peg(c, x, onB(x));
    // The basket, the helpers and the garden.
    {
        Canvas::Group g(c);
        c.roundRect(32, 80, 22, 10, 3, ol(wood));
        for (int i = 0; i < 4; ++i) c.rect(35.5 + i * 4.6, 82.5, u * 1.6, 5, kHole);
        c.rect(34, 85, 18, u, kHole);
    }
    c.ellipse(43, 80, 10, 3, ol(0xF6B7C3));
    c.rect(36, 76, 8, 4, ol(0x6FA8C9));
    hamster(c, 72, 97, 26, {fur, 0}, Pose::Wave, -1);
    hamster(c, 18, 97, 17, {whiteFur, roofGreen}, Pose::Sit, 1);
    for (int i = 0; i < 9; ++i) tuft(c, 4 + i * 11 + wobble(i, 3), 99.5, 4.5, grassDark);
    for (int i = 0; i < 4; ++i) bloom(c, 6 + i * 24 + wobble(i, 4), 93, 8, i % 2 ? purple : red);
    for (int i = 0; i < 3; ++i) cobble(c, 22 + i * 14, 94, 9, 4.5);
    flower(c, 91, 88, 3.4, yellow, orange);
    flower(c, 52, 94, 3, pink, yellow);
    flower(c, 4, 88, 3, red, yellow);
}

// A day at the seaside: waves, a striped parasol and a sand castle.
void seaside(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 11, 10, 6.5, sun, 12);
    cloud(c, 24, 5, 14, skyDeep);
    cloud(c, 62, 4, 13, skyDeep);
    cloud(c, 36, 15, 12, skyDeep);
    for (int i = 0; i < 2; ++i) bird(c, 40 + i * 10, 7 + i * 2, 7, darkGrey);
    cloud(c, 66, 14, 11, skyDeep);
    cloud(c, 20, 16, 11, skyDeep);
    cloud(c, 47, 16, 10, skyDeep);
    bird(c, 80, 17, 6, darkGrey);
    // A lighthouse on its rock, a boat on the horizon.
    {
        Canvas::Group g(c);
        c.poly({{86, 8}, {94, 8}, {96, 30}, {84, 30}}, ol(white));
        for (int i = 0; i < 2; ++i) c.poly({{85.4 - i * 0.6, 13 + i * 8.0}, {94.6 + i * 0.6, 13 + i * 8.0}, {95.1 + i * 0.6, 17 + i * 8.0}, {84.9 - i * 0.6, 17 + i * 8.0}}, red);
        c.rect(86, 3, 8, 5, ol(yellow));
        c.poly({{85, 3}, {90, -1}, {95, 3}}, ol(red));
    }
    c.ellipse(90, 31, 11, 3, ol(stoneDark));
    c.poly({{56, 28}, {56, 14}, {66, 28}}, ol(white));
    c.poly({{54, 28}, {55, 17}, {48, 28}}, ol(red));
    c.poly({{46, 29}, {68, 29}, {64, 33}, {50, 33}}, ol(woodDark));
    // Sea: rows of waves with open troughs, ending at a line of surf; the
    // beach and everything on it lies below that line.
    for (int r = 0; r < 4; ++r) {
        Canvas::Group g(c);
        for (int i = -1; i < 9; ++i) {
            const double x = i * 12 + (r % 2) * 6 + wobble(i + r, 2), y = 24 + r * 5.6;
            c.arcBand(x, y + 3, 2.6, 5.2, 195, 345, ol(r < 2 ? waterDeep : water));
        }
    }
    {
        // Wet sand along the water's edge, under a wavy line of surf.
        std::vector<Pt> wet, surf;
        for (int i = 0; i <= 50; ++i) wet.push_back({i * 2.0, 46 + 0.9 * std::sin(i * 0.9)});
        for (int i = 50; i >= 0; --i) wet.push_back({i * 2.0, 49 + 0.6 * std::sin(i * 0.7 + 1)});
        c.poly(wet, ol(0xD9B070));
        for (int i = 0; i <= 50; ++i) surf.push_back({i * 2.0, 46 + 0.9 * std::sin(i * 0.9)});
        c.polyline(surf, 1.3 * u, water);
    }
    {
        Canvas::Group g(c);  // a surfboard stood up in the sand
        c.ellipse(95, 71, 3.4, 12, ol(orange), -4);
        c.line(95.8, 61, 94.2, 81, u * 1.2, white);
    }
    {
        Canvas::Group g(c);  // a straw sun hat with a red band
        c.ellipse(7, 73, 6, 2, ol(yellow));
        c.pie(7, 72.5, 3.6, 180, 360, ol(yellow));
        c.rect(3.4, 70.6, 7.2, 1.5, red);
    }
    // Beach: parasol, towel, castle, bucket and spade, a ball.
    c.line(26, 62, 29, 93, 1.6, ol(woodDark));
    {
        Canvas::Group g(c);
        for (int i = 0; i < 6; ++i) c.pie(26, 63, 16, 180 + i * 30, 210 + i * 30, i % 2 ? paper(redDark) : ol(red));
    }
    {
        Canvas::Group g(c);
        c.poly({{4, 76}, {34, 72}, {38, 84}, {8, 88}}, ol(blue));
        for (int i = 0; i < 3; ++i)
            c.poly({{10 + i * 9.0, 75.2 - i * 1.2}, {14 + i * 9.0, 74.7 - i * 1.2}, {18 + i * 9.0, 86.3 - i * 1.2}, {14 + i * 9.0, 86.8 - i * 1.2}}, white);
    }
    {
        Canvas::Group g(c);
        // Two towers either side of a gate, a keep behind, all of packed
        // sand with the gate, windows and the pats of the spade left open.
        c.rect(58, 70, 28, 20, ol(sand));
        c.rect(63, 61, 18, 9, ol(sand));
        for (int i = 0; i < 4; ++i) c.rect(58 + i * 8, 66, 4, 4, ol(sand));
        for (int i = 0; i < 3; ++i) c.rect(63 + i * 6.8, 58, 3.4, 3, ol(sand));
        c.roundRect(67, 74, 10, 16, 4.5, kHole);
        c.roundRect(60.5, 72.5, 4, 5.5, 2, kHole);
        c.roundRect(79.5, 72.5, 4, 5.5, 2, kHole);
        c.roundRect(69.5, 63.5, 5, 4.5, 2, kHole);
        for (int i = 0; i < 2; ++i) {
            c.rect(59.5, 81 + i * 4, 6, u, kHole);
            c.rect(78.5, 81 + i * 4, 6, u, kHole);
        }
    }
    c.roundRect(68.5, 77, 7, 13, 3.5, paper(woodDark));  // a lolly-stick gate
    c.rect(71.6, 77, u, 13, woodDark);
    c.line(72, 58, 72, 50, u, woodDark);
    c.poly({{72, 50}, {79, 52.5}, {72, 55}}, ol(red));
    hamster(c, 47, 95, 22, {fur, 0}, Pose::Wave, 1);
    hamster(c, 92, 97, 15, {greyFur, 0}, Pose::Sit, -1);
    {
        Canvas::Group g(c);
        c.poly({{6, 89}, {17, 89}, {15, 99}, {8, 99}}, ol(yellow));
        c.arcBand(11.5, 89, 4.4, 5.5, 180, 360, darkGrey);
    }
    c.line(20, 98, 24, 86, 1.4, ol(red));
    c.ellipse(25, 85, 2.2, 1.4, ol(red), -70);
    {
        Canvas::Group g(c);
        c.circle(86, 54, 4.6, ol(white));
        c.pie(86, 54, 4.6, 0, 60, blue);
        c.pie(86, 54, 4.6, 120, 180, red);
        c.pie(86, 54, 4.6, 240, 300, yellow);
    }
    {
        Canvas::Group g(c);  // a little castle turned out of the bucket
        c.poly({{30, 99}, {31.5, 90}, {40.5, 90}, {42, 99}}, ol(sand));
        for (int i = 0; i < 3; ++i) c.rect(31.5 + i * 3.6, 87.5, 2.2, 2.5, ol(sand));
        c.roundRect(34.6, 93, 3, 6, 1.5, kHole);
    }
    starfish(c, 62, 96, 7);
    {
        Canvas::Group g(c);  // a cool box
        c.roundRect(42, 61, 10, 7, 1.5, ol(0x6FA8C9));
        c.rect(42, 63, 10, u, white);
    }
    for (int i = 0; i < 6; ++i) c.arcBand(4 + i * 17 + wobble(i, 4), 101, 4, 5, 200, 340, 0xC89A50);
    shell(c, 80, 96, 7, pink);
    // A crab on the wet sand just above the surf.
    {
        Canvas::Group g(c);
        c.ellipse(50, 53, 4, 2.6, ol(red));
        c.circle(45, 50, 1.6, ol(red));
        c.circle(55, 50, 1.6, ol(red));
        for (int i = -1; i <= 1; i += 2) c.line(50 + i * 3, 55, 50 + i * 5, 57, u, redDark);
    }
}

// A row of books on a shelf from x0 to x1 standing on `base`: groups of
// books with gaps, now and then one leaning or a small ornament.
void bookRow(Canvas& c, double x0, double x1, double base, double maxH, int seed) {
    const Rgb cols[] = {red, blue, roofGreen, yellow, purple, orange, 0x6FA8C9, redDark};
    double x = x0 + 0.5;
    int b = seed;
    while (x < x1 - 2.4) {
        const int group = 3 + (b * 7) % 3;
        for (int i = 0; i < group && x < x1 - 2.4; ++i, ++b) {
            const double w = 2.3 + (b * 5 % 3) * 0.5, h = maxH * (0.68 + ((b * 3) % 4) * 0.09);
            Canvas::Group g(c);
            c.rect(x, base - h, w, h, ol(cols[(b * 3 + seed) % 8]));
            c.rect(x, base - h * 0.8, w, c.cell() * 0.9, yellow);
            x += w + 0.2;
        }
        x += 2.2 + (b % 3) * 1.2;
        if (b % 4 == 1 && x < x1 - 6) {  // a book leaning into the gap
            c.poly({{x - 1.5, base}, {x + 1.2, base}, {x + 5, base - maxH * 0.65}, {x + 2.3, base - maxH * 0.7}}, ol(cols[b % 8]));
            x += 6;
        }
    }
}

// An open book lying on a table, seen from the reader's side of the room:
// two pages with lines of print, a coloured cover showing round them.
void openBook(Canvas& c, double x, double y, double w, double h, Rgb cover) {
    const double u = c.cell(), half = w / 2;
    c.poly({{x - half - 1, y - h * 0.15}, {x, y + h * 0.05}, {x + half + 1, y - h * 0.15}, {x + half + 1, y + h + 1.2},
            {x, y + h + 1.6}, {x - half - 1, y + h + 1.2}},
           ol(cover));
    Canvas::Group g(c);
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        c.poly({{x, y + h * 0.2}, {x + s * half * 0.5, y - h * 0.1}, {x + s * half, y}, {x + s * half, y + h},
                {x + s * half * 0.5, y + h * 0.9}, {x, y + h * 1.05}},
               paper(stoneDark));
        for (int i = 0; i < 2; ++i) {
            const double ly = y + h * (0.36 + 0.3 * i);
            c.line(x + s * half * 0.25, ly + h * 0.04, x + s * half * (0.75 - 0.2 * i), ly - h * 0.02, u * 0.9, grey);
        }
    }
    c.line(x, y + h * 0.2, x, y + h * 1.05, u, stoneDark);
}

// The town library on a quiet afternoon: shelves all round, and a reader
// at the desk in the middle with a book open in front of them.
void library(Canvas& c) {
    const double u = c.cell();
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 66 : 2;
        c.rect(x0, 4, 32, 66, paper(woodDark));
        {
            Canvas::Group g(c);
            c.rect(x0, 3, 32, 3, ol(wood));
            for (int r = 1; r <= 4; ++r) c.rect(x0, 4 + r * 16 - 1, 32, 2.2, ol(wood));
            c.rect(x0, 4, 2, 66, ol(wood));
            c.rect(x0 + 30, 4, 2, 66, ol(wood));
        }
        for (int r = 0; r < 4; ++r) bookRow(c, x0 + 2, x0 + 30, 4 + (r + 1) * 16 - 1, 12.5, r * 5 + side * 11);
    }
    // Tall window with curtains over the desk.
    c.roundRect(38, 4, 24, 30, 8, ol(woodDark));
    c.roundRect(40.5, 6.5, 19, 25, 6.5, paper(skyDeep));
    c.rect(49.4, 6.5, u, 25, woodDark);
    c.rect(40.5, 18, 19, u, woodDark);
    cloud(c, 42, 12, 8, skyDeep);
    {
        Canvas::Group g(c);
        c.poly({{36, 3}, {42, 3}, {40, 22}, {42, 36}, {35, 36}}, ol(red));
        c.poly({{58, 3}, {64, 3}, {65, 36}, {58, 36}, {60, 22}}, ol(red));
        c.line(38.5, 5, 38.5, 34, u * 0.9, kHole);
        c.line(61.5, 5, 61.5, 34, u * 0.9, kHole);
    }
    c.rect(34, 2, 32, 2, ol(woodDark));
    // A ladder up the left-hand shelves, standing on the floor.
    {
        Canvas::Group g(c);
        c.line(5, 97, 12, 8, 1.7, woodDark);
        c.line(13, 97, 20, 8, 1.7, woodDark);
        for (int i = 0; i < 8; ++i) {
            const double t = (i + 0.6) / 8.5, yy = 97 - t * 89;
            c.line(5 + t * 7, yy, 13 + t * 7, yy, 1.3, woodDark);
        }
    }
    {
        Canvas::Group g(c);  // a round rug under the desk
        c.ellipse(50, 96, 40, 4.6, ol(red));
        c.ellipse(50, 96, 34, 2.4, kHole);
    }
    // The reader sits behind the desk: head and shoulders above it, paws
    // on the pages, everything below hidden by the desk's front.
    hamster(c, 50, 72, 28, {fur, 0}, Pose::Sit, 1);
    openBook(c, 50, 57, 26, 7.5, red);
    c.ellipse(37.5, 62, 2.4, 1.7, ol(fur));
    c.ellipse(62.5, 62, 2.4, 1.7, ol(fur));
    {
        Canvas::Group g(c);  // a reading lamp
        c.ellipse(68, 66.5, 3.5, 1.2, ol(darkGrey));
        c.rect(67.3, 53, 1.6, 13, darkGrey);
        c.pie(66, 53.5, 5.5, 180, 360, ol(roofGreen));
    }
    c.rect(27, 62.5, 10, 3.5, ol(blue));
    c.rect(28, 59, 8.5, 3.5, ol(yellow));
    {
        Canvas::Group g(c);  // the desk: a top and a front of drawers
        c.rect(25, 66, 50, 3.5, ol(wood));
        c.rect(27, 69.5, 46, 22, ol(wood));
        c.rect(27, 91.5, 4, 3.5, ol(woodDark));
        c.rect(69, 91.5, 4, 3.5, ol(woodDark));
    }
    for (int i = 0; i < 3; ++i) {
        const double dx = 29.5 + i * 14.2;
        c.rect(dx, 72, 12.4, 8, paper(woodDark));
        c.rect(dx, 82, 12.4, 7.5, paper(woodDark));
        c.circle(dx + 6.2, 76, 1.1, woodDark);
        c.circle(dx + 6.2, 85.7, 1.1, woodDark);
    }
    // A visitor with a book under the arm, and a pile of books on the floor.
    hamster(c, 86, 97, 20, {greyFur, purple}, Pose::Stand, -1);
    {
        Canvas::Group g(c);
        c.rect(76.5, 82, 6, 8, ol(roofGreen));
        c.rect(77.5, 82, 1.2, 8, white);
    }
    for (int i = 0; i < 4; ++i) c.rect(14 + (i % 2), 96 - i * 3, 10 - i, 3, ol(i % 2 ? blue : orange));
}

// Harvest time: apples, wheat sheaves, pumpkins and a full cart.
void harvest(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 50, 9, 6, sunset, 12);
    cloud(c, 62, 4, 14, skyDeep);
    // The apple tree.
    {
        Canvas::Group g(c);
        c.rect(16, 30, 5, 30, ol(trunk));
        c.line(18, 36, 8, 26, 2.4, ol(trunk));
        c.line(18, 34, 30, 24, 2.4, ol(trunk));
    }
    const double crown[][3] = {{8, 18, 8}, {22, 10, 9}, {34, 20, 8}, {14, 30, 6}, {30, 32, 6}, {2, 30, 5}};
    for (const auto& k : crown) {
        Canvas::Group g(c);
        c.circle(k[0], k[1], k[2], ol(leaf));
        c.circle(k[0] - k[2] * 0.3, k[1] - k[2] * 0.3, k[2] * 0.3, paper(leafDark));
    }
    for (int i = 0; i < 9; ++i) c.circle(4 + (i * 9) % 34 + wobble(i, 3), 12 + (i * 7) % 24, 2, ol(red));
    // The barn and a silo.
    {
        Canvas::Group g(c);
        c.rect(62, 22, 28, 26, ol(red));
        c.poly({{59, 23}, {68, 13}, {84, 13}, {93, 23}}, ol(redDark));
        c.rect(70, 32, 12, 16, kHole);
        c.rect(72.5, 16, 7, 5, kHole);
        c.rect(64, 26, 4, 5, kHole);
        c.rect(84, 26, 4, 5, kHole);
    }
    c.rect(70, 32, 12, 16, paper(redDark));
    c.line(70, 32, 82, 48, u, redDark);
    c.line(82, 32, 70, 48, u, redDark);
    {
        Canvas::Group g(c);
        c.rect(92, 14, 8, 26, paper(stoneDark));
        c.pie(96, 14, 4, 180, 360, ol(stoneDark));
        for (int i = 0; i < 3; ++i) c.rect(92, 21 + i * 6, 8, u, stoneDark);
    }
    // Sheaves of wheat along the field.
    // Wheat standing in the field: stalks with their ears.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 16; ++i) {
            const double x = 3 + i * 6.2 + (r % 2) * 3 + wobble(i + r * 9, 2), y = 58 + r * 8;
            Canvas::Group g(c);
            c.line(x, y + 7, x + 0.6, y - 1, u, 0xB08A30);
            c.ellipse(x + 0.8, y - 3, 1.4, 3, ol(0xE8C15A), 10);
            c.line(x + 0.3, y + 3, x + 2.6, y + 1, u, 0xB08A30);
        }
    for (double bx : {36.0, 92.0}) {
        Canvas::Group g(c);  // a round bale
        c.circle(bx, 45, 6, ol(0xE0B850));
        c.arcBand(bx, 45, 2.4, 2.4 + u, 0, 300, 0xB08A30);
    }
    // The cart full of pumpkins, baskets of apples.
    {
        Canvas::Group g(c);
        c.rect(44, 74, 36, 12, ol(wood));
        for (int i = 0; i < 3; ++i) c.rect(47 + i * 11, 77, 8, 6, kHole);
        c.line(80, 78, 96, 72, 1.8, ol(woodDark));
    }
    for (int i = 0; i < 4; ++i) {
        Canvas::Group g(c);
        const double x = 50 + i * 8, y = 71;
        c.ellipse(x, y, 4.5, 3.6, ol(orange));
        c.line(x, y - 3, x, y + 3, u * 0.9, 0xC8641E);
        c.rect(x - 0.6, y - 5.5, 1.4, 2.2, grassDark);
    }
    c.circle(52, 89, 5, ol(darkGrey));
    c.circle(52, 89, 1.8, stone);
    c.circle(74, 89, 5, ol(darkGrey));
    c.circle(74, 89, 1.8, stone);
    {
        Canvas::Group g(c);
        c.roundRect(4, 72, 18, 12, 3, ol(wood));
        for (int i = 0; i < 3; ++i) c.rect(7.5 + i * 4.8, 74.5, u, 7, kHole);
    }
    for (int i = 0; i < 4; ++i) c.circle(7 + i * 4, 71, 2.3, ol(red));
    c.line(3, 64, 10, 36, 1.4, ol(wood));
    c.line(8, 64, 15, 36, 1.4, ol(wood));
    for (int i = 0; i < 5; ++i) c.line(3.8 + i * 1.3, 60 - i * 5.5, 8.8 + i * 1.3, 60 - i * 5.5, u, wood);
    hamster(c, 34, 98, 22, {brownFur, roofGreen}, Pose::Wave, 1);
    hamster(c, 90, 98, 16, {fur, 0}, Pose::Sit, -1);
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);
        c.ellipse(88 + i * 7, 78 - i, 4, 3.2, ol(orange));
        c.line(88 + i * 7, 75, 88 + i * 7, 81, u, 0xC8641E);
    }
    for (int i = 0; i < 3; ++i) {
        Canvas::Group g(c);
        c.ellipse(70 + i * 7, 97, 3, 2.4, ol(orange));
    }
}

// A burst of fireworks: a bloom of light opened in the night sky, with
// coloured rays and sparks in it.
void firework(Canvas& c, double x, double y, double r, Rgb col, int rays) {
    const double u = c.cell();
    c.circle(x, y, r, kHole);
    Canvas::Group g(c);
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays + r;
        c.line(x + std::cos(a) * r * 0.25, y + std::sin(a) * r * 0.25, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7, u, col);
        c.circle(x + std::cos(a) * r * 0.86, y + std::sin(a) * r * 0.86, u * 0.75, col);
    }
    c.circle(x, y, u * 0.9, col);
}

void lantern(Canvas& c, double x, double y, double h, Rgb col) {
    Canvas::Group g(c);
    c.roundRect(x - h * 0.4, y, h * 0.8, h, h * 0.35, ol(col));
    c.roundRect(x - h * 0.22, y + h * 0.25, h * 0.44, h * 0.5, h * 0.15, kHole);
    c.rect(x - h * 0.25, y - h * 0.1, h * 0.5, h * 0.14, darkGrey);
    c.rect(x - h * 0.25, y + h * 0.96, h * 0.5, h * 0.14, darkGrey);
}

// Festival night: fireworks over lanterns and the stalls.
void festival(Canvas& c) {
    const double u = c.cell();
    {
        Canvas::Group g(c);
        c.rect(0, 0, 100, 40, night);
        c.poly({{0, 40}, {100, 40}, {100, 46}, {0, 46}}, night);
    }
    const double blooms[][3] = {{10, 9, 10}, {32, 8, 9}, {54, 11, 11}, {78, 8, 9}, {96, 16, 8},
                                {20, 29, 9}, {42, 30, 8}, {64, 31, 9}, {86, 33, 8}, {2, 30, 6}};
    const Rgb cols[] = {yellow, pink, 0x8FD0F0, orange, 0xB4E08A, red, purple};
    for (int i = 0; i < 10; ++i) firework(c, blooms[i][0], blooms[i][1], blooms[i][2], cols[i % 7], 10 + (i % 3) * 2);
    // The lantern string.
    c.polyline({{0, 42}, {25, 47}, {50, 44}, {75, 47}, {100, 42}}, u, woodDark);
    for (int i = 0; i < 8; ++i) lantern(c, 6 + i * 12.5, 44 + (i % 2) * 2, 8, i % 2 ? red : orange);
    // Three stalls: striped awnings, lit counters with their wares.
    for (int s = 0; s < 3; ++s) {
        const double x = 2 + s * 33;
        {
            Canvas::Group g(c);
            for (int i = 0; i < 5; ++i) c.rect(x + i * 6, 56, 6, 5, i % 2 ? ol(white) : ol(s == 1 ? blue : red));
            for (int i = 0; i < 5; ++i) c.pie(x + 3 + i * 6, 61, 3, 0, 180, i % 2 ? ol(white) : ol(s == 1 ? blue : red));
        }
        c.rect(x + 1, 61, 2, 26, ol(woodDark));
        c.rect(x + 27, 61, 2, 26, ol(woodDark));
        c.rect(x, 74, 30, 5, ol(wood));
        for (int i = 0; i < 4; ++i) {
            const double wx = x + 6 + i * 6;
            if (s == 0) c.circle(wx, 70, 2.2, ol(pink));  // candy floss
            else if (s == 1) fish(c, wx, 70, 5, orange, 1);   // goldfish to scoop
            else c.roundRect(wx - 2, 67, 4, 6, 1.5, ol(yellow));  // masks
            if (s == 0) c.line(wx, 72, wx, 74, u, stone);
        }
        c.roundRect(x + 4, 79, 22, 7, 2, paper(s == 1 ? 0x8A6A3A : woodDark));
        c.rect(x + 7, 81.5, 16, u * 1.2, s == 1 ? 0xC9A06A : wood);
    }
    {
        Canvas::Group g(c);  // the square's paving, dark at night
        c.rect(0, 91, 100, 9, 0x4A4F6A);
        for (int i = 0; i < 9; ++i) c.rect(i * 11.5 + 1.5, 92.5, 8.5, 2.5, kHole);
        for (int i = 0; i < 9; ++i) c.rect(i * 11.5 + 7, 96.5, 8.5, 2.5, kHole);
    }
    hamster(c, 16, 99, 18, {fur, red}, Pose::Wave, 1);
    hamster(c, 48, 99, 16, {whiteFur, blue}, Pose::Stand, -1);
    c.line(56, 86, 62, 76, u, darkGrey);
    c.circle(63, 74, 3.4, ol(pink));  // a balloon
    hamster(c, 78, 99, 15, {greyFur, yellow}, Pose::Sit, -1);
    c.line(86, 97, 92, 90, u, woodDark);
    c.circle(93, 89, 2.2, ol(pink));
}

// A snowflake cut out of the sky: six arms with a twig on each, big
// enough to read as a flake rather than a speck.
void bigFlake(Canvas& c, double x, double y, double s) {
    Canvas::Group g(c);
    const double w = std::max(c.cell() * 1.3, s * 0.13);
    for (int k = 0; k < 6; ++k) {
        const double a = M_PI * k / 3 + M_PI / 2;
        const double ex = x + std::cos(a) * s / 2, ey = y + std::sin(a) * s / 2;
        c.line(x, y, ex, ey, w, kHole);
        const double mx = x + std::cos(a) * s * 0.3, my = y + std::sin(a) * s * 0.3;
        for (int t = -1; t <= 1; t += 2)
            c.line(mx, my, mx + std::cos(a + t * 0.9) * s * 0.16, my + std::sin(a + t * 0.9) * s * 0.16, w * 0.8, kHole);
    }
    c.circle(x, y, s * 0.12, kHole);
}

// A snowy evening: big flakes falling from a dusk sky, a log cabin with
// warm lit windows, a snowman and friends out in the snow.
void snowyEvening(Canvas& c) {
    const double u = c.cell();
    const Rgb shadow = 0x8FA3C8;
    c.rect(0, 0, 100, 57, dusk);
    // A few big flakes drifting down, the moon.
    const double flakes[][3] = {{10, 10, 19}, {30, 10, 17}, {50, 10, 19}, {72, 11, 14}, {96, 20, 11}, {24, 31, 14},
                                {78, 32, 14}, {8, 29, 12}, {36, 25, 7}, {68, 25, 8}, {4, 46, 8}, {96, 40, 8}, {77, 50, 9}};
    for (const auto& f : flakes) bigFlake(c, f[0], f[1], f[2]);
    c.circle(86, 11, 8, kHole);
    c.circle(90, 8.5, 7, dusk);
    // Pine trees with snow on their boughs.
    for (double tx : {10.0, 91.0}) {
        const double h = 42, g0 = 72;
        c.rect(tx - 2.5, g0 - 10, 5, 10, ol(trunk));
        for (int i = 0; i < 4; ++i) {
            const double top = g0 - h * (1.0 - 0.18 * i), base = g0 - h * (0.58 - 0.13 * i);
            const double half = h * (0.12 + 0.07 * i);
            c.poly({{tx, top}, {tx + half, base}, {tx - half, base}}, ol(leafDark));
            c.poly({{tx - half * 0.95, base - 0.5}, {tx + half * 0.95, base - 0.5}, {tx + half * 0.4, base - 7}, {tx - half * 0.4, base - 7}}, kHole);
            c.circle(tx + (i % 2 ? 2 : -2), top + (base - top) * 0.5, 1.5, kHole);
        }
    }
    // The log cabin: open walls with the logs drawn in, lit windows.
    const Rgb logs = 0xA8683C;
    c.rect(24, 41, 46, 26, paper(logs));
    for (int i = 1; i < 5; ++i) c.rect(24, 41 + i * 5.2, 46, u, logs);
    for (double wx : {28.0, 56.0}) {
        Canvas::Group g(c);
        c.rect(wx, 45, 10, 10, ol(lamp));
        c.rect(wx + 4.5, 45, u, 10, woodDark);
        c.rect(wx, 49.5, 10, u, woodDark);
        c.rect(wx - 1, 55, 12, 2, ol(wood));
    }
    {
        Canvas::Group g(c);  // the door, its panels and a lit pane
        c.roundRect(42.5, 49, 9, 18, 3, ol(woodDark));
        c.rect(45, 52, 4, 4, lamp);
        c.rect(45.3, 57.5, u, 9, kHole);
        c.rect(48.3, 57.5, u, 9, kHole);
    }
    c.circle(47, 45, 2.6, paper(leafDark));  // a wreath over the door
    c.circle(47, 47.4, 0.8, red);
    {
        Canvas::Group g(c);
        c.poly({{19, 42}, {47, 21}, {75, 42}}, ol(roofBlue));
        for (int i = 0; i < 5; ++i) c.ellipse(27 + i * 10, 39 - (i % 2) * 3, 3, 1.3, kHole);
    }
    c.poly({{22, 39}, {47, 19}, {72, 39}, {66, 40}, {58, 34}, {52, 37}, {47, 29}, {40, 36}, {34, 33}, {27, 40}}, paper(shadow));
    {
        Canvas::Group g(c);
        c.rect(60, 19, 6, 12, ol(redDark));
        c.rect(61.5, 22, 3, 1.2, kHole);
        c.rect(61.5, 26, 3, 1.2, kHole);
    }
    for (int i = 0; i < 3; ++i) c.circle(64 + i * 4, 15 - i * 4, 2 + i * 0.5, paper(shadow));
    // Snow on the ground: a drift line, the snowman, a sled, footprints.
    c.polyline({{0, 71}, {20, 68}, {40, 71}, {60, 69}, {80, 72}, {100, 69}}, u, shadow);
    {
        Canvas::Group g(c);
        c.circle(78, 86, 10, paper(shadow));
        c.circle(78, 70, 7, paper(shadow));
        // Shade on the lower side of each ball gives them their roundness.
        c.arcBand(78, 86, 7.5, 10, 10, 150, shadow);
        c.arcBand(78, 70, 5, 7, 20, 140, shadow);
        c.circle(75.5, 68.5, 1, eye);
        c.circle(80.5, 68.5, 1, eye);
        c.poly({{78, 70.5}, {83, 71.5}, {78, 72.5}}, orange);
        c.rect(71, 75, 14, 3, red);
        c.rect(80, 75, 3, 8, red);
        c.rect(72, 60, 12, 2, ol(darkGrey));
        c.rect(74, 54, 8, 6, ol(darkGrey));
        for (int i = 0; i < 3; ++i) c.circle(78, 82 + i * 4, 0.9, eye);
    }
    c.line(68, 82, 58, 78, 1.2, woodDark);
    c.line(88, 82, 95, 75, 1.2, woodDark);
    {
        Canvas::Group g(c);  // the sled
        c.rect(36, 88, 22, 4, ol(red));
        c.rect(38, 92, 2, 4, red);
        c.rect(54, 92, 2, 4, red);
        c.polyline({{34, 97}, {58, 97}, {61, 94}}, 1.6, darkGrey);
    }
    c.polyline({{36, 90}, {30, 92}, {24, 92}}, u, woodDark);  // its rope, in a paw
    hamster(c, 47, 89, 15, {brownFur, blue}, Pose::Sit, 1);
    hamster(c, 20, 99, 17, {fur, roofGreen}, Pose::Wave, 1);
    // A friend rolling a big snowball.
    hamster(c, 31, 84, 13, {whiteFur, red}, Pose::Stand, 1);
    c.circle(40.5, 80, 4.8, paper(shadow));
    c.arcBand(40.5, 80, 3.2, 4.8, 20, 150, shadow);
    // A robin on the snowman's arm, a heap of snowballs by the fence.
    {
        Canvas::Group g(c);
        c.ellipse(63, 76, 2.6, 1.9, ol(trunk));
        c.circle(61.8, 76.8, 1.2, red);
        c.circle(61, 74.4, 1.5, ol(trunk));
        c.poly({{65, 75.5}, {68, 74}, {67.5, 76.5}}, trunk);
    }
    for (int i = 0; i < 3; ++i) {
        Canvas::Group g(c);
        const double bx = 4 + (i % 2) * 5 + (i / 2) * 2.5, by = 96 - (i / 2) * 4.5;
        c.circle(bx, by, 2.6, paper(shadow));
        c.arcBand(bx, by, 1.4, 2.6, 20, 150, shadow);
    }
    for (int i = 0; i < 6; ++i) c.ellipse(64 - i * 4 + (i % 2) * 1.5, 99 - i * 0.8 - (i % 2) * 2, 1.3, 0.9, shadow);
    {
        Canvas::Group g(c);  // a fence along the garden, snow on its posts
        for (int i = 0; i < 6; ++i) c.rect(1 + i * 4.4, 74, 2, 9, ol(wood));
        c.rect(0, 77, 26, 1.6, wood);
        c.rect(0, 81, 26, 1.6, wood);
    }
    c.rect(92, 74, 1.6, 24, ol(darkGrey));
    c.circle(92.8, 73, 3, ol(lamp));
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);  // young pines by the path
        const double tx = 87 + i * 8, base = 100 - i * 3;
        c.poly({{tx, base - 16}, {tx + 5, base - 5}, {tx - 5, base - 5}}, ol(leafDark));
        c.poly({{tx - 4, base - 6}, {tx + 4, base - 6}, {tx + 2, base - 8}, {tx - 2, base - 8}}, kHole);
        c.rect(tx - 1, base - 5, 2, 5, trunk);
    }
}

// A cherry tree in full blossom: the limbs of a branchy tree, each carrying
// puffs of blossom with a lighter flower ring in them.
void cherryTree(Canvas& c, double x, double groundY, double h, int clumps = 3) {
    const double u = c.cell();
    const double angs[] = {-168, -130, -92, -55, -15};
    const double forkY = groundY - h * 0.42;
    {
        Canvas::Group g(c);
        c.poly({{x - h * 0.06, groundY}, {x + h * 0.06, groundY}, {x + h * 0.035, forkY}, {x - h * 0.035, forkY}}, ol(trunk));
        for (double a : angs) {
            const double r = a * M_PI / 180;
            c.line(x, forkY, x + std::cos(r) * h * 0.44, forkY + std::sin(r) * h * 0.4, std::max(h * 0.035, u * 1.2), ol(trunk));
        }
    }
    int k = int(x);
    for (double a : angs) {
        const double r = a * M_PI / 180;
        const double ex = x + std::cos(r) * h * 0.44, ey = forkY + std::sin(r) * h * 0.4;
        for (int i = 0; i < clumps; ++i, ++k) {
            Canvas::Group g(c);
            const double cx = ex + wobble(k, h * 0.3), cy = ey + wobble(k + 7, h * 0.2);
            const double rr = std::max(3.6, h * (0.058 + 0.012 * (k % 3)));
            c.circle(cx, cy, rr, ol(k % 2 ? pink : 0xF7BCC6));
            c.circle(cx - rr * 0.3, cy - rr * 0.3, rr * 0.34, paper(0xD0607A));
        }
    }
}

// A petal on the breeze: plain pink, an outline would turn it to a speck.
void petal(Canvas& c, double x, double y, double s, int k) { c.ellipse(x, y, s * 0.5, s * 0.3, 0xF59AB0, k * 37 % 180); }

// A rice ball: a white triangle with its strip of seaweed.
void riceBall(Canvas& c, double x, double y, double s) {
    Canvas::Group g(c);
    c.poly({{x - s / 2, y + s * 0.4}, {x, y - s * 0.45}, {x + s / 2, y + s * 0.4}}, ol(white));
    c.rect(x - s * 0.2, y + s * 0.05, s * 0.4, s * 0.35, 0x2F4A3A);
}

// A blossom picnic: cherry trees in flower over a checked blanket spread
// with lunch.
void picnic(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 50, 7, 4, sun, 8);
    cloud(c, 60, 5, 14, skyDeep);
    cloud(c, 26, 4, 12, skyDeep);
    cherryTree(c, 17, 64, 62, 4);
    cherryTree(c, 84, 62, 60, 4);
    cherryTree(c, 51, 52, 38, 2);
    for (int side = 0; side < 2; ++side) {
        Canvas::Group g(c);  // blossoming shrubs at the edges of the lawn
        const double bx = side ? 96 : 4;
        c.circle(bx, 46, 4.6, ol(leaf));
        c.circle(bx, 66, 4.4, ol(leaf));
        for (int i = 0; i < 3; ++i) {
            c.circle(bx - 2 + i * 2, 44 + (i % 2) * 3, 1.1, pink);
            c.circle(bx - 2 + i * 2, 64 + (i % 2) * 3, 1.1, i % 2 ? white : pink);
        }
    }
    // Petals on the breeze, a lantern string between the trees.
    const double petals[][2] = {{8, 46}, {30, 42}, {44, 4}, {63, 40}, {72, 46}, {96, 44}, {36, 52}, {58, 56}, {6, 4}, {93, 6}};
    for (int i = 0; i < 10; ++i) petal(c, petals[i][0], petals[i][1], 3.2, i);
    c.polyline({{17, 39}, {34, 45}, {51, 41}, {68, 45}, {84, 39}}, u, woodDark);
    const double lanterns[][2] = {{25, 42}, {34, 45}, {43, 43}, {59, 43}, {68, 45}, {77, 42}};
    for (int i = 0; i < 6; ++i) lantern(c, lanterns[i][0], lanterns[i][1], 6, i % 2 ? white : red);
    for (int i = 0; i < 3; ++i) {
        Canvas::Group g(c);  // flowering bushes along the far edge of the lawn
        const double bx = 27 + i * 21 + wobble(i, 4);
        c.circle(bx, 54, 4, ol(leaf));
        c.circle(bx + 5, 52.5, 3.6, ol(leaf));
        c.circle(bx - 1, 52.5, 1.1, pink);
        c.circle(bx + 5, 51, 1.1, white);
    }
    // Checked blanket: red bands both ways over an open cloth.
    {
        Canvas::Group g(c);
        c.poly({{20, 60}, {92, 57}, {99, 90}, {14, 93}}, paper(redDark));
        for (int r = 0; r < 5; ++r) c.poly({{20 - r * 1.2, 60 + r * 7.2}, {92 + r * 1.4, 57 + r * 7.2}, {92 + r * 1.4, 59 + r * 7.2}, {20 - r * 1.2, 62 + r * 7.2}}, red);
        for (int i = 0; i < 9; ++i) c.poly({{23 + i * 8.0, 60}, {25 + i * 8.0, 60}, {21 + i * 9.4, 93}, {19 + i * 9.4, 93}}, red);
    }
    // Lunch: a two-tier box, rice balls, a plate of strawberries, tea and a cake.
    {
        Canvas::Group g(c);  // an open lunch box: rice, egg, sausages and greens
        c.roundRect(30, 61, 17, 12, 2, ol(blue));
        c.rect(31.6, 62.6, 13.8, 8.8, kHole);
    }
    c.rect(31.6, 62.6, 6.4, 8.8, paper(stoneDark));
    c.rect(39, 62.6, 6.4, 4, ol(yellow));
    c.ellipse(40.8, 69, 1.8, 1.3, ol(red));
    c.ellipse(44, 69.2, 1.6, 1.3, ol(red));
    c.circle(34.8, 66.5, 1.1, red);  // a pickled plum on the rice
    riceBall(c, 53, 65.5, 9);
    riceBall(c, 62, 66, 9);
    {
        Canvas::Group g(c);  // a plate of strawberries
        c.ellipse(50, 80, 8, 3.2, ol(white));
        for (int i = 0; i < 4; ++i) {
            const double sx = 45 + i * 3.4, sy = 78.5 + (i % 2) * 0.8;
            c.poly({{sx - 1.6, sy - 1.2}, {sx + 1.6, sy - 1.2}, {sx, sy + 2}}, ol(red));
            c.rect(sx - 1, sy - 2, 2, 0.9, leaf);
        }
    }
    {
        Canvas::Group g(c);  // the teapot
        c.circle(70, 71, 4.8, ol(roofGreen));
        c.rect(67, 65, 6, 1.6, roofGreen);
        c.circle(70, 64.2, 1, roofGreen);
        c.line(74.5, 70, 78, 67, 1.4, roofGreen);
        c.arcBand(65.4, 71, 1.2, 2.4, 90, 270, roofGreen);
    }
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);  // cups of tea
        const double tx = 66 + i * 9, ty = 80;
        c.roundRect(tx - 2.4, ty - 3, 4.8, 4, 1.2, ol(white));
        c.ellipse(tx, ty + 1.2, 3.4, 1, ol(white));
    }
    {
        Canvas::Group g(c);  // a slice of cake
        c.poly({{56, 86}, {62, 83}, {64, 86}}, 0xF6E0A8 | kOutline);
        c.rect(56, 86, 8, 3.5, ol(0xF6E0A8));
        c.rect(56, 87.4, 8, u, pink);
        c.circle(62, 82.5, 1.1, red);
    }
    hamster(c, 26, 87, 19, {fur, 0}, Pose::Sit, 1);
    hamster(c, 86, 95, 18, {whiteFur, pink}, Pose::Wave, -1);
    hamster(c, 8, 99, 15, {brownFur, 0}, Pose::Stand, 1);
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);  // shoes left off the blanket
        c.ellipse(46 + i * 11, 97, 2.8, 1.6, ol(i % 2 ? blue : red));
        c.ellipse(51 + i * 11, 97.5, 2.8, 1.6, ol(i % 2 ? blue : red));
    }
    for (int i = 0; i < 2; ++i) bloom(c, 6 + i * 6, 70 + i * 5, 7, i % 2 ? yellow : red);
    {
        Canvas::Group g(c);  // the picnic basket
        c.roundRect(30, 90, 12, 8, 2, ol(wood));
        c.arcBand(36, 90, 3.4, 4.6, 180, 360, woodDark);
        c.rect(32, 92.5, 8, u, kHole);
    }
}

// A book lying flat, now and then two stacked.
void libraryDress(Canvas& c, double x, double y, double s, int k) {
    c.rect(x - s * 0.32, y - s * 0.05, s * 0.64, s * 0.22, ol(k % 4 == 1 ? blue : red));
    if (k % 2 == 0) c.rect(x - s * 0.26, y - s * 0.27, s * 0.52, s * 0.22, ol(k % 4 == 0 ? roofGreen : yellow));
}

void harvestDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 40) meadow(c, x, y, s, k, 100);
    else if (k % 3 == 0) {
        Canvas::Group g(c);
        c.ellipse(x, y, s * 0.36, s * 0.28, ol(orange));
        c.line(x, y - s * 0.25, x, y + s * 0.25, c.cell(), 0xC8641E);
    } else c.circle(x, y, s * 0.25, ol(red));
}

void festivalDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 44) star(c, x, y, s * 0.7, kHole);
    else if (k % 2) lantern(c, x, y - s * 0.3, s * 0.6, k % 4 == 1 ? red : orange);
    else star(c, x, y, s * 0.6, yellow);
}

void snowDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 62) c.circle(x, y, s * 0.36, kHole);
    else if (k % 3 == 2) c.ellipse(x, y, s * 0.35, s * 0.1, 0x8FA3C8);
    else pineTree(c, x, y + s * 0.45, s * 0.9, leafDark);
}

void picnicDress(Canvas& c, double x, double y, double s, int k) {
    const Rgb petals[] = {pink, yellow, red, purple};
    if (y < 55) petal(c, x, y, s * 0.5, k);
    else if (k % 2) bloom(c, x, y, s, petals[k / 2 % 4]);
    else tuft(c, x, y + s * 0.4, s * 0.7, grassDark);
}

// A crate of produce: slatted box with its goods heaped on top.
void crate(Canvas& c, double x, double y, double w, double h, Rgb goods, int kind) {
    {
        Canvas::Group g(c);
        c.rect(x, y, w, h, ol(wood));
        c.rect(x + 1.5, y + h * 0.3, w - 3, c.cell() * 1.1, kHole);
        c.rect(x + 1.5, y + h * 0.65, w - 3, c.cell() * 1.1, kHole);
    }
    const int n = int(w / 4);
    for (int i = 0; i < n; ++i) {
        const double gx = x + (i + 0.5) * w / n, gy = y - 1.6 - (i % 2) * 0.8;
        if (kind == 0) c.circle(gx, gy, 2.1, ol(goods));
        else if (kind == 1) c.poly({{gx - 1.4, gy - 2}, {gx + 1.4, gy - 2}, {gx, gy + 3}}, ol(goods));
        else c.ellipse(gx, gy, 1.4, 2.4, ol(goods));
    }
}

enum class Veg { Tomato, Carrot, Cabbage, Aubergine, Corn, Pepper, Pumpkin };

// One vegetable about `s` across, centred on (x, y).
void vegetable(Canvas& c, double x, double y, double s, Veg v, int k) {
    const double u = c.cell();
    Canvas::Group g(c);
    switch (v) {
    case Veg::Tomato:
        c.circle(x, y, s * 0.45, ol(red));
        c.poly({{x - s * 0.25, y - s * 0.4}, {x, y - s * 0.28}, {x + s * 0.25, y - s * 0.4}, {x, y - s * 0.55}}, leafDark);
        break;
    case Veg::Carrot: {
        const double d = k % 2 ? 1 : -1;
        c.poly({{x - d * s * 0.45, y - s * 0.3}, {x - d * s * 0.45, y + s * 0.3}, {x + d * s * 0.6, y + s * 0.05}}, ol(orange));
        c.line(x - d * s * 0.45, y, x - d * s * 0.8, y - s * 0.4, u * 1.2, leaf);
        c.line(x - d * s * 0.45, y, x - d * s * 0.85, y + s * 0.1, u * 1.2, leaf);
        break;
    }
    case Veg::Cabbage:
        c.circle(x, y, s * 0.5, ol(0x8CCB6A));
        c.arcBand(x, y, s * 0.2, s * 0.2 + u, 200, 340, 0x4E9A43);
        c.arcBand(x, y + s * 0.05, s * 0.36, s * 0.36 + u, 20, 160, 0x4E9A43);
        break;
    case Veg::Aubergine:
        c.ellipse(x, y, s * 0.55, s * 0.28, ol(purple), k % 2 ? 20 : -20);
        c.circle(x + (k % 2 ? -1 : 1) * s * 0.5, y - s * 0.12, s * 0.16, leafDark);
        break;
    case Veg::Corn:
        c.ellipse(x, y, s * 0.24, s * 0.55, ol(yellow), k % 2 ? 15 : -15);
        c.poly({{x - s * 0.1, y + s * 0.55}, {x - s * 0.38, y - s * 0.1}, {x + s * 0.02, y + s * 0.3}}, leaf);
        break;
    case Veg::Pepper:
        c.roundRect(x - s * 0.4, y - s * 0.35, s * 0.8, s * 0.75, s * 0.3, ol(k % 2 ? 0x7FC05A : yellow));
        c.rect(x - u / 2, y - s * 0.55, u, s * 0.22, leafDark);
        break;
    case Veg::Pumpkin:
        c.ellipse(x, y, s * 0.55, s * 0.42, ol(orange));
        c.line(x, y - s * 0.38, x, y + s * 0.38, u, 0xC8641E);
        c.rect(x - u / 2, y - s * 0.58, u, s * 0.2, leafDark);
        break;
    }
}

// A slatted crate heaped with one vegetable: two along the bottom, one on
// top of them, the crate's front in front of the heap.
void vegCrate(Canvas& c, double x, double y, double w, double h, Veg v) {
    const double s = w * 0.56;
    vegetable(c, x + w * 0.27, y - s * 0.25, s, v, 0);
    vegetable(c, x + w * 0.73, y - s * 0.25, s, v, 1);
    vegetable(c, x + w * 0.5, y - s * 0.95, s, v, 2);
    Canvas::Group g(c);  // an open crate: its frame and one slat across
    c.rect(x, y, w, h, paper(woodDark));
    c.rect(x, y + h * 0.4, w, std::min(2.0, h * 0.25), wood);
}

void stall(Canvas& c, double x, double w, double top, Rgb stripe) {
    {
        Canvas::Group g(c);
        const int n = int(w / 6);
        const double sw = w / n;
        for (int i = 0; i < n; ++i) c.rect(x + i * sw, top, sw, 6, i % 2 ? ol(white) : ol(stripe));
        for (int i = 0; i < n; ++i) c.pie(x + sw / 2 + i * sw, top + 6, sw / 2, 0, 180, i % 2 ? ol(white) : ol(stripe));
    }
    c.rect(x + 1, top + 6, 2, 34, ol(woodDark));
    c.rect(x + w - 3, top + 6, 2, 34, ol(woodDark));
}

// Market morning: crates of vegetables under striped awnings.
void market(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 8, 8, 5, sun, 10);
    bunting(c, 16, 3, 100, 5, 5, 9);
    // Two stalls heaped with produce.
    stall(c, 2, 46, 16, red);
    stall(c, 52, 46, 16, roofGreen);
    // Crates on the counters heaped high, each with one kind of vegetable
    // drawn big enough to tell which it is.
    // A back row raised on a step behind the front one.
    const Veg back[] = {Veg::Pepper, Veg::Corn, Veg::Tomato, Veg::Carrot};
    const double bx[] = {11, 25, 61, 75};
    for (int i = 0; i < 4; ++i) vegCrate(c, bx[i], 37, 12, 7, back[i]);
    const Veg top[] = {Veg::Tomato, Veg::Carrot, Veg::Cabbage, Veg::Aubergine, Veg::Corn, Veg::Pepper};
    const double tx[] = {4, 18, 32, 54, 68, 82};
    for (int i = 0; i < 6; ++i) vegCrate(c, tx[i], 47, 13, 9, top[i]);
    for (int s = 0; s < 2; ++s) {
        const double x = 2 + s * 50;
        Canvas::Group g(c);
        c.rect(x, 56, 46, 4, ol(wood));
        c.rect(x + 3, 60, 40, 10, paper(woodDark));
    }
    vegCrate(c, 8, 64, 14, 6, Veg::Pumpkin);
    vegCrate(c, 27, 64, 14, 6, Veg::Cabbage);
    vegCrate(c, 58, 64, 14, 6, Veg::Tomato);
    vegCrate(c, 77, 64, 14, 6, Veg::Carrot);
    for (int r = 0; r < 4; ++r) {
        double x = -3 + (r % 2) * 5;
        int n = r * 7;
        while (x < 100) {
            const double w = 9 + wobble(n, 3);
            cobble(c, x, 74 + r * 6.5, w, 5);
            x += w + 1.6;
            ++n;
        }
    }
    // Shoppers with baskets; a cart.
    hamster(c, 22, 97, 22, {fur, red}, Pose::Wave, 1);
    {
        Canvas::Group g(c);
        c.roundRect(29, 84, 11, 8, 2, ol(wood));
        c.arcBand(34.5, 84, 3.4, 4.8, 180, 360, woodDark);
        c.rect(31, 86.5, 7, u * 1.2, kHole);
        c.rect(31, 89, 7, u, kHole);
    }
    c.circle(32, 83, 1.8, ol(red));
    c.circle(36, 83, 1.8, ol(0x7FC05A));
    hamster(c, 74, 96, 20, {greyFur, roofGreen}, Pose::Stand, -1);
    hamster(c, 52, 99, 13, {whiteFur, 0}, Pose::Sit, 1);
    {
        Canvas::Group g(c);
        c.rect(84, 84, 14, 8, ol(blue));
        c.line(84, 84, 80, 78, 1.4, darkGrey);
    }
    c.circle(87, 94, 2.4, ol(darkGrey));
    c.circle(95, 94, 2.4, ol(darkGrey));
    for (int i = 0; i < 3; ++i) c.circle(87 + i * 4, 82.5, 2, ol(i % 2 ? yellow : red));
    crate(c, 44, 86, 12, 8, 0x7FC05A, 0);
    {
        Canvas::Group g(c);  // a sack of potatoes
        c.roundRect(60, 84, 9, 12, 3, ol(0xC8A878));
        c.rect(61, 86, 7, u, 0x8A6A3A);
    }
}

// Ripples on open water: short blue strokes of varied length.
void ripples(Canvas& c, double x0, double x1, double y0, double y1, double step, int seed) {
    const double u = c.cell();
    int n = seed;
    for (double y = y0; y < y1; y += step, ++n) {
        double x = x0 + wobble(n, step * 2);
        while (x < x1) {
            const double len = 5 + (n * 7 % 6);
            c.line(x, y, std::min(x + len, x1), y, u, water);
            x += len + 2.5 + (n * 3 % 3);
            ++n;
        }
    }
}

// Pond fishing: a jetty, lily pads and a patient line in the water.
// Seen across the water: a flat round pad with a narrow notch.
void lilyPad(Canvas& c, double x, double y) {
    Canvas::Group g(c);
    c.ellipse(x, y, 5.8, 3.4, ol(leaf));
    c.pie(x, y, 6.5, -14, 14, kHole);
}

void pondFishing(Canvas& c) {
    const double u = c.cell();
    cloud(c, 4, 8, 22, skyDeep);
    sunDisc(c, 52, 9, 5, sun, 10);
    // Trees across the far bank.
    for (int i = 0; i < 6; ++i) roundTree(c, 6 + i * 18 + wobble(i, 4), 34, 24 + wobble(i + 2, 6), i % 2 ? leaf : grassDark);
    c.rect(0, 33, 100, 2.5, ol(grass));
    // The pond: an outlined bank with ripples on the water.
    c.ellipse(50, 64, 54, 28, paper(waterDeep));
    ripples(c, 4, 96, 39.5, 90, 3.4, 3);
    // Lily pads with flowers, a frog and ducks.
    for (int i = 0; i < 7; ++i) {
        const double x = 8 + i * 13 + wobble(i, 5), y = 72 + (i % 3) * 6;
        lilyPad(c, x, y);
        if (i % 2 == 0) c.circle(x - 1.5, y - 2, 1.8, ol(pink));
    }
    lilyPad(c, 26, 65);
    {
        Canvas::Group g(c);  // a frog on a pad of its own
        c.ellipse(25, 63, 3, 2.2, ol(grassDark));
        c.circle(23.6, 61, 1, white);
        c.circle(26.4, 61, 1, white);
    }
    {
        Canvas::Group g(c);  // a dragonfly over the water
        c.line(42, 48, 49, 47, u, blue);
        for (int i = -1; i <= 1; i += 2) {
            c.ellipse(45, 47.5 + i * 1.8, 1.2, 2.2, paper(skyDeep), i * 20);
            c.ellipse(47, 47.3 + i * 1.8, 1.0, 1.9, paper(skyDeep), i * 20);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Canvas::Group g(c);
        const double x = 9 + i * 12, y = 48 + i * 3;
        c.ellipse(x, y, 4, 2.4, ol(white));
        c.circle(x + 3, y - 3, 2, ol(white));
        c.poly({{x + 4.6, y - 3.4}, {x + 7, y - 2.8}, {x + 4.6, y - 2.2}}, orange);
        c.circle(x + 3.4, y - 3.4, u * 0.55, eye);
    }
    // A fish jumping.
    fish(c, 43, 60, 11, orange, 1);
    c.arcBand(43, 67, 5, 6, 200, 340, water);
    // Jetty and the angler.
    {
        Canvas::Group g(c);
        c.rect(58, 56, 42, 6, ol(wood));
        for (int i = 0; i < 6; ++i) c.rect(60 + i * 7, 56, u, 6, kHole);
    }
    c.rect(62, 62, 2.5, 16, ol(woodDark));
    c.rect(94, 62, 2.5, 16, ol(woodDark));
    hamster(c, 76, 56, 20, {fur, yellow}, Pose::Sit, -1);
    c.line(70, 44, 50, 30, 1.2, woodDark);
    c.line(50, 30, 54, 64, u * 0.8, darkGrey);
    c.circle(54, 65, 1.6, ol(red));
    c.roundRect(86, 48, 8, 8, 2, ol(blue));  // the bait tin
    // Near bank with reeds.
    c.rect(0, 92, 100, 8, paper(grassDark));
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 7; ++i) {
            const double rx = side ? 74 + i * 3.4 : 3 + i * 3.4;
            c.line(rx + 1, 94, rx, 76 - (i % 3) * 4, u, grassDark);
            c.ellipse(rx, 76 - (i % 3) * 4, 1, 2.4, trunk);
        }
    for (int i = 0; i < 5; ++i) bloom(c, 30 + i * 10, 95, 7, i % 2 ? yellow : purple);
    hamster(c, 90, 99, 13, {whiteFur, 0}, Pose::Sit, -1);
    {
        Canvas::Group g(c);  // the catch basket, a tail showing over its rim
        c.roundRect(7, 91, 11, 8, 2, ol(wood));
        c.rect(9, 94, 7, u, kHole);
        c.poly({{12, 91}, {10, 86.5}, {15, 86.5}}, ol(orange));
    }
    {
        Canvas::Group g(c);  // a bucket of pond water for the catch
        c.poly({{45, 90}, {53, 90}, {52, 98}, {46, 98}}, ol(blue));
        c.arcBand(49, 90, 3.4, 4.3, 180, 360, darkGrey);
    }
}

// The town station: a little steam train pulls in at the platform.
void station(Canvas& c) {
    const double u = c.cell();
    // Steam rising from the engine's chimney, puff after puff, drifting back.
    {
        Canvas::Group g(c);
        const double plume[][3] = {{10, 26, 2.8}, {12, 21.5, 3.8}, {15.5, 16.5, 4.8}, {21, 11.5, 5.6}, {29, 8, 6}, {38, 7, 5.5}};
        c.setLine(stoneDark);
        for (const auto& p : plume) c.circle(p[0], p[1], p[2], ol(white));
        c.setLine(0);
    }
    // The puffs inside the plume.
    c.arcBand(15.5, 16.5, 2.4, 2.4 + u, 200, 320, stoneDark);
    c.arcBand(21, 11.5, 3, 3 + u, 210, 330, stoneDark);
    c.arcBand(29, 8, 3.4, 3.4 + u, 200, 320, stoneDark);
    c.arcBand(38, 7, 3, 3 + u, 210, 330, stoneDark);
    bird(c, 46, 20, 7, darkGrey);
    // Station building with a clock.
    {
        Canvas::Group g(c);
        c.rect(54, 18, 44, 30, paper(0xB08A5A));
        for (int i = 0; i < 3; ++i) c.roundRect(58 + i * 13.5, 24, 9, 15, 4, ol(sky));
        for (int i = 0; i < 3; ++i) c.rect(62.3 + i * 13.5, 24, u, 15, woodDark);
        for (int i = 0; i < 3; ++i) c.rect(58 + i * 13.5, 31, 9, u, woodDark);
        for (int i = 0; i < 4; ++i) c.rect(55 + i * 13.5, 20, 2, 24, 0xE8C9A0);
    }
    {
        Canvas::Group g(c);
        c.poly({{50, 19}, {76, 4}, {102, 19}}, ol(roofGreen));
        for (int r = 1; r < 3; ++r) c.line(76 - r * 8, 4 + r * 4.7, 76 + r * 8, 4 + r * 4.7, u * 0.9, kHole);
    }
    c.circle(76, 12, 4, ol(white));
    c.line(76, 12, 76, 9.5, u, eye);
    c.line(76, 12, 78, 12, u, eye);
    c.rect(52, 44, 48, 5, ol(roof));
    for (int i = 0; i < 4; ++i) c.rect(56 + i * 13, 49, 2, 10, ol(stone));
    // The train: engine and one carriage.
    {
        Canvas::Group g(c);
        // Boiler with its bands and dome, the cab behind, chimney in front.
        c.roundRect(4, 41, 20, 12, 4, ol(red));
        for (int i = 0; i < 2; ++i) c.rect(10 + i * 7, 41, 1.6, 12, yellow);
        c.pie(14, 41.5, 3, 180, 360, ol(yellow));
        c.rect(22, 30, 10, 24, ol(redDark));
        c.rect(24, 42, 6, 9, kHole);  // the cab's open side
        c.rect(21, 29, 12, 2.2, ol(darkGrey));
        c.rect(7.5, 31, 5, 10, ol(darkGrey));
        c.rect(6.5, 29.5, 7, 2.4, ol(darkGrey));
        c.rect(2, 53, 30, 5, ol(darkGrey));
    }
    c.circle(4.2, 46, 1.8, ol(lamp));  // the headlamp
    c.rect(24, 33, 6, 7, ol(sky));  // the cab window, the driver looking out
    hamster(c, 27, 41, 7, {fur, 0}, Pose::Stand, 1);
    {
        Canvas::Group g(c);
        c.rect(34, 42, 20, 16, ol(blue));
        c.rect(37, 45, 6, 6, kHole);
        c.rect(46, 45, 6, 6, kHole);
    }
    for (int i = 0; i < 4; ++i) {
        Canvas::Group g(c);
        c.circle(10 + i * 11, 60, 3.8, ol(darkGrey));
        c.circle(10 + i * 11, 60, 1.4, stone);
    }
    // Platform, track and the fence.
    c.rect(54, 59, 46, 5, ol(stone));
    c.rect(54, 59, 46, 1.4, yellow);
    c.rect(0, 64, 100, 2.5, ol(stoneDark));
    for (int i = 0; i < 12; ++i) c.rect(i * 8.5 + 1, 67, 5, 3, ol(wood));
    fence(c, 0, 100, 82, 12, wood);
    for (int i = 0; i < 7; ++i) {
        Canvas::Group g(c);  // bushes along the embankment
        const double bx = 3 + i * 15;
        c.circle(bx, 94, 4.5, ol(leaf));
        c.circle(bx + 5, 92, 5, ol(leaf));
    }
    for (int i = 0; i < 6; ++i) flower(c, 12 + i * 15, 88, 2.6, i % 2 ? yellow : pink, orange);
    // Passengers: the station master, a traveller with a suitcase, a child waving.
    hamster(c, 66, 59, 14, {greyFur, blue}, Pose::Wave, -1);
    c.rect(61.5, 44.5, 9, 2, ol(blue));
    hamster(c, 86, 59, 14, {fur, 0}, Pose::Stand, -1);
    c.roundRect(90, 50, 8, 7, 1, ol(woodDark));
    hamster(c, 40, 98, 18, {whiteFur, red}, Pose::Wave, 1);
    hamster(c, 78, 99, 13, {brownFur, 0}, Pose::Sit, -1);
}

// A paved floor of worn cobbles between y0 and y1.
void paving(Canvas& c, double y0, double y1, double w, double h, int seed) {
    int n = seed;
    for (int r = 0; y0 + r * (h + 1.4) < y1; ++r) {
        double x = -w * 0.4 + (r % 2) * w * 0.5;
        while (x < 100) {
            const double cw = w + wobble(n, w * 0.35);
            cobble(c, x, y0 + r * (h + 1.4), cw, h);
            x += cw + 1.4;
            ++n;
        }
    }
}

// Fountain square: water arcs, pigeons and the town hall behind.
// A pigeon strolling, seen from the side with its feet at about y + 3:
// a plump grey body, a darker wing, the green sheen at the neck.
void pigeon(Canvas& c, double x, double y, int facing) {
    const double f = facing, u = c.cell();
    Canvas::Group g(c);
    c.line(x + 0.6 * f, y + 1.8, x + 0.2 * f, y + 3.4, u, redDark);
    c.line(x - 1.2 * f, y + 1.8, x - 1.6 * f, y + 3.4, u, redDark);
    c.poly({{x - 3.2 * f, y - 1}, {x - 7.2 * f, y - 2.6}, {x - 6.6 * f, y + 0.6}}, ol(0x8A8F9E));
    c.ellipse(x, y, 4.4, 2.7, ol(0xA9AEBB), -8 * f);
    c.ellipse(x - 0.8 * f, y - 0.4, 2.6, 1.4, 0x7C8192, -8 * f);
    c.ellipse(x + 3.1 * f, y - 2.2, 1.3, 1.5, 0x6FA88A);
    c.circle(x + 3.8 * f, y - 3.6, 1.9, ol(0xA9AEBB));
    c.circle(x + 4.2 * f, y - 4, 0.6 * u, eye);
    c.poly({{x + 5.4 * f, y - 3.9}, {x + 7 * f, y - 3.3}, {x + 5.4 * f, y - 2.9}}, orange);
}

// A pigeon in flight, wings raised, over the square.
void flyingPigeon(Canvas& c, double x, double y, int facing) {
    const double f = facing;
    Canvas::Group g(c);
    c.poly({{x - 1.5 * f, y}, {x - 5 * f, y - 4.5}, {x - 1 * f, y - 2.2}, {x + 0.5 * f, y}}, ol(0x8A8F9E));
    c.poly({{x - 3.5 * f, y + 0.4}, {x - 6.8 * f, y - 0.6}, {x - 6.3 * f, y + 1.8}}, ol(0x8A8F9E));
    c.ellipse(x, y + 0.6, 3.8, 1.7, ol(0xA9AEBB));
    c.circle(x + 3.6 * f, y - 0.4, 1.5, ol(0xA9AEBB));
    c.poly({{x + 1 * f, y}, {x + 3.5 * f, y - 5}, {x + 2.5 * f, y - 0.2}}, ol(0x8A8F9E));
}

void fountainSquare(Canvas& c) {
    const double u = c.cell();
    cloud(c, 2, 6, 14, skyDeep);
    cloud(c, 84, 5, 14, skyDeep);
    flyingPigeon(c, 24, 8, 1);
    flyingPigeon(c, 75, 9, -1);
    // The square's paving, behind everything standing on it.
    paving(c, 56, 100, 8, 4.2, 1);
    // Town hall: pediment, clock, columns.
    {
        Canvas::Group g(c);
        c.poly({{20, 17}, {50, 2}, {80, 17}}, ol(roof));
        c.poly({{28, 15}, {50, 6}, {72, 15}}, kHole);
    }
    c.circle(50, 11, 3, ol(white));
    c.line(50, 11, 50, 9, u, eye);
    c.rect(22, 17, 56, 4, ol(stone));
    c.rect(22, 21, 56, 24, paper(stoneDark));
    for (int i = 0; i < 6; ++i) c.rect(25 + i * 10, 21, 4, 24, ol(0xE9D8B8));
    c.roundRect(45, 30, 10, 15, 4, paper(woodDark));
    c.rect(49.5, 30, u, 15, woodDark);
    for (int i = 0; i < 4; ++i) c.roundRect(30 + i * 10 + (i > 1) * 10, 26, 4, 7, 2, ol(sky));
    c.rect(20, 45, 60, 4, ol(stone));
    for (int i = 0; i < 5; ++i) c.rect(24 + i * 11, 49, 9, 2.5, ol(stone));  // steps
    // A slim poplar at the town hall's corner.
    c.rect(20.1, 44, 1.8, 12, ol(trunk));
    c.ellipse(21, 34, 3.6, 12, ol(leaf));
    // Houses on both sides: open walls, coloured shutters and flower boxes.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 82 : 0;
        const Rgb wallLine = side ? roofBlue : roofGreen;
        c.rect(x, 22, 18, 34, paper(wallLine));
        {
            Canvas::Group g(c);
            c.poly({{x - 2, 23}, {x + 9, 12}, {x + 20, 23}}, ol(side ? roofBlue : roofGreen));
            c.rect(x + 7, 16, 4, 4, kHole);
        }
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k) {
                const double wx = x + 3 + k * 8, wy = 26 + r * 9;
                c.rect(wx, wy, 4, 5, ol(sky));
                c.rect(wx - 1.5, wy, 1.4, 5, side ? red : orange);
                c.rect(wx + 4.1, wy, 1.4, 5, side ? red : orange);
                if (r == 1) c.rect(wx - 0.5, wy + 5, 5, 1.6, ol(pink));
            }
        for (int k = 0; k < 3; ++k) c.circle(x + 3 + k * 6, 54, 2.6, ol(k == 1 ? grass : leaf));  // bushes by the wall
    }
    // The fountain.
    {
        Canvas::Group g(c);
        c.ellipse(50, 76, 32, 9, ol(0x9AA3AD));
        c.ellipse(50, 74, 28, 6, kHole);
    }
    ripples(c, 26, 74, 71.5, 77.5, 2.4, 2);
    c.rect(46.5, 54, 7, 20, ol(0x9AA3AD));
    c.ellipse(50, 54, 11, 3, ol(0x9AA3AD));
    // Water: a jet from the top bowl breaking into streams that fall back
    // on the bowl's rim, and from the rim down into the basin.
    {
        const Rgb spray = 0x5FB4E6;
        auto stream = [&](double x0, double y0, double x1, double y1, double rise) {
            std::vector<Pt> pts;
            for (int i = 0; i <= 12; ++i) {
                const double t = i / 12.0;
                pts.push_back({x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - rise * 4 * t * (1 - t)});
            }
            c.polyline(pts, 1.2 * u, spray);
        };
        c.line(50, 52, 50, 38, 1.6 * u, spray);
        for (int side = -1; side <= 1; side += 2) {
            stream(50, 38, 50 + side * 7, 51, 3.5);
            stream(50, 38, 50 + side * 12, 53, 5);
            stream(50 + side * 11, 55, 50 + side * 19, 71, 2.5);
            c.circle(50 + side * 15, 47, 0.9 * u, spray);
            c.circle(50 + side * 21, 62, 0.9 * u, spray);
        }
    }
    // Benches and lamps at the sides.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 84 : 4;
        Canvas::Group g(c);
        c.rect(x, 62, 12, 2, ol(wood));
        c.rect(x, 66, 12, 2, ol(wood));
        c.rect(x + 1, 68, 1.6, 5, woodDark);
        c.rect(x + 9.4, 68, 1.6, 5, woodDark);
    }
    for (double lx : {20.0, 80.0}) {
        c.rect(lx, 54, 1.6, 30, ol(darkGrey));
        c.circle(lx + 0.8, 53, 2.8, ol(lamp));
    }
    // Pigeons and hamsters on the paving.
    pigeon(c, 14, 90, 1);
    pigeon(c, 27, 95, -1);
    pigeon(c, 62, 92, 1);
    pigeon(c, 93, 88, -1);
    hamster(c, 10, 72, 12, {fur, 0}, Pose::Sit, 1);
    hamster(c, 78, 98, 18, {brownFur, yellow}, Pose::Wave, -1);
    hamster(c, 40, 99, 14, {whiteFur, pink}, Pose::Stand, 1);
    hamster(c, 90, 72, 11, {greyFur, 0}, Pose::Sit, -1);
}

void kite(Canvas& c, double x, double y, double s, Rgb a, Rgb b, double tailDx) {
    {
        Canvas::Group g(c);
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y + s * 1.2}, {x - s * 0.7, y}}, ol(a));
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y}}, b);
        c.poly({{x, y + s * 1.2}, {x - s * 0.7, y}, {x, y}}, b);
        // The spars show light through the sail.
        c.line(x, y - s * 0.75, x, y + s * 0.95, c.cell(), kHole);
        c.line(x - s * 0.5, y, x + s * 0.5, y, c.cell(), kHole);
    }
    const double u = c.cell();
    std::vector<Pt> tail;
    for (int i = 0; i <= 8; ++i) tail.push_back({x + tailDx * i / 8.0 + std::sin(i * 1.2) * 1.5, y + s * 1.2 + i * 1.8});
    c.polyline(tail, u, darkGrey);
    for (int i : {3, 7}) {
        const Pt p = tail[size_t(i)];
        c.poly({{p.x - 2, p.y - 1.3}, {p.x + 2, p.y + 1.3}, {p.x + 2, p.y - 1.3}, {p.x - 2, p.y + 1.3}}, ol(i == 3 ? b : a));
    }
}

// A gust of wind: a long wave ending in a curl, facing +1 (curl on the
// right) or -1.
void windGust(Canvas& c, double x, double y, double len, Rgb col, int facing) {
    std::vector<Pt> pts;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        pts.push_back({x + facing * len * t, y + std::sin(t * 2 * M_PI) * 1.4});
    }
    const double r = 3;
    const Pt end = pts.back();
    for (int i = 1; i <= 14; ++i) {
        const double th = i * (1.7 * M_PI / 14), rr = r * (1 - th / (2 * M_PI) * 0.45);
        pts.push_back({end.x + facing * rr * std::sin(th), end.y - r + rr * std::cos(th)});
    }
    c.polyline(pts, c.cell() * 1.1, col);
}

// The raised paw of a waving hamster, where a kite string is held.
Pt wavingPaw(double x, double y, double h, int facing) {
    const double u = h / 10.0;
    return {x + 3.9 * facing * u, y - 3.7 * u - 4.0 * u};
}

// Kite hill: kites high over a windy green hill, a rainbow behind them.
void kiteHill(Canvas& c) {
    const double u = c.cell();
    // The rainbow: bands with light between.
    const Rgb bands[] = {red, orange, yellow, grass, blue};
    for (int i = 0; i < 5; ++i) c.arcBand(50, 72, 64 - i * 3.4, 66.6 - i * 3.4, 180, 360, bands[i]);
    sunDisc(c, 91, 8, 5, sun, 10);
    // Open clouds in the corners and under the arch, gusts of wind.
    cloud(c, -4, 10, 20, skyDeep, 0);
    cloud(c, 56, 38, 16, skyDeep, 0);
    cloud(c, -6, 60, 18, skyDeep, 0);
    windGust(c, 28, 26, 16, skyDeep, 1);
    windGust(c, 84, 50, 14, skyDeep, -1);
    bird(c, 40, 36, 7, darkGrey);
    bird(c, 72, 44, 6, darkGrey);
    // Kites on straight strings down to the paws that hold them.
    struct Flyer {
        double kx, ky, ks;
        Rgb a, b;
        double tail;
        double hx, hy, hh;
        HamsterStyle style;
        int facing;
    };
    const Flyer flyers[] = {
        {24, 36, 10, red, yellow, 6, 36, 84, 18, {fur, red}, 1},
        {50, 22, 11, blue, white, -4, 60, 80, 16, {greyFur, blue}, -1},
        {78, 40, 10, purple, pink, 5, 76, 88, 16, {whiteFur, purple}, -1},
        {15, 50, 6, roofGreen, yellow, 3, 18, 94, 13, {brownFur, 0}, 1},
    };
    for (const Flyer& f : flyers) {
        const Pt paw = wavingPaw(f.hx, f.hy, f.hh, f.facing);
        c.line(f.kx, f.ky + f.ks * 0.1, paw.x, paw.y, u * 0.9, darkGrey);
    }
    for (const Flyer& f : flyers) kite(c, f.kx, f.ky, f.ks, f.a, f.b, f.tail);
    // A fish-shaped streamer on its own pole.
    c.line(40, 50, 40, 74, 1.2, ol(woodDark));
    {
        Canvas::Group g(c);
        c.poly({{41, 48}, {56, 47}, {60, 52}, {56, 57}, {41, 56}, {36, 59}, {36, 45}}, ol(0x6FA8C9));
        for (int i = 0; i < 3; ++i) c.arcBand(44 + i * 4.5, 52, 1.8, 2.9, 90, 270, kHole);
        c.circle(56, 51.5, u * 0.7, eye);
    }
    // The hill with its grass and a tree; hamsters holding the strings.
    c.arcBand(50, 150, 80, 82, 200, 340, ol(grassDark));
    roundTree(c, 92, 76, 26, leaf);
    roundTree(c, 6, 80, 22, grassDark);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 8; ++i) tuft(c, 4 + i * 12.5 + (r % 2) * 6 + wobble(i + r, 4), 80 + r * 7, 4.5, grassDark);
    for (const Flyer& f : flyers) hamster(c, f.hx, f.hy, f.hh, f.style, Pose::Wave, f.facing);
    for (int i = 0; i < 7; ++i) flower(c, 6 + i * 15 + wobble(i, 3), 96, 3, i % 2 ? white : yellow, orange);
    {
        Canvas::Group g(c);  // the picnic basket
        c.roundRect(46, 90, 12, 8, 2, ol(wood));
        c.arcBand(52, 90, 3.4, 4.6, 180, 360, woodDark);
        c.rect(48, 92.5, 8, u, kHole);
    }
}

void marketDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 16) meadow(c, x, y, s, k, 100);
    else if (y < 44) return;  // under the awnings: nothing floats there
    else if (y > 72) {
        if (k % 2) cobble(c, x - s * 0.4, y - s * 0.2, s * 0.8, s * 0.45);
        else c.circle(x, y, s * 0.3, ol(k % 4 ? red : orange));
    } else crate(c, x - s * 0.4, y - s * 0.1, s * 0.8, s * 0.4, k % 2 ? red : yellow, 0);
}

void pondDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 30) meadow(c, x, y, s, k, 100);
    else if (y < 90) {
        if (k % 2) c.pie(x, y, s * 0.35, 30, 330, ol(leaf));
        else fish(c, x, y, s * 0.7, k % 4 ? orange : yellow, k % 3 ? 1 : -1);
    } else meadow(c, x, y, s, k, 0);
}

void stationDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 40) puff(c, x, y - s * 0.1, s, stoneDark);
    else if (y > 62) meadow(c, x, y, s, k, 0);
}

void fountainDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 20) meadow(c, x, y, s, k, 100);
    else if (y > 78) {
        if (k % 2) cobble(c, x - s * 0.4, y - s * 0.2, s * 0.8, s * 0.45);
        else flower(c, x, y, s * 0.35, k % 4 ? pink : yellow, orange);
    } else c.circle(x, y, s * 0.22, 0x7CC4EE);
}

// Only the hill is dressed: small clouds and birds dotted over the sky
// read as noise.
void kiteDress(Canvas& c, double x, double y, double s, int k) {
    const Rgb petals[] = {yellow, white, pink, purple};
    if (y < 62) return;
    if (k % 3 == 0) bloom(c, x, y, s, petals[k / 3 % 4]);
    else if (k % 3 == 1) tuft(c, x, y + s * 0.4, s * 0.7, grassDark);
    else clover(c, x, y, s);
}

void carrot(Canvas& c, double x, double y, double s) {
    Canvas::Group g(c);
    const double u = c.cell();
    c.poly({{x - s * 0.22, y}, {x + s * 0.22, y}, {x, y + s * 0.55}}, ol(orange));
    c.line(x, y, x - s * 0.3, y - s * 0.45, u, leaf);
    c.line(x, y, x, y - s * 0.55, u, leaf);
    c.line(x, y, x + s * 0.3, y - s * 0.45, u, leaf);
}

void cabbage(Canvas& c, double x, double y, double r) {
    Canvas::Group g(c);
    c.circle(x, y, r, ol(0x8CCB6A));
    c.arcBand(x, y, r * 0.4, r * 0.4 + c.cell(), 200, 340, 0x4E9A43);
    c.arcBand(x, y + r * 0.1, r * 0.7, r * 0.7 + c.cell(), 20, 160, 0x4E9A43);
}

// The vegetable patch: rows of carrots, cabbages and tomatoes, a scarecrow.
void vegetablePatch(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 90, 8, 5, sun, 12);
    cloud(c, 30, 6, 20, skyDeep);
    house(c, 2, 26, 24, 24, 0xD9A070, roof);
    fence(c, 28, 100, 27, 9, wood);
    // Rows of soil, outlined.
    for (int r = 0; r < 4; ++r) {
        Canvas::Group g(c);
        c.roundRect(2, 31 + r * 17, 96, 11, 4, ol(0xA8764A));
        for (int k = 0; k < 3; ++k) c.rect(5, 33.5 + r * 17 + k * 3, 90, u, kHole);
    }
    // Carrots.
    for (int i = 0; i < 10; ++i) carrot(c, 7 + i * 9.6 + wobble(i, 2), 34, 10);
    // Tomatoes on canes.
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + i * 17;
        c.line(x, 58, x, 44, u, woodDark);
        bigLeaf(c, x - 3, 50, 6, -25);
        bigLeaf(c, x + 3, 47, 6, 25);
        c.circle(x - 3, 54, 2.2, ol(red));
        c.circle(x + 3, 52, 2, ol(red));
        c.circle(x + 1, 57, 1.8, ol(red));
    }
    // Cabbages, then pumpkins on a vine.
    for (int i = 0; i < 7; ++i) cabbage(c, 8 + i * 14 + wobble(i, 3), 69, 5.5);
    c.polyline({{4, 86}, {20, 84}, {36, 88}, {52, 84}, {68, 88}, {84, 84}, {96, 86}}, u, grassDark);
    for (int i = 0; i < 4; ++i) {
        Canvas::Group g(c);
        const double x = 12 + i * 24, y = 86 - (i % 2) * 1.5;
        c.ellipse(x, y, 5, 4, ol(orange));
        c.line(x, y - 3.5, x, y + 3.5, u, 0xC8641E);
        c.rect(x - 0.6, y - 6, 1.4, 2.4, grassDark);
    }
    for (int i = 0; i < 4; ++i) bigLeaf(c, 24 + i * 24, 84 - (i % 2) * 2, 6, i % 2 ? 30 : -30);
    // The scarecrow in the middle of the patch.
    {
        Canvas::Group g(c);
        c.rect(49, 36, 2, 40, ol(woodDark));
        c.rect(40, 48, 20, 2, ol(woodDark));
        c.poly({{44, 46}, {56, 46}, {58, 62}, {42, 62}}, ol(blue));
        c.circle(50, 41, 4.5, ol(0xF2D37A));
        c.ellipse(50, 37.5, 8, 1.8, ol(0xD9A040));
        c.rect(46, 32, 8, 5, ol(0xD9A040));
        c.circle(48.3, 41, u * 0.6, eye);
        c.circle(51.7, 41, u * 0.6, eye);
        c.rect(45, 52, 10, u, kHole);
    }
    // Gardeners, a watering can and a wheelbarrow.
    hamster(c, 28, 99, 18, {fur, roofGreen}, Pose::Wave, 1);
    {
        Canvas::Group g(c);
        c.ellipse(28, 82, 8, 1.8, ol(0xF2D37A));
        c.circle(28, 80.5, 3.6, ol(0xF2D37A));
    }
    {
        Canvas::Group g(c);
        c.roundRect(68, 91, 12, 8, 2, ol(blue));
        c.line(80, 93, 86, 88, 1.4, ol(blue));
        c.arcBand(74, 91, 3, 4, 180, 360, blue);
    }
    hamster(c, 92, 99, 14, {brownFur, 0}, Pose::Sit, -1);
    {
        Canvas::Group g(c);
        c.poly({{42, 92}, {58, 92}, {55, 98}, {45, 98}}, ol(red));
        c.line(58, 93, 64, 97, 1.2, woodDark);
    }
    c.circle(44, 99, 1.8, ol(darkGrey));
}

void teacup(Canvas& c, double x, double y, double s, Rgb col) {
    Canvas::Group g(c);
    c.roundRect(x - s * 0.4, y - s * 0.5, s * 0.8, s * 0.6, s * 0.2, ol(col));
    c.arcBand(x + s * 0.4, y - s * 0.25, s * 0.12, s * 0.24, 270, 450, col);
    c.ellipse(x, y + s * 0.12, s * 0.55, s * 0.12, ol(white));
}

void cake(Canvas& c, double x, double y, double w, Rgb sponge, Rgb icing) {
    Canvas::Group g(c);
    c.rect(x - w / 2, y - w * 0.6, w, w * 0.6, ol(sponge));
    c.rect(x - w / 2, y - w * 0.6, w, w * 0.18, icing);
    c.rect(x - w / 2, y - w * 0.32, w, c.cell(), icing);
    c.circle(x, y - w * 0.68, w * 0.12, red);
}

// Cafe afternoon: tea and cake by the window.
void cafe(Canvas& c) {
    const double u = c.cell();
    // A beam along the ceiling with bunting, and hanging lamps.
    c.rect(0, 0, 100, 2.5, ol(woodDark));
    bunting(c, 0, 2, 100, 2, 4, 10);
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 28;
        c.line(x, 0, x, 6, u, darkGrey);
        c.pie(x, 10, 5, 180, 360, ol(i == 1 ? roofGreen : orange));
        c.circle(x, 10.5, 1.6, lamp);
    }
    // Arched window with a view of the street, curtains.
    c.roundRect(4, 14, 40, 34, 9, ol(woodDark));
    c.roundRect(6.5, 16.5, 35, 29, 8, paper(skyDeep));
    // The view: a tree in the garden across the street and a low hedge.
    roundTree(c, 32, 46, 26, leaf);
    for (int i = 0; i < 3; ++i) c.circle(10 + i * 6, 42, 3.4, ol(grassDark));
    c.rect(23.4, 16.5, u * 1.2, 29, woodDark);
    cloud(c, 8, 22, 10, skyDeep);
    c.poly({{2, 12}, {8, 12}, {6, 30}, {9, 48}, {1, 48}}, ol(pink));
    c.poly({{40, 12}, {46, 12}, {47, 48}, {39, 48}, {42, 30}}, ol(pink));
    // Shelves of cups and jars, a menu board.
    for (int r = 0; r < 2; ++r) {
        c.rect(52, 22 + r * 12, 44, 2, ol(wood));
        for (int i = 0; i < 5; ++i) {
            const double x = 56 + i * 9;
            if ((i + r) % 2) teacup(c, x, 21 + r * 12, 5, (i + r) % 4 == 1 ? blue : pink);
            else {
                Canvas::Group g(c);
                c.roundRect(x - 2.5, 13 + r * 12, 5, 8, 1.5, ol(i % 3 ? yellow : 0xC0703A));
                c.rect(x - 2.5, 13 + r * 12, 5, 2, ol(woodDark));
            }
        }
    }
    c.rect(52, 38, 20, 16, ol(0x3F5A4A));
    for (int i = 0; i < 4; ++i) c.rect(55, 41 + i * 3.2, 14 - (i % 2) * 5, u, kHole);
    c.roundRect(78, 40, 10, 10, 2, ol(orange));
    for (int i = 0; i < 3; ++i) c.circle(80 + i * 3, 37 - (i % 2) * 3, 3, ol(leaf));
    // The counter with a cake case.
    {
        Canvas::Group g(c);
        c.rect(52, 56, 46, 6, ol(wood));
        c.rect(54, 62, 42, 14, paper(woodDark));
        for (int i = 0; i < 3; ++i) c.rect(58 + i * 13, 64, 9, 10, ol(wood));
        for (int i = 0; i < 3; ++i) c.rect(60 + i * 13, 66, 5, 6, kHole);
    }
    {
        Canvas::Group g(c);
        c.rect(56, 44, 18, 12, paper(skyDeep));
    }
    cake(c, 60.5, 55, 7, 0xF6E0A8, pink);
    cake(c, 69.5, 55, 7, 0x8A5A36, white);
    // Table with tea and cake, and the two friends.
    {
        Canvas::Group g(c);
        c.ellipse(30, 64, 22, 4.5, ol(white));
        c.rect(22, 64, 16, 6, ol(white));
        c.rect(28, 70, 4, 18, ol(woodDark));
        c.ellipse(30, 89, 9, 2.4, ol(woodDark));
    }
    {
        Canvas::Group g(c);
        c.roundRect(12, 55, 9, 8, 2, ol(blue));
        c.circle(16.5, 54.5, 1.4, blue);
        c.line(21, 58, 24, 56, 1.2, blue);
    }
    teacup(c, 25, 62, 5, pink);
    for (int i = 0; i < 3; ++i) c.circle(25 + i * 1.5, 54 - i * 3, 0.9, stone);
    {
        Canvas::Group g(c);  // the big cake on its stand, one slice already out
        c.rect(36.6, 58, 2.4, 4, ol(stone));
        c.ellipse(37.8, 62, 5, 1.2, ol(stone));
        c.ellipse(37.8, 58, 8, 1.4, ol(stone));
    }
    {
        Canvas::Group g(c);
        c.rect(31, 48, 13.6, 9.4, ol(0xF6E0A8));
        c.rect(31, 48, 13.6, 2.6, ol(pink));
        c.rect(31, 52.4, 13.6, u, pink);
        c.poly({{31, 50.6}, {34, 50.6}, {34, 57.4}, {31, 57.4}}, kHole);
    }
    for (int i = 0; i < 3; ++i) c.circle(35.5 + i * 3.4, 47, 1.3, red);  // strawberries on top
    {
        Canvas::Group g(c);  // the rug under the table
        c.ellipse(30, 91, 28, 5, ol(red));
        c.ellipse(30, 91, 22, 3, kHole);
    }
    hamster(c, 10, 92, 20, {fur, 0}, Pose::Sit, 1);
    hamster(c, 50, 92, 20, {whiteFur, pink}, Pose::Wave, -1);
    {
        Canvas::Group g(c);
        c.rect(3, 80, 14, 2, ol(wood));
        c.rect(4, 82, 2, 14, woodDark);
        c.rect(14, 82, 2, 14, woodDark);
    }
    {
        Canvas::Group g(c);
        c.rect(43, 80, 14, 2, ol(wood));
        c.rect(44, 82, 2, 14, woodDark);
        c.rect(54, 82, 2, 14, woodDark);
    }
    // A waiter hamster with a tray by the counter.
    hamster(c, 80, 98, 20, {greyFur, redDark}, Pose::Stand, -1);
    c.ellipse(71, 80, 6, 1.5, ol(stone));
    teacup(c, 71, 79, 4, blue);
    // Checked floor tiles, a tall plant in the corner.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 13; ++i)
            if ((i + r) % 2) c.rect(i * 8, 96 + r * 4, 8, 4, 0xC9A06A);
    {
        Canvas::Group g(c);
        c.roundRect(88, 86, 10, 10, 2, ol(0x6FA8C9));
        c.rect(92.4, 62, u * 1.2, 24, trunk);
    }
    for (int i = 0; i < 5; ++i) bigLeaf(c, 89 + (i % 2) * 6, 64 + i * 4.5, 8, i % 2 ? 30 : -30, i % 2 ? leaf : leafDark);
}

// An autumn walk: red and golden trees, a path and falling leaves.
void autumnWalk(Canvas& c) {
    sunDisc(c, 50, 9, 6, sunset, 12);
    cloud(c, 66, 6, 18, skyDeep);
    branchyTree(c, 14, 62, 58, orange, 0xD8732C, 1);
    branchyTree(c, 38, 54, 36, red, redDark, 4);
    branchyTree(c, 67, 56, 40, yellow, 0xE0A030, 7);
    branchyTree(c, 90, 64, 54, 0xD8732C, red, 2);
    // Leaves in the air, and a carpet of them on the ground.
    for (int i = 0; i < 10; ++i) fallingLeaf(c, 6 + (i * 29) % 90, 16 + (i * 17) % 40, 4.5, i % 3 == 0 ? red : i % 3 == 1 ? orange : yellow, i);
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 10; ++i) {
            const double lx = 3 + i * 10 + (r % 2) * 5 + wobble(i * 3 + r, 4), ly = 63 + r * 6.5 + wobble(i + r * 7, 2.5);
            fallingLeaf(c, lx, ly, 7.5, (i + r) % 3 == 0 ? red : (i + r) % 3 == 1 ? orange : yellow, i + r * 5);
        }
    // Bench, walkers, a basket of chestnuts, mushrooms, leaf piles.
    {
        Canvas::Group g(c);
        c.rect(72, 68, 22, 2.5, ol(woodDark));
        c.rect(72, 63, 22, 2.2, ol(woodDark));
        c.rect(74, 70, 1.6, 7, woodDark);
        c.rect(90, 70, 1.6, 7, woodDark);
    }
    hamster(c, 84, 68, 13, {greyFur, roofGreen}, Pose::Sit, -1);
    hamster(c, 44, 94, 24, {fur, red}, Pose::Wave, 1);
    hamster(c, 60, 96, 20, {brownFur, yellow}, Pose::Stand, -1);
    {
        Canvas::Group g(c);
        c.roundRect(8, 84, 14, 10, 3, ol(wood));
        c.arcBand(15, 84, 4, 5.2, 180, 360, woodDark);
    }
    for (int i = 0; i < 4; ++i) c.circle(10 + i * 3.5, 83, 2, ol(woodDark));
    mushroom(c, 28, 74, 7, red);
    mushroom(c, 94, 88, 6, 0xC0703A);
    for (int p = 0; p < 3; ++p) {
        const double px = p == 0 ? 6 : p == 1 ? 76 : 26, py = p == 0 ? 70 : p == 1 ? 92 : 96;
        for (int i = 0; i < 6; ++i) fallingLeaf(c, px + (i % 3) * 3.4, py - (i / 3) * 2.4, 5, i % 3 == 0 ? red : i % 3 == 1 ? orange : yellow, i + p);
    }
    for (int i = 0; i < 4; ++i) tuft(c, 4 + i * 30 + wobble(i, 6), 99.5, 5, 0x9C8A3A);
}

// A sparkle cut out of a night sky: a thin four-pointed cross.
void sparkle(Canvas& c, double x, double y, double s) {
    const double u = c.cell();
    c.poly({{x, y - s / 2}, {x + u * 0.8, y}, {x, y + s / 2}, {x - u * 0.8, y}}, kHole);
    c.poly({{x - s / 2, y}, {x, y + u * 0.8}, {x + s / 2, y}, {x, y - u * 0.8}}, kHole);
}

// Goodnight town: a kind crescent moon watching over the rooftops, a few
// windows still lit and a sleepy hamster saying goodnight from one of them.
void goodnightTown(Canvas& c) {
    const double u = c.cell();
    const Rgb roofInk = 0x3A3060;
    c.rect(0, 0, 100, 100, nightDeep);
    // The moon with its face: an open eye and a smile, looking down.
    const double mx = 54, my = 21;
    c.circle(mx, my, 15, kHole);
    c.circle(mx + 7, my - 6, 12.5, nightDeep);
    c.circle(mx - 7.5, my + 2, 1.6, nightDeep);
    c.arcBand(mx - 6, my + 7, 3, 3 + u, 40, 140, nightDeep);
    c.circle(mx - 9.5, my + 6, 1.2, 0xF2A0A8);
    // A bank of soft cloud low behind the roofs, one cloud up high, stars.
    {
        Canvas::Group g(c);
        c.setLine(0x8090C8);
        for (int i = 0; i < 8; ++i) c.circle(4 + i * 13.5, 48 - (i % 2) * 4, 8 + (i % 3), paper(0x8090C8));
        c.rect(0, 48, 100, 10, paper(0x8090C8));
        c.setLine(0);
    }
    cloud(c, -3, 24, 26, 0x8090C8, 0);
    cloud(c, 10, 5, 24, 0x8090C8, 0);
    cloud(c, 74, 6, 26, 0x8090C8, 0);
    cloud(c, 70, 29, 22, 0x8090C8, 0);
    const double stars[][3] = {{7, 7, 9}, {44, 6, 7}, {34, 22, 8}, {96, 18, 6}, {74, 19, 8}, {30, 34, 5}};
    for (const auto& st : stars) star(c, st[0], st[1], st[2], kHole);
    for (const auto& sp : {Pt{66, 6}, Pt{8, 34}, Pt{72, 34}}) sparkle(c, sp.x, sp.y, 6);
    {
        Canvas::Group g(c);  // a tree in the dark between the houses
        c.rect(44, 46, 2.4, 10, ol(0x3A3A4A));
        c.circle(45, 42, 6, ol(0x2E4A5A));
        c.circle(40.5, 46, 4, ol(0x2E4A5A));
    }
    // The houses: four of them, each its own shape and colour, big windows;
    // the lit ones glow (open), the dark ones are drawn in.
    struct House {
        double x, w, top;
        Rgb wall;
        unsigned dark;  // bit per window, row by row
    };
    const House houses[] = {
        {0, 27, 54, 0x6B5A8E, 0},
        {27, 22, 62, 0x5A6FA0, 0b0100},
        {49, 27, 52, 0x7A5A7A, 0b10000000},
        {76, 24, 58, 0x5A7A8E, 0},
    };
    for (const House& h : houses) {
        const double ww = h.w * 0.32, wh = 10.5;
        auto wx = [&](int k) { return h.x + h.w * (k ? 0.6 : 0.1); };
        auto wy = [&](int r) { return h.top + 5 + r * 13; };
        const int rows = int((100 - h.top - 5) / 13 + 0.8);
        auto lit = [&](int r, int k) { return !(h.dark >> (r * 2 + k) & 1); };
        {
            Canvas::Group g(c);
            c.rect(h.x, h.top, h.w, 100 - h.top, ol(h.wall));
            for (int r = 0; r < rows; ++r)
                for (int k = 0; k < 2; ++k)
                    if (lit(r, k)) c.rect(wx(k), wy(r), ww, wh, kHole);
        }
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < 2; ++k) {
                if (lit(r, k)) {
                    c.rect(wx(k), wy(r) + wh * 0.4, ww, u, shade(h.wall));  // the lit pane's transom
                } else {
                    c.rect(wx(k), wy(r), ww, wh, ol(night));
                }
            }
        {
            Canvas::Group g(c);
            c.poly({{h.x - 1.5, h.top}, {h.x + h.w / 2, h.top - h.w * 0.45}, {h.x + h.w + 1.5, h.top}}, ol(roofInk));
            c.rect(h.x + h.w * 0.68, h.top - h.w * 0.42, 4, h.w * 0.3, ol(roofInk));
            // A lit attic window in the gable.
            c.rect(h.x + h.w / 2 - 2.5, h.top - h.w * 0.24, 5, 4.5, kHole);
        }
        c.rect(h.x + h.w / 2 - u / 2, h.top - h.w * 0.24, u, 4.5, roofInk);
    }
    // The hamster in its nightcap, leaning out of a lit window to say goodnight.
    c.rect(6, 80, 16, 14, kHole);
    hamster(c, 14, 98, 15, {fur, 0}, Pose::Wave, 1);
    const Head hd = hamsterHead(14, 98, 15, Pose::Wave, 1);
    c.poly({{hd.x - hd.r, hd.y - hd.r * 0.55}, {hd.x + hd.r * 0.9, hd.y - hd.r * 0.8}, {hd.x + hd.r * 1.5, hd.y - hd.r * 2.3},
            {hd.x - hd.r * 0.2, hd.y - hd.r * 1.9}},
           ol(roofBlue));
    c.circle(hd.x + hd.r * 1.6, hd.y - hd.r * 2.3, 1.8, ol(white));
    c.rect(5, 93, 18, 2.5, ol(wood));  // the sill
    // A streetlamp with its glow, the pavement.
    c.rect(62, 72, 1.8, 28, ol(darkGrey));
    c.circle(62.9, 70, 4.5, paper(lamp));
    c.circle(62.9, 70, 2, lamp);
}

void vegDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 26) meadow(c, x, y, s, k, 100);
    else if (k % 2) butterfly(c, x, y, s * 0.7, k % 4 == 1 ? yellow : purple);
    else carrot(c, x, y - s * 0.1, s * 0.7);
}

void cafeDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 50 && s > 8) {
        Canvas::Group g(c);  // a framed picture on the wall
        c.rect(x - s * 0.3, y - s * 0.3, s * 0.6, s * 0.5, ol(k % 2 ? woodDark : wood));
        c.rect(x - s * 0.2, y - s * 0.2, s * 0.4, s * 0.3, kHole);
        c.poly({{x - s * 0.18, y + s * 0.08}, {x - s * 0.02, y - s * 0.12}, {x + s * 0.18, y + s * 0.08}}, leaf);
    }
}

void autumnDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 20 && k % 3 == 0) bird(c, x, y, s * 0.8, darkGrey);
    else fallingLeaf(c, x, y, s * 0.6, k % 3 == 0 ? red : k % 3 == 1 ? orange : yellow, k);
}


// Cut out of a night sky: stars of a few sizes, now and then a sparkle.
void starCut(Canvas& c, double x, double y, double s, int k) {
    if (k % 3 == 2) {
        const double u = c.cell();
        c.rect(x - s * 0.45, y - u / 2, s * 0.9, u, kHole);
        c.rect(x - u / 2, y - s * 0.45, u, s * 0.9, kHole);
    } else {
        star(c, x, y, s * (k % 3 ? 0.75 : 0.95), kHole);
    }
}

// Soft round snow, where the sky would be too solid.
void snowCut(Canvas& c, double x, double y, double s, int) { c.circle(x, y, s * 0.36, kHole); }

void bakeryDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 14) meadow(c, x, y, s, k, 100);
    else if (y > 80) pebbles(c, x, y, s);
    else c.circle(x, y, s * 0.35, k % 2 ? 0xE0B070 : 0xD98F3E);
}

// Open air among the flowers gets butterflies, not loose leaves: a leaf
// on no stem reads as a stray dash.
void sunflowerDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 18) puff(c, x, y - s * 0.1, s, skyDeep);
    else butterfly(c, x, y, s, k % 2 ? orange : purple);
}

void rainDress(Canvas& c, double x, double y, double s, int) {
    raindrop(c, x - s * 0.25, y - s * 0.35, s * 0.45);
    raindrop(c, x + s * 0.25, y - s * 0.05, s * 0.45);
}

void parkDress(Canvas& c, double x, double y, double s, int k) { meadow(c, x, y, s, k, 40); }

void laundryDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 70) {
        bird(c, x, y, s * 0.7, darkGrey);
    } else {
        meadow(c, x, y, s, k, 0);
    }
}

void seasideDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 22) meadow(c, x, y, s, k, 100);
    else if (y < 45) fish(c, x, y, s * 0.8, k % 2 ? orange : yellow, k % 2 ? 1 : -1);
    else if (k % 2 == 0) starfish(c, x, y, s * 0.8);
    else shell(c, x, y, s, k % 4 == 1 ? pink : 0xF2C45A);
}

}  // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"80_01.png", 80, 80, 10, bakery, bakeryDress},
        {"80_02.png", 80, 80, 10, sunflowers, sunflowerDress},
        {"80_03.png", 80, 80, 10, busStop, rainDress},
        {"80_04.png", 80, 80, 20, wheelPark, parkDress},
        {"90_01.png", 90, 90, 10, laundry, laundryDress},
        {"90_02.png", 90, 90, 10, seaside, seasideDress},
        {"90_03.png", 90, 90, 15, library, libraryDress},
        {"90_04.png", 90, 90, 15, harvest, harvestDress},
        {"100_01.png", 100, 100, 10, festival, festivalDress, 0, starCut, night},
        {"100_02.png", 100, 100, 10, snowyEvening, snowDress, 0, snowCut, dusk, 5},
        {"100_03.png", 100, 100, 10, picnic, picnicDress},
        {"100_04.png", 100, 100, 10, market, marketDress},
        {"105_01.png", 105, 105, 15, pondFishing, pondDress},
        {"105_02.png", 105, 105, 15, station, stationDress},
        {"120_01.png", 120, 120, 10, fountainSquare, fountainDress},
        {"120_02.png", 120, 120, 10, kiteHill, kiteDress},
        {"120_03.png", 120, 120, 15, vegetablePatch, vegDress},
        {"120_04.png", 120, 120, 15, cafe, cafeDress},
        {"120_05.png", 120, 120, 20, autumnWalk, autumnDress, 6},
        {"120_06.png", 120, 120, 20, goodnightTown, nullptr, 0, starCut, nightDeep, 6},
    };
    return all;
}

}  // namespace tg::bigpic
