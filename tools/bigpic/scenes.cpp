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

}  // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"80_01.png", 80, 80, 10, bakery},
    };
    return all;
}

}  // namespace tg::bigpic
