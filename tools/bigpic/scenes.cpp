#include "scenes.h"

#include "motifs.h"

#include <cmath>

namespace tg::bigpic {

namespace {

using namespace pal;

// The bakery in the morning: fresh loaves in the window, the baker waving.
void bakery(Canvas& c) {
    sunDisc(c, 12, 11, 6, sun, 10);
    cloud(c, 30, 9, 22, cloudy);
    cloud(c, 68, 6, 18, cloudy);
    // Chimney smoke.
    c.circle(80, 14, 3.2, stone);
    c.circle(85, 9, 2.6, stone);
    c.circle(90, 4, 2.2, stone);
    // Neighbours.
    house(c, 0, 82, 20, 48, 0xC7D9A8, roofGreen);
    house(c, 82, 82, 18, 52, 0xB9CFE4, roofBlue, false);
    // The bakery: a tall front with a chimney, an awning and a big window.
    c.rect(76, 16, 7, 14, redDark);
    c.poly({{18, 34}, {50, 14}, {82, 34}}, roof);
    c.rect(20, 34, 60, 48, 0xE7B47E);
    for (int r = 0; r < 6; ++r)  // brick joints
        for (int i = 0; i < 8; ++i) c.rect(21 + i * 8 + (r % 2) * 4, 47 + r * 6, 3, 1.3, kHole);
    c.roundRect(34, 22, 32, 9, 3, woodDark);  // sign board
    c.ellipse(50, 26.5, 9, 3, sun);           // a loaf on the sign
    c.line(46, 25, 47, 28, 1.0, woodDark);
    c.line(50, 24.5, 51, 28.5, 1.0, woodDark);
    c.line(54, 25, 55, 28, 1.0, woodDark);
    // Striped awning: the pale stripes are left open.
    for (int i = 0; i < 8; ++i) c.rect(18 + i * 8, 36, 8, 9, i % 2 ? kHole : red);
    for (int i = 0; i < 8; ++i) c.circle(22 + i * 8, 45, 4, i % 2 ? yellow : red);
    // Window with loaves, door.
    c.rect(24, 51, 30, 22, kHole);
    c.rect(24, 66, 30, 7, woodDark);
    c.ellipse(30, 63, 5, 3.2, wood);
    c.ellipse(40, 63, 4, 3.6, 0xD98F3E);
    c.ellipse(49, 63.5, 4.5, 3, wood);
    c.circle(34, 56, 3, 0xE0B070);
    c.circle(45, 56.5, 2.6, 0xD98F3E);
    c.roundRect(60, 52, 14, 30, 6, woodDark);
    c.circle(71, 68, 1.2, sun);
    // Street: paving with joints left open.
    c.rect(0, 82, 100, 18, stone);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 9; ++i) c.rect(i * 12 + (r % 2) * 6, 85 + r * 5.5, 2.2, 2.2, kHole);
    // The baker waves from the door, a customer carries a basket.
    hamster(c, 67, 95, 22, {greyFur, belly, white}, Pose::Wave, -1);
    c.roundRect(61, 69, 12, 5, 2, white);  // baker's hat
    c.circle(64, 68, 3, white);
    c.circle(70, 68, 3, white);
    hamster(c, 30, 96, 18, {fur, belly, 0}, Pose::Stand, 1);
    c.arcBand(39, 86, 3, 4.2, 180, 360, woodDark);
    c.roundRect(35, 86, 8, 5, 2, wood);
}


void sunflowerHead(Canvas& c, double x, double y, double r) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30.0;
        const double rad = a * M_PI / 180;
        c.ellipse(x + std::cos(rad) * r * 0.75, y + std::sin(rad) * r * 0.75, r * 0.42, r * 0.2, yellow, a);
    }
    c.circle(x, y, r * 0.5, woodDark);
    c.circle(x - r * 0.15, y - r * 0.12, r * 0.12, kHole);
    c.circle(x + r * 0.18, y + r * 0.1, r * 0.12, kHole);
}

void sunflowerStem(Canvas& c, double x, double top, double bottom, double r) {
    c.line(x, top, x, bottom, r * 0.18, grassDark);
    c.ellipse(x - r * 0.45, top + (bottom - top) * 0.4, r * 0.5, r * 0.2, leaf, -25);
    c.ellipse(x + r * 0.45, top + (bottom - top) * 0.6, r * 0.5, r * 0.2, leaf, 25);
}

// A sunflower field in high summer, taller than any hamster.
void sunflowers(Canvas& c) {
    sunDisc(c, 86, 11, 6, sun, 12);
    cloud(c, 4, 10, 24, cloudy);
    cloud(c, 42, 6, 20, cloudy);
    // A red barn on the far hill.
    c.ellipse(50, 46, 70, 14, grassDark);
    c.rect(60, 24, 20, 18, red);
    c.poly({{57, 25}, {70, 16}, {83, 25}}, redDark);
    c.rect(66, 32, 8, 10, kHole);
    c.line(66, 32, 74, 42, 1.0, white);
    c.line(74, 32, 66, 42, 1.0, white);
    // Back row, then a front row of bigger flowers.
    const double back[][2] = {{8, 34}, {24, 30}, {40, 36}, {88, 34}};
    for (const auto& b : back) sunflowerStem(c, b[0], b[1], 70, 7);
    for (const auto& b : back) sunflowerHead(c, b[0], b[1], 7);
    c.rect(0, 62, 100, 38, grass);
    for (int i = 0; i < 14; ++i) c.poly({{i * 7.5, 63}, {i * 7.5 + 3.5, 57}, {i * 7.5 + 7, 63}}, grass);
    const double front[][2] = {{14, 56}, {36, 52}, {62, 58}, {86, 54}};
    for (const auto& f : front) sunflowerStem(c, f[0], f[1], 100, 10);
    for (const auto& f : front) sunflowerHead(c, f[0], f[1], 10);
    hamster(c, 49, 92, 20, {}, Pose::Wave, 1);
    hamster(c, 74, 97, 14, {brownFur, belly, 0}, Pose::Sit, -1);
    for (int i = 0; i < 6; ++i) c.rect(3 + i * 17, 93 - (i % 2) * 5, 2.2, 2.2, kHole);
}

void umbrella(Canvas& c, double x, double y, double r, Rgb col) {
    c.pie(x, y, r, 180, 360, col);
    for (int i = 0; i < 4; ++i) c.circle(x - r * 0.75 + i * r * 0.5, y, r * 0.25, kHole);
    c.line(x, y - r, x, y + r * 0.9, 1.0, woodDark);
}

