// The board's three ways to paint on a real stage, through real hit testing:
// the mode buttons, the keypad (cursor, first press, continuous painting
// under error checking, the hold-to-repeat), the drag pointer (its handle,
// strokes, the cancel and the lower edge) and the desktop keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "board/board_pieces.h"
#include "board/drag_pointer.h"
#include "board/keypad_view.h"
#include "board/pointer_view.h"
#include "board_fixtures.h"
#include "board_rig.h"
#include "ui/widgets.h"

namespace tg {
namespace {

using testing::BoardRig;

// 10 by 10 with no empty line; row 1 is "#...##...#".
const std::vector<std::string> kTen = testing::art10();

// Gives an empty pointer both when the path is not found and when the object is of another type.
// The tests dereference the result directly, so a wrong path or type crashes the test instead of
// failing an expectation.
template <class T = DisplayObject> std::shared_ptr<T> at(BoardRig& rig, const std::string& path)
{
    return std::dynamic_pointer_cast<T>(rig.board->findByPath(path));
}

// Dereferences the lookup without a check, so the path must exist on the board.
Point centreOf(BoardRig& rig, const std::string& path) { return rig.board->findByPath(path)->getBounds().centre(); }

// Leaves the pointer down, which is what the held-arrow tests need; pair it with release().
void press(BoardRig& rig, const std::string& path)
{
    const Point c = centreOf(rig, path);
    rig.stage().pointerDown(c.x, c.y);
}

// Looks the centre up again instead of remembering where the press was, so the pointer goes up
// over the object's current place.
void release(BoardRig& rig, const std::string& path)
{
    const Point c = centreOf(rig, path);
    rig.stage().pointerUp(c.x, c.y);
}

void tapPath(BoardRig& rig, const std::string& path)
{
    press(rig, path);
    release(rig, path);
}

CellPos cursorOf(BoardRig& rig) { return rig.board->cursor().lastPoint(); }

// The tip's stage position, and where a part of the pointer is, from it.
Point tipOnStage(BoardRig& rig) { return {MapPicross::gridX + rig.board->pointerTip().x, MapPicross::gridY + rig.board->pointerTip().y}; }
// A part's rectangle is measured from the tip, so its stage position moves along with the tip and
// must be read again after each stroke or drag.
Point partOnStage(BoardRig& rig, const Rect& part)
{
    const Point tip = tipOnStage(rig);
    return {tip.x + part.centre().x, tip.y + part.centre().y};
}

// What one mode button must lead to; the test compares each field with the board after a single
// tap on that button.
struct ModeCase {
    const char* button;
    int mode;
    bool keypad;
    // Checked even when the keypad is hidden: mode 2 expects layout 1 with an invisible pad.
    int layout;
    bool pointer;
    // Whether a tap on cell (0, 0), an answer cell, fills it.
    bool gridPaints;
    // Covers the board's own fill and mark buttons, not the ones of the same names inside the
    // keypad.
    bool boardButtons;
};

TEST(InputModes, EachModeButtonShowsItsControlsAndIsReported)
{
    const ModeCase cases[] = {
        {"modeBtn1", 1, true, 1, false, true, true},
        {"modeBtn2", 2, false, 1, true, false, false},
        {"modeBtn3", 3, true, 2, false, true, true},
    };
    for (const ModeCase& c : cases) {
        // A new rig for each case keeps the reported modes to the one tap, so the list must hold
        // exactly one entry.
        BoardRig rig;
        rig.open(kTen, true);
        tapPath(rig, c.button);
        EXPECT_EQ(rig.board->inputMode(), c.mode) << c.button;
        EXPECT_EQ(rig.root.modes, std::vector<int>{c.mode}) << c.button;
        // The chosen mode's button stands on frame 2 and the other two on frame 1.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(at<Button>(rig, "modeBtn" + std::to_string(i))->currentFrame(), i == c.mode ? 2 : 1) << c.button;
        auto pad = at<KeyPadMc>(rig, "keyPadMc");
        EXPECT_EQ(pad->visible(), c.keypad) << c.button;
        EXPECT_EQ(pad->layout(), c.layout) << c.button;
        // The arrows belong to layout 2, so they stay hidden in mode 1 although the keypad itself
        // is visible there.
        EXPECT_EQ(pad->upBtn->visible(), c.layout == 2) << c.button;
        EXPECT_EQ(at(rig, "dragPointer")->visible(), c.pointer) << c.button;
        EXPECT_EQ(at(rig, "clickBtn")->visible(), c.boardButtons) << c.button;
        EXPECT_EQ(at(rig, "checkBlockBtn")->visible(), c.boardButtons) << c.button;
        rig.tap(0, 0);
        EXPECT_EQ(rig.rows()[0][0], c.gridPaints ? 'S' : 'N') << c.button << ": a touch on the grid";
    }
}

TEST(InputModes, EveryLoadGoesBackToTouchAndSwitchingKeepsBoardAndCursor)
{
    BoardRig rig;
    rig.open(kTen, true);
    // Ends at (3, 0), so the cursor is away from the corner and the first arrow press below moves
    // it to (3, 1) instead of merely showing it.
    rig.stroke(0, 0, 3, 0);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.downBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{3, 1}));
    // Turns continuous fill on so that the switch to the pointer has something to turn off.
    tapPath(rig, "keyPadMc.ck1");
    tapPath(rig, "modeBtn2");
    EXPECT_EQ(rig.board->cursor().continuous(), Continuous::Off) << "hidden with the arrows, the toggles are off";
    tapPath(rig, "modeBtn1");
    EXPECT_EQ(rig.rows()[0], "SSSSNNNNNN");
    EXPECT_EQ(cursorOf(rig), (CellPos{3, 1}));
    // The keypad moved the cursor but not the tip: the pointer was shown and hidden again without
    // being dragged, so it is still at its home.
    EXPECT_DOUBLE_EQ(rig.board->pointerTip().x, kPointerHome.x);
    EXPECT_DOUBLE_EQ(rig.board->pointerTip().y, kPointerHome.y);

