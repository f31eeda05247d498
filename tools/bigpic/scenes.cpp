#include "scenes.h"

#include "motifs.h"

#include <cmath>

namespace tg::bigpic {

namespace {

using namespace pal;

// A small deterministic jitter for hand-placed rows of things.
double wobble(int i, double amount) { return amount * (((i * 37 + 11) % 17) / 16.0 - 0.5); }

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
    sunDisc(c, 11, 9, 5, sun, 10);
    c.rect(84, 2, 8, 12, ol(redDark));
    for (int i = 0; i < 3; ++i) c.circle(78 - i * 6, 7 - i * 1.5, 2.6 - i * 0.3, paper(stoneDark));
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
    // Door with the baker in it, and a menu board beside it.
    c.roundRect(61, 30, 22, 48, 9, paper(woodDark));
    c.rect(61, 42, 22, 1.8, woodDark);
    {
        Canvas::Group g(c);  // the fanlight over the door
        for (int i = 0; i < 4; ++i) c.pie(72, 42, 9, 180 + i * 45 + 5, 225 + i * 45 - 5, wood);
    }
    c.line(72, 26, 72, 30, c.cell(), woodDark);
    hamster(c, 72, 78, 26, {greyFur, 0}, Pose::Wave, -1);
    {
        Canvas::Group g(c);
        c.roundRect(65.5, 45, 13, 5, 1.5, paper(stoneDark));
        c.circle(68.5, 44, 3.2, paper(stoneDark));
        c.circle(75.5, 44, 3.2, paper(stoneDark));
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
    c.rect(2, 66, 56, 3, ol(wood));
    for (int i = 0; i < 4; ++i) {
        const double bx = 4 + i * 13.5;
        {
            Canvas::Group g(c);
            c.roundRect(bx, 71, 11, 8, 2, ol(wood));
            c.rect(bx + 2, 73, 7, u, kHole);
            c.rect(bx + 2, 76, 7, u, kHole);
            c.rect(bx + 5, 72.5, u, 5, kHole);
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

void bigLeaf(Canvas& c, double x, double y, double len, double angle, Rgb col = leaf) {
    Canvas::Group g(c);
    c.ellipse(x, y, len / 2, len * 0.22, ol(col), angle);
    const double a = angle * M_PI / 180;
    c.line(x - std::cos(a) * len * 0.3, y - std::sin(a) * len * 0.3, x + std::cos(a) * len * 0.3, y + std::sin(a) * len * 0.3,
           c.cell() * 0.9, kHole);
}

// A sunflower field in high summer, taller than any hamster.
void sunflowers(Canvas& c) {
    sunDisc(c, 89, 9, 5.5, sun, 10);
    cloud(c, -2, 10, 24, skyDeep);
    cloud(c, 62, 7, 16, skyDeep);
    bird(c, 32, 6, 6, darkGrey);
    bird(c, 42, 10, 5, darkGrey);
    // The red barn on the far hill, between the flowers.
    c.ellipse(60, 42, 32, 7, paper(grassDark));
    c.rect(50, 24, 20, 17, ol(red));
    c.poly({{48, 25}, {60, 15}, {72, 25}}, ol(redDark));
    c.rect(56, 31, 8, 10, paper(redDark));
    c.line(56, 31, 64, 41, c.cell(), redDark);
    c.line(64, 31, 56, 41, c.cell(), redDark);
    // Three rows of flowers, the nearest the biggest.
    const double rows[][3][3] = {
        {{8, 24, 7.5}, {26, 18, 7.5}, {40, 30, 6.5}},
        {{82, 26, 8}, {96, 40, 6}, {12, 48, 8.5}},
        {{34, 50, 9}, {58, 54, 9.5}, {82, 52, 9}},
    };
    for (const auto& row : rows)
        for (const auto& f : row) {
            const double r = f[2];
            c.rect(f[0] - c.cell() * 0.7, f[1], c.cell() * 1.4, 100 - f[1], ol(grassDark));
            bigLeaf(c, f[0] - r * 0.7, f[1] + r * 1.8, r * 1.3, -28, f[2] > 8.5 ? leafDark : leaf);
            bigLeaf(c, f[0] + r * 0.7, f[1] + r * 2.6, r * 1.3, 28, f[2] > 8.5 ? leafDark : leaf);
        }
    for (const auto& row : rows)
        for (const auto& f : row) sunflowerHead(c, f[0], f[1], f[2]);
    // Young flowers and leaves along the bottom.
    for (int i = 0; i < 8; ++i) {
        const double x = 4 + i * 13 + wobble(i, 4);
        bigLeaf(c, x - 3, 92 + wobble(i + 1, 3), 9, -20 - wobble(i, 20), i % 2 ? leaf : grass);
        bigLeaf(c, x + 3, 95 + wobble(i + 4, 3), 8, 25 + wobble(i, 20), leafDark);
    }
    for (int i = 0; i < 4; ++i) c.circle(10 + i * 27, 82 + wobble(i, 4), 3, ol(yellow));
    hamster(c, 48, 97, 22, {fur, 0}, Pose::Wave, 1);
    hamster(c, 72, 99, 15, {brownFur, 0}, Pose::Sit, -1);
    hamster(c, 24, 99, 14, {whiteFur, red}, Pose::Stand, 1);
}

void umbrella(Canvas& c, double x, double y, double r, Rgb a, Rgb b) {
    {
        Canvas::Group g(c);
        for (int i = 0; i < 4; ++i) c.pie(x, y, r, 180 + i * 45, 225 + i * 45, i % 2 ? ol(b) : ol(a));
        for (int i = 0; i < 4; ++i) c.circle(x - r * 0.75 + i * r * 0.5, y + r * 0.05, r * 0.25, kHole);
    }
    c.line(x, y - r - 1, x, y + r * 0.9, c.cell(), woodDark);
}

void raindrop(Canvas& c, double x, double y, double len) { c.line(x, y, x - len * 0.3, y + len, c.cell(), skyDeep); }

// A rainy morning at the bus stop; the bus pulls in through the rain.
void busStop(Canvas& c) {
    const double u = c.cell();
    // Rain clouds and rain.
    {
        Canvas::Group g(c);
        const double puffs[][3] = {{8, 4, 7}, {20, 2, 8}, {34, 5, 7}, {58, 3, 8}, {72, 5, 7}, {88, 2, 8}};
        for (const auto& p : puffs) c.circle(p[0], p[1], p[2], ol(0xA9B3C2));
    }
    for (int i = 0; i < 14; ++i) raindrop(c, 4 + i * 7.2 + wobble(i, 3), 14 + wobble(i * 3, 6), 4);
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
    c.rect(28, 65, u * 1.5, 6, woodDark);
    c.rect(54, 65, u * 1.5, 6, woodDark);
    // Two waiting under umbrellas.
    hamster(c, 33, 80, 16, {fur, yellow}, Pose::Stand, 1);
    umbrella(c, 33, 50, 10, yellow, orange);
    hamster(c, 50, 80, 15, {greyFur, red}, Pose::Stand, -1);
    umbrella(c, 51, 46, 9, red, pink);
    // The bus arrives on the right.
    {
        Canvas::Group g(c);
        c.roundRect(66, 30, 40, 42, 5, ol(0x3E9C8A));
        c.rect(66, 60, 40, 3, yellow);
    }
    for (int i = 0; i < 3; ++i) c.roundRect(69 + i * 11, 34, 9, 12, 2, paper(0x2E6E62));
    c.rect(69, 50, 9, 20, paper(0x2E6E62));
    c.circle(76, 73, 5, ol(darkGrey));
    c.circle(76, 73, 2, stone);
    c.circle(97, 73, 5, ol(darkGrey));
    c.circle(97, 73, 2, stone);
    c.rect(64, 38, 2, 8, darkGrey);
    // Kerb, road with a crossing and puddles.
    c.rect(0, 80, 100, 3, ol(stone));
    {
        Canvas::Group g(c);
        c.rect(0, 83, 100, 17, ol(darkGrey));
        for (int i = 0; i < 5; ++i) c.rect(22 + i * 8, 85, 4, 13, kHole);
        c.rect(68, 90.5, 10, u * 1.5, yellow);
        c.rect(86, 90.5, 10, u * 1.5, yellow);
    }
    c.ellipse(10, 91, 7, 2.4, ol(sky));
    c.ellipse(80, 96, 8, 2, ol(sky));
    hamster(c, 10, 82, 14, {whiteFur, blue}, Pose::Wave, 1);
    umbrella(c, 10, 63, 8, purple, blue);
}

// The wheel park: the town's biggest hamster wheel, a slide and a seesaw.
void wheelPark(Canvas& c) {
    sunDisc(c, 50, 9, 5, sun, 10);
    cloud(c, 24, 8, 18, skyDeep);
    cloud(c, 66, 6, 18, skyDeep);
    roundTree(c, 12, 72, 52);
    roundTree(c, 88, 70, 48, grassDark);
    // The wheel on its stand.
    const double cx = 50, cy = 46, r = 26;
    c.poly({{cx - 4, cy}, {cx + 4, cy}, {cx + 18, 84}, {cx - 18, 84}}, ol(woodDark));
    c.poly({{cx - 2, cy + 10}, {cx + 2, cy + 10}, {cx + 11, 84}, {cx - 11, 84}}, kHole);
    c.circle(cx, cy, r, ol(blue));
    c.circle(cx, cy, r - 4, kHole);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2;
        c.line(cx, cy, cx + std::cos(a) * (r - 3), cy + std::sin(a) * (r - 3), 1.8, ol(stone));
    }
    c.circle(cx, cy, 4, ol(yellow));
    hamster(c, cx + 3, cy + r - 4, 20, {fur, red}, Pose::Wave, 1);
    // Slide and seesaw.
    c.rect(78, 60, 2.5, 26, ol(red));
    c.rect(86, 60, 2.5, 26, ol(red));
    for (int i = 0; i < 4; ++i) c.rect(78, 64 + i * 6, 10, 1.6, red);
    c.poly({{76, 60}, {90, 60}, {100, 84}, {95, 88}}, ol(yellow));
    c.rect(4, 84, 34, 3, ol(wood));
    c.poly({{18, 94}, {21, 87}, {24, 94}}, ol(woodDark));
    hamster(c, 9, 84, 13, {greyFur, 0}, Pose::Sit, 1);
    hamster(c, 32, 84, 11, {brownFur, 0}, Pose::Sit, -1);
    for (int i = 0; i < 7; ++i) flower(c, 6 + i * 15 + wobble(i, 3), 95, 3.2, i % 2 ? pink : orange, yellow);
    for (int i = 0; i < 7; ++i) tuft(c, 13 + i * 15, 99, 4, grassDark);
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

// Laundry day: two long lines of washing in the sunshine.
void laundry(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 91, 8, 5, sun, 10);
    cloud(c, 30, 6, 22, skyDeep);
    cloud(c, 60, 4, 14, skyDeep);
    bird(c, 10, 5, 7, darkGrey);
    // The house the lines start from.
    {
        Canvas::Group g(c);
        c.rect(0, 30, 24, 48, ol(0xE8B48A));
        for (int r = 0; r < 2; ++r) {
            c.rect(4, 36 + r * 18, 8, 9, paper(woodDark));
            c.rect(7.5, 36 + r * 18, u, 9, woodDark);
            c.rect(4, 40 + r * 18, 8, u, woodDark);
        }
        c.roundRect(14, 58, 8, 20, 3, woodDark);
        c.circle(20, 68, u * 0.7, yellow);
    }
    {
        Canvas::Group g(c);
        c.poly({{-4, 31}, {10, 12}, {28, 31}}, ol(roofBlue));
        for (int r = 1; r < 3; ++r) c.line(10 - r * 4.5, 12 + r * 6.3, 10 + r * 5.5, 12 + r * 6.3, u * 0.9, kHole);
    }
    for (int i = 0; i < 3; ++i) flower(c, 5 + i * 4, 53.5, 2, i % 2 ? red : pink, yellow);
    c.rect(96, 14, 3, 66, ol(woodDark));
    c.rect(60, 40, 3, 40, ol(woodDark));
    // The upper line: a sheet, shirts, a towel, a dress and socks.
    const double a0 = 24, a1 = 97, ay = 17, as = 5;
    washLine(c, a0, a1, ay, as);
    auto on = [&](double x) { return sagAt(a0, a1, ay, as, x); };
    {
        Canvas::Group g(c);
        c.rect(27, on(27), 15, 24, ol(0xF6B7C3));
        for (int i = 0; i < 3; ++i) c.rect(29.5 + i * 4.2, on(27) + 3, u * 1.3, 18, kHole);
    }
    shirt(c, 47, on(50), 10, blue);
    {
        Canvas::Group g(c);
        c.rect(64, on(64), 12, 18, ol(yellow));
        c.circle(70, on(64) + 9, 3.6, kHole);
        c.circle(70, on(64) + 9, 1.7, orange);
    }
    {
        Canvas::Group g(c);
        c.poly({{79, on(79)}, {87, on(87)}, {86, on(87) + 6}, {90, on(87) + 20}, {76, on(79) + 20}, {80, on(79) + 6}}, ol(red));
        for (int i = 0; i < 3; ++i) c.circle(79.5 + i * 4, on(83) + 12 + (i % 2) * 3, u * 0.7, kHole);
    }
    sock(c, 91.5, on(92), 8, roofGreen, 1);
    for (double x : {28.0, 41.0, 48.0, 57.0, 65.0, 75.0, 80.0, 86.0, 93.0}) peg(c, x, on(x));
    // The lower line: trousers, a pillow slip, a small shirt, towels.
    const double b0 = 24, b1 = 97, by = 46, bs = 4;
    washLine(c, b0, b1, by, bs);
    auto onB = [&](double x) { return sagAt(b0, b1, by, bs, x); };
    {
        Canvas::Group g(c);
        c.poly({{28, onB(28)}, {40, onB(40)}, {41, onB(40) + 18}, {36, onB(40) + 18}, {34, onB(34) + 6}, {32, onB(28) + 18},
                {27, onB(28) + 18}},
               ol(purple));
        c.rect(28, onB(28) + 2, 12, u, kHole);
    }
    c.rect(45, onB(45), 12, 11, ol(white));
    shirt(c, 67, onB(69), 8, orange);
    {
        Canvas::Group g(c);
        c.rect(83, onB(83), 10, 16, ol(0x6FA8C9));
        for (int i = 0; i < 3; ++i) c.rect(83, onB(83) + 4 + i * 4, 10, u, kHole);
    }
    sock(c, 77, onB(77), 7, red, -1);
    for (double x : {29.0, 39.0, 46.0, 56.0, 68.0, 77.0, 84.0, 92.0}) peg(c, x, onB(x));
    // The basket, the helpers and the garden.
    {
        Canvas::Group g(c);
        c.roundRect(32, 78, 22, 12, 3, ol(wood));
        for (int i = 0; i < 4; ++i) c.rect(35.5 + i * 4.6, 80.5, u, 7, kHole);
    }
    c.ellipse(43, 78, 10, 3, ol(0xF6B7C3));
    c.rect(36, 74, 8, 4, ol(0x6FA8C9));
    hamster(c, 72, 97, 26, {fur, 0}, Pose::Wave, -1);
    hamster(c, 18, 97, 17, {whiteFur, roofGreen}, Pose::Sit, 1);
    for (int i = 0; i < 9; ++i) tuft(c, 4 + i * 11 + wobble(i, 3), 99.5, 4.5, grassDark);
    flower(c, 91, 88, 3.4, yellow, orange);
    flower(c, 52, 94, 3, pink, yellow);
    flower(c, 4, 88, 3, red, yellow);
}

// A day at the seaside: waves, a striped parasol and a sand castle.
void seaside(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 11, 10, 6.5, sun, 12);
    cloud(c, 30, 8, 22, skyDeep);
    for (int i = 0; i < 3; ++i) bird(c, 58 + i * 9, 8 + (i % 2) * 5, 7, darkGrey);
    // A lighthouse on its rock, a boat on the horizon.
    {
        Canvas::Group g(c);
        c.poly({{86, 8}, {94, 8}, {96, 30}, {84, 30}}, ol(white));
        for (int i = 0; i < 2; ++i) c.poly({{85.4 - i * 0.6, 13 + i * 8}, {94.6 + i * 0.6, 13 + i * 8}, {95.1 + i * 0.6, 17 + i * 8}, {84.9 - i * 0.6, 17 + i * 8}}, red);
        c.rect(86, 3, 8, 5, ol(yellow));
        c.poly({{85, 3}, {90, -1}, {95, 3}}, ol(red));
    }
    c.ellipse(90, 31, 11, 3, ol(stoneDark));
    c.poly({{56, 28}, {56, 14}, {66, 28}}, ol(white));
    c.poly({{54, 28}, {55, 17}, {48, 28}}, ol(red));
    c.poly({{46, 29}, {68, 29}, {64, 33}, {50, 33}}, ol(woodDark));
    // Sea: rows of waves with open troughs.
    for (int r = 0; r < 5; ++r) {
        Canvas::Group g(c);
        for (int i = -1; i < 9; ++i) {
            const double x = i * 12 + (r % 2) * 6 + wobble(i + r, 2), y = 34 + r * 6;
            c.arcBand(x, y + 3, 3, 5.2, 190, 350, ol(r < 2 ? waterDeep : water));
        }
    }
    // Beach: parasol, towel, castle, bucket and spade, a ball.
    c.line(30, 48, 34, 92, 1.6, ol(woodDark));
    {
        Canvas::Group g(c);
        for (int i = 0; i < 6; ++i) c.pie(30, 54, 20, 180 + i * 30, 210 + i * 30, i % 2 ? ol(white) : ol(red));
    }
    {
        Canvas::Group g(c);
        c.poly({{4, 76}, {34, 72}, {38, 84}, {8, 88}}, ol(blue));
        for (int i = 0; i < 3; ++i)
            c.poly({{10 + i * 9, 75.2 - i * 1.2}, {14 + i * 9, 74.7 - i * 1.2}, {18 + i * 9, 86.3 - i * 1.2}, {14 + i * 9, 86.8 - i * 1.2}}, white);
    }
    {
        Canvas::Group g(c);
        c.rect(58, 70, 28, 20, ol(sand));
        c.rect(63, 61, 18, 9, ol(sand));
        for (int i = 0; i < 4; ++i) c.rect(58 + i * 8, 66, 4, 4, ol(sand));
        for (int i = 0; i < 3; ++i) c.rect(63 + i * 6.8, 58, 3.4, 3, ol(sand));
        c.roundRect(69, 79, 6, 11, 3, kHole);
        c.rect(61, 73, 4, 4, kHole);
        c.rect(79, 73, 4, 4, kHole);
        c.rect(70, 64, 4, 3, kHole);
    }
    c.line(72, 58, 72, 49, u, woodDark);
    c.poly({{72, 49}, {79, 51.5}, {72, 54}}, ol(red));
    hamster(c, 46, 95, 22, {fur, 0}, Pose::Wave, 1);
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
        c.circle(88, 80, 5, ol(white));
        c.pie(88, 80, 5, 0, 60, blue);
        c.pie(88, 80, 5, 120, 180, red);
        c.pie(88, 80, 5, 240, 300, yellow);
    }
    starfish(c, 62, 96, 7);
    shell(c, 78, 97, 5, pink);
    // A crab by the water.
    {
        Canvas::Group g(c);
        c.ellipse(12, 66, 4, 2.6, ol(red));
        c.circle(7, 63, 1.6, ol(red));
        c.circle(17, 63, 1.6, ol(red));
        for (int i = -1; i <= 1; i += 2) c.line(12 + i * 3, 68, 12 + i * 5, 70, u, redDark);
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

// The town library on a quiet afternoon: shelves, a lamp and a good book.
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
    // Tall window with curtains; a clock above the table.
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
    c.circle(50, 44, 5, ol(white));
    c.line(50, 44, 50, 40.5, u, eye);
    c.line(50, 44, 53, 45, u, eye);
    // Reading table with a lamp, a reader and a stack of books.
    hamster(c, 50, 76, 24, {fur, 0}, Pose::Sit, 1);
    c.rect(32, 58, 36, 4, ol(woodDark));
    c.rect(34, 62, 3, 16, ol(woodDark));
    c.rect(63, 62, 3, 16, ol(woodDark));
    c.poly({{43, 56}, {50, 54}, {57, 56}, {57, 59}, {50, 57.5}, {43, 59}}, ol(white));
    c.line(50, 54, 50, 58, u, stone);
    c.rect(61, 48, 1.6, 10, darkGrey);
    c.pie(61.8, 49, 6, 180, 360, ol(roofGreen));
    c.rect(34, 52, 10, 3, ol(blue));
    c.rect(35, 49, 8, 3, ol(red));
    c.rect(34.5, 46, 9, 3, ol(yellow));
    // Floor: a rug, a ladder, a stool and a visitor with a book.
    c.poly({{60, 70}, {62, 70}, {70, 8}, {68, 8}}, ol(wood));
    c.poly({{56, 70}, {58, 70}, {66, 8}, {64, 8}}, ol(wood));
    for (int i = 0; i < 7; ++i) c.line(57 + i * 1.3 + 0.5, 66 - i * 8.4, 60.5 + i * 1.3, 66 - i * 8.4, u, wood);
    {
        Canvas::Group g(c);
        c.ellipse(44, 88, 34, 9, ol(red));
        c.ellipse(44, 88, 28, 6, kHole);
        c.ellipse(44, 88, 21, 3.8, ol(0xF2C45A));
        for (int i = 0; i < 8; ++i) c.circle(18 + i * 7.4, 88 + std::sin(i * 0.8) * 1.5, u * 0.8, kHole);
    }
    hamster(c, 86, 97, 20, {greyFur, purple}, Pose::Stand, -1);
    c.rect(77, 82, 6, 8, ol(roofGreen));
    {
        Canvas::Group g(c);
        c.ellipse(14, 72, 8, 2.5, ol(wood));
        c.rect(8, 72, 2, 10, woodDark);
        c.rect(18, 72, 2, 10, woodDark);
    }
    for (int i = 0; i < 4; ++i) c.rect(6 + (i % 2), 96 - i * 3, 10 - i, 3, ol(i % 2 ? blue : orange));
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
    }
    c.line(70, 32, 82, 48, u, white);
    c.line(82, 32, 70, 48, u, white);
    c.rect(70, 32, 12, 16, paper(white));
    {
        Canvas::Group g(c);
        c.rect(92, 14, 8, 34, ol(stone));
        c.pie(96, 14, 4, 180, 360, ol(stoneDark));
        for (int i = 0; i < 3; ++i) c.rect(92, 22 + i * 8, 8, u, kHole);
    }
    // Sheaves of wheat along the field.
    for (int i = 0; i < 5; ++i) {
        Canvas::Group g(c);
        const double x = 8 + i * 19 + wobble(i, 4), y = 66;
        c.poly({{x - 6, y}, {x - 2, y - 14}, {x + 2, y - 14}, {x + 6, y}}, ol(0xE8C15A));
        c.rect(x - 3, y - 9, 6, 2, ol(woodDark));
        for (int k = -1; k <= 1; ++k) c.line(x + k * 2.2, y - 1, x + k * 1.2, y - 7, u * 0.9, kHole);
        c.circle(x - 2, y - 15, 1.8, ol(0xE8C15A));
        c.circle(x + 2, y - 15.5, 1.8, ol(0xE8C15A));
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
        c.roundRect(6, 82, 18, 12, 3, ol(wood));
        for (int i = 0; i < 3; ++i) c.rect(9.5 + i * 4.8, 84.5, u, 7, kHole);
    }
    for (int i = 0; i < 4; ++i) c.circle(9 + i * 4, 81, 2.3, ol(red));
    hamster(c, 34, 98, 22, {brownFur, roofGreen}, Pose::Wave, 1);
    hamster(c, 90, 98, 16, {fur, 0}, Pose::Sit, -1);
    for (int i = 0; i < 3; ++i) {
        Canvas::Group g(c);
        c.ellipse(70 + i * 7, 97, 3, 2.4, ol(orange));
    }
}

// A burst of fireworks: rays of light cut out of the night sky, coloured tips.
void firework(Canvas& c, double x, double y, double r, Rgb tip, int rays) {
    const double u = c.cell();
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        c.line(x + std::cos(a) * r * 0.3, y + std::sin(a) * r * 0.3, x + std::cos(a) * r * 0.85, y + std::sin(a) * r * 0.85,
               u * 1.1, kHole);
        c.circle(x + std::cos(a) * r, y + std::sin(a) * r, u * 0.9, tip);
    }
    c.circle(x, y, r * 0.14, kHole);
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
        c.rect(0, 0, 100, 40, ol(night));
        c.poly({{0, 40}, {100, 40}, {100, 46}, {0, 46}}, ol(night));
    }
    firework(c, 16, 14, 14, yellow, 14);
    firework(c, 50, 10, 11, pink, 12);
    firework(c, 82, 16, 14, 0x8FD0F0, 14);
    firework(c, 34, 32, 8, orange, 10);
    firework(c, 66, 32, 8, 0xB4E08A, 10);
    for (int i = 0; i < 7; ++i) star(c, 4 + i * 15 + wobble(i, 5), 38 + wobble(i + 2, 4), 3.4, kHole);
    c.circle(96, 4, 3, kHole);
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
        c.roundRect(x + 4, 79, 22, 8, 2, ol(s == 1 ? 0xC9A06A : wood));
        c.rect(x + 7, 81.5, 16, u * 1.2, kHole);
    }
    hamster(c, 16, 99, 18, {fur, red}, Pose::Wave, 1);
    hamster(c, 48, 99, 16, {whiteFur, blue}, Pose::Stand, -1);
    c.line(56, 86, 62, 76, u, darkGrey);
    c.circle(63, 74, 3.4, ol(pink));  // a balloon
    hamster(c, 78, 99, 15, {greyFur, yellow}, Pose::Sit, -1);
    c.line(86, 97, 92, 90, u, woodDark);
    c.circle(93, 89, 2.2, ol(pink));
}