// A rainy morning at the bus stop; the rain is cut out of a grey sky.
void busStop(Canvas& c) {
    c.rect(0, 0, 100, 70, 0x9AA7B8);
    for (int i = -6; i < 14; ++i)
        for (int j = 0; j < 5; ++j) {
            const double x = i * 8 + j * 3.5, y = j * 14 + (i % 3) * 3;
            c.line(x, y, x - 2.5, y + 6, 1.4, kHole);
        }
    // Town behind the rain.
    c.rect(0, 30, 22, 40, 0x7D8797);
    c.rect(70, 24, 30, 46, 0x7D8797);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) c.rect(74 + i * 9, 28 + r * 12, 4, 5, lamp);
    c.rect(4, 36, 5, 6, lamp);
    c.rect(13, 36, 5, 6, lamp);
    // Shelter.
    c.rect(20, 34, 46, 5, roofGreen);
    c.rect(22, 39, 3, 31, darkGrey);
    c.rect(61, 39, 3, 31, darkGrey);
    c.rect(25, 39, 36, 20, 0xBFD7E6);
    c.rect(27, 57, 32, 3, wood);
    // Bus-stop sign.
    c.rect(80, 44, 2, 30, darkGrey);
    c.circle(81, 42, 6, blue);
    c.circle(81, 42, 4, kHole);
    c.rect(79, 39, 4, 6, blue);
    // Road with puddles.
    c.rect(0, 70, 100, 30, darkGrey);
    c.rect(0, 70, 100, 4, stone);
    for (int i = 0; i < 5; ++i) c.rect(4 + i * 22, 86, 10, 2, yellow);
    c.ellipse(14, 78, 7, 1.8, kHole);
    c.ellipse(70, 80, 8, 2, kHole);
    c.ellipse(40, 95, 9, 2, kHole);
    hamster(c, 32, 70, 14, {fur, belly, yellow}, Pose::Stand, 1);
    hamster(c, 50, 70, 13, {greyFur, belly, red}, Pose::Stand, -1);
    umbrella(c, 32, 50, 9, yellow);
    umbrella(c, 51, 46, 8, red);
    hamster(c, 92, 70, 12, {whiteFur, belly, blue}, Pose::Stand, -1);
    umbrella(c, 92, 52, 7, purple);
}

// The wheel park: the town's biggest hamster wheel, a slide and a seesaw.
void wheelPark(Canvas& c) {
    cloud(c, 2, 12, 26, cloudy);
    cloud(c, 70, 8, 24, cloudy);
    sunDisc(c, 50, 10, 5, sun, 10);
    roundTree(c, 10, 76, 50);
    roundTree(c, 90, 76, 46, leaf, grassDark);
    c.rect(0, 72, 100, 28, grass);
    c.ellipse(30, 73, 40, 6, grass);
    // The wheel on its stand.
    const double cx = 50, cy = 46, r = 24;
    c.poly({{cx - 4, cy}, {cx + 4, cy}, {cx + 16, 82}, {cx - 16, 82}}, woodDark);
    c.circle(cx, cy, r, blue);
    c.circle(cx, cy, r - 3, kHole);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        c.line(cx, cy, cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2), 1.6, stone);
    }
    c.circle(cx, cy, 3, yellow);
    hamster(c, cx + 2, cy + r - 3, 18, {}, Pose::Wave, 1);
    // Slide and seesaw.
    c.rect(78, 64, 2, 20, red);
    c.rect(86, 64, 2, 20, red);
    c.poly({{76, 64}, {90, 64}, {99, 88}, {95, 90}}, yellow);
    c.rect(8, 84, 28, 2.5, wood);
    c.poly({{19, 92}, {22, 86}, {25, 92}}, woodDark);
    hamster(c, 12, 84, 11, {greyFur, belly, 0}, Pose::Sit, 1);
    for (int i = 0; i < 7; ++i) flower(c, 6 + i * 15, 95, 3, i % 2 ? pink : white, yellow);
}

void shirt(Canvas& c, double x, double y, double w, Rgb col) {
    c.poly({{x, y}, {x + w, y}, {x + w * 1.3, y + w * 0.35}, {x + w * 1.05, y + w * 0.5}, {x + w * 0.95, y + w * 0.35},
            {x + w * 0.95, y + w * 1.1}, {x + w * 0.05, y + w * 1.1}, {x + w * 0.05, y + w * 0.35}, {x - w * 0.05, y + w * 0.5},
            {x - w * 0.3, y + w * 0.35}}, col);
    c.poly({{x + w * 0.35, y}, {x + w * 0.5, y + w * 0.15}, {x + w * 0.65, y}}, kHole);
}

// Laundry day: a sunny line of sheets, shirts and socks.
void laundry(Canvas& c) {
    sunDisc(c, 90, 10, 6, sun, 12);
    cloud(c, 50, 8, 22, cloudy);
    house(c, 0, 78, 32, 70, 0xF0C7A0, roofBlue);
    c.rect(4, 58, 8, 6, kHole);
    c.rect(0, 72, 100, 28, grass);
    c.line(30, 30, 100, 26, 0.7, woodDark);
    c.rect(96, 24, 3, 54, woodDark);
    // Sheets and clothes on the line.
    c.rect(36, 30, 16, 24, 0xF6B7C3);
    for (int i = 0; i < 4; ++i) c.rect(38 + i * 4, 34, 1.6, 16, kHole);
    shirt(c, 56, 29.5, 10, blue);
    c.rect(72, 29, 14, 20, yellow);
    c.circle(79, 39, 4, kHole);
    c.circle(79, 39, 2, orange);
    c.poly({{88, 28}, {92, 28}, {92, 36}, {95, 38}, {94, 41}, {88, 38}}, red);
    // Basket and helpers.
    c.roundRect(40, 78, 18, 10, 3, wood);
    for (int i = 0; i < 4; ++i) c.rect(42 + i * 4, 80, 1.5, 6, woodDark);
    c.rect(41, 74, 16, 4, 0xF6B7C3);
    hamster(c, 66, 94, 22, {fur, belly, 0}, Pose::Wave, -1);
    hamster(c, 26, 94, 14, {whiteFur, belly, roofGreen}, Pose::Sit, 1);
    c.rect(0, 90, 100, 10, grassDark);
    for (int i = 0; i < 10; ++i) c.circle(5 + i * 10, 95, 1.6, kHole);
}