    tapPath(rig, "modeBtn2");
    // Loads a new board while the pointer mode is on. The load has to undo all of that mode: the
    // pointer hidden, the keypad back in layout 1 and grid touches accepted.
    rig.board->getDataMap(testing::bitmapOf(kTen), testing::blankGrid(10, 10));
    EXPECT_EQ(rig.board->inputMode(), 1);
    EXPECT_FALSE(at(rig, "dragPointer")->visible());
    EXPECT_EQ(at<KeyPadMc>(rig, "keyPadMc")->layout(), 1);
    EXPECT_EQ(cursorOf(rig), (CellPos{0, 0}));
    // Cell (1, 1) is background and error checking is on, so a touch that paints shows as F; an
    // ignored touch would leave N.
    rig.tap(1, 1);
    EXPECT_EQ(rig.rows()[1][1], 'F') << "grid touches paint again";
}

TEST(Keypad, FirstPressWrapAndTheCursorAfterAStroke)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.upBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{0, 0})) << "the first press only shows the cursor";
    EXPECT_TRUE(rig.board->cursor().paddStatus());
    // The same button again now moves, and wraps from row 0 to row 9. Left and right then wrap
    // between columns 0 and 9 in that row.
    tapPath(rig, "keyPadMc.upBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{0, 9}));
    tapPath(rig, "keyPadMc.leftBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{9, 9}));
    tapPath(rig, "keyPadMc.rightBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{0, 9}));
    // A stroke of one cell takes the cursor with it: the next step right starts from (4, 2), not
    // from (0, 9) where the arrows had left it.
    rig.stroke(4, 2, 4, 2);
    tapPath(rig, "keyPadMc.rightBtn");
    EXPECT_EQ(cursorOf(rig), (CellPos{5, 2}));
    EXPECT_TRUE(rig.board->findByPath("box.RMC")->visible()) << "the guide bars follow the cursor";
}

TEST(Keypad, ContinuousFillUnderErrorCheckingRefusesABackgroundCellAtTheCostOfALife)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.downBtn"); // shows the cursor at (0, 0)
    tapPath(rig, "keyPadMc.downBtn"); // (0, 1)
    auto pad = at<KeyPadMc>(rig, "keyPadMc");
    EXPECT_TRUE(pad->ck1->visible());
    // Turning the toggle on does not paint the cell under the cursor. (0, 1) is an answer cell,
    // yet the row checked after the next step still has N there.
    tapPath(rig, "keyPadMc.ck1");
    EXPECT_EQ(rig.root.toastIndices(), std::vector<int>{6});
    EXPECT_EQ(pad->ck1->currentFrame(), 2);
    EXPECT_EQ(pad->clickBtn->currentFrame(), 2);
    EXPECT_EQ(rig.board->cursor().continuous(), Continuous::Fill);
    // Row 1: "#...##...#". Steps left from (0, 1) fill what they reach.
    tapPath(rig, "keyPadMc.leftBtn"); // (9, 1): an answer cell
    EXPECT_EQ(rig.rows()[1], "NNNNNNNNNS");
    EXPECT_EQ(rig.board->lifeHeart(), 3);
    tapPath(rig, "keyPadMc.leftBtn"); // (8, 1): background
    EXPECT_EQ(rig.rows()[1], "NNNNNNNNFS");
    EXPECT_EQ(rig.board->lifeHeart(), 2);
    // Looks through the whole list because other sounds may come before or after the one for the
    // refusal.
    const auto sounds = rig.root.soundNames();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "xSound"), sounds.end());
    // Columns 7 and 6 are background like column 8, so the lives go 2, 1, 0 and the end of the
    // game is reported once.
    tapPath(rig, "keyPadMc.leftBtn");
    tapPath(rig, "keyPadMc.leftBtn"); // the third refusal loses the game
    EXPECT_EQ(rig.rows()[1], "NNNNNNFFFS");
    EXPECT_EQ(rig.board->lifeHeart(), 0);
    EXPECT_EQ(rig.count("gameIngEnd"), 1);
    // The next cell to the left, (5, 1), is an answer cell. It would turn to S if the board still
    // painted, so the unchanged row proves that it does not.
    tapPath(rig, "keyPadMc.leftBtn");
    EXPECT_EQ(rig.rows()[1], "NNNNNNFFFS") << "a lost game paints no more";
}

