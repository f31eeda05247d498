/*
 * Simulates a colour-vision deficiency on one palette colour: the channels are decoded from sRGB
 * bytes to linear light, multiplied by the 3x3 matrix of the chosen deficiency and encoded back to
 * bytes.
 */
#include "ui/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {
using Matrix3 = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of the published tables.
constexpr Matrix3 kProtanopia{{{0.152286, 1.052583, -0.204868},
                               {0.114503, 0.786281, 0.099216},
                               {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix3 kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix3 kTritanopia{{{1.255528, -0.076749, -0.178779},
                               {-0.078411, 0.930809, 0.147602},
                               {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB curve, since the matrices need linear light: byte 128 becomes about 0.216, not
// 0.5.
double toLinear(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t fromLinear(double c) {
    // A matrix row can leave 0..1: pure blue gives red -0.205 under protanopia and pure green
    // gives 1.053. Unclamped, neither would fit the byte.
    c = std::clamp(c, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255));
}
} // namespace

const char* visionName(Vision v) {
    switch (v) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Typical: break;
    }
    return "typical";
}

Colour simulateVision(Colour c, Vision v) {
    if (v == Vision::Typical) return c;
    // Tritanopia is what remains at the end of the chain, so a new enum value needs its own branch
    // here.
    const Matrix3& m = v == Vision::Protanopia ? kProtanopia : v == Vision::Deuteranopia ? kDeuteranopia : kTritanopia;
    const std::array<double, 3> in{toLinear(c.r), toLinear(c.g), toLinear(c.b)};
    std::array<std::uint8_t, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = fromLinear(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return {out[0], out[1], out[2], c.a};
}

} // namespace tg