// A day at the seaside: waves, a striped parasol and a sand castle.
void seaside(Canvas& c) {
    sunDisc(c, 14, 12, 7, sun, 12);
    cloud(c, 56, 8, 24, cloudy);
    for (int i = 0; i < 3; ++i) {  // gulls
        const double x = 34 + i * 10, y = 16 + (i % 2) * 5;
        c.polyline({{x - 3, y - 1}, {x, y + 1}, {x + 3, y - 1}}, 1.1, darkGrey);
    }
    c.rect(0, 30, 100, 34, water);
    c.rect(0, 30, 100, 4, waterDeep);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 7; ++i) c.arcBand(i * 16 + (r % 2) * 8, 40 + r * 7, 2.5, 3.8, 200, 340, kHole);
    c.poly({{68, 30}, {76, 16}, {78, 30}}, white);  // a sail
    c.rect(64, 30, 18, 3, red);
    c.rect(0, 62, 100, 38, sand);
    for (int i = 0; i < 12; ++i) c.arcBand(i * 9, 64, 3, 4.5, 0, 180, water);
    // Parasol.
    c.line(30, 46, 34, 88, 1.4, woodDark);
    for (int i = 0; i < 6; ++i) c.pie(30, 50, 18, 180 + i * 30, 210 + i * 30, i % 2 ? white : red);
    // Sand castle.
    c.rect(58, 74, 24, 16, 0xD9B372);
    c.rect(62, 66, 16, 8, 0xD9B372);
    for (int i = 0; i < 4; ++i) c.rect(58 + i * 7, 71, 3.5, 3, 0xD9B372);
    c.roundRect(67, 81, 6, 9, 3, kHole);
    c.line(70, 66, 70, 58, 0.8, woodDark);
    c.poly({{70, 58}, {76, 60}, {70, 62}}, red);
    hamster(c, 44, 94, 18, {fur, belly, 0}, Pose::Wave, 1);
    hamster(c, 90, 96, 13, {greyFur, belly, 0}, Pose::Sit, -1);
    c.roundRect(10, 84, 9, 9, 2, blue);  // bucket
    c.arcBand(14.5, 84, 3.5, 4.5, 180, 360, darkGrey);
    for (int i = 0; i < 5; ++i) c.circle(22 + i * 17, 97, 1.8, pink);
}


// A night sky full of stars, cut out of whatever was painted there: small
// dots and a few twinkling crosses, so every piece of the sky has something
// to solve. The spacing follows the picture's cell size.
void starfield(Canvas& c, double y0, double y1, unsigned seed) {
    const double u = c.cell();
    unsigned r = seed;
    auto next = [&r] { return (r = r * 1103515245u + 12345u) >> 8; };
    for (double y = y0 + u; y < y1 - u; y += 3.1 * u)
        for (double x = u; x < 100 - u; x += 3.7 * u) {
            const double jx = x + double(next() % 100) / 100.0 * 2.2 * u, jy = y + double(next() % 100) / 100.0 * 1.6 * u;
            const unsigned kind = next() % 9;
            if (kind < 4) {
                c.rect(jx, jy, u, u, kHole);
            } else if (kind == 4) {
                c.rect(jx - u, jy, 3 * u, u, kHole);
                c.rect(jx, jy - u, u, 3 * u, kHole);
            }
        }
}

// The town library on a quiet afternoon: shelves, a lamp and a good book.
void library(Canvas& c) {
    c.rect(0, 0, 100, 100, 0xE9CFA3);  // warm wall
    for (int i = 0; i < 10; ++i) c.rect(i * 10 + 4.5, 0, 1.2, 62, kHole);  // wallpaper stripes
    // Tall window with the sky outside.
    c.rect(38, 6, 24, 30, woodDark);
    c.rect(40, 8, 20, 26, sky);
    c.rect(49, 8, 2, 26, woodDark);
    c.rect(40, 20, 20, 2, woodDark);
    cloud(c, 41, 12, 10, white);
    // Two bookcases full of books.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 66 : 2;
        c.rect(x0, 4, 32, 66, woodDark);
        for (int r = 0; r < 4; ++r) {
            c.rect(x0 + 2, 6 + r * 16, 28, 13, kHole);
            const Rgb cols[] = {red, blue, roofGreen, yellow, purple, orange, 0x6FA8C9};
            double x = x0 + 2.5;
            for (int b = 0; b < 9 && x < x0 + 29; ++b) {
                const double w = 2.4 + ((b + r + side) % 3) * 0.6;
                const double h = 9 + ((b * 3 + r) % 4);
                c.rect(x, 6 + r * 16 + 13 - h, w, h, cols[(b + r * 2 + side * 3) % 7]);
                x += w + 0.6;
            }
        }
    }
    // Floor and rug.
    c.rect(0, 70, 100, 30, wood);
    for (int i = 0; i < 6; ++i) c.rect(0, 73 + i * 5, 100, 0.9, kHole);  // floorboards
    c.ellipse(50, 88, 34, 9, red);
    c.ellipse(50, 88, 28, 6.5, kHole);
    c.ellipse(50, 88, 24, 5, 0xF2C45A);
    // Reading table with a lamp, a reader and a stack of books.
    c.rect(30, 58, 40, 4, woodDark);
    c.rect(33, 62, 3, 18, woodDark);
    c.rect(64, 62, 3, 18, woodDark);
    c.rect(58, 50, 1.6, 8, darkGrey);
    c.pie(58.8, 50, 6, 180, 360, roofGreen);
    c.circle(58.8, 51, 1.6, lamp);
    c.rect(36, 52, 10, 2.4, blue);
    c.rect(37, 49.6, 9, 2.4, red);
    c.rect(36.5, 47.2, 8, 2.4, yellow);
    hamster(c, 50, 76, 22, {fur, belly, 0}, Pose::Sit, 1);
    c.poly({{44, 64}, {50, 62}, {56, 64}, {56, 70}, {50, 68}, {44, 70}}, white);  // open book
    c.line(50, 62, 50, 68, 0.8, stone);
    hamster(c, 84, 96, 16, {greyFur, belly, purple}, Pose::Stand, -1);
    c.rect(77, 82, 6, 8, roofGreen);  // a book under the arm
}