TEST(Keypad, TheTwoContinuousTogglesExcludeEachOther)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    // Spends the first press at (0, 0), so the later step to the right is the one that reaches
    // column 1.
    tapPath(rig, "keyPadMc.rightBtn");
    auto pad = at<KeyPadMc>(rig, "keyPadMc");
    tapPath(rig, "keyPadMc.ck1");
    tapPath(rig, "keyPadMc.ck2");
    EXPECT_EQ(rig.board->cursor().continuous(), Continuous::Mark);
    // A toggle and the paint button it belongs to change frame together: frame 2 while on, frame 1
    // while off. Turning one pair on has to reset the other.
    EXPECT_EQ(pad->ck1->currentFrame(), 1);
    EXPECT_EQ(pad->clickBtn->currentFrame(), 1);
    EXPECT_EQ(pad->ck2->currentFrame(), 2);
    EXPECT_EQ(pad->checkBlockBtn->currentFrame(), 2);
    // The step goes from (0, 0) to (1, 0), and the mark lands on the cell reached.
    tapPath(rig, "keyPadMc.rightBtn");
    EXPECT_EQ(rig.rows()[0][1], 'C') << "each step marks";
    tapPath(rig, "keyPadMc.ck1");
    EXPECT_EQ(rig.board->cursor().continuous(), Continuous::Fill);
    EXPECT_EQ(pad->ck2->currentFrame(), 1);
    // A touch on the grid hides both and turns both off.
    rig.tap(5, 5);
    EXPECT_EQ(rig.board->cursor().continuous(), Continuous::Off);
    EXPECT_FALSE(pad->ck1->visible());
    EXPECT_FALSE(pad->ck2->visible());
    EXPECT_FALSE(rig.board->cursor().paddStatus());
}

