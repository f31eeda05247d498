/*
 * Drives the result screen on a simulated clock and checks its two ways of showing a finished
 * picture: small ones built tile by tile on a timer, larger ones drawn in one step, each followed
 * by a report to the root. A Result pairs a fake root with a screen on its stage; a test hands a
 * picture to makeViewPuzzle, moves time on with run or the clock itself, then reads the screen's
 * public state and what the root recorded. The last test renders the finished screen once per
 * language.
 */
#include "screens/result_screen.h"

#include <gtest/gtest.h>

#include "category_fixture.h"
#include "label_ink.h"
#include "render.h"

namespace tg {
namespace {

using testing::FakeRoot;

// With fill left at 0 the picture is fully transparent, which the screen takes as all empty cells.
// Other fills are 0xAARRGGBB, so an opaque cell needs FF in the top byte.
std::shared_ptr<BitmapData> picture(int side, std::uint32_t fill = 0) {
    return std::make_shared<BitmapData>(side, side, fill);
}

struct Result {
    Result() {
        screen = make<RESULT>(root);
        root.rt.stage().addChild(screen);
    }
    // The last frame is cut to what is left, so the total matches the time asked for: run(0.3)
    // makes seven frames of 1/24 s and one of about 0.008 s. The 1e-9 margin keeps rounding in the
    // sum from adding an empty extra frame.
    void run(double seconds) {
        // Frame by frame, as the backends drive the clock.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 24) root.rt.frame(std::min(1.0 / 24, seconds - t));
    }
    // Members are destroyed in reverse order, so the screen pointer is let go while the root it
    // was made with still exists.
    FakeRoot root;
    std::shared_ptr<RESULT> screen;
};

TEST(ResultScreen, SizeDecidesHowThePictureIsDrawn) {
    struct Case { int side; bool cellByCell; double size; double scale; };
    // The picture is 290 pixels wide. Up to 12 cells a side, size is 290 / side and scale is size
    // / 50, so side 5 gives 58 and 1.16. From 13 on the picture is scaled as a whole by 290 /
    // side, so side 20 gives 14.5. Sides 12 and 13 pin the switch between the two; the size of 0
    // in the last rows is not compared.
    const Case cases[] = {
        {5, true, 58, 1.16},
        {10, true, 29, 0.58},
        {12, true, 290.0 / 12, 290.0 / 12 / 50},
        {13, false, 0, 290.0 / 13},
        {15, false, 0, 290.0 / 15},
        {20, false, 0, 14.5},
    };
    for (const auto& c : cases) {
        Result r;
        r.screen->makeViewPuzzle(picture(c.side, 0xFF336699));
        EXPECT_EQ(r.screen->timer.running(), c.cellByCell) << c.side;
        EXPECT_NEAR(r.screen->scale, c.scale, 1e-9) << c.side;
        if (c.cellByCell) {
            EXPECT_NEAR(r.screen->size, c.size, 1e-9);
            EXPECT_EQ(r.screen->totalCount, c.side * c.side);
            EXPECT_TRUE(r.screen->shape->graphics.empty());
            EXPECT_EQ(r.screen->PuzzlebitmapData->width(), 290);
        } else {
            EXPECT_FALSE(r.screen->shape->graphics.empty());
            EXPECT_GT(r.screen->puzzlebitmap->x(), theme::stageWidth) << "the cell layer is put away";
        }
    }
}

TEST(ResultScreen, BuildsCellByCellThenReports) {
    Result r;
    r.screen->makeViewPuzzle(picture(5, 0xFF80C040));
    // Ten ticks at 60 a second. The extra microsecond puts the clock just past the tenth, so
    // rounding cannot leave the count at nine.
    r.root.rt.clock().advance(10.0 / 60 + 1e-6);
    EXPECT_EQ(r.screen->timerCount, 10);
    // This brings the clock to about 0.467 s, past the 25th cell at 25/60 = 0.417 s but well short
    // of the report at about 1.117 s.
    r.run(0.3);
    EXPECT_EQ(r.screen->timerCount, 25);
    EXPECT_FALSE(r.screen->timer.running());
    EXPECT_EQ(r.root.displayBacks, 0) << "0.7 s after the last cell";
    r.run(0.7);
    ASSERT_EQ(r.root.displayBacks, 1);
    EXPECT_NEAR(r.root.displayBackTimes[0], 25.0 / 60 + 0.7, 1.0 / 24);
}

TEST(ResultScreen, LargePictureReportsAfterOneStep) {
    Result r;
    r.screen->makeViewPuzzle(picture(15, 0xFF80C040));
    // No cell timer runs first for a side of 15, so the 0.7 s wait starts at once; the two
    // advances stop at 0.69 s and 0.71 s, on either side of it.
    r.root.rt.clock().advance(0.69);
    EXPECT_EQ(r.root.displayBacks, 0);
    r.root.rt.clock().advance(0.02);
    EXPECT_EQ(r.root.displayBacks, 1);
}

TEST(ResultScreen, TilesTakeTheCellColourBlackAsDarkGreyEmptyStaysEmpty) {
    Result r;
    auto pic = picture(5);
    pic->setPixel32(0, 0, 0xFF000000);  // opaque black
    pic->setPixel32(1, 0, 0xFFE8565A);
    pic->setPixel32(4, 4, 0xFF5DB3D9);  // the last cell
    // (2, 0) stays fully transparent.
    r.screen->makeViewPuzzle(pic);
    r.run(1.0);
    const auto& out = *r.screen->PuzzlebitmapData;
    // At side 5 a cell is 58 pixels wide, so adding 29 reads its middle: cell (4, 4) is sampled at
    // (261, 261).
    auto centre = [&](int cx, int cy) { return out.getPixel32(cx * 58 + 29, cy * 58 + 29); };
    // Compared with its alpha, as are the empty cells below; the coloured ones are masked down to
    // RGB.
    EXPECT_EQ(centre(0, 0), 0xFF333333u);
    EXPECT_EQ(centre(1, 0) & 0xFFFFFF, 0xE8565Au);
    EXPECT_EQ(centre(4, 4) & 0xFFFFFF, 0x5DB3D9u);
    EXPECT_EQ(centre(2, 0), 0u);
    EXPECT_EQ(centre(3, 3), 0u);
    // A tile is one cell wide.
    auto tile = r.screen->_padColor(0xFF112233, 0x112233);
    EXPECT_EQ(tile->width(), 58);
    EXPECT_EQ(tile->getPixel32(29, 40) & 0xFFFFFF, 0x112233u);
}

TEST(ResultScreen, EmptyPictureStillEnds) {
    Result r;
    r.screen->makeViewPuzzle(picture(10));
    // Transparent cells use up a tick each as well: 100/60 s for the cells, 0.7 s for the wait,
    // and 0.1 s to spare.
    r.run(100.0 / 60 + 0.8);
    EXPECT_EQ(r.screen->timerCount, 100);
    EXPECT_EQ(r.root.displayBacks, 1);
}

TEST(ResultScreen, EmptyTitleKeepsThePreviousOne) {
    Result r;
    r.root.mapTitle = "Acorn";
    r.screen->makeViewPuzzle(picture(5));
    EXPECT_EQ(r.screen->Titletxt->text(), "Acorn");
    r.root.mapTitle = "";
    r.screen->makeViewPuzzle(picture(5));
    EXPECT_EQ(r.screen->Titletxt->text(), "Acorn");
}

TEST(ResultScreen, NextResultDrawsOverThePrevious) {
    Result r;
    r.screen->makeViewPuzzle(picture(20, 0xFF102030));
    r.screen->makeViewPuzzle(picture(5, 0xFF102030));
    EXPECT_TRUE(r.screen->shape->graphics.empty()) << "the whole-picture layer is cleared";
    auto first = r.screen->PuzzlebitmapData;
    // Long enough for the 25 cells and the wait, about 1.117 s, so the third picture arrives after
    // the second has finished.
    r.run(1.2);
    r.screen->makeViewPuzzle(picture(5));
    EXPECT_NE(r.screen->PuzzlebitmapData, first) << "the cell layer gets a new bitmap";
}

// "Well done", the puzzle's title (among the longest the catalogue holds) and the
// way back: apart, on the stage, and the way back inside its button.
TEST(ResultScreen, ScreenshotLabelsKeepApartAndOnTheStageInEveryLanguage) {
    std::vector<std::unique_ptr<testing::Shot>> shots;
    const char* titles[] = {"Front of a police car", "바다 위의 해돋이", "トイレットペーパーの芯"};
    for (int lang : {0, 1, 2}) {
        Result r;
        r.root.language = lang;
        r.root.mapTitle = titles[lang];
        auto pic = picture(10);
        // A disc with a radius of about 4.2 cells (18 is its square), black above y = 3 and
        // coloured below, with empty corners, so the screenshot holds all three kinds of cell.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if ((x - 4.5) * (x - 4.5) + (y - 4.5) * (y - 4.5) < 18) pic->setPixel32(x, y, y < 3 ? 0xFF000000 : 0xFFF6B73C);
        r.screen->makeViewPuzzle(pic);
        auto back = makeBackMenuBtn(r.root);
        const Point bp = RESULT::backMenuBtnPosition();
        back->setPosition(bp.x, bp.y);
        r.screen->addChild(back);
        // The 100 cells and the wait end at about 2.37 s, so the image shows the finished picture.
        r.run(2.5);
        testing::expectTidyLabels(r.root.rt.stage(), 3, "language " + std::to_string(lang));
        shots.push_back(std::make_unique<testing::Shot>(r.root.rt.stage()));
        shots.back()->save(testing::shotDir() / ("result_" + std::to_string(lang) + ".png"));
        EXPECT_GT(shots.back()->colours(), 10);
    }
    EXPECT_GT(shots[0]->diff(*shots[1]), 500);
    EXPECT_GT(shots[1]->diff(*shots[2]), 500);
}

} // namespace
} // namespace tg