// A snowy evening: snow falling, a snowman, a lit house and pine trees.
void snowyEvening(Canvas& c) {
    const double u = c.cell();
    const Rgb dusk = 0x5E6FA8;
    c.rect(0, 0, 100, 58, ol(dusk));
    // Snowflakes cut out of the sky; the moon.
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 6; ++i) {
            const double x = 6 + i * 17 + (r % 2) * 8 + wobble(i + r * 6, 5), y = 5 + r * 9 + wobble(i * 2 + r, 3);
            if ((r + i) % 3 == 0) snowflake(c, x, y, 6.5, kHole);
            else c.circle(x, y, 1.2, kHole);
        }
    c.circle(84, 10, 6, kHole);
    c.circle(87, 8, 5, dusk);
    // Pine trees with snow on their boughs.
    for (double tx : {9.0, 93.0}) {
        pineTree(c, tx, 66, 40, leafDark);
        for (int i = 0; i < 3; ++i) c.ellipse(tx - 2 + i * 1.5, 66 - 40 * (0.52 - 0.14 * i) + 0.6, 5 + i * 2.5, 1.3, kHole);
    }
    // The house with warm windows and snow on the roof.
    {
        Canvas::Group g(c);
        c.rect(26, 44, 38, 22, ol(0xC98A5C));
        c.rect(30, 48, 10, 9, kHole);
        c.rect(50, 48, 10, 9, kHole);
        c.roundRect(42, 52, 7, 14, 2, woodDark);
    }
    c.rect(34.5, 48, u, 9, woodDark);
    c.rect(30, 52, 10, u, woodDark);
    c.rect(54.5, 48, u, 9, woodDark);
    c.rect(50, 52, 10, u, woodDark);
    c.poly({{22, 45}, {45, 28}, {68, 45}}, ol(roofBlue));
    c.poly({{26, 40}, {45, 26}, {64, 40}, {60, 41}, {45, 31}, {30, 41}}, paper(0x8FA3C8));
    c.rect(56, 28, 5, 9, ol(redDark));
    for (int i = 0; i < 3; ++i) c.circle(60 + i * 3, 25 - i * 4, 1.6 + i * 0.3, paper(0x8FA3C8));
    // Snow on the ground: drifts, a snowman, a sled, footprints.
    c.polyline({{0, 66}, {20, 63}, {40, 67}, {60, 64}, {80, 67}, {100, 64}}, u, 0x8FA3C8);
    {
        Canvas::Group g(c);
        c.circle(78, 84, 10, paper(0x8FA3C8));
        c.circle(78, 68, 7, paper(0x8FA3C8));
        c.circle(75.5, 66.5, 1, eye);
        c.circle(80.5, 66.5, 1, eye);
        c.poly({{78, 68.5}, {83, 69.5}, {78, 70.5}}, orange);
        c.rect(71, 73, 14, 3, red);
        c.rect(80, 73, 3, 8, red);
        c.rect(72, 58, 12, 2, ol(darkGrey));
        c.rect(74, 52, 8, 6, ol(darkGrey));
        for (int i = 0; i < 3; ++i) c.circle(78, 80 + i * 4, 0.9, eye);
    }
    c.line(68, 80, 60, 74, 1.2, woodDark);
    c.line(88, 80, 95, 73, 1.2, woodDark);
    {
        Canvas::Group g(c);
        c.rect(18, 86, 20, 4, ol(red));
        c.rect(20, 90, 2, 4, red);
        c.rect(34, 90, 2, 4, red);
        c.rect(16, 94, 24, 1.6, darkGrey);
    }
    for (int i = 0; i < 8; ++i) c.ellipse(46 + i * 3 + (i % 2) * 1.5, 98 - i * 3.6, 1.3, 0.9, 0x8FA3C8);
    hamster(c, 26, 86, 18, {fur, roofGreen}, Pose::Wave, 1);
    hamster(c, 58, 99, 15, {whiteFur, red}, Pose::Stand, -1);
    for (int i = 0; i < 5; ++i) c.ellipse(4 + i * 8, 76 + (i % 2) * 3, 3, 0.8, 0x8FA3C8);
}