// Harvest time: baskets of pumpkins, apples and wheat at the farm.
void harvest(Canvas& c) {
    sunDisc(c, 84, 12, 7, sunset, 12);
    cloud(c, 10, 8, 24, cloudy);
    c.ellipse(30, 44, 50, 12, grassDark);
    c.ellipse(80, 46, 40, 10, 0xC8A24A);
    // A barn and an apple tree.
    c.rect(58, 22, 24, 22, red);
    c.poly({{55, 23}, {70, 12}, {85, 23}}, redDark);
    c.rect(65, 30, 10, 14, kHole);
    c.line(65, 30, 75, 44, 1.0, white);
    c.line(75, 30, 65, 44, 1.0, white);
    roundTree(c, 22, 50, 40);
    for (int i = 0; i < 7; ++i) c.circle(12 + (i * 7) % 20, 22 + (i * 5) % 14, 2, red);
    // Field of wheat.
    c.rect(0, 48, 100, 52, 0xE8C15A);
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 12; ++i) c.line(i * 9 + (r % 2) * 4, 50 + r * 5, i * 9 + (r % 2) * 4 + 1.5, 53 + r * 5, 1.0, kHole);
    c.rect(0, 74, 100, 26, 0xA47A4E);  // the path
    for (int i = 0; i < 8; ++i) c.circle(6 + i * 13, 97, 1.6, kHole);
    // Baskets and crops.
    c.roundRect(8, 72, 20, 14, 3, wood);
    for (int i = 0; i < 5; ++i) c.rect(10 + i * 4, 74, 1.5, 10, woodDark);
    for (int i = 0; i < 4; ++i) c.circle(11 + i * 5, 71, 3, red);
    c.ellipse(40, 82, 8, 6, orange);
    c.ellipse(40, 82, 3, 6, 0xD8732C);
    c.rect(39.3, 74, 1.6, 3, grassDark);
    c.ellipse(52, 86, 6, 4.5, orange);
    c.rect(51.3, 80.5, 1.4, 2.5, grassDark);
    hamster(c, 70, 94, 22, {brownFur, belly, roofGreen}, Pose::Wave, -1);
    c.roundRect(80, 78, 14, 10, 3, wood);
    for (int i = 0; i < 3; ++i) c.ellipse(83 + i * 4, 77, 2, 3, yellow);
    hamster(c, 26, 98, 13, {fur, belly, 0}, Pose::Sit, 1);
}

// Festival night: lanterns on a string, stalls and fireworks in a dark sky.
void festival(Canvas& c) {
    c.rect(0, 0, 100, 64, night);
    starfield(c, 0, 50, 7);
    auto burst = [&](double x, double y, double r, Rgb col) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            c.line(x + std::cos(a) * r * 0.3, y + std::sin(a) * r * 0.3, x + std::cos(a) * r, y + std::sin(a) * r, 1.4, col);
        }
        c.circle(x, y, r * 0.18, col);
    };
    burst(22, 16, 12, yellow);
    burst(74, 14, 11, pink);
    burst(50, 28, 8, 0x8FD0F0);
    // Lanterns.
    c.polyline({{0, 38}, {25, 44}, {50, 40}, {75, 44}, {100, 38}}, 0.8, darkGrey);
    for (int i = 0; i < 8; ++i) {
        const double x = 6 + i * 12.5, y = 41 + (i % 2) * 2;
        c.roundRect(x - 3, y, 6, 7, 2.5, i % 2 ? red : orange);
        c.rect(x - 2, y + 2.5, 4, 1, lamp);
    }
    // Stalls.
    for (int s = 0; s < 3; ++s) {
        const double x = 4 + s * 33;
        c.rect(x, 52, 28, 4, s == 1 ? blue : red);
        for (int i = 0; i < 4; ++i) c.rect(x + i * 7, 52, 3.5, 4, white);
        c.rect(x + 1, 56, 26, 22, s == 1 ? 0xC9A06A : wood);
        c.rect(x + 3, 58, 22, 10, kHole);
        c.rect(x + 3, 66, 22, 2, woodDark);
        for (int i = 0; i < 4; ++i) c.circle(x + 6 + i * 5.5, 64, 2, s == 0 ? yellow : s == 1 ? pink : 0xF2C45A);
    }
    c.rect(0, 78, 100, 22, 0x4A4F6A);  // the square at night
    for (int i = 0; i < 9; ++i) c.rect(i * 12 + 3, 82 + (i % 2) * 8, 5, 1.4, kHole);
    hamster(c, 22, 98, 18, {fur, belly, red}, Pose::Wave, 1);
    hamster(c, 52, 98, 16, {whiteFur, belly, blue}, Pose::Stand, -1);
    c.line(58, 84, 64, 70, 0.8, white);
    c.circle(65, 68, 4, pink);  // a balloon
    hamster(c, 80, 99, 14, {greyFur, belly, yellow}, Pose::Sit, -1);
}

// A snowy evening: a snowman, a lit house and snow falling out of the sky.
void snowyEvening(Canvas& c) {
    c.rect(0, 0, 100, 66, 0x5E6FA8);
    starfield(c, 0, 66, 11);  // falling snow
    c.circle(82, 12, 6, 0xF6E7A6);  // moon
    c.circle(85, 10, 5, 0x5E6FA8);
    pineTree(c, 8, 68, 40, leafDark);
    pineTree(c, 92, 70, 34, leafDark);
    house(c, 24, 70, 40, 40, 0xD99A6C, roofBlue);
    c.rect(29.6, 51.3, 8, 8, lamp);  // a warm window
    c.rect(33, 51.3, 1.2, 8, woodDark);
    c.rect(29.6, 54.7, 8, 1.2, woodDark);
    c.poly({{29, 38.6}, {44, 29.4}, {59, 38.6}, {55, 39.4}, {44, 33.5}, {33, 39.4}}, snow);  // snow on the roof
    c.rect(0, 66, 100, 34, snow);
    for (int i = 0; i < 10; ++i) c.ellipse(i * 11 + 4, 78 + (i % 3) * 6, 4, 1, kHole);  // drifts
    for (int i = 0; i < 7; ++i) c.ellipse(8 + i * 7, 99 - i * 3.2 + (i % 2) * 1.5, 1.2, 0.8, kHole);  // footprints
    // Snowman with a scarf, set off from the snow by a shadow line.
    c.circle(76, 84, 11.2, kHole);
    c.circle(76, 68, 8.2, kHole);
    c.circle(76, 84, 10, white);
    c.circle(76, 68, 7, white);
    c.circle(73.5, 66.5, 1, eye);
    c.circle(78.5, 66.5, 1, eye);
    c.poly({{76, 68.5}, {81, 69.5}, {76, 70.5}}, orange);
    c.rect(69, 73, 14, 3, red);
    c.rect(78, 73, 3, 8, red);
    c.rect(70, 58, 12, 2, darkGrey);
    c.rect(72, 52, 8, 6, darkGrey);
    c.line(66, 80, 58, 74, 1.2, woodDark);
    hamster(c, 42, 96, 20, {fur, belly, roofGreen}, Pose::Wave, 1);
    hamster(c, 16, 98, 14, {whiteFur, belly, red}, Pose::Stand, 1);
}

