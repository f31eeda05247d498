// The lesson and the tip pages in a whole game: the three ways out of the
// lesson end it alike, a lesson left in the second before its result brings
// no result, the keys play the lesson's board (and no board under a dialog),
// and the tip pages open with every puzzle at levels 0 and 25.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "board/map_picross.h"
#include "screens/header_strip.h"
#include "screens/main_screen.h"
#include "tutorial/how_to_desc.h"
#include "ui/widgets.h"

namespace tg {
namespace {

using testing::AppHarness;

// What leaving the lesson leaves behind.
nlohmann::json afterTheLesson(AppRoot& root)
{
    // Gathers the chosen parts of the dump into one flat object, so that two exits can be compared
    // with a single equality. Of backMenuBtn only y is taken; its other properties may differ
    // between exits without failing the test.
    auto d = root.dump();
    return {{"gameMode", d["gameMode"]},       {"howMc", d["overlays"]["howMc"]},
            {"board", d["board"]},             {"mapPicross", d["screens"]["mapPicross"]},
            {"mainScean", d["screens"]["mainScean"]}, {"ResultMc", d["screens"]["ResultMc"]},
            {"headMC", d["screens"]["headMC"]}, {"backBtn", d["screens"]["backBtn"]},
            {"backMenuBtnY", d["screens"]["backMenuBtn"]["y"]}, {"levelCount", d["levelCount"]}};
}

// Presses and releases at the centre of the object's bounds by stage coordinates, not by calling
// the button's handler, so the touch takes the same path as a player's.
void tap(AppHarness& h, const DisplayObject& o)
{
    const Point c = o.getBounds().centre();
    h.rt->stage().pointerDown(c.x, c.y);
    h.rt->stage().pointerUp(c.x, c.y);
}

// Needs an open lesson: howMc() is dereferenced unchecked, and the reference cast throws
// std::bad_cast if the overlay is something other than a HowToDesc.
HowToDesc& lessonOf(AppRoot& root) { return dynamic_cast<HowToDesc&>(*root.howMc()); }

TEST(LessonFlow, EveryWayOutEndsTheLessonAlike)
{
    const struct {
        const char* way;
        bool solved; // through the lesson's result
        std::function<void(AppHarness&, AppRoot&)> leave;
    } ways[] = {
        {"the close button", false, [](AppHarness& h, AppRoot& r) { tap(h, *lessonOf(r).eraseBtn); }},
        {"the back key", false, [](AppHarness& h, AppRoot&) { h.rt->stage().keyDown("back"); }},
        {"the back key on the result", true, [](AppHarness& h, AppRoot&) { h.rt->stage().keyDown("back"); }},
        {"the result's button", true, [](AppHarness& h, AppRoot& r) { tap(h, *r.backMenuBtn); }},
    };
    // Stays null until the first way out has run; that state then becomes the one the later ways
    // are compared with.
    nlohmann::json first;
    for (const auto& w : ways) {
        // A new game for each way, so nothing one exit leaves behind can hide a difference in the
        // next.
        AppHarness h;
        AppRoot& root = h.bootToMain();
        tap(h, *root.mainScean->howBtn);
        ASSERT_NE(root.howMc(), nullptr);
        EXPECT_EQ(root.dump()["overlays"]["howMc"], 1);
        if (w.solved) {
            // Solved by strokes on a practice page, where the lesson's bar stands clear of the result.
            while (lessonOf(root).currentFrame() < 4) lessonOf(root).nextFn();
            h.rt->stage().dispatch("NEMOHOWEND");
            // Outlasts the second between the end of the board and its result; the assertion below
            // then makes sure the result is really up before it is left.
            h.wait(3);
            ASSERT_EQ(root.gameMode(), "end") << w.way;
        }
        w.leave(h, root);
        h.wait(0.6);
        const auto state = afterTheLesson(root);
        EXPECT_EQ(state["gameMode"], "mainScean") << w.way;
        EXPECT_TRUE(state["howMc"].is_null()) << w.way;
        if (first.is_null()) first = state;
        EXPECT_EQ(state, first) << w.way;
    }
}

TEST(LessonFlow, LeftInTheSecondBeforeItsResultTheLessonBringsNone)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.howBtnfn();
    h.rt->stage().dispatch("NEMOHOWEND");
    // Half of that second: the lesson is closed while its result is still pending. The two seconds
    // after the tap run well past the moment the result was due.
    h.wait(0.5);
    tap(h, *lessonOf(root).eraseBtn);
    h.wait(2);
    EXPECT_EQ(root.gameMode(), "mainScean");
    EXPECT_DOUBLE_EQ(root.ResultMc->x(), 1000) << "no result over the main screen";
}

TEST(LessonFlow, TheLessonSeesItsBoardsMarksAndParts)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.howBtnfn();
    EXPECT_EQ(root.howToMarks(), std::vector<std::string>(5, "NNNNN"));
    const StageBox grid = root.howToPart(HowToPart::Grid);
    const auto corner = root.boardCellCentre(0, 0);
    // The cell centre is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(corner);
    // Five cells span the grid, so half a cell is a tenth of its width: a grid 200 wide has cells
    // of 40, and the first centre lies 20 in.
    EXPECT_NEAR(grid.x + grid.width / 10, corner->x, 0.5);
    EXPECT_NEAR(grid.y + grid.height / 10, corner->y, 0.5);
    const StageBox fill = root.howToPart(HowToPart::FillButton);
    const StageBox mark = root.howToPart(HowToPart::MarkButton);
    EXPECT_GT(fill.width, 0);
    const Rect fillBox{fill.x, fill.y, fill.width, fill.height}, markBox{mark.x, mark.y, mark.width, mark.height};
    EXPECT_FALSE(fillBox.intersects(markBox)) << "two buttons, two places";
    // With the lesson closed both queries still answer, with no rows and a box of zero width.
    root.erasehowMcPop();
    EXPECT_TRUE(root.howToMarks().empty());
    EXPECT_EQ(root.howToPart(HowToPart::Grid).width, 0);
}

