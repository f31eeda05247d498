// Reusable parts of the hamster town: the townsfolk themselves, houses,
// trees, clouds and the like, drawn as outlined objects whose light parts are
// left open. Positions and sizes are in design units.
#pragma once

#include "canvas.h"

namespace tg::bigpic {

namespace pal {
constexpr Rgb fur = 0xE39B45, furDark = 0xB86E2C, pink = 0xF2A0A8, eye = 0x3A2618;
constexpr Rgb greyFur = 0xA79C94, whiteFur = 0xE8DCCB, brownFur = 0x9A6237, blackFur = 0x4A3E3A;
constexpr Rgb grass = 0x7CBF5A, grassDark = 0x4E9A43, leaf = 0x5DAA4A, leafDark = 0x3C7D3A, trunk = 0x8A5A36;
constexpr Rgb sky = 0x9FD3F0, skyDeep = 0x5AA6DE, night = 0x2B3A6B, nightDeep = 0x1D2550, dusk = 0x5E6FA8;
constexpr Rgb sun = 0xFFC93C, sunset = 0xF59A5B, red = 0xE2574C, redDark = 0xB23A3A, blue = 0x4F86C6;
constexpr Rgb yellow = 0xF7D154, wood = 0xC58A52, woodDark = 0x8E5B33, stone = 0xB9B2A8;
constexpr Rgb stoneDark = 0x857E78, roof = 0xC9504A, roofBlue = 0x4E74B5, roofGreen = 0x5E9B6B;
constexpr Rgb water = 0x4FA3D8, waterDeep = 0x2F78B8, sand = 0xE8C37E, purple = 0x9A72C8, orange = 0xF08A3C;
constexpr Rgb grey = 0x8C8F96, darkGrey = 0x50535C, lamp = 0xFFE28A, bread = 0xD99A4E, crust = 0xB8742E;
constexpr Rgb white = 0xFFFFFF, snow = 0xF2F7FC;
constexpr Rgb ink = 0x4A3428;  // the town's line colour for open (paper) things
}  // namespace pal

// Run: leaning forward mid-stride, front paws reaching out.
enum class Pose { Stand, Wave, Sit, Run };

struct HamsterStyle {
    Rgb fur = pal::fur;
    Rgb accent = 0;  // scarf colour; 0 for none
    Rgb apron = 0;   // an apron over the belly; 0 for none
};

// A hamster standing with its feet at (x, y), `h` tall. Facing is -1 or +1.
// Fur outlined, belly and muzzle open, dark eyes.
void hamster(Canvas& c, double x, double y, double h, HamsterStyle s = {}, Pose pose = Pose::Stand, int facing = 1);
// Where that hamster's head sits, and its half width, for a hat on top.
struct Head {
    double x, y, r;
};
Head hamsterHead(double x, double y, double h, Pose pose = Pose::Stand, int facing = 1);

// A puffy cloud `w` wide, its flat bottom at about y + w / 5, outlined in
// `line`; filled white unless `fill` is 0 (then open inside).
void cloud(Canvas& c, double x, double y, double w, Rgb line, Rgb fill = pal::white);
// A round tree: a trunk and a crown of outlined leaf clumps with gaps of light.
void roundTree(Canvas& c, double x, double groundY, double h, Rgb leaf = pal::leaf);
void pineTree(Canvas& c, double x, double groundY, double h, Rgb leaf = pal::leafDark);
// A house with a pitched, tiled roof, open walls and coloured windows.
void house(Canvas& c, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool door = true);
void sunDisc(Canvas& c, double x, double y, double r, Rgb col, int rays);
void flower(Canvas& c, double x, double y, double r, Rgb petal, Rgb middle);
void fence(Canvas& c, double x0, double x1, double groundY, double h, Rgb col);
void bunting(Canvas& c, double x0, double y0, double x1, double y1, double sag, int flags);
// A tuft of grass blades rising from (x, y).
void tuft(Canvas& c, double x, double y, double h, Rgb col);
// A round stone of a paved street, open inside.
void cobble(Canvas& c, double x, double y, double w, double h);

// Small things for dressing open spaces; each fills a square `s` wide
// centred on (x, y).
void butterfly(Canvas& c, double x, double y, double s, Rgb wing);
void bird(Canvas& c, double x, double y, double s, Rgb col);
void bloom(Canvas& c, double x, double y, double s, Rgb petal);  // a flower on a stem with a leaf
void pebbles(Canvas& c, double x, double y, double s);
void clover(Canvas& c, double x, double y, double s);
void mushroom(Canvas& c, double x, double y, double s, Rgb cap);
void star(Canvas& c, double x, double y, double s, Rgb col);  // five points
void snowflake(Canvas& c, double x, double y, double s, Rgb col);
void fallingLeaf(Canvas& c, double x, double y, double s, Rgb col, int k);
void puff(Canvas& c, double x, double y, double s, Rgb line);  // a little cloud
// Grass and flowers for a lawn, birds and clouds in the sky (above `horizon`).
void meadow(Canvas& c, double x, double y, double s, int k, double horizon);

}  // namespace tg::bigpic