// A blossom picnic: a cherry tree, a checked blanket and lunch boxes.
void picnic(Canvas& c) {
    cloud(c, 60, 6, 26, cloudy);
    sunDisc(c, 90, 10, 5, sun, 10);
    c.ellipse(70, 50, 50, 10, grassDark);
    // The cherry tree.
    c.rect(20, 28, 6, 36, trunk);
    c.line(23, 36, 8, 26, 2.4, trunk);
    c.line(23, 34, 40, 24, 2.4, trunk);
    const double blossoms[][3] = {{10, 20, 11}, {26, 14, 13}, {42, 20, 11}, {18, 30, 8}, {36, 30, 8}, {4, 30, 6}};
    for (const auto& b : blossoms) c.circle(b[0], b[1], b[2], pink);
    for (int i = 0; i < 16; ++i) c.circle(4 + (i * 13) % 44, 8 + (i * 7) % 26, 1.2, kHole);
    c.rect(0, 50, 100, 50, grass);
    for (int i = 0; i < 18; ++i) c.line(2 + (i * 23) % 96, 54 + (i * 13) % 44, 3 + (i * 23) % 96, 51.5 + (i * 13) % 44, 1.0, kHole);  // grass tufts
    for (int i = 0; i < 12; ++i) c.circle(50 + (i * 17) % 50, 52 + (i * 11) % 40, 0.9, pink);  // fallen petals
    // Checked blanket.
    c.poly({{30, 70}, {86, 66}, {96, 90}, {28, 94}}, red);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 7; ++i)
            if ((r + i) % 2) c.rect(31 + i * 9 + r * 1.5, 70 + r * 6, 5, 3, kHole);
    // Lunch boxes and tea.
    c.roundRect(50, 72, 14, 9, 2, blue);
    c.rect(50, 75, 14, 1.5, kHole);
    c.circle(70, 76, 3.5, white);
    c.circle(70, 76, 1.6, sun);
    c.roundRect(76, 70, 5, 7, 1, white);
    hamster(c, 40, 88, 18, {fur, belly, 0}, Pose::Sit, 1);
    hamster(c, 88, 86, 16, {whiteFur, belly, pink}, Pose::Wave, -1);
    hamster(c, 12, 96, 14, {brownFur, belly, 0}, Pose::Stand, 1);
}

// Market morning: vegetable crates under striped awnings.
void market(Canvas& c) {
    sunDisc(c, 10, 10, 6, sun, 10);
    cloud(c, 36, 6, 24, cloudy);
    cloud(c, 74, 10, 20, cloudy);
    house(c, 0, 50, 30, 34, 0xB9CFE4, roofBlue, false);
    house(c, 70, 50, 30, 36, 0xF0C7A0, roof, false);
    c.rect(0, 46, 100, 54, stone);
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 9; ++i) c.rect(i * 12 + (r % 2) * 6, 48 + r * 10, 2.2, 2.2, kHole);
    // Two stalls.
    for (int s = 0; s < 2; ++s) {
        const double x = 4 + s * 50;
        for (int i = 0; i < 6; ++i) c.rect(x + i * 7, 30, 7, 8, i % 2 ? white : (s ? roofGreen : red));
        for (int i = 0; i < 6; ++i) c.circle(x + 3.5 + i * 7, 38, 3.5, i % 2 ? white : (s ? roofGreen : red));
        c.rect(x + 1, 38, 2, 30, woodDark);
        c.rect(x + 39, 38, 2, 30, woodDark);
        c.rect(x, 56, 42, 14, wood);
        for (int i = 0; i < 3; ++i) c.rect(x + 2 + i * 13.5, 58, 11, 10, woodDark);
        for (int i = 0; i < 3; ++i) c.rect(x + 3 + i * 13.5, 59, 9, 3, kHole);
    }
    // Crops in the crates.
    for (int i = 0; i < 4; ++i) c.circle(9 + i * 2.5, 54, 2.4, red);            // tomatoes
    for (int i = 0; i < 3; ++i) c.poly({{20.0 + i * 3, 51}, {22.0 + i * 3, 51}, {21.0 + i * 3, 58}}, orange);  // carrots
    for (int i = 0; i < 3; ++i) c.circle(35 + i * 3, 54, 2.6, 0x7FC05A);       // cabbages
    for (int i = 0; i < 4; ++i) c.ellipse(60 + i * 3, 54, 1.6, 3, purple);     // aubergines
    for (int i = 0; i < 3; ++i) c.circle(73 + i * 3.2, 54, 2.4, yellow);       // lemons
    for (int i = 0; i < 3; ++i) c.circle(87 + i * 3, 54, 2.4, 0xC0703A);       // potatoes
    hamster(c, 28, 94, 20, {fur, belly, red}, Pose::Wave, 1);
    c.roundRect(34, 80, 10, 7, 2, wood);  // basket
    c.arcBand(39, 80, 3, 4.2, 180, 360, woodDark);
    hamster(c, 74, 92, 18, {greyFur, belly, roofGreen}, Pose::Stand, -1);
    hamster(c, 54, 98, 12, {whiteFur, belly, 0}, Pose::Sit, 1);
}

