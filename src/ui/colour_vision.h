#pragma once
// How colours look to players with a colour-vision deficiency, and how far
// apart two colours are in lightness alone: for checking that the board's
// states never differ by hue only.
#include <array>

#include "ui/theme.h"

namespace tg {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
const char* visionName(Vision v);

// The colour as seen with a full (dichromat) deficiency, after Machado,
// Oliveira and Fernandes (2009), applied in linear light; alpha kept.
Colour simulateVision(Colour c, Vision v);
// The colour laid over an opaque one (alpha compositing).
Colour over(Colour top, Colour below);
// Relative luminance, 0 (black) to 1 (white), of an opaque colour.
double relativeLuminance(Colour c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal lightness, 21 for black on white.
double contrastRatio(Colour a, Colour b);

} // namespace tg