// A blossom picnic: a cherry tree, a checked blanket and lunch boxes.
void picnic(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 88, 10, 5, sun, 10);
    cloud(c, 60, 8, 20, skyDeep);
    // The cherry tree.
    {
        Canvas::Group g(c);
        c.rect(20, 30, 6, 34, ol(trunk));
        c.line(23, 38, 6, 26, 2.6, ol(trunk));
        c.line(23, 36, 42, 24, 2.6, ol(trunk));
    }
    const double blossoms[][3] = {{9, 16, 10}, {27, 10, 12}, {44, 18, 10}, {16, 32, 8}, {36, 32, 8}, {2, 30, 6}, {52, 30, 6}};
    for (const auto& b : blossoms) {
        Canvas::Group g(c);
        c.circle(b[0], b[1], b[2], ol(pink));
        for (int i = 0; i < 3; ++i)
            c.circle(b[0] + std::cos(i * 2.1 + b[0]) * b[2] * 0.5, b[1] + std::sin(i * 2.1 + b[0]) * b[2] * 0.5, b[2] * 0.16, kHole);
    }
    // Petals on the breeze.
    for (int i = 0; i < 10; ++i) c.ellipse(58 + (i * 13) % 40, 22 + (i * 7) % 28, 1.4, 0.9, ol(pink), i * 30);
    c.polyline({{50, 52}, {70, 46}, {100, 48}}, u, grassDark);
    // Checked blanket.
    {
        Canvas::Group g(c);
        c.poly({{30, 68}, {88, 64}, {96, 90}, {26, 94}}, ol(red));
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 8; ++i)
                if ((r + i) % 2) c.rect(30 + i * 8 + r * 1.2, 68.5 + r * 6.3, 5, 3.5, kHole);
    }
    // Lunch boxes, rice balls and tea.
    {
        Canvas::Group g(c);
        c.roundRect(50, 70, 14, 9, 2, ol(blue));
        c.rect(50, 73.5, 14, u * 1.2, kHole);
    }
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);
        c.poly({{68 + i * 7, 77}, {71 + i * 7, 71}, {74 + i * 7, 77}}, ol(white));
        c.rect(69.5 + i * 7, 75, 3, 2, eye);
    }
    c.roundRect(80, 68, 5, 8, 1, ol(roofGreen));
    c.circle(60, 84, 3, ol(white));
    c.circle(60, 84, 1.4, sun);
    hamster(c, 40, 88, 20, {fur, 0}, Pose::Sit, 1);
    hamster(c, 88, 90, 18, {whiteFur, pink}, Pose::Wave, -1);
    hamster(c, 12, 98, 16, {brownFur, 0}, Pose::Stand, 1);
    for (int i = 0; i < 6; ++i) tuft(c, 6 + i * 18 + wobble(i, 4), 99.5, 4, grassDark);
    for (int i = 0; i < 4; ++i) bloom(c, 24 + i * 21 + wobble(i, 5), 58 + wobble(i + 3, 4), 6, i % 2 ? yellow : red);
}