// Pond fishing: a jetty, lily pads and a patient line in the water.
void pondFishing(Canvas& c) {
    cloud(c, 6, 8, 24, cloudy);
    sunDisc(c, 86, 10, 6, sun, 10);
    roundTree(c, 80, 40, 34, leaf, grassDark);
    pineTree(c, 10, 42, 28);
    c.rect(0, 36, 100, 10, grass);
    c.ellipse(50, 68, 56, 28, water);
    c.ellipse(50, 68, 48, 22, 0x63B4E4);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 5; ++i) c.arcBand(14 + i * 18 + (r % 2) * 9, 54 + r * 8, 2, 3.2, 200, 340, kHole);
    // Lily pads and a frog.
    for (int i = 0; i < 4; ++i) {
        const double x = 18 + i * 20, y = 80 + (i % 2) * 6;
        c.pie(x, y, 5, 30, 330, leaf);
    }
    c.circle(38, 84, 2.6, grassDark);
    c.circle(36.8, 82, 0.9, white);
    c.circle(39.2, 82, 0.9, white);
    c.circle(78, 79, 2.4, pink);
    // Jetty and the angler.
    c.rect(58, 56, 42, 6, wood);
    for (int i = 0; i < 6; ++i) c.rect(60 + i * 7, 56, 1, 6, woodDark);
    c.rect(62, 62, 2.5, 14, woodDark);
    c.rect(94, 62, 2.5, 14, woodDark);
    hamster(c, 76, 56, 18, {fur, belly, yellow}, Pose::Sit, -1);
    c.line(70, 44, 46, 30, 1.0, woodDark);
    c.line(46, 30, 44, 62, 0.5, darkGrey);
    c.circle(44, 63, 1.4, red);
    // Bank in front with reeds.
    c.rect(0, 90, 100, 10, grassDark);
    for (int i = 0; i < 8; ++i) {
        c.line(4 + i * 3, 90, 3 + i * 3, 78 - (i % 3) * 3, 1.0, grassDark);
        c.ellipse(3 + i * 3, 78 - (i % 3) * 3, 0.9, 2.2, trunk);
    }
    hamster(c, 88, 99, 11, {whiteFur, belly, 0}, Pose::Sit, -1);
}

// The town station: a little steam train pulls in at the platform.
void station(Canvas& c) {
    cloud(c, 4, 6, 20, cloudy);
    cloud(c, 60, 4, 22, cloudy);
    // Station building with a clock.
    c.rect(52, 18, 46, 38, 0xE8C9A0);
    c.poly({{48, 20}, {75, 6}, {102, 20}}, roofGreen);
    c.circle(75, 14, 4, white);
    c.line(75, 14, 75, 11.5, 0.8, eye);
    c.line(75, 14, 77, 14, 0.8, eye);
    for (int i = 0; i < 3; ++i) c.roundRect(56 + i * 14, 26, 9, 14, 3, kHole);
    c.rect(50, 44, 50, 4, roof);
    // Platform.
    c.rect(0, 56, 100, 8, stone);
    c.rect(0, 56, 100, 1.5, yellow);
    // The train: engine and one carriage.
    c.rect(4, 40, 26, 18, red);
    c.rect(6, 42, 8, 7, kHole);
    c.rect(22, 30, 8, 10, redDark);
    c.rect(30, 44, 18, 14, blue);
    c.rect(33, 46, 5, 5, kHole);
    c.rect(41, 46, 5, 5, kHole);
    c.rect(12, 30, 5, 10, darkGrey);  // funnel
    c.circle(14.5, 25, 3.5, stone);
    c.circle(18, 19, 4, stone);
    c.circle(23, 13, 4.5, stone);
    for (int i = 0; i < 4; ++i) c.circle(9 + i * 11, 60, 3.5, darkGrey);
    c.rect(0, 64, 100, 6, woodDark);  // track bed
    for (int i = 0; i < 12; ++i) c.rect(i * 9, 64, 4, 6, wood);
    c.rect(0, 70, 100, 30, grass);
    for (int i = 0; i < 14; ++i) c.line(3 + (i * 29) % 94, 76 + (i * 7) % 20, 4 + (i * 29) % 94, 73.5 + (i * 7) % 20, 1.0, kHole);
    for (int i = 0; i < 6; ++i) flower(c, 8 + i * 17, 92, 2.6, i % 2 ? yellow : pink, white);
    hamster(c, 66, 56, 14, {greyFur, belly, blue}, Pose::Wave, -1);  // station master
    c.rect(62, 40, 8, 2, blue);
    hamster(c, 84, 56, 13, {fur, belly, 0}, Pose::Stand, -1);
    c.roundRect(88, 48, 7, 6, 1, woodDark);  // suitcase
    hamster(c, 40, 90, 16, {whiteFur, belly, red}, Pose::Wave, 1);
}

// Fountain square: water arcs, pigeons and the town hall behind.
void fountainSquare(Canvas& c) {
    cloud(c, 4, 8, 22, cloudy);
    cloud(c, 70, 5, 24, cloudy);
    // Town hall.
    c.rect(22, 14, 56, 42, 0xE9D8B8);
    c.poly({{18, 16}, {50, 2}, {82, 16}}, roof);
    for (int i = 0; i < 5; ++i) c.rect(26 + i * 11, 22, 5, 24, stone);
    c.rect(44, 40, 12, 16, woodDark);
    c.circle(50, 10, 3, white);
    house(c, 0, 58, 20, 36, 0xC7D9A8, roofGreen, false);
    house(c, 80, 58, 20, 38, 0xB9CFE4, roofBlue, false);
    c.rect(0, 56, 100, 44, stone);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 8; ++i) c.rect(i * 13 + (r % 2) * 6, 60 + r * 10, 3, 1.4, kHole);
    // The fountain: basin, column and arcs of water.
    c.ellipse(50, 80, 28, 8, 0x9AA3AD);
    c.ellipse(50, 78, 24, 5, water);
    c.rect(47, 58, 6, 20, 0x9AA3AD);
    c.ellipse(50, 58, 10, 3, 0x9AA3AD);
    c.arcBand(40, 58, 8, 10, 180, 360, 0x7CC4EE);
    c.arcBand(60, 58, 8, 10, 180, 360, 0x7CC4EE);
    c.circle(50, 48, 3, 0x7CC4EE);
    for (int i = 0; i < 6; ++i) c.circle(34 + i * 6.5, 74 + (i % 2), 1.1, kHole);
    // Pigeons.
    const double birds[][2] = {{16, 92}, {26, 96}, {82, 94}};
    for (const auto& b : birds) {
        c.ellipse(b[0], b[1], 3.5, 2.2, greyFur);
        c.circle(b[0] + 3, b[1] - 2, 1.5, greyFur);
        c.poly({{b[0] + 4.4, b[1] - 2.2}, {b[0] + 6, b[1] - 1.8}, {b[0] + 4.4, b[1] - 1.4}}, orange);
    }
    hamster(c, 88, 84, 16, {fur, belly, 0}, Pose::Sit, -1);
    hamster(c, 70, 98, 16, {brownFur, belly, yellow}, Pose::Wave, -1);
    hamster(c, 36, 99, 12, {whiteFur, belly, pink}, Pose::Stand, 1);
}

