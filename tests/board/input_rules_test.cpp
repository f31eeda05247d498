// The rules behind the keypad, the drag pointer and the keyboard, without a
// screen: the cursor's wrap and first press, the continuous toggles, what a
// key asks for, the pointer's confinement and strokes, and the keyboard
// stroke as one stroke for the rules.
#include <gtest/gtest.h>

#include "board/drag_pointer.h"
#include "board/key_commands.h"
#include "board/keypad.h"
#include "board/stroke.h"
#include "board_fixtures.h"

namespace tg {
namespace {

using testing::art10;
using testing::freshRequest;

// A step off one edge comes back at the opposite one in the same row or column; the other
// coordinate must not change, which the corner cases check for both axes.
TEST(KeypadCursor, StepsWrapAtEveryEdge)
{
    const struct {
        CellPos from;
        Arrow arrow;
        CellPos to;
    } cases[] = {
        {{9, 4}, Arrow::Right, {0, 4}}, {{0, 4}, Arrow::Left, {9, 4}}, {{3, 0}, Arrow::Up, {3, 9}},
        {{3, 9}, Arrow::Down, {3, 0}},  {{4, 4}, Arrow::Right, {5, 4}}, {{4, 4}, Arrow::Up, {4, 3}},
        {{0, 0}, Arrow::Up, {0, 9}},    {{9, 9}, Arrow::Right, {0, 9}},
    };
    for (const auto& c : cases) {
        const CellPos got = stepCursor(c.from, c.arrow, 10, 10);
        EXPECT_EQ(got, c.to) << c.from.col << "," << c.from.row << " arrow " << static_cast<int>(c.arrow);
    }
    // A board wider than tall wraps each axis by its own length.
    EXPECT_EQ(stepCursor({0, 0}, Arrow::Up, 15, 5), (CellPos{0, 4}));
    // Column 14 is the last of 15, so the step wraps to 0. Wrapping by the height of 5 would give
    // another column.
    EXPECT_EQ(stepCursor({14, 0}, Arrow::Right, 15, 5), (CellPos{0, 0}));
}

// The rule is spent once for the life of the object, not once per puzzle: load() puts the cursor
// back at (0, 0) but does not bring the swallowed press back.
TEST(KeypadCursor, TheFirstPressOfTheRunOnlyShowsTheCursorAtTheCorner)
{
    KeypadCursor pad;
    pad.load();
    EXPECT_EQ(pad.step(Arrow::Right, 10, 10), (CellPos{0, 0}));
    EXPECT_FALSE(pad.isFirstPad());
    EXPECT_EQ(pad.step(Arrow::Right, 10, 10), (CellPos{1, 0}));
    // Later puzzles: the rule is spent, every press moves.
    pad.load();
    EXPECT_EQ(pad.lastPoint(), (CellPos{0, 0}));
    EXPECT_EQ(pad.step(Arrow::Down, 10, 10), (CellPos{0, 1}));
}

// The first press is swallowed only when the cursor stands at (0, 0). Anywhere else it moves at
// once, and it still uses the rule up.
TEST(KeypadCursor, AFirstPressAwayFromTheCornerMovesAndSpendsTheRule)
{
    KeypadCursor pad;
    pad.load();
    pad.moveTo({4, 2}); // a stroke ended there
    EXPECT_EQ(pad.step(Arrow::Right, 10, 10), (CellPos{5, 2}));
    // Back at the corner with the rule already spent, the press moves to (1, 0).
    pad.moveTo({0, 0});
    EXPECT_EQ(pad.step(Arrow::Right, 10, 10), (CellPos{1, 0})) << "no press is swallowed later";
}

TEST(KeypadCursor, ContinuousTogglesExcludeEachOther)
{
    const struct {
        const char* what;
        std::vector<Continuous> clicks;
        Continuous after;
        // What toggle() returned for the last click: true if that click turned its toggle on,
        // false if it turned it off.
        bool lastTurnedOn;
    } cases[] = {
        {"fill on", {Continuous::Fill}, Continuous::Fill, true},
        {"fill on then off", {Continuous::Fill, Continuous::Fill}, Continuous::Off, false},
        {"mark turns fill off", {Continuous::Fill, Continuous::Mark}, Continuous::Mark, true},
        {"fill turns mark off", {Continuous::Mark, Continuous::Fill}, Continuous::Fill, true},
    };
    for (const auto& c : cases) {
        KeypadCursor pad;
        bool on = false;
        // Each click overwrites the result, so only the last one is compared.
        for (Continuous which : c.clicks) on = pad.toggle(which);
        EXPECT_EQ(pad.continuous(), c.after) << c.what;
        EXPECT_EQ(on, c.lastTurnedOn) << c.what;
    }
    KeypadCursor pad;
    pad.toggle(Continuous::Mark);
    // Turns off whichever toggle is on, here the mark one.
    pad.radioInit();
    EXPECT_EQ(pad.continuous(), Continuous::Off);
}

// Shift turns an arrow into a stroke even with Ctrl held. Ctrl makes no difference to Z or Y
// alone; it is Shift that turns Ctrl+Z from undo into redo. Unknown keys give None.
TEST(KeyCommands, TheDesktopKeys)
{
    const struct {
        const char* key;
        bool shift, ctrl;
        KeyCommand want;
    } cases[] = {
        {"left", false, false, {KeyAction::Move, Arrow::Left}},
        {"up", false, false, {KeyAction::Move, Arrow::Up}},
        {"right", true, false, {KeyAction::StrokeMove, Arrow::Right}},
        {"down", true, true, {KeyAction::StrokeMove, Arrow::Down}},
        {"space", false, false, {KeyAction::Fill}},
        {"enter", false, false, {KeyAction::Fill}},
        {"x", false, false, {KeyAction::Mark}},
        {"z", false, false, {KeyAction::Undo}},
        {"z", false, true, {KeyAction::Undo}},
        {"z", true, true, {KeyAction::Redo}},
        {"y", false, false, {KeyAction::Redo}},
        {"y", false, true, {KeyAction::Redo}},
        {"h", false, false, {KeyAction::Hint}},
        {"back", false, false, {KeyAction::None}},
        {"q", false, false, {KeyAction::None}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCommand(c.key, c.shift, c.ctrl), c.want) << c.key << " shift " << c.shift << " ctrl " << c.ctrl;
}

// A cell that changed tells the intent by what it became: S to N is an erase, C to N an unmark.
// One that stayed the same tells nothing, so the mode decides: C to C while filling counts as
// Fill, S to S while marking as Mark.
TEST(StrokeIntent, WhatACursorPaintShowedIsWhatTheKeyboardStrokeRepeats)
{
    const struct {
        Cell before, after;
        bool markMode;
        StrokeIntent want;
    } cases[] = {
        {Cell::N, Cell::S, false, StrokeIntent::Fill},  {Cell::N, Cell::F, false, StrokeIntent::Fill},
        {Cell::S, Cell::N, false, StrokeIntent::Erase}, {Cell::N, Cell::C, true, StrokeIntent::Mark},
        {Cell::S, Cell::C, true, StrokeIntent::Mark},   {Cell::C, Cell::N, true, StrokeIntent::Unmark},
        {Cell::C, Cell::C, false, StrokeIntent::Fill},  {Cell::S, Cell::S, true, StrokeIntent::Mark},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intentOf(c.before, c.after, c.markMode), c.want)
            << cellLetter(c.before) << "->" << cellLetter(c.after) << " mark " << c.markMode;
    // A stroke in the other mode than the last paint takes its mode's own intent.
    EXPECT_EQ(keyStrokeIntent(StrokeIntent::Erase, false), StrokeIntent::Erase);
    // Erase belongs to fill mode, so a stroke in mark mode does not carry it on and marks instead.
    EXPECT_EQ(keyStrokeIntent(StrokeIntent::Erase, true), StrokeIntent::Mark);
    EXPECT_EQ(keyStrokeIntent(StrokeIntent::Unmark, true), StrokeIntent::Unmark);
    // With no earlier paint to repeat, fill mode fills.
    EXPECT_EQ(keyStrokeIntent(std::nullopt, false), StrokeIntent::Fill);
}

// Error checking changes three of the intents. Fill turns a background cell into F and reports it
// as wrong, Erase leaves a filled cell alone, and Mark does not cover one. Without it the same
// cells become S, N and C. A marked cell is not touched by Fill or Erase in either case.
TEST(StrokeIntent, EachCellGetsWhatASegmentWouldGiveIt)
{
    // Column 0 is an answer cell, column 1 background.
    const Answer answer(testing::pictureOf({"#."}), 0);
    const struct {
        StrokeIntent intent;
        bool checked;
        Cell from;
        bool answerCell;
        Cell to;
        bool wrong;
    } cases[] = {
        {StrokeIntent::Fill, true, Cell::N, true, Cell::S, false},
        {StrokeIntent::Fill, true, Cell::N, false, Cell::F, true},
        {StrokeIntent::Fill, true, Cell::C, true, Cell::C, false},
        {StrokeIntent::Fill, false, Cell::N, false, Cell::S, false},
        {StrokeIntent::Fill, false, Cell::F, false, Cell::S, false},
        {StrokeIntent::Fill, false, Cell::C, true, Cell::C, false},
        {StrokeIntent::Erase, false, Cell::S, true, Cell::N, false},
        {StrokeIntent::Erase, true, Cell::S, true, Cell::S, false},
        {StrokeIntent::Erase, false, Cell::C, true, Cell::C, false},
        {StrokeIntent::Mark, true, Cell::N, true, Cell::C, false},
        {StrokeIntent::Mark, true, Cell::S, true, Cell::S, false},
        {StrokeIntent::Mark, false, Cell::S, true, Cell::C, false},
        {StrokeIntent::Unmark, true, Cell::C, true, Cell::N, false},
        {StrokeIntent::Unmark, false, Cell::S, true, Cell::S, false},
    };
    for (const auto& c : cases) {
        // A new grid for each case, so no result depends on the case before it.
        Grid g(2, 1);
        const CellPos p{c.answerCell ? 0 : 1, 0};
        g.set(p, c.from);
        const SegmentResult r = applyIntent(g, answer, p, c.intent, c.checked);
        EXPECT_EQ(g.at(p), c.to) << static_cast<int>(c.intent) << " checked " << c.checked << " from " << cellLetter(c.from);
        EXPECT_EQ(r.wrongFill, c.wrong) << static_cast<int>(c.intent) << " from " << cellLetter(c.from);
        // Only a cell that changed is listed for repainting: N to S gives one entry, C to C none.
        EXPECT_EQ(r.repaint.size(), c.from == c.to ? 0u : 1u);
    }
}

// Each axis is held between 10 and 470 on its own, so (520, 300) loses only its excess in x while
// (5, -3) is corrected in both.
TEST(DragPointer, TheHandleKeepsTheTipInsideItsSquare)
{
    const struct {
        Point in, out;
    } cases[] = {
        {{200, 400}, {200, 400}}, {{520, 300}, {470, 300}}, {{-40, 300}, {10, 300}},
        {{300, 900}, {300, 470}}, {{5, -3}, {10, 10}},
    };
    for (const auto& c : cases) {
        const Point got = confinePointer(c.in);
        EXPECT_DOUBLE_EQ(got.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_DOUBLE_EQ(got.y, c.out.y) << c.in.x << "," << c.in.y;
    }
    // The cell under the tip stays inside the grid whatever the tip does.
    EXPECT_EQ(cellUnderPointer({479, 479}, 48, 10, 10), (CellPos{9, 9}));
    // Left of the grid gives column 0 instead of a negative one, while 100 / 48 = 2.08 still gives
    // row 2.
    EXPECT_EQ(cellUnderPointer({-60, 100}, 48, 10, 10), (CellPos{0, 2}));
    // 600 / 48 is 12.5, beyond the ten rows, so the last row, 9, is used.
    EXPECT_EQ(cellUnderPointer({100, 600}, 48, 10, 10), (CellPos{2, 9}));
}

// The axis is chosen again on each move from the distance to the start, so one stroke can change
// from horizontal to vertical while it is being drawn.
TEST(DragPointer, StrokesLockTheirAxisAndKeepTheLastRectangleShown)
{
    PointerStroke s;
    s.begin({100, 100}, 48, 10, 10); // cell (2, 2)
    // 150 across and 40 down: horizontal, in the start row.
    PointerStroke::Step st = s.move({250, 140}, 48, 10, 10);
    // 250 / 48 gives column 5, and the row stays 2. The count includes both ends: columns 2 to 5
    // are four cells.
    EXPECT_EQ(st.end, (CellPos{5, 2}));
    EXPECT_EQ(st.count, 4);
    EXPECT_TRUE(st.redraw);
    // As far across as down: vertical.
    st = s.move({140, 140}, 48, 10, 10);
    // 40 each way is a tie, so the stroke turns vertical; y = 140 is still in row 2, which leaves
    // only the start cell.
    EXPECT_EQ(st.end, (CellPos{2, 2}));
    st = s.move({110, 300}, 48, 10, 10);
    EXPECT_EQ(st.end, (CellPos{2, 6}));
    // Below the edge the rectangle stays as it was shown last.
    st = s.move({110, 480}, 48, 10, 10);
    EXPECT_FALSE(st.redraw);
    // The count follows the finger, held to the last row: rows 2 to 9 are eight cells. The segment
    // released next still ends at row 6, so the two differ below the edge.
    EXPECT_EQ(st.count, 8);
    const auto seg = s.release({110, 480});
    ASSERT_TRUE(seg.has_value());
    EXPECT_EQ(seg->first, (CellPos{2, 2}));
    EXPECT_EQ(seg->second, (CellPos{2, 6}));
    EXPECT_FALSE(s.active());
}

TEST(DragPointer, ReleasedLeftOfOrAboveTheGridItIsCancelled)
{
    // One negative coordinate is enough to cancel, and half a unit above the grid already counts.
    for (const Point end : {Point{-1, 100}, Point{100, -0.5}, Point{-30, -30}}) {
        PointerStroke s;
        s.begin({100, 100}, 48, 10, 10);
        s.move(end, 48, 10, 10);
        EXPECT_FALSE(s.release(end).has_value()) << end.x << "," << end.y;
    }
}

TEST(StrokeAxis, TiesGoVertical)
{
    EXPECT_FALSE(lockAxis({2, 2}, {4, 4}, 40, 40).horizontal);
    // The end keeps the start's coordinate on the locked axis: column 2 from the start, row 4 from
    // the finger.
    EXPECT_EQ(lockAxis({2, 2}, {4, 4}, 40, 40).end, (CellPos{2, 4}));
    // The sizes of the distances are compared without their sign, so 41 to the left beats 40 down.
    EXPECT_TRUE(lockAxis({2, 2}, {4, 4}, -41, 40).horizontal);
    // Going backwards counts the same way: columns 2, 1 and 0 are three cells.
    EXPECT_EQ(lockAxis({2, 2}, {0, 4}, -41, 40).count, 3);
}

// Art 10: row 1 is "#...##...#": columns 0, 4, 5 and 9 are answer cells.
TEST(KeyStroke, OneStrokeIsOneUndoStep)
{
    BoardGame b;
    b.load(freshRequest(art10(), false));
    ASSERT_TRUE(b.beginKeyStroke(StrokeIntent::Fill));
    // Columns 1 to 3 are background, but with error checking off they are filled like column 0.
    for (int c = 0; c < 4; ++c) b.keyStrokeCell({c, 1});
    b.keyStrokeCell({3, 1}); // reached again: it keeps what it got
    EXPECT_EQ(b.history().size(), 1) << "no snapshot before the stroke ends";
    EXPECT_EQ(b.grid().rowStrings()[1], "SSSSNNNNNN");
    const Outcome end = b.endKeyStroke();
    EXPECT_TRUE(end.snapshotTaken);
    EXPECT_EQ(b.history().size(), 2);
    b.undo();
    EXPECT_EQ(b.grid().rowStrings()[1], "NNNNNNNNNN");
    // A stroke that changed nothing leaves the history alone.
    b.redo();
    // The redo has filled row 1 again, so (0, 1) holds S. Unmark acts on marks alone, which makes
    // this a stroke that changes nothing.
    ASSERT_TRUE(b.beginKeyStroke(StrokeIntent::Unmark));
    b.keyStrokeCell({0, 1});
    EXPECT_FALSE(b.endKeyStroke().snapshotTaken);
    EXPECT_EQ(b.history().size(), 2);
}

TEST(KeyStroke, UnderErrorCheckingItCostsOneLifeAndStopsAtTheWrongCell)
{
    BoardGame b;
    b.load(freshRequest(art10(), true));
    ASSERT_TRUE(b.beginKeyStroke(StrokeIntent::Fill));
    int lost = 0;
    // Column 0 is filled and column 1 is wrong and takes the life. Columns 2 to 5 then cost
    // nothing and stay N, even the answer cells 4 and 5.
    for (int c = 0; c < 6; ++c) lost += b.keyStrokeCell({c, 1}).livesLost;
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(b.lifeHeart(), 2);
    EXPECT_EQ(b.grid().rowStrings()[1], "SFNNNNNNNN");
    // The stop after a wrong cell lasts for one stroke; ending it here is what lets the next one
    // fill (4, 1).
    b.endKeyStroke();
    // The next stroke paints again.
    ASSERT_TRUE(b.beginKeyStroke(StrokeIntent::Fill));
    b.keyStrokeCell({4, 1});
    EXPECT_EQ(b.grid().at(4, 1), Cell::S);
}

TEST(KeyStroke, OtherActionsEndItFirstAndABranchComesBeforeItsFirstCell)
{
    BoardGame b;
    b.load(freshRequest(art10(), false));
    // With the load these two strokes make three snapshots, and the two undos leave the board on
    // the first of them.
    b.applyStroke({0, 0}, {9, 0}, false);
    b.applyStroke({0, 9}, {9, 9}, false);
    b.undo();
    b.undo(); // showing the first snapshot, two after it
    ASSERT_TRUE(b.beginKeyStroke(StrokeIntent::Mark));
    // Starting the stroke already drops the two later snapshots, before any cell is painted.
    EXPECT_EQ(b.history().size(), 1) << "the stepped-back history is branched";
    b.keyStrokeCell({2, 2});
    // An undo in the middle ends the stroke with its step, then steps back over it.
    b.undo();
    EXPECT_FALSE(b.keyStrokeOpen());
    EXPECT_EQ(b.grid().at(2, 2), Cell::N);
    // Ending the stroke added its snapshot, 1 to 2. The undo only steps back from it, so it is
    // still stored and could be redone.
    EXPECT_EQ(b.history().size(), 2);
    // A cursor paint branches too.
    const Outcome out = b.paintCell({5, 5}, false);
    EXPECT_TRUE(out.snapshotTaken);
    // Still 2, but not the same two: the paint drops the undone stroke's snapshot and adds its
    // own.
    EXPECT_EQ(b.history().size(), 2);
    EXPECT_EQ(b.grid().at(5, 5), Cell::S);
}

} // namespace
} // namespace tg