void libraryDress(Canvas& c, double x, double y, double s, int k) {
    if (k % 2) c.rect(x - s * 0.3, y - s * 0.1, s * 0.6, s * 0.25, ol(k % 4 == 1 ? blue : red));
    else mushroom(c, x, y, s, red);
}

void harvestDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 40) meadow(c, x, y, s, k, 100);
    else if (k % 3 == 0) {
        Canvas::Group g(c);
        c.ellipse(x, y, s * 0.36, s * 0.28, ol(orange));
        c.line(x, y - s * 0.25, x, y + s * 0.25, c.cell(), 0xC8641E);
    } else if (k % 3 == 1) c.circle(x, y, s * 0.25, ol(red));
    else tuft(c, x, y + s * 0.35, s * 0.6, 0xC8A24A);
}

void festivalDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 44) star(c, x, y, s * 0.7, kHole);
    else if (k % 2) lantern(c, x, y - s * 0.3, s * 0.6, k % 4 == 1 ? red : orange);
    else star(c, x, y, s * 0.6, yellow);
}

void snowDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 58) snowflake(c, x, y, s * 0.8, kHole);
    else if (k % 2) c.ellipse(x, y, s * 0.35, s * 0.1, 0x8FA3C8);
    else pineTree(c, x, y + s * 0.45, s * 0.9, leafDark);
}

void picnicDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 55) {
        if (k % 2) c.ellipse(x, y, s * 0.2, s * 0.13, ol(pink), k * 30);
        else meadow(c, x, y, s, k, 100);
    } else {
        meadow(c, x, y, s, k, 0);
    }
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
    // Price boards hanging from the awnings.
    for (int i = 0; i < 4; ++i) {
        const double bx = 10 + i * 12 + (i > 1) * 16;
        c.line(bx, 28, bx, 31, u, darkGrey);
        c.rect(bx - 3, 31, 6, 4, ol(white));
    }
    crate(c, 5, 44, 13, 9, red, 0);       // tomatoes
    crate(c, 19, 44, 13, 9, orange, 1);   // carrots
    crate(c, 33, 44, 12, 9, 0x7FC05A, 0); // cabbages
    crate(c, 55, 44, 13, 9, purple, 2);   // aubergines
    crate(c, 69, 44, 13, 9, yellow, 0);   // lemons
    crate(c, 83, 44, 12, 9, 0xC0703A, 0); // potatoes
    for (int s = 0; s < 2; ++s) {
        const double x = 2 + s * 50;
        Canvas::Group g(c);
        c.rect(x, 56, 46, 4, ol(wood));
        c.rect(x + 3, 60, 40, 10, paper(woodDark));
    }
    crate(c, 8, 64, 12, 6, 0x7FC05A, 2);
    crate(c, 28, 64, 12, 6, red, 0);
    crate(c, 60, 64, 12, 6, orange, 0);
    crate(c, 80, 64, 12, 6, pink, 0);
    // Scales on the counter.
    c.rect(47, 48, 4, 8, ol(stone));
    c.ellipse(49, 47, 4, 1.2, ol(stoneDark));
    // Shoppers with baskets; a cart.
    hamster(c, 22, 97, 22, {fur, red}, Pose::Wave, 1);
    {
        Canvas::Group g(c);
        c.roundRect(29, 84, 11, 8, 2, ol(wood));
        c.arcBand(34.5, 84, 3.4, 4.8, 180, 360, woodDark);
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
    for (int i = 0; i < 7; ++i) cobble(c, 2 + i * 14 + wobble(i, 3), 74 + (i % 2) * 2, 9, 4.5);
}

// Ripples on open water: short blue strokes of varied length.
void ripples(Canvas& c, double x0, double x1, double y0, double y1, double step, int seed) {
    const double u = c.cell();
    int n = seed;
    for (double y = y0; y < y1; y += step, ++n) {
        double x = x0 + wobble(n, step * 2);
        while (x < x1) {
            const double len = 4 + (n * 7 % 5);
            c.line(x, y, std::min(x + len, x1), y, u, water);
            x += len + 3 + (n * 3 % 4);
            ++n;
        }
    }
}