// Kite hill: three kites high over a windy green hill.
void kiteHill(Canvas& c) {
    c.rect(0, 0, 100, 56, sky);
    cloud(c, 6, 10, 22, kHole);
    cloud(c, 58, 24, 20, kHole);
    cloud(c, 80, 4, 16, kHole);
    cloud(c, 30, 42, 18, kHole);
    cloud(c, 2, 36, 12, kHole);
    for (int r = 0; r < 6; ++r)  // wind streaks across the whole sky
        for (int i = 0; i < 6; ++i) {
            const double x = 2 + i * 17 + (r % 2) * 8, y = 4 + r * 8.5;
            c.line(x, y, x + 6, y, 0.9, kHole);
        }
    for (int i = 0; i < 4; ++i) {  // birds
        const double x = 60 + i * 8, y = 8 + (i % 2) * 4;
        c.polyline({{x - 2.5, y - 1}, {x, y + 1}, {x + 2.5, y - 1}}, 0.9, kHole);
    }
    auto kite = [&](double x, double y, double s, Rgb a, Rgb b) {
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y + s * 1.2}, {x - s * 0.7, y}}, a);
        c.poly({{x, y - s}, {x + s * 0.7, y}, {x, y}}, b);
        c.poly({{x, y + s * 1.2}, {x - s * 0.7, y}, {x, y}}, b);
        c.polyline({{x, y + s * 1.2}, {x - 2, y + s * 1.2 + 4}, {x + 1, y + s * 1.2 + 8}, {x - 1, y + s * 1.2 + 12}}, 0.7, darkGrey);
        for (int i = 0; i < 3; ++i) c.rect(x - 1.5 + (i % 2) * 1.5, y + s * 1.2 + 3 + i * 4, 2, 1.4, b);
    };
    kite(24, 26, 8, red, yellow);
    kite(52, 12, 6, blue, white);
    kite(80, 34, 7, purple, pink);
    c.line(24, 36, 36, 76, 0.5, darkGrey);
    c.line(52, 20, 60, 72, 0.5, darkGrey);
    c.line(80, 44, 74, 80, 0.5, darkGrey);
    // The hill.
    c.ellipse(50, 92, 80, 40, grass);
    c.rect(0, 80, 100, 20, grass);
    c.ellipse(50, 96, 70, 22, grassDark);
    for (int i = 0; i < 12; ++i) c.line(6 + i * 8, 66 + (i % 3) * 4, 8 + i * 8, 63 + (i % 3) * 4, 0.9, kHole);
    roundTree(c, 92, 70, 24, leaf, leafDark);
    for (int r = 0; r < 3; ++r)  // tufts in the near grass
        for (int i = 0; i < 9; ++i) {
            const double x = 3 + i * 11 + (r % 2) * 5, y = 84 + r * 4.5;
            c.line(x, y, x + 1.2, y - 2.2, 0.9, kHole);
        }
    hamster(c, 36, 80, 16, {fur, belly, red}, Pose::Wave, 1);
    hamster(c, 60, 76, 15, {greyFur, belly, blue}, Pose::Stand, -1);
    hamster(c, 74, 84, 15, {whiteFur, belly, purple}, Pose::Wave, -1);
    for (int i = 0; i < 6; ++i) flower(c, 8 + i * 16, 95, 2.6, i % 2 ? white : yellow, orange);
}

// The vegetable patch: rows of carrots, tomatoes on canes and a watering can.
void vegetablePatch(Canvas& c) {
    sunDisc(c, 88, 10, 6, sun, 12);
    cloud(c, 20, 6, 26, cloudy);
    house(c, 2, 40, 26, 30, 0xF0C7A0, roof);
    fence(c, 28, 100, 40, 8, white);
    c.rect(0, 40, 100, 60, 0x9C6B43);  // soil
    for (int r = 0; r < 4; ++r) c.rect(0, 46 + r * 14, 100, 2.2, kHole);  // furrows
    // Carrot rows.
    for (int i = 0; i < 8; ++i) {
        const double x = 6 + i * 12;
        c.poly({{x - 2.5, 46}, {x + 2.5, 46}, {x, 54}}, orange);
        c.line(x, 46, x - 2, 41, 1.0, leaf);
        c.line(x, 46, x + 2, 41, 1.0, leaf);
    }
    // Tomatoes on canes.
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 19;
        c.line(x, 74, x, 56, 1.0, woodDark);
        c.ellipse(x - 3, 64, 3.5, 2, leaf, -20);
        c.ellipse(x + 3, 60, 3.5, 2, leaf, 20);
        c.circle(x - 3, 69, 2.6, red);
        c.circle(x + 3, 66, 2.4, red);
        c.circle(x + 1, 72, 2.2, red);
    }
    // Cabbages.
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + i * 17;
        c.circle(x, 84, 5, 0x8CCB6A);
        c.circle(x, 84, 2.4, 0x5FA84A);
    }
    // Watering can and gardeners.
    c.roundRect(70, 88, 12, 9, 2, blue);
    c.line(82, 90, 88, 84, 1.4, blue);
    c.arcBand(76, 88, 3, 4, 180, 360, blue);
    hamster(c, 50, 98, 20, {fur, belly, roofGreen}, Pose::Wave, 1);
    c.ellipse(50, 79, 9, 2, 0xF2D37A);  // straw hat
    c.circle(50, 77.5, 4, 0xF2D37A);
    hamster(c, 92, 99, 12, {brownFur, belly, 0}, Pose::Sit, -1);
    for (int i = 0; i < 3; ++i) c.circle(86 + i * 2, 80 + i * 2, 0.8, kHole);
}

// Cafe afternoon: tea and cake at a window table.
void cafe(Canvas& c) {
    // The wall is left open but for its striped paper, so the room's
    // furniture is what the puzzles draw.
    for (int i = 0; i < 8; ++i) c.rect(0, i * 8 + 2, 100, 0.9, 0xE2C08E);
    // Big arched window with a view of the street.
    c.roundRect(12, 6, 50, 44, 10, woodDark);
    c.roundRect(14, 8, 46, 40, 9, sky);
    house(c, 16, 48, 16, 20, 0xB9CFE4, roofBlue, false);
    house(c, 40, 48, 18, 22, 0xF0C7A0, roof, false);
    c.rect(36, 8, 2, 40, woodDark);
    // Menu board and a plant.
    c.roundRect(70, 8, 24, 30, 2, 0x3F4A44);
    for (int i = 0; i < 5; ++i) c.rect(73, 13 + i * 5, 14 - (i % 2) * 5, 1.4, white);
    c.rect(82, 40, 10, 8, orange);
    c.circle(87, 36, 6, leaf);
    c.circle(84, 32, 4, leafDark);
    // Counter, table and tea.
    c.rect(0, 62, 100, 38, wood);
    for (int i = 0; i < 7; ++i) c.rect(i * 15, 62, 1, 38, kHole);  // panelling
    c.ellipse(44, 64, 30, 6, white);
    c.rect(42, 64, 4, 24, woodDark);
    c.ellipse(44, 88, 10, 2.5, woodDark);
    c.roundRect(32, 54, 9, 8, 2, blue);  // teapot
    c.circle(36.5, 53.5, 1.4, blue);
    c.line(41, 57, 44, 55, 1.2, blue);
    c.arcBand(32, 58, 1.5, 2.6, 90, 270, blue);
    c.rect(48, 57, 6, 5, pink);  // cake
    c.rect(48, 57, 6, 1.6, white);
    c.circle(51, 56, 1.1, red);
    c.roundRect(56, 58, 5, 4, 1, red);  // cup
    for (int i = 0; i < 3; ++i) c.circle(34 + i * 2, 48 - i * 3, 0.9, stone);  // steam
    hamster(c, 20, 92, 22, {fur, belly, 0}, Pose::Sit, 1);
    hamster(c, 72, 92, 22, {whiteFur, belly, pink}, Pose::Wave, -1);
}