// 'N' is an untouched cell and 'S' a filled one.
char firstCell(AppRoot& root) { return root.dump()["board"]["rows"][0].get<std::string>()[0]; }

void openFirstPuzzle(AppHarness& h, AppRoot& root)
{
    root.startFn();
    root.normalFn();
    root.packListToMapSelectFn(0);
    h.wait(0.6);
    root.SMapSelect(*root.data().containerDataPack[0], 0);
}

TEST(LessonFlow, KeysReachTheLessonsBoardButNoBoardUnderADialog)
{
    const struct {
        const char* over;
        std::function<void(AppHarness&, AppRoot&)> open;
        bool reaches;
    } cases[] = {
        {"the lesson while page 1 types", [](AppHarness&, AppRoot& r) { r.howBtnfn(); }, true},
        {"the lesson's Keys card, which steps aside",
         [](AppHarness& h, AppRoot& r) {
             r.howBtnfn();
             tap(h, *lessonOf(r).keysBtn);
         },
         true},
        {"the tips over a beginner's puzzle", openFirstPuzzle, false},
        {"the pause dialog over a puzzle",
         [](AppHarness& h, AppRoot& r) {
             // Must be set before the puzzle opens, because selecting the puzzle is what brings up
             // the tips.
             r.data().sharedSetting.levelCount = 1; // no tips
             openFirstPuzzle(h, r);
             h.rt->stage().keyDown("back");
         },
         false},
    };
    for (const auto& c : cases) {
        AppHarness h;
        AppRoot& root = h.bootToMain();
        c.open(h, root);
        ASSERT_EQ(firstCell(root), 'N') << c.over;
        h.rt->stage().keyDown("space");
        EXPECT_EQ(firstCell(root), c.reaches ? 'S' : 'N') << c.over;
        // Only the lesson cases get here. For the Keys card it means the one key press both closed
        // the card and filled the cell.
        if (root.howMc()) {
            EXPECT_FALSE(lessonOf(root).keysCard->visible()) << c.over;
        }
    }
}

TEST(LessonFlow, AKeyboardStrokeIsCheckedWhenShiftIsLetGo)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.howBtnfn();
    HowToDesc& lesson = lessonOf(root);
    while (lesson.currentFrame() < 4) lesson.nextFn();
    Stage& stage = h.rt->stage();
    // The cursor to row 2's first cell; the first arrow press may only show it.
    for (int i = 0; i < 3 && root.dump()["board"]["cursor"][1] != 1; ++i) stage.keyDown("down");
    // The cursor is column first, then row, so this is column 0 of the second row.
    ASSERT_EQ(root.dump()["board"]["cursor"], nlohmann::json::array({0, 1}));
    // Four moves with Shift held fill five cells, since the cell the stroke starts from is filled
    // too.
    for (int i = 0; i < 4; ++i) stage.keyDown("right", true);
    EXPECT_EQ(root.howToMarks()[1], "SSSSS");
    EXPECT_FALSE(lesson.nextBtn->visible()) << "the stroke has not ended";
    stage.keyUp("shift");
    EXPECT_TRUE(lesson.nextBtn->visible()) << "Shift let go ends the stroke: the line is right";
    stage.keyDown("enter");
    EXPECT_EQ(lesson.currentFrame(), 4) << "Enter is a fill key on the lesson's board, not its next button";
}

TEST(TipsFlow, OpenWithEveryPuzzleAtLevelsZeroAndTwentyFive)
{
    // Levels 1, 24 and 26 are the neighbours of the two that show tips, so a range or an
    // off-by-one in the level check would fail here.
    for (const auto& [level, tips] : {std::pair{0, true}, std::pair{1, false}, std::pair{24, false},
                                      std::pair{25, true}, std::pair{26, false}}) {
        AppHarness h;
        AppRoot& root = h.bootToMain();
        root.data().sharedSetting.levelCount = level;
        root.startFn();
        root.normalFn();
        root.packListToMapSelectFn(0);
        h.wait(0.6);
        // Two puzzles in the same game at the same level: tips shown only the first time would
        // fail on the second.
        for (int puzzle : {0, 1}) {
            root.SMapSelect(*root.data().containerDataPack[static_cast<std::size_t>(puzzle)], puzzle);
            EXPECT_EQ(root.tipMc() != nullptr, tips) << level;
            if (tips) {
                EXPECT_EQ(root.dump()["overlays"]["tipMc"], 2) << level;
            }
            h.rt->stage().keyDown("back"); // closes the tips, or pauses the board
            h.wait(0.6);
            EXPECT_EQ(root.tipMc(), nullptr);
            // Without tips the back key has paused the board, and the dialog must be left for the
            // list before the next puzzle is picked.
            if (root.popMc()) root.goListPop();
            h.wait(0.6);
        }
    }
}

} // namespace
} // namespace tg
