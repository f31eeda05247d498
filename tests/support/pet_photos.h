/*
 * Paints synthetic pet pictures from plain functions of position. A PetScene joins a ground colour
 * function with an optional silhouette, the box that places it and a fur colour function;
 * drawPetScene samples them pixel by pixel and adds grain. Ground functions take picture
 * coordinates, while silhouettes and fur take coordinates inside the pet's box. The noise is
 * hashed and the grain generator is seeded from the scene, so drawing a scene again gives the same
 * pixels. petPhotos and petlessPhotos supply the ready-made scenes.
 */
#pragma once
// Photo-like pictures of pets, drawn here so the tests own every pixel:
// an animal silhouette, shaded and furred, off-centre on a cluttered
// background (a wall and a floor, grass, a checked blanket, a sofa with
// cushions), with sensor grain; and backgrounds with no pet at all.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tg::testing {

// Channels run on the 0 to 255 scale and are not clamped here; drawPetScene clamps them once the
// grain is added.
struct Rgb {
    double r, g, b;
};

// t = 0 gives a and t = 1 gives b; a t outside that range extrapolates, so callers keep their
// weights within it.
inline Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb scaled(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// Smooth noise in 0..1 at `cells` cells across the unit square (bilinear
// between hashed lattice values): fur, grass, fabric.
inline double valueNoise(double x, double y, double cells, unsigned seed)
{
    // Unsigned arithmetic wraps, which makes the hash well defined for negative lattice indices
    // too. The low 16 bits divided by 65535 give a value from 0 to 1 inclusive.
    const auto lattice = [seed](int i, int j) {
        std::uint32_t h = std::uint32_t(i) * 374761393u + std::uint32_t(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
    };
    const double fx = x * cells, fy = y * cells;
    // Floor, not a plain cast, keeps tx and ty in 0..1 for negative coordinates as well.
    const int i = int(std::floor(fx)), j = int(std::floor(fy));
    const double tx = fx - i, ty = fy - j;
    // Easing the weights gives them zero slope at the cell edges, so no creases show along the
    // lattice; 0.25 becomes about 0.156.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * sx;
    const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * sx;
    return top + (bottom - top) * sy;
}

inline bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// Animal shapes in their own unit box.
inline bool sittingCat(double x, double y)
{
    // y grows downwards, so an ear is a triangle with its tip at y = 0.04 that widens below: at y
    // = 0.14 it reaches 0.06 to either side.
    const auto ear = [&](double tipX) { return y > 0.04 && y < 0.22 && std::fabs(x - tipX) < (y - 0.04) * 0.6; };
    // The tail is a slanted band, from y = 0.90 at the body up to about 0.71 at its right end.
    const bool tail = x > 0.60 && x < 0.95 && std::fabs(y - (0.90 - 0.55 * (x - 0.60))) < 0.05;
    return inEllipse(x, y, 0.40, 0.28, 0.19, 0.16) || ear(0.28) || ear(0.52) || inEllipse(x, y, 0.44, 0.68, 0.27, 0.30) ||
           tail;
}

inline bool standingDog(double x, double y)
{
    const bool body = inEllipse(x, y, 0.50, 0.48, 0.30, 0.17);
    const bool head = inEllipse(x, y, 0.20, 0.28, 0.13, 0.13) || inEllipse(x, y, 0.08, 0.34, 0.09, 0.06);
    const bool ear = inEllipse(x, y, 0.27, 0.30, 0.05, 0.12);
    bool legs = false;
    // The legs start at y = 0.50, inside the body ellipse, so no gap opens between them.
    for (double lx : {0.28, 0.38, 0.62, 0.72}) legs = legs || (std::fabs(x - lx) < 0.045 && y > 0.50 && y < 0.95);
    const bool tail = x > 0.76 && x < 0.95 && std::fabs(y - (0.40 - 0.9 * (x - 0.76))) < 0.035;
    return body || head || ear || legs || tail;
}

// The scene lists below fill this by position, so reordering the members would change their
// meaning.
struct PetScene {
    std::string name;
    int width = 256, height = 192;
    // Background colour at (x, y) in unit coordinates, before grain.
    std::function<Rgb(double x, double y)> ground;
    // The pet: its shape in its unit box, the box in the picture, and its fur.
    std::function<bool(double, double)> shape;  // none: a background alone
    // Fractions of the picture's width and height. The box may overhang the frame, which crops the
    // pet.
    double boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    std::function<Rgb(double u, double v)> fur;  // u, v inside the box
    // Standard deviation of the noise in colour levels; it must be above 0, as
    // std::normal_distribution requires.
    double grain = 6;
    unsigned seed = 1;
};

// ARGB pixels, row-major.
inline std::vector<std::uint32_t> drawPetScene(const PetScene& s)
{
    std::vector<std::uint32_t> px(std::size_t(s.width) * std::size_t(s.height));
    std::mt19937 rng(s.seed);
    std::normal_distribution<double> grain(0, s.grain);
    // Grounds get x stretched by the aspect ratio, so their patterns keep their proportions: at
    // 256 x 192, x runs to about 1.33.
    const double aspect = double(s.width) / s.height;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // Samples at the pixel's centre.
            const double fx = (x + 0.5) / s.width, fy = (y + 0.5) / s.height;
            Rgb c = s.ground(fx * aspect, fy);
            if (s.shape && s.boxW > 0) {
                // With boxX = 0.12 and boxW = 0.36, fx = 0.30 lands at u = 0.5, the middle of the
                // box.
                const double u = (fx - s.boxX) / s.boxW, v = (fy - s.boxY) / s.boxH;
                if (u >= 0 && u <= 1 && v >= 0 && v <= 1 && s.shape(u, v)) c = s.fur(u, v);
            }
            // One draw per pixel, shared by the three channels, so the grain alters brightness
            // rather than hue. Drawing it for ground and pet alike keeps the sequence independent
            // of the silhouette.
            const double g = grain(rng);
            // Clamping comes before the conversion: a negative double has no valid unsigned value,
            // and one above 255 would spill into the next channel.
            const auto byte = [g](double v) { return std::uint32_t(std::clamp(v + g, 0.0, 255.0)); };
            px[std::size_t(y) * std::size_t(s.width) + std::size_t(x)] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
    return px;
}

// Grounds, in x (0..aspect) and y (0..1).
inline Rgb wallAndFloor(double x, double y)
{
    if (y < 0.62) {
        const double stripe = 0.5 + 0.5 * std::sin(x * 60);
        return mix(Rgb{224, 214, 192}, Rgb{206, 194, 170}, 0.25 * stripe + 0.4 * y);
    }
    // Nine planks per unit of height, bent slightly by the sine; the first 6% of each is the dark
    // seam.
    const double plank = std::fmod(y * 9 + 0.3 * std::sin(x * 3), 1.0);
    const Rgb wood = mix(Rgb{160, 112, 70}, Rgb{128, 86, 52}, valueNoise(x * 0.3, y * 6, 12, 5));
    return plank < 0.06 ? scaled(wood, 0.7) : wood;
}

inline Rgb grass(double x, double y)
{
    // Stretching x by 6 makes this noise vary six times faster across than down, which gives thin
    // upright blades.
    const double blades = valueNoise(x * 6, y, 24, 9) * 0.6 + valueNoise(x, y, 6, 3) * 0.4;
    return mix(Rgb{110, 150, 60}, Rgb{60, 100, 35}, blades * 0.8 + 0.2 * y);
}

inline Rgb checkedBlanket(double x, double y)
{
    // Two sets of stripes cross: where both or neither apply the first colour shows, and each
    // alone has a colour of its own.
    const bool a = std::fmod(x * 7, 1.0) < 0.5, b = std::fmod(y * 7, 1.0) < 0.5;
    const Rgb base = a == b ? Rgb{196, 150, 140} : a ? Rgb{176, 124, 118} : Rgb{210, 182, 168};
    return mix(base, Rgb{150, 110, 105}, 0.3 * valueNoise(x, y, 40, 2));
}

inline Rgb sofa(double x, double y)
{
    Rgb c = mix(Rgb{120, 138, 160}, Rgb{92, 106, 128}, y * 0.6 + 0.3 * valueNoise(x, y, 16, 4));
    if (inEllipse(x, y, 0.18, 0.30, 0.22, 0.20)) c = mix(Rgb{214, 180, 90}, Rgb{190, 150, 70}, y);
    // This cushion spans x = 1.00 to 1.40, so it shows only in pictures wider than they are tall.
    if (inEllipse(x, y, 1.20, 0.26, 0.20, 0.18)) c = mix(Rgb{196, 96, 90}, Rgb{170, 80, 76}, y);
    return c;
}

inline Rgb tabby(double u, double v)
{
    // The sine gives about six stripes across the box, and the noise shifts their phase by up to 6
    // radians to make them wavy.
    const double stripes = 0.5 + 0.5 * std::sin(u * 40 + 6 * valueNoise(u, v, 5, 8));
    // The factor falls from 1.05 at the top to 0.75 at the bottom, as if lit from above.
    return scaled(mix(Rgb{118, 112, 106}, Rgb{70, 64, 60}, 0.6 * stripes), 1.05 - 0.3 * v);
}
inline Rgb golden(double u, double v)
{
    return scaled(mix(Rgb{226, 176, 104}, Rgb{196, 142, 74}, valueNoise(u, v, 14, 6)), 1.05 - 0.25 * v);
}
inline Rgb ginger(double u, double v)
{
    return scaled(mix(Rgb{234, 140, 50}, Rgb{200, 104, 30}, valueNoise(u * 3, v, 10, 7)), 1.05 - 0.2 * v);
}
inline Rgb darkBrown(double u, double v)
{
    return scaled(mix(Rgb{70, 48, 34}, Rgb{48, 32, 24}, valueNoise(u, v, 12, 3)), 1.1 - 0.3 * v);
}

// The pets, each off-centre on its clutter.
inline std::vector<PetScene> petPhotos()
{
    // Entries without the last two numbers take the default grain and seed. The cropped cat's box
    // runs from 0.30 to 1.10, so its lowest eighth falls outside the picture.
    return {
        {"a tabby cat by the wall, on a plank floor", 256, 192, wallAndFloor, sittingCat, 0.12, 0.22, 0.36, 0.72, tabby},
        {"a golden dog on grass", 256, 192, grass, standingDog, 0.40, 0.18, 0.52, 0.66, golden, 7, 2},
        {"a ginger cat on a checked blanket", 256, 256, checkedBlanket, sittingCat, 0.38, 0.20, 0.48, 0.70, ginger, 6, 3},
        {"a dark dog on a sofa with cushions", 256, 192, sofa, standingDog, 0.20, 0.30, 0.58, 0.62, darkBrown, 6, 4},
        {"a cat cut off by the frame's bottom", 256, 192, wallAndFloor, sittingCat, 0.50, 0.30, 0.34, 0.80, ginger, 6, 5},
        {"a cat close up, filling the frame top to bottom", 256, 192, checkedBlanket, sittingCat, 0.22, 0.02, 0.55, 1.02, ginger,
         6, 8},
        {"a dog half out of the frame's left side", 256, 192, grass, standingDog, -0.05, 0.20, 0.55, 0.70, golden, 6, 10},
    };
}

// The same grounds with no pet, and a faint one: nothing fair to make.
inline std::vector<PetScene> petlessPhotos()
{
    // An empty shape function tests false, so drawPetScene paints the ground alone. The grey cat's
    // red channel is about 8 to 14 levels below its sofa, against a grain of 6.
    return {
        {"a plank floor and a wall, no pet", 256, 192, wallAndFloor, {}, 0, 0, 0, 0, {}},
        {"grass, no pet", 256, 192, grass, {}, 0, 0, 0, 0, {}},
        {"a checked blanket, no pet", 256, 256, checkedBlanket, {}, 0, 0, 0, 0, {}},
        {"a grey cat hardly darker than its grey sofa", 320, 240,
         [](double x, double y) { return mix(Rgb{150, 150, 152}, Rgb{140, 140, 142}, 0.5 * y + 0.3 * valueNoise(x, y, 10, 1)); },
         sittingCat, 0.30, 0.20, 0.36, 0.70, [](double, double v) { return Rgb{138 - 6 * v, 138 - 6 * v, 140 - 6 * v}; }},
    };
}

} // namespace tg::testing