// The keypad's buttons paint at the cursor only while the cursor is shown. Before that they change
// the fill or mark mode, and the row and the history must stay as they were.
TEST(Keypad, ItsButtonsOnlyChooseTheModeUntilAnArrowIsUsed)
{
    BoardRig rig;
    rig.open(kTen, false);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.checkBlockBtn");
    EXPECT_TRUE(rig.board->checkedMode());
    EXPECT_EQ(rig.rows()[0], "NNNNNNNNNN");
    EXPECT_EQ(rig.board->game().history().size(), 1);
    EXPECT_EQ(at<Button>(rig, "checkBlockBtn")->currentFrame(), 2) << "the board's own buttons show the mode too";
    tapPath(rig, "keyPadMc.rightBtn"); // the cursor shows at (0, 0)
    // Does two things at once: it goes back from marking to filling, and it paints (0, 0), since
    // the cursor now shows.
    tapPath(rig, "keyPadMc.clickBtn");
    EXPECT_FALSE(rig.board->checkedMode());
    EXPECT_EQ(rig.rows()[0][0], 'S');
    EXPECT_EQ(rig.board->game().history().size(), 2) << "a keypad paint is an undo step";
    EXPECT_EQ(rig.root.soundNames().back(), "clickSound");
}

TEST(Keypad, AHeldArrowRepeatsOnTheClockUntilItIsLetGo)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.rightBtn"); // spends the first press
    // The step is taken on the press itself, before the clock moves.
    press(rig, "keyPadMc.rightBtn");
    EXPECT_EQ(cursorOf(rig).col, 1);
    rig.root.rt.clock().advance(0.49);
    EXPECT_EQ(cursorOf(rig).col, 1);
    // Brings the held time to 0.51 s, just past the first delay. Stopping at 0.49 s and here pins
    // that delay from both sides.
    rig.root.rt.clock().advance(0.02);
    EXPECT_EQ(cursorOf(rig).col, 2) << "after half a second";
    // Two separate advances, each as long as one repeat interval, give one step each: column 2 to
    // 3, then 3 to 4.
    rig.root.rt.clock().advance(0.2);
    rig.root.rt.clock().advance(0.2);
    EXPECT_EQ(cursorOf(rig).col, 4) << "then every 0.2 s";
    release(rig, "keyPadMc.rightBtn");
    EXPECT_FALSE(rig.board->repeating());
    // Long enough for about five more steps, so a repeat left running after the release would
    // show.
    rig.root.rt.clock().advance(1.0);
    EXPECT_EQ(cursorOf(rig).col, 4);
}

// The button stays down throughout, so the repeat has to be stopped by the end of the game and not
// by a release.
TEST(Keypad, ALostGameStopsAHeldArrow)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.downBtn"); // (0, 0)
    tapPath(rig, "keyPadMc.downBtn"); // (0, 1)
    tapPath(rig, "keyPadMc.ck1");
    press(rig, "keyPadMc.rightBtn"); // (1, 1): wrong, 2 lives left
    rig.root.rt.clock().advance(0.5); // (2, 1): wrong, 1 left
    rig.root.rt.clock().advance(0.2); // (3, 1): wrong, lost
    EXPECT_EQ(rig.count("gameIngEnd"), 1);
    EXPECT_FALSE(rig.board->repeating());
    // Another second with the arrow still held: the cursor must stay on (3, 1), where the last
    // life went.
    rig.root.rt.clock().advance(1.0);
    EXPECT_EQ(cursorOf(rig), (CellPos{3, 1}));
    release(rig, "keyPadMc.rightBtn");
}

// Error checking is off, so each cell painted would show as S whatever the answer is. An unchanged
// row therefore means the touch never reached the grid.
TEST(DragPointer, AGridTouchInPointerModeChangesNothing)
{
    BoardRig rig;
    rig.open(kTen, false);
    tapPath(rig, "modeBtn2");
    rig.stroke(0, 0, 5, 0);
    EXPECT_EQ(rig.rows()[0], "NNNNNNNNNN");
    EXPECT_EQ(rig.count("howto"), 0);
}