// Pond fishing: a jetty, lily pads and a patient line in the water.
void pondFishing(Canvas& c) {
    const double u = c.cell();
    cloud(c, 4, 8, 22, skyDeep);
    sunDisc(c, 52, 9, 5, sun, 10);
    // Trees across the far bank.
    for (int i = 0; i < 6; ++i) roundTree(c, 6 + i * 18 + wobble(i, 4), 34, 24 + wobble(i + 2, 6), i % 2 ? leaf : grassDark);
    c.rect(0, 33, 100, 2.5, ol(grass));
    // The pond: an outlined bank with ripples on the water.
    c.ellipse(50, 64, 54, 28, paper(waterDeep));
    ripples(c, 4, 96, 40, 88, 3.2, 3);
    // Lily pads with flowers, a frog and ducks.
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 16 + wobble(i, 5), y = 74 + (i % 2) * 8;
        c.pie(x, y, 5, 30, 330, ol(leaf));
        if (i % 2 == 0) c.circle(x + 2, y - 2, 1.8, ol(pink));
    }
    {
        Canvas::Group g(c);
        c.ellipse(30, 79, 3, 2.2, ol(grassDark));
        c.circle(28.6, 77, 1, white);
        c.circle(31.4, 77, 1, white);
    }
    for (int i = 0; i < 2; ++i) {
        Canvas::Group g(c);
        const double x = 22 + i * 12, y = 50 + i * 3;
        c.ellipse(x, y, 4, 2.4, ol(white));
        c.circle(x + 3, y - 3, 2, ol(white));
        c.poly({{x + 4.6, y - 3.4}, {x + 7, y - 2.8}, {x + 4.6, y - 2.2}}, orange);
        c.circle(x + 3.4, y - 3.4, u * 0.55, eye);
    }
    // A fish jumping.
    fish(c, 44, 60, 8, orange, 1);
    c.arcBand(44, 66, 4, 5, 200, 340, water);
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
    for (int i = 0; i < 8; ++i) {
        c.line(4 + i * 3, 92, 3 + i * 3, 76 - (i % 3) * 3, u, grassDark);
        c.ellipse(3 + i * 3, 76 - (i % 3) * 3, 1, 2.4, trunk);
    }
    hamster(c, 86, 99, 13, {whiteFur, 0}, Pose::Sit, -1);
    for (int i = 0; i < 5; ++i) tuft(c, 36 + i * 11, 99.5, 4, grassDark);
    c.roundRect(56, 92, 8, 7, 2, ol(blue));
}

// The town station: a little steam train pulls in at the platform.
void station(Canvas& c) {
    const double u = c.cell();
    // Steam puffs.
    cloud(c, 2, 8, 18, stoneDark);
    cloud(c, 14, 18, 14, stoneDark);
    cloud(c, 26, 4, 16, stoneDark);
    // Station building with a clock.
    {
        Canvas::Group g(c);
        c.rect(54, 18, 44, 30, ol(0xE8C9A0));
        for (int i = 0; i < 3; ++i) c.roundRect(58 + i * 13.5, 24, 9, 15, 4, kHole);
    }
    for (int i = 0; i < 3; ++i) {
        c.rect(62.3 + i * 13.5, 24, u, 15, woodDark);
        c.roundRect(58 + i * 13.5, 24, 9, 15, 4, paper(woodDark));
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
        c.rect(4, 40, 28, 18, ol(red));
        c.rect(6, 42, 8, 7, kHole);
        c.rect(22, 30, 10, 10, ol(redDark));
        c.rect(24, 32, 6, 5, kHole);
        c.rect(12, 30, 5, 10, ol(darkGrey));
        c.rect(2, 54, 4, 4, ol(darkGrey));
    }
    hamster(c, 27, 40, 7, {fur, 0}, Pose::Stand, 1);  // the driver in the cab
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
    fence(c, 0, 100, 82, 10, white);
    for (int i = 0; i < 6; ++i) flower(c, 8 + i * 17, 92, 3, i % 2 ? yellow : pink, orange);
    // Passengers: the station master, a traveller with a suitcase, a child waving.
    hamster(c, 66, 59, 14, {greyFur, blue}, Pose::Wave, -1);
    c.rect(61.5, 44.5, 9, 2, ol(blue));
    hamster(c, 86, 59, 14, {fur, 0}, Pose::Stand, -1);
    c.roundRect(90, 50, 8, 7, 1, ol(woodDark));
    hamster(c, 40, 98, 18, {whiteFur, red}, Pose::Wave, 1);
    hamster(c, 78, 99, 13, {brownFur, 0}, Pose::Sit, -1);
}

// Fountain square: water arcs, pigeons and the town hall behind.
void fountainSquare(Canvas& c) {
    const double u = c.cell();
    cloud(c, 2, 8, 16, skyDeep);
    cloud(c, 82, 6, 16, skyDeep);
    // Town hall: pediment, clock, columns.
    {
        Canvas::Group g(c);
        c.poly({{20, 17}, {50, 3}, {80, 17}}, ol(roof));
        c.poly({{28, 15}, {50, 6}, {72, 15}}, kHole);
    }
    c.circle(50, 11, 3, ol(white));
    c.rect(22, 17, 56, 4, ol(stone));
    for (int i = 0; i < 6; ++i) c.rect(25 + i * 10, 21, 4, 24, ol(0xE9D8B8));
    c.roundRect(45, 30, 10, 15, 4, ol(woodDark));
    c.rect(20, 45, 60, 4, ol(stone));
    for (int i = 0; i < 5; ++i) c.rect(30 + i * 10 - (i > 1) * 0, 24, 4, 5, (i == 2) ? kHole : ol(sky));
    // Houses on both sides.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 82 : 0;
        Canvas::Group g(c);
        c.rect(x, 22, 18, 28, ol(side ? 0xB9CFE4 : 0xC7D9A8));
        c.poly({{x - 2, 23}, {x + 9, 12}, {x + 20, 23}}, ol(side ? roofBlue : roofGreen));
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) c.rect(x + 3 + k * 8, 27 + r * 10, 4, 5, kHole);
    }
    // The fountain.
    {
        Canvas::Group g(c);
        c.ellipse(50, 72, 28, 8, ol(0x9AA3AD));
        c.ellipse(50, 70, 24, 5, kHole);
    }
    ripples(c, 30, 70, 68.5, 73, 2.6, 2);
    c.rect(47, 52, 6, 18, ol(0x9AA3AD));
    c.ellipse(50, 52, 10, 3, ol(0x9AA3AD));
    c.arcBand(40, 52, 8, 9.6, 180, 330, ol(0x7CC4EE));
    c.arcBand(60, 52, 8, 9.6, 210, 360, ol(0x7CC4EE));
    c.arcBand(50, 52, 5, 6.6, 190, 350, ol(0x7CC4EE));
    for (int i = 0; i < 6; ++i) c.circle(32 + i * 7, 60 + (i % 2) * 3, 1, 0x7CC4EE);
    // Benches and lamps at the sides.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 84 : 4;
        Canvas::Group g(c);
        c.rect(x, 60, 12, 2, ol(wood));
        c.rect(x, 64, 12, 2, ol(wood));
        c.rect(x + 1, 66, 1.6, 5, woodDark);
        c.rect(x + 9.4, 66, 1.6, 5, woodDark);
    }
    for (double lx : {22.0, 78.0}) {
        c.rect(lx, 52, 1.6, 26, ol(darkGrey));
        c.circle(lx + 0.8, 51, 2.6, ol(lamp));
    }
    // Pigeons and hamsters on the paving.
    const double birds[][2] = {{14, 90}, {26, 94}, {62, 92}, {92, 88}};
    for (const auto& b : birds) {
        Canvas::Group g(c);
        c.ellipse(b[0], b[1], 3.2, 2, ol(greyFur));
        c.circle(b[0] + 2.8, b[1] - 1.9, 1.4, ol(greyFur));
        c.poly({{b[0] + 4.1, b[1] - 2.1}, {b[0] + 5.6, b[1] - 1.8}, {b[0] + 4.1, b[1] - 1.4}}, orange);
    }
    hamster(c, 10, 70, 12, {fur, 0}, Pose::Sit, 1);
    hamster(c, 78, 98, 18, {brownFur, yellow}, Pose::Wave, -1);
    hamster(c, 40, 99, 14, {whiteFur, pink}, Pose::Stand, 1);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 7; ++i) cobble(c, i * 15 + (r % 2) * 7 + wobble(i + r, 3), 82 + r * 8, 8, 4);
}

