// Players who tell colours apart poorly (or not at all) can still read the
// board: every pair of cell states differs in lightness or shape, under the
// three full colour-vision deficiencies, in both board palettes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/clue_strip_view.h"
#include "board/cell_layer.h"
#include "platform/bitmap.h"
#include "ui/colour_vision.h"

using namespace tg;

namespace {

TEST(ColourVision, GreysStayAndRedMeetsGreenForRedGreenDeficiencies) {
    for (Vision v : kVisions) {
        for (std::uint32_t grey : {0x000000u, 0x808080u, 0xFFFFFFu}) {
            const Colour s = simulateVision(Colour::hex(grey), v);
            EXPECT_NEAR(s.r, grey & 0xFF, 2) << visionName(v);
            EXPECT_NEAR(s.g, grey & 0xFF, 2) << visionName(v);
            EXPECT_NEAR(s.b, grey & 0xFF, 2) << visionName(v);
        }
    }
    // A red and a green of equal lightness: far apart to typical sight, close
    // for protanopia and deuteranopia; tritanopia keeps them apart.
    const Colour red = Colour::hex(0xD0504A), green = Colour::hex(0x4F9A3A);
    const auto gap = [&](Vision v) {
        const Colour a = simulateVision(red, v), b = simulateVision(green, v);
        return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
    };
    const double typical = gap(Vision::Typical);
    EXPECT_GT(typical, 120);
    EXPECT_LT(gap(Vision::Protanopia), 0.45 * typical);
    EXPECT_LT(gap(Vision::Deuteranopia), 0.45 * typical);
    EXPECT_GT(gap(Vision::Tritanopia), 0.65 * typical);
}

// The theme colours whose states must stay apart by lightness alone.
TEST(ColourVision, ThemePairsKeepTheirLightnessUnderEveryDeficiency) {
    struct Pair {
        const char* what;
        Colour a, b;
        double least; // contrast ratio
    };
    std::vector<Pair> pairs{
        {"open clue on its bar", clueColour({false, true, false}), clueGround({false, true, false}), 4.5},
        {"open two-digit clue on its bar", clueColour({false, true, true}), clueGround({false, true, true}), 4.5},
        {"satisfied clue on the paper", clueColour({true, false, false}), clueGround({true, false, false}), 3.0},
        {"open clue against a satisfied one on the bar", clueColour({false, true, false}),
         clueColour({true, true, false}), 1.5},
    };
    for (const theme::BoardPalette* p : {&theme::boardNormal, &theme::boardHighContrast}) {
        const bool hc = p == &theme::boardHighContrast;
        pairs.push_back({"filled cell on the paper", p->plainFill, p->paper, hc ? 12.0 : 7.0});
        pairs.push_back({"mark on the paper", p->markInk, p->paper, hc ? 12.0 : 7.0});
        pairs.push_back({"refused fill's cross on its square", p->markInk, over(p->wrongFill, p->paper), 7.0});
        pairs.push_back({"heavy grid line on the paper", over(p->gridLine.withAlpha(p->gridThickAlpha), p->paper),
                         p->paper, hc ? 12.0 : 2.0});
        if (hc) pairs.push_back({"hairline on the paper", p->gridLine, p->paper, 12.0});
    }
    for (Vision v : kVisions)
        for (const Pair& pr : pairs)
            EXPECT_GE(contrastRatio(simulateVision(pr.a, v), simulateVision(pr.b, v)), pr.least)
                << pr.what << ", " << visionName(v);
}

// Each cell look rendered as the board draws it, laid on the paper and
// turned to lightness only: two looks that the board can show side by side
// must differ in a good share of their pixels (a mark's thin cross is about 8%).
TEST(ColourVision, CellLooksDifferInShapeOrLightnessNotHueAlone) {
    constexpr int kPx = 24;
    struct Look {
        std::string name;
        CellLook look;
        std::uint32_t pixel;
    };
    // With checking on a filled cell shows the picture's colour: one as light
    // as the paper, one like the refused fill's square, one dark.
    const std::vector<Look> looks{{"empty", CellLook::Empty, 0},
                                  {"plain fill", CellLook::PlainFill, 0},
                                  {"mark", CellLook::Mark, 0},
                                  {"wrong", CellLook::Wrong, 0},
                                  {"pale colour", CellLook::Colour, 0xFFFFF8F0},
                                  {"rose colour", CellLook::Colour, 0xFFF4928A},
                                  {"dark colour", CellLook::Colour, 0xFF202020}};
    for (const theme::BoardPalette* p : {&theme::boardNormal, &theme::boardHighContrast}) {
        CellLayer layer;
        layer.reset(static_cast<int>(looks.size()), 1, kPx, 0, *p);
        for (std::size_t i = 0; i < looks.size(); ++i) layer.paint({static_cast<int>(i), 0}, looks[i].look, looks[i].pixel);
        for (Vision v : kVisions) {
            const auto lightness = [&](std::size_t cell, int x, int y) {
                const std::uint32_t argb = layer.bitmap()->getPixel32(static_cast<int>(cell) * kPx + x, y);
                const Colour c = Colour::hex(argb & 0xFFFFFF, (argb >> 24) / 255.0);
                return luminance(simulateVision(over(c, p->paper), v));
            };
            for (std::size_t i = 0; i < looks.size(); ++i)
                for (std::size_t j = i + 1; j < looks.size(); ++j) {
                    // Plain fills and picture colours never share a board.
                    const bool plainI = looks[i].look == CellLook::PlainFill, plainJ = looks[j].look == CellLook::PlainFill;
                    if ((plainI && looks[j].look == CellLook::Colour) || (plainJ && looks[i].look == CellLook::Colour))
                        continue;
                    int differ = 0;
                    for (int y = 0; y < kPx; ++y)
                        for (int x = 0; x < kPx; ++x)
                            if (std::abs(lightness(i, x, y) - lightness(j, x, y)) > 0.1) ++differ;
                    EXPECT_GE(differ, kPx * kPx / 20) << looks[i].name << " against " << looks[j].name << ", "
                                                      << visionName(v) << (p == &theme::boardNormal ? "" : ", high contrast");
                }
        }
    }
}

} // namespace