TEST(DragPointer, ItsHandleStopsAtTheRightEdgeAndTheCursorFollows)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn2");
    const PointerArt art = pointerArt();
    // Holding the handle at its centre keeps a fixed offset between finger and tip, so the tip
    // moves by the same amount as the finger.
    const Point grab = partOnStage(rig, art.moveMc);
    rig.stage().pointerDown(grab.x, grab.y);
    // From its home at (200, 400) the tip goes to (300, 352). With cells of 48 that is column 6
    // (300 / 48 = 6.25) and row 7 (352 / 48 = 7.33).
    rig.stage().pointerMove(grab.x + 100, grab.y - 48);
    EXPECT_DOUBLE_EQ(rig.board->pointerTip().x, 300);
    EXPECT_EQ(cursorOf(rig), (CellPos{6, 7}));
    // Distances count from the grab, so this asks for x = 600 and the tip is held at the limit.
    rig.stage().pointerMove(grab.x + 400, grab.y);
    EXPECT_DOUBLE_EQ(rig.board->pointerTip().x, kPointerMax);
    rig.stage().pointerUp(grab.x + 400, grab.y);
    rig.stage().pointerMove(grab.x, grab.y);
    EXPECT_DOUBLE_EQ(rig.board->pointerTip().x, kPointerMax) << "released, it stays";
    EXPECT_EQ(rig.rows(), std::vector<std::string>(10, "NNNNNNNNNN")) << "moving paints nothing";
}

// A pointer stroke from the pointer's home: fill button pressed, the finger
// moved by (dx, dy) in one or more steps, released.
void pointerStroke(BoardRig& rig, const std::vector<Point>& moves, bool mark = false)
{
    const PointerArt art = pointerArt();
    // Read once, before the press: the tip moves during the stroke, and a position read later
    // would already include that movement.
    const Point at = partOnStage(rig, mark ? art.checkMc : art.clickMc);
    rig.stage().pointerDown(at.x, at.y);
    Point last = at;
    // Each entry is an offset from the press point, not from the entry before it. {-60, 10}
    // followed by {-150, 30} ends 150 to the left, not 210.
    for (const Point d : moves) {
        last = {at.x + d.x, at.y + d.y};
        rig.stage().pointerMove(last.x, last.y);
    }
    rig.stage().pointerUp(last.x, last.y);
}

TEST(DragPointer, AStrokePaintsItsLineWithNoSoundAndNoHowto)
{
    BoardRig rig;
    rig.open(kTen, false);
    tapPath(rig, "modeBtn2"); // the tip at (200, 400): cell (4, 8)
    // Drops what the mode button's tap may have played, so that the list is empty only if the
    // stroke itself made no sound.
    rig.root.sounds.clear();
    // The tip ends at (50, 430). More across than down keeps the stroke in row 8, and 50 / 48
    // gives column 1, so columns 1 to 4 are filled.
    pointerStroke(rig, {{-60, 10}, {-150, 30}});
    EXPECT_EQ(rig.rows()[8], "NSSSSNNNNN");
    EXPECT_EQ(rig.count("howto"), 0);
    EXPECT_TRUE(rig.root.sounds.empty());
    EXPECT_EQ(cursorOf(rig), (CellPos{1, 8}));
    EXPECT_EQ(rig.board->game().history().size(), 2);
    EXPECT_FALSE(at(rig, "dragPointer.txt")->visible());
}

TEST(DragPointer, AStrokeEndingBelowTheLowerEdgeAppliesTheLastRectangleShown)
{
    BoardRig rig;
    rig.open(kTen, false);
    tapPath(rig, "modeBtn2"); // (4, 8)
    // The tip goes to y = 300, which is row 6, and then to 490, past the grid's lower edge at 480.
    // That last move is not shown, so rows 6 to 8 are painted and row 9 is not.
    pointerStroke(rig, {{0, -100}, {0, 90}}); // up to row 6, then down to y 490
    for (int r = 0; r < 10; ++r) EXPECT_EQ(rig.rows()[r][4], r >= 6 && r <= 8 ? 'S' : 'N') << "row " << r;
}

