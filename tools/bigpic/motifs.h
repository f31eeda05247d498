// Reusable parts of the hamster town: the townsfolk themselves, houses,
// trees, clouds and the like. Positions and sizes are in design units.
#pragma once

#include "canvas.h"

namespace tg::bigpic {

namespace pal {
constexpr Rgb fur = 0xE39B45, furDark = 0xB86E2C, belly = 0xFFF0D2, pink = 0xF2A0A8, eye = 0x3A2618;
constexpr Rgb greyFur = 0xA79C94, whiteFur = 0xF4EEE6, brownFur = 0x9A6237, blackFur = 0x4A3E3A;
constexpr Rgb grass = 0x7CBF5A, grassDark = 0x4E9A43, leaf = 0x5DAA4A, leafDark = 0x3C7D3A, trunk = 0x8A5A36;
constexpr Rgb sky = 0x9FD3F0, skyDeep = 0x5AA6DE, night = 0x2B3A6B, nightDeep = 0x1D2550, cloudy = 0xE6F3FB;
constexpr Rgb sun = 0xFFC93C, sunset = 0xF59A5B, red = 0xE2574C, redDark = 0xB23A3A, blue = 0x4F86C6;
constexpr Rgb yellow = 0xF7D154, cream = 0xF8E6C4, wood = 0xC58A52, woodDark = 0x8E5B33, stone = 0xB9B2A8;
constexpr Rgb stoneDark = 0x857E78, roof = 0xC9504A, roofBlue = 0x4E74B5, roofGreen = 0x5E9B6B, wall = 0xF3DDB5;
constexpr Rgb water = 0x4FA3D8, waterDeep = 0x2F78B8, sand = 0xF0D49A, purple = 0x9A72C8, orange = 0xF08A3C;
constexpr Rgb white = 0xFAFAF5, snow = 0xEEF4FA, grey = 0x8C8F96, darkGrey = 0x50535C, lamp = 0xFFE28A;
}  // namespace pal

enum class Pose { Stand, Wave, Sit };

struct HamsterStyle {
    Rgb fur = pal::fur;
    Rgb belly = pal::belly;
    Rgb accent = 0;  // scarf, hat or apron colour; 0 for none
};

// A hamster standing with its feet at (x, y), `h` tall. Facing is -1 or +1.
void hamster(Canvas& c, double x, double y, double h, HamsterStyle s = {}, Pose pose = Pose::Stand, int facing = 1);

void cloud(Canvas& c, double x, double y, double w, Rgb col);
void roundTree(Canvas& c, double x, double groundY, double h, Rgb leaf = pal::leaf, Rgb dark = pal::leafDark);
void pineTree(Canvas& c, double x, double groundY, double h, Rgb leaf = pal::leafDark);
// A house with a pitched roof; windows are cut out as holes.
void house(Canvas& c, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool door = true);
void sunDisc(Canvas& c, double x, double y, double r, Rgb col, int rays);
void flower(Canvas& c, double x, double y, double r, Rgb petal, Rgb middle);
void fence(Canvas& c, double x0, double x1, double groundY, double h, Rgb col);
void bunting(Canvas& c, double x0, double y0, double x1, double y1, double sag, int flags);

}  // namespace tg::bigpic
