// The clue numbers read in every state: contrast figures computed from the
// theme's colours, and the states as the strips draw them.
#include <gtest/gtest.h>

#include <cstdio>

#include "board/clue_strip_view.h"
#include "board/life_row.h"
#include "platform/clock.h"
#include "ui/theme.h"

namespace tg {
namespace {

TEST(ClueLook, OpenNumbersReadAtFourAndAHalfAndSatisfiedOnesAtThreeButQuieter)
{
    for (bool onBar : {true, false}) {
        for (bool tens : {false, true}) {
            const ClueLook open{false, onBar, tens}, done{true, onBar, tens};
            const double o = contrastRatio(clueColour(open), clueGround(open));
            const double d = contrastRatio(clueColour(done), clueGround(done));
            std::printf("clue %s, %s: open %.2f:1, satisfied %.2f:1\n", onBar ? "on its bar" : "on the paper",
                        tens ? "two digits" : "one digit", o, d);
            EXPECT_GE(o, 4.5) << onBar << tens;
            EXPECT_GE(d, 3.0) << onBar << tens;
            if (onBar) {
                // On one ground the satisfied number must be clearly the quieter one.
                EXPECT_LE(d, 0.7 * o) << tens;
            }
        }
    }
    // An open line's numbers on their bar stand out more than a finished line's on the paper.
    EXPECT_GT(contrastRatio(clueColour({false, true, false}), clueGround({false, true, false})),
              1.5 * contrastRatio(clueColour({true, false, false}), clueGround({true, false, false})));
}

TEST(ClueLook, TwoDigitNumbersAreMarkedOutInEveryState)
{
    for (bool dimmed : {false, true})
        for (bool onBar : {true, false})
            EXPECT_NE(clueColour({dimmed, onBar, true}), clueColour({dimmed, onBar, false})) << dimmed << onBar;
}

TEST(ClueLook, TheBarIsTheThemesOverThePaper)
{
    const Colour paper = over(theme::boardGrain, theme::boardGround);
    EXPECT_EQ(clueGround({false, false, false}), paper);
    EXPECT_EQ(clueGround({false, true, false}), over(theme::clueBar, paper));
    // A translucent colour over white and black lands between them.
    EXPECT_EQ(over(theme::black.withAlpha(0.5), theme::white), Colour::hex(0x808080));
    EXPECT_NEAR(contrastRatio(theme::black, theme::white), 21.0, 1e-9);
}

TEST(SideShake, EndsWhereItStartedAndMovesInBetween)
{
    Clock clock;
    auto box = std::make_shared<DisplayObject>("box");
    box->setX(80);
    SideShake shake(clock);
    shake.start({box});
    double furthest = 0;
    for (int i = 0; i < 12; ++i) {
        clock.advance(1.0 / 24);
        furthest = std::max(furthest, std::abs(box->x() - 80));
    }
    EXPECT_GT(furthest, 2.0);
    EXPECT_LE(furthest, SideShake::kAmplitude);
    EXPECT_FALSE(shake.running());
    EXPECT_DOUBLE_EQ(box->x(), 80);
    // Stopped half way, it puts the object back at once.
    shake.start({box});
    clock.advance(0.05);
    shake.stop();
    EXPECT_DOUBLE_EQ(box->x(), 80);
}

} // namespace
} // namespace tg
