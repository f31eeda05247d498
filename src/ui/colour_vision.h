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
// over(), luminance() and contrastRatio() live beside the palette in ui/theme.h.

} // namespace tg
