#pragma once

#include "cairo_ptr.h"

#include <cstdint>
#include <filesystem>

namespace tg::fx {

// The content tools' owning handles; makeSurface gives a transparent
// 32-bit ARGB surface.
using content::Context;
using content::makeContext;
using content::makeSurface;
using content::Surface;

bool writePng(const Surface& s, const std::filesystem::path& path);

// Deterministic noise for particle layouts (xorshift64*).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    double uniform();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

struct Rgb {
    double r, g, b;
};

double clamp01(double x);
double smoothstep(double edge0, double edge1, double x);
double easeOutCubic(double x);

// A glowing round spark: a soft halo and a bright core.
void drawGlowDot(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha);
// The flash at a burst's start: a disc of radius r fading from a pale centre
// (`core`, at alpha a) through `mid` (placed at `midAt`, alpha a * midAlpha) to
// a clear `rim`.
void drawFlash(cairo_t* cr, double x, double y, double r, double a, Rgb core, double midAt, Rgb mid,
               double midAlpha, Rgb rim);
// A four-pointed twinkle star.
void drawTwinkle(cairo_t* cr, double x, double y, double radius, double angle, Rgb colour,
                 double alpha);

}  // namespace tg::fx