void kite(Canvas& c, double x, double y, double s, Rgb a, Rgb b, double tailDx) {
    {
        Canvas::Group g(c);
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y + s * 1.2}, {x - s * 0.7, y}}, ol(a));
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y}}, b);
        c.poly({{x, y + s * 1.2}, {x - s * 0.7, y}, {x, y}}, b);
    }
    const double u = c.cell();
    std::vector<Pt> tail;
    for (int i = 0; i <= 4; ++i) tail.push_back({x + tailDx * i / 4.0 + (i % 2 ? 2 : -2), y + s * 1.2 + i * 4});
    c.polyline(tail, u, darkGrey);
    for (int i = 1; i <= 4; ++i) {
        const Pt p = tail[size_t(i)];
        c.poly({{p.x - 1.6, p.y - 1}, {p.x + 1.6, p.y + 1}, {p.x + 1.6, p.y - 1}, {p.x - 1.6, p.y + 1}}, ol(i % 2 ? b : a));
    }
}

// Kite hill: kites high over a windy green hill.
void kiteHill(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 90, 9, 5, sun, 10);
    cloud(c, 2, 12, 24, skyDeep);
    cloud(c, 58, 22, 20, skyDeep);
    cloud(c, 34, 4, 16, skyDeep);
    cloud(c, 74, 40, 14, skyDeep);
    kite(c, 22, 30, 8, red, yellow, 6);
    kite(c, 50, 14, 6, blue, white, -4);
    kite(c, 80, 28, 7, purple, pink, 5);
    kite(c, 40, 44, 5, orange, white, 3);
    // A fish-shaped streamer.
    {
        Canvas::Group g(c);
        c.poly({{6, 44}, {22, 42}, {26, 46}, {22, 50}, {6, 48}, {2, 50}, {2, 42}}, ol(0x6FA8C9));
        for (int i = 0; i < 3; ++i) c.arcBand(10 + i * 4, 46, 1.6, 2.6, 90, 270, kHole);
        c.circle(22, 45.5, u * 0.7, eye);
    }
    c.line(22, 38, 36, 70, u * 0.8, darkGrey);
    c.line(50, 20, 62, 68, u * 0.8, darkGrey);
    c.line(80, 36, 76, 72, u * 0.8, darkGrey);
    c.line(40, 50, 38, 72, u * 0.8, darkGrey);
    c.line(26, 46, 40, 72, u * 0.8, darkGrey);
    // The hill.
    c.arcBand(50, 140, 80, 82, 200, 340, ol(grassDark));
    roundTree(c, 92, 70, 26, leaf);
    for (int i = 0; i < 10; ++i) tuft(c, 4 + i * 10 + wobble(i, 4), 80 + (i % 3) * 5, 4, grassDark);
    hamster(c, 36, 84, 18, {fur, red}, Pose::Wave, 1);
    hamster(c, 60, 80, 16, {greyFur, blue}, Pose::Stand, -1);
    hamster(c, 76, 88, 16, {whiteFur, purple}, Pose::Wave, -1);
    hamster(c, 18, 92, 13, {brownFur, 0}, Pose::Sit, 1);
    for (int i = 0; i < 7; ++i) flower(c, 6 + i * 15 + wobble(i, 3), 96, 3, i % 2 ? white : yellow, orange);
}

void marketDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 16) meadow(c, x, y, s, k, 100);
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
    if (y < 30) puff(c, x, y - s * 0.1, s, stoneDark);
    else meadow(c, x, y, s, k, 0);
}

void fountainDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 20) meadow(c, x, y, s, k, 100);
    else if (y > 78) {
        if (k % 2) cobble(c, x - s * 0.4, y - s * 0.2, s * 0.8, s * 0.45);
        else flower(c, x, y, s * 0.35, k % 4 ? pink : yellow, orange);
    } else c.circle(x, y, s * 0.22, 0x7CC4EE);
}

void kiteDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 60) {
        if (k % 3 == 2) kite(c, x, y - s * 0.2, s * 0.25, k % 2 ? red : blue, yellow, 2);
        else meadow(c, x, y, s, k, 100);
    } else meadow(c, x, y, s, k, 0);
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
    fence(c, 28, 100, 26, 7, white);
    // Rows of soil, outlined.
    for (int r = 0; r < 4; ++r) c.roundRect(2, 30 + r * 17, 96, 12, 4, paper(0x9C6B43));
    // Carrots.
    for (int i = 0; i < 10; ++i) carrot(c, 7 + i * 9.6 + wobble(i, 2), 33, 8);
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
    for (int i = 0; i < 7; ++i) cabbage(c, 8 + i * 14 + wobble(i, 3), 69, 4.5);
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
    // Hanging lamps.
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 28;
        c.line(x, 0, x, 6, u, darkGrey);
        c.pie(x, 10, 5, 180, 360, ol(i == 1 ? roofGreen : orange));
        c.circle(x, 10.5, 1.6, lamp);
    }
    // Arched window with a view of the street, curtains.
    c.roundRect(4, 14, 40, 34, 9, ol(woodDark));
    c.roundRect(6.5, 16.5, 35, 29, 8, paper(skyDeep));
    house(c, 8, 44, 12, 16, 0xB9CFE4, roofBlue, false);
    house(c, 26, 44, 13, 18, 0xF0C7A0, roof, false);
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
    cake(c, 60, 55, 6, 0xF6E0A8, pink);
    cake(c, 69, 55, 6, 0x8A5A36, white);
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
        c.roundRect(20, 55, 9, 8, 2, ol(blue));
        c.circle(24.5, 54.5, 1.4, blue);
        c.line(29, 58, 32, 56, 1.2, blue);
    }
    teacup(c, 36, 62, 5, pink);
    cake(c, 43, 62, 5, 0xF6E0A8, pink);
    for (int i = 0; i < 3; ++i) c.circle(36 + i * 1.5, 54 - i * 3, 0.9, stone);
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
    // Floor tiles along the bottom.
    for (int i = 0; i < 10; ++i) c.rect(i * 10 + (i % 2) * 2, 98, 6, 2, ol(wood));
}

void autumnTree(Canvas& c, double x, double groundY, double h, Rgb a, Rgb b) {
    {
        Canvas::Group g(c);
        c.rect(x - h * 0.06, groundY - h * 0.5, h * 0.12, h * 0.5, ol(trunk));
        c.line(x, groundY - h * 0.42, x - h * 0.22, groundY - h * 0.64, h * 0.05, ol(trunk));
        c.line(x, groundY - h * 0.46, x + h * 0.22, groundY - h * 0.68, h * 0.05, ol(trunk));
    }
    const double clumps[][3] = {{-0.26, 0.64, 0.14}, {0.26, 0.68, 0.14}, {0.0, 0.76, 0.15},
                                {-0.2, 0.92, 0.12}, {0.2, 0.92, 0.12}, {0.0, 1.02, 0.1}};
    int i = 0;
    for (const auto& k : clumps) {
        Canvas::Group g(c);
        c.circle(x + k[0] * h, groundY - k[1] * h, k[2] * h, ol(i++ % 2 ? a : b));
        c.circle(x + (k[0] + k[2] * 0.3) * h, groundY - (k[1] - k[2] * 0.2) * h, k[2] * h * 0.28, kHole);
    }
}