TEST(DragPointer, AStrokeReleasedLeftOfTheGridIsCancelled)
{
    BoardRig rig;
    rig.open(kTen, false);
    tapPath(rig, "modeBtn2");
    // The first move, to x = 100, stretches the stroke over columns 2 to 4. The second reaches x =
    // -50, and letting go there must drop those cells, the guide bars and the undo step.
    pointerStroke(rig, {{-100, 0}, {-250, 0}});
    EXPECT_EQ(rig.rows()[8], "NNNNNNNNNN");
    EXPECT_FALSE(rig.board->findByPath("box.RMC")->visible());
    EXPECT_EQ(rig.board->game().history().size(), 1);
}

TEST(Keyboard, SpaceFillsXMarksAndShiftStrokesAreOneUndoStep)
{
    BoardRig rig;
    rig.open(kTen, false);
    // The cursor need not be shown first: Space paints at (0, 0) without an arrow before it,
    // unlike the keypad's fill button.
    rig.board->keyDown("space", false, false);
    EXPECT_EQ(rig.rows()[0][0], 'S') << "the cursor starts at (0, 0)";
    for (int i = 0; i < 3; ++i) rig.board->keyDown("right", true, false);
    EXPECT_EQ(rig.rows()[0], "SSSNNNNNNN") << "the first arrow of the run only shows the cursor";
    // A stroke may turn a corner: from (2, 0) it goes on to (2, 1) within the same undo step.
    rig.board->keyDown("down", true, false);
    rig.board->keyUp("shift");
    EXPECT_EQ(rig.rows()[1], "NNSNNNNNNN");
    EXPECT_EQ(rig.board->game().history().size(), 3) << "the load, the Space, one stroke";
    // Undoes the whole Shift stroke, both the row and the corner. Cell (0, 0) stays filled because
    // the earlier Space is a step of its own.
    rig.board->keyDown("z", false, false);
    EXPECT_EQ(rig.rows()[0], "SNNNNNNNNN");
    EXPECT_EQ(rig.rows()[1], "NNNNNNNNNN");
    rig.board->keyDown("z", true, true);
    EXPECT_EQ(rig.rows()[1], "NNSNNNNNNN") << "Ctrl+Shift+Z redoes";
    // Undo and redo leave the cursor at (2, 1), so the mark replaces the fill that redo has just
    // brought back there.
    rig.board->keyDown("x", false, false);
    EXPECT_EQ(rig.rows()[1][2], 'C');
    EXPECT_TRUE(rig.board->checkedMode());
    // Erasing repeats too: Space on a filled cell empties it, Shift carries that on.
    rig.board->keyDown("up", false, false);
    rig.board->keyDown("space", false, false);
    // The Space above emptied (2, 0), so this stroke erases as well and takes (1, 0) with it.
    rig.board->keyDown("left", true, false);
    // As the redo key it finds no later step after the stroke it has just closed, so the row keeps
    // the erasure.
    rig.board->keyDown("y", false, false); // any other key ends the stroke
    EXPECT_EQ(rig.rows()[0], "SNNNNNNNNN");
}

// The cursor's own cell belongs to the stroke: (0, 1) becomes S, then (1, 1) is wrong and costs
// the life. Columns 4 and 5 are answer cells but stay N, because after the wrong cell the stroke
// moves the cursor and paints nothing.
TEST(Keyboard, AShiftStrokeUnderErrorCheckingCostsOneLifeAndPaintsNoMore)
{
    BoardRig rig;
    rig.open(kTen, true);
    rig.board->keyDown("down", false, false); // the first press: (0, 0)
    rig.board->keyDown("down", false, false); // (0, 1)
    for (int i = 0; i < 5; ++i) rig.board->keyDown("right", true, false);
    rig.board->keyUp("shift");
    EXPECT_EQ(rig.rows()[1], "SFNNNNNNNN");
    EXPECT_EQ(rig.board->lifeHeart(), 2);
    EXPECT_EQ(cursorOf(rig), (CellPos{5, 1}));
    rig.board->keyDown("z", false, false);
    EXPECT_EQ(rig.rows()[1], "SFNNNNNNNN") << "no undo with error checking on";
    // Hints do not depend on undo: with error checking on, this key still spends one of the two.
    rig.board->keyDown("h", false, false);
    EXPECT_EQ(rig.board->hintLimit(), 1);
}