// An autumn walk: red and golden trees and a path of fallen leaves.
void autumnWalk(Canvas& c) {
    sunDisc(c, 50, 10, 6, sunset, 12);
    cloud(c, 4, 6, 22, cloudy);
    cloud(c, 72, 8, 22, cloudy);
    c.ellipse(50, 46, 70, 12, 0xC8A24A);
    roundTree(c, 12, 62, 46, orange, 0xC0602C);
    roundTree(c, 34, 56, 36, red, redDark);
    roundTree(c, 70, 58, 40, yellow, 0xD9A030);
    roundTree(c, 92, 64, 48, 0xD8732C, redDark);
    c.rect(0, 58, 100, 42, 0xB8B050);
    for (int i = 0; i < 16; ++i) c.line(2 + (i * 31) % 96, 64 + (i * 11) % 34, 3 + (i * 31) % 96, 61.5 + (i * 11) % 34, 1.0, kHole);
    // A winding path.
    c.poly({{42, 58}, {58, 58}, {76, 100}, {26, 100}}, 0xE2C48E);
    for (int i = 0; i < 24; ++i) {
        const double x = 4 + (i * 37) % 92, y = 62 + (i * 13) % 36;
        c.ellipse(x, y, 1.8, 1.1, i % 3 == 0 ? red : i % 3 == 1 ? orange : yellow, (i * 40) % 180);
    }
    for (int i = 0; i < 8; ++i) c.circle(8 + (i * 29) % 84, 12 + (i * 17) % 36, 1.0, kHole);  // leaves in the air
    // A bench and walkers.
    c.rect(74, 70, 20, 2.5, woodDark);
    c.rect(74, 65, 20, 2, woodDark);
    c.rect(76, 72, 1.6, 6, woodDark);
    c.rect(91, 72, 1.6, 6, woodDark);
    hamster(c, 44, 90, 22, {fur, belly, red}, Pose::Wave, 1);
    hamster(c, 58, 92, 18, {brownFur, belly, yellow}, Pose::Stand, -1);
    hamster(c, 84, 70, 12, {greyFur, belly, roofGreen}, Pose::Sit, -1);
    c.roundRect(14, 86, 10, 8, 2, wood);  // basket of chestnuts
    for (int i = 0; i < 3; ++i) c.circle(16.5 + i * 2.5, 85, 1.6, woodDark);
}

// Goodnight town: rooftops under the moon, a few windows still lit.
void goodnightTown(Canvas& c) {
    c.rect(0, 0, 100, 100, nightDeep);
    starfield(c, 0, 62, 5);
    c.circle(76, 16, 10, 0xF6E7A6);
    c.circle(81, 12, 9, nightDeep);
    cloud(c, 20, 22, 22, 0x3C4B80);
    // Rooftops.
    const double xs[] = {-2, 18, 38, 60, 80};
    const Rgb walls[] = {0x6B5A8E, 0x5A6FA0, 0x7A5A7A, 0x5A7A8E, 0x6A6490};
    for (int i = 0; i < 5; ++i) {
        const double x = xs[i], top = 50 + (i % 2) * 8;
        c.rect(x, top, 22, 100 - top, walls[i]);
        c.poly({{x - 2, top}, {x + 11, top - 12}, {x + 24, top}}, 0x3A3060);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k) {
                const bool lit = (i * 5 + r * 3 + k) % 4 == 0;
                c.rect(x + 4 + k * 9, top + 6 + r * 12, 5, 6, lit ? lamp : kHole);
            }
    }
    c.rect(0, 92, 100, 8, 0x2A2A4A);
    for (int i = 0; i < 7; ++i) c.rect(3 + i * 15, 95.5, 6, 1.2, kHole);  // road markings
    // A streetlight and a sleepy hamster at a window.
    c.rect(52, 70, 1.8, 22, darkGrey);
    c.circle(52.9, 69, 3, lamp);
    c.rect(10, 62, 8, 8, lamp);
    hamster(c, 14, 70, 7, {fur, belly, 0}, Pose::Stand, 1);
    c.poly({{10, 63}, {14, 58}, {18, 63}}, roofBlue);  // nightcap
}

}  // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"80_01.png", 80, 80, 10, bakery},
        {"80_02.png", 80, 80, 10, sunflowers},
        {"80_03.png", 80, 80, 10, busStop},
        {"80_04.png", 80, 80, 20, wheelPark},
        {"90_01.png", 90, 90, 10, laundry},
        {"90_02.png", 90, 90, 10, seaside},
        {"90_03.png", 90, 90, 15, library},
        {"90_04.png", 90, 90, 15, harvest},
        {"100_01.png", 100, 100, 10, festival},
        {"100_02.png", 100, 100, 10, snowyEvening},
        {"100_03.png", 100, 100, 10, picnic},
        {"100_04.png", 100, 100, 10, market},
        {"105_01.png", 105, 105, 15, pondFishing},
        {"105_02.png", 105, 105, 15, station},
        {"120_01.png", 120, 120, 10, fountainSquare},
        {"120_02.png", 120, 120, 10, kiteHill},
        {"120_03.png", 120, 120, 15, vegetablePatch},
        {"120_04.png", 120, 120, 15, cafe},
        {"120_05.png", 120, 120, 20, autumnWalk},
        {"120_06.png", 120, 120, 20, goodnightTown},
    };
    return all;
}

}  // namespace tg::bigpic