// An autumn walk: red and golden trees, a path and falling leaves.
void autumnWalk(Canvas& c) {
    const double u = c.cell();
    sunDisc(c, 50, 9, 6, sunset, 12);
    cloud(c, 66, 6, 18, skyDeep);
    autumnTree(c, 14, 60, 52, orange, 0xD8732C);
    autumnTree(c, 36, 52, 34, red, redDark);
    autumnTree(c, 70, 56, 40, yellow, 0xE0A030);
    autumnTree(c, 90, 64, 50, 0xD8732C, red);
    // The winding path, outlined, with leaves on it.
    c.poly({{44, 56}, {56, 56}, {70, 78}, {80, 100}, {24, 100}, {34, 78}}, paper(0xB08A5A));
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
    // Leaves in the air.
    for (int i = 0; i < 10; ++i) fallingLeaf(c, 6 + (i * 29) % 90, 16 + (i * 17) % 40, 4.5, i % 3 == 0 ? red : i % 3 == 1 ? orange : yellow, i);
    for (int i = 0; i < 4; ++i) tuft(c, 4 + i * 30 + wobble(i, 6), 99.5, 5, 0x9C8A3A);
}

// Goodnight town: rooftops under the moon, a few windows still lit.
void goodnightTown(Canvas& c) {
    const double u = c.cell();
    c.rect(0, 0, 100, 100, ol(nightDeep));
    c.circle(76, 16, 10, kHole);
    c.circle(81, 12, 8.5, nightDeep);
    for (int i = 0; i < 9; ++i) star(c, 6 + (i * 37) % 66 + wobble(i, 4), 5 + (i * 13) % 26, 3.6 + (i % 3), kHole);
    c.setLine(0x8090C8);
    cloud(c, 14, 24, 20, 0x8090C8, 0);
    cloud(c, 52, 30, 16, 0x8090C8, 0);
    c.setLine(0);
    // Rooftops with their windows: the lit ones are open.
    const double xs[] = {-2, 18, 38, 60, 80};
    const Rgb walls[] = {0x6B5A8E, 0x5A6FA0, 0x7A5A7A, 0x5A7A8E, 0x6A6490};
    for (int i = 0; i < 5; ++i) {
        const double x = xs[i], top = 46 + (i % 2) * 8;
        {
            Canvas::Group g(c);
            c.rect(x, top, 22, 100 - top, ol(walls[i]));
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 2; ++k) {
                    const bool lit = (i * 5 + r * 3 + k) % 3 != 0;
                    if (lit) c.rect(x + 4 + k * 9, top + 6 + r * 11, 5, 6, kHole);
                }
        }
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 2; ++k) {
                const bool lit = (i * 5 + r * 3 + k) % 3 != 0;
                if (!lit) c.rect(x + 4 + k * 9, top + 6 + r * 11, 5, 6, ol(night));
                else c.rect(x + 6.3 + k * 9, top + 6 + r * 11, u * 0.9, 6, shade(walls[i]));
            }
        {
            Canvas::Group g(c);
            c.poly({{x - 2, top}, {x + 11, top - 12}, {x + 24, top}}, ol(0x3A3060));
            c.rect(x + 15, top - 12, 4, 8, ol(0x3A3060));
        }
    }
    // A streetlight with its glow, a sleepy hamster at a window.
    c.rect(52, 70, 1.8, 30, ol(darkGrey));
    c.circle(52.9, 68, 4, kHole);
    c.circle(52.9, 68, 4.5, paper(lamp));
    hamster(c, 8.5, 67, 7, {fur, 0}, Pose::Stand, 1);
    c.poly({{4.5, 59}, {8.5, 54}, {12.5, 59}}, roofBlue);
}

void vegDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 26) meadow(c, x, y, s, k, 100);
    else if (k % 2) butterfly(c, x, y, s * 0.7, k % 4 == 1 ? yellow : purple);
    else carrot(c, x, y - s * 0.1, s * 0.7);
}

void cafeDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 50) {
        Canvas::Group g(c);
        c.rect(x - s * 0.3, y - s * 0.3, s * 0.6, s * 0.5, ol(k % 2 ? woodDark : wood));
        c.rect(x - s * 0.18, y - s * 0.18, s * 0.36, s * 0.26, kHole);
    } else teacup(c, x, y, s * 0.6, k % 2 ? blue : pink);
}

void autumnDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 20 && k % 3 == 0) bird(c, x, y, s * 0.8, darkGrey);
    else fallingLeaf(c, x, y, s * 0.6, k % 3 == 0 ? red : k % 3 == 1 ? orange : yellow, k);
}

void nightDress(Canvas& c, double x, double y, double s, int) { star(c, x, y, s * 0.6, kHole); }

void bakeryDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 14) meadow(c, x, y, s, k, 100);
    else if (y > 80) pebbles(c, x, y, s);
    else c.circle(x, y, s * 0.35, k % 2 ? 0xE0B070 : 0xD98F3E);
}

void sunflowerDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 18) meadow(c, x, y, s, k, 100);
    else if (k % 3 == 0) butterfly(c, x, y, s * 0.8, k % 2 ? orange : purple);
    else bigLeaf(c, x, y, s * 0.9, k % 2 ? 30 : -30, k % 4 ? leaf : grass);
}

void rainDress(Canvas& c, double x, double y, double s, int) {
    raindrop(c, x - s * 0.25, y - s * 0.35, s * 0.45);
    raindrop(c, x + s * 0.25, y - s * 0.05, s * 0.45);
}

void parkDress(Canvas& c, double x, double y, double s, int k) { meadow(c, x, y, s, k, 40); }

void laundryDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 70) {
        if (k % 2) butterfly(c, x, y, s * 0.7, k % 4 == 1 ? pink : yellow);
        else bird(c, x, y, s * 0.7, darkGrey);
    } else {
        meadow(c, x, y, s, k, 0);
    }
}

void seasideDress(Canvas& c, double x, double y, double s, int k) {
    if (y < 30) meadow(c, x, y, s, k, 100);
    else if (y < 62) fish(c, x, y, s * 0.8, k % 2 ? orange : yellow, k % 2 ? 1 : -1);
    else if (k % 3 == 0) starfish(c, x, y, s * 0.8);
    else shell(c, x, y, s * 0.8, k % 3 == 1 ? pink : 0xF2C45A);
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
        {"100_01.png", 100, 100, 10, festival, festivalDress},
        {"100_02.png", 100, 100, 10, snowyEvening, snowDress},
        {"100_03.png", 100, 100, 10, picnic, picnicDress},
        {"100_04.png", 100, 100, 10, market, marketDress},
        {"105_01.png", 105, 105, 15, pondFishing, pondDress},
        {"105_02.png", 105, 105, 15, station, stationDress},
        {"120_01.png", 120, 120, 10, fountainSquare, fountainDress},
        {"120_02.png", 120, 120, 10, kiteHill, kiteDress},
        {"120_03.png", 120, 120, 15, vegetablePatch, vegDress},
        {"120_04.png", 120, 120, 15, cafe, cafeDress},
        {"120_05.png", 120, 120, 20, autumnWalk, autumnDress},
        {"120_06.png", 120, 120, 20, goodnightTown, nightDress},
    };
    return all;
}

}  // namespace tg::bigpic