TEST(Keyboard, KeysThatPaintEndAStrokeAsATapDoesAndTheKeypadsButtonsStaySilent)
{
    // "howto" is what the lesson hears of a stroke's end.
    const struct {
        const char* what;
        std::function<void(BoardRig&)> play;
        // The number of times the lesson must hear that a stroke ended while `play` runs on a new
        // board.
        int howto;
    } cases[] = {
        {"Space", [](BoardRig& r) { r.board->keyDown("space", false, false); }, 1},
        {"Enter, then X", [](BoardRig& r) {
             r.board->keyDown("enter", false, false);
             r.board->keyDown("x", false, false);
         }, 2},
        {"an arrow alone", [](BoardRig& r) { r.board->keyDown("right", false, false); }, 0},
        {"a Shift stroke, not let go", [](BoardRig& r) {
             // The stroke is still open when the case ends, so nothing has been reported yet.
             for (int i = 0; i < 3; ++i) r.board->keyDown("right", true, false);
         }, 0},
        {"a Shift stroke let go", [](BoardRig& r) {
             for (int i = 0; i < 3; ++i) r.board->keyDown("right", true, false);
             r.board->keyUp("shift");
             // A second release finds no open stroke and must not report again.
             r.board->keyUp("shift");
         }, 1},
        {"a Shift stroke ended by Space", [](BoardRig& r) {
             r.board->keyDown("right", true, false);
             // Counts twice: once for the Shift stroke it closes and once for its own paint.
             r.board->keyDown("space", false, false);
         }, 2},
        {"undo and redo", [](BoardRig& r) {
             r.board->keyDown("z", false, false);
             r.board->keyDown("y", false, false);
         }, 0},
        {"an arrow key with continuous fill on", [](BoardRig& r) {
             tapPath(r, "modeBtn3");
             tapPath(r, "keyPadMc.rightBtn");
             tapPath(r, "keyPadMc.ck1");
             // Continuous fill makes this arrow key paint, so it reports one stroke end, while a
             // plain arrow key reports none.
             r.board->keyDown("right", false, false);
         }, 1},
        {"the keypad's arrow and fill button", [](BoardRig& r) {
             tapPath(r, "modeBtn3");
             tapPath(r, "keyPadMc.rightBtn");
             tapPath(r, "keyPadMc.clickBtn");
         }, 0},
    };
    for (const auto& c : cases) {
        BoardRig rig;
        rig.open(kTen, false);
        c.play(rig);
        EXPECT_EQ(rig.count("howto"), c.howto) << c.what;
    }
}

TEST(Keyboard, TheDumpShowsCursorModeContinuousAndPointer)
{
    BoardRig rig;
    rig.open(kTen, true);
    tapPath(rig, "modeBtn3");
    tapPath(rig, "keyPadMc.rightBtn");
    // The first of the two presses only showed the cursor, so the column is 1 and not 2.
    tapPath(rig, "keyPadMc.rightBtn");
    tapPath(rig, "keyPadMc.ck2");
    const nlohmann::json d = rig.board->dumpJson();
    EXPECT_EQ(d["cursor"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(d["mode"], 3);
    EXPECT_EQ(d["continuous"], 2);
    // The tip's place is written out in keypad mode too, although the pointer is hidden then.
    EXPECT_EQ(d["pointer"]["x"], kPointerHome.x);
    EXPECT_EQ(d["pointer"]["y"], kPointerHome.y);
}

} // namespace
} // namespace tg
