// Undo and redo with error checking off: snapshots across strokes, hints and auto-fill.
#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace tg {
namespace {

using testing::art10;
using testing::freshRequest;
using testing::pictureOf;
using testing::SeqRandom;

// 5 wide, row 4 empty.
const std::vector<std::string> kArt = {"#####", "#...#", "#...#", "#####", "....."};

// Touch-down must come before the apply step, because beginStroke discards any redo branch and
// applyStroke then adds the new snapshot. Calling both here keeps that order in the tests.
Outcome stroke(BoardGame& b, CellPos s, CellPos e, bool mark = false)
{
    EXPECT_TRUE(b.beginStroke());
    return b.applyStroke(s, e, mark);
}

TEST(UndoHistory, ButtonAlphaTable)
{
    struct Case {
        int snapshots, stepsBack;
        double redo, undo;
    };
    // A button is at 1.0 when it has a snapshot to move to and at 0.1 otherwise. Three snapshots
    // with two steps back stand on the first one, so redo is lit and undo is dim.
    for (const Case c : {Case{0, 0, 0.1, 0.1}, Case{1, 0, 0.1, 0.1}, Case{3, 2, 1.0, 0.1}, Case{3, 0, 0.1, 1.0},
                         Case{3, 1, 1.0, 1.0}}) {
        UndoHistory h;
        for (int i = 0; i < c.snapshots; ++i) h.save(Grid(1, 1, i % 2 ? Cell::S : Cell::N));
        for (int i = 0; i < c.stepsBack; ++i) h.back();
        EXPECT_DOUBLE_EQ(h.redoAlpha(), c.redo) << c.snapshots << "/" << c.stepsBack;
        EXPECT_DOUBLE_EQ(h.undoAlpha(), c.undo) << c.snapshots << "/" << c.stepsBack;
    }
}

// At index 0 undo leaves the grid alone instead of showing the first snapshot, which would lift
// the marks that loading put in the empty row 4.
TEST(Undo, RightAfterLoadUndoChangesNothing)
{
    BoardGame b;
    b.load(freshRequest(kArt, false));
    const Grid before = b.grid();
    EXPECT_TRUE(b.redo().repaint.empty());
    const Outcome o = b.undo();
    EXPECT_TRUE(o.repaint.empty());
    EXPECT_EQ(b.grid(), before);
    EXPECT_EQ(b.history().indexView(), 0);
}

TEST(Undo, ThreeStrokesTwoUndosThenANewStrokeBranches)
{
    BoardGame b;
    b.load(freshRequest(kArt, false));
    stroke(b, {0, 0}, {4, 0});
    const Grid afterFirst = b.grid();
    stroke(b, {0, 1}, {0, 2});
    stroke(b, {1, 1}, {3, 1}, true);
    // Loading saves one snapshot and each stroke adds one, hence 4 after three strokes.
    ASSERT_EQ(b.history().size(), 4);

    b.undo();
    const Outcome o = b.undo();
    EXPECT_EQ(b.grid(), afterFirst);
    EXPECT_FALSE(o.repaint.empty());
    EXPECT_DOUBLE_EQ(b.history().undoAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(b.history().redoAlpha(), 1.0);

    b.redo();
    EXPECT_EQ(b.grid(), b.history().snapshot(2));
    b.undo();

    // The history stands at index 1 of 0 to 3. Touch-down cuts it to two snapshots, and the stroke
    // saves its own as index 2, giving size 3.
    stroke(b, {4, 1}, {4, 2});
    EXPECT_EQ(b.history().size(), 3);
    EXPECT_EQ(b.history().indexView(), 2);
    EXPECT_DOUBLE_EQ(b.history().redoAlpha(), 0.1);
    EXPECT_EQ(b.grid().at(0, 1), Cell::N); // the undone stroke stays undone
}

TEST(Undo, TheBranchHappensAtTouchDownEvenWhenTheStrokeIsCancelled)
{
    BoardGame b;
    b.load(freshRequest(kArt, false));
    stroke(b, {0, 0}, {4, 0});
    stroke(b, {0, 1}, {0, 2});
    b.undo();
    ASSERT_TRUE(b.beginStroke()); // released over the clues: never applied
    EXPECT_EQ(b.history().size(), 2);
    EXPECT_DOUBLE_EQ(b.history().redoAlpha(), 0.1);
}

// The undo leaves index 1 of three snapshots. The hint drops the last one before saving, so the
// size is 3 again and the undone bottom row does not return.
TEST(Undo, AHintAfterAnUndoDiscardsTheLaterSnapshotsBeforeAddingItsOwn)
{
    BoardGame b;
    b.load(freshRequest(art10(), false));
    stroke(b, {0, 0}, {9, 0});
    stroke(b, {0, 9}, {9, 9});
    b.undo();
    const HintReport r = b.hint(SeqRandom{{0.0}});
    ASSERT_EQ(r.revealed.size(), 2u);
    EXPECT_EQ(b.history().size(), 3);
    EXPECT_EQ(b.history().snapshot(2), b.grid());
    EXPECT_EQ(b.grid().at(0, 9), Cell::N);
}

// Auto-fill marks share the step of the stroke that solved the row: two undos reach the empty
// grid, and two redos restore SCSCC.
TEST(Undo, UndoingToTheFirstSnapshotLiftsTheLoadMarksAndRedoBringsAutoFillBack)
{
    BoardGame b;
    b.load(freshRequest({"#.#..", "#####"}, false, /*autoFill=*/true));
    stroke(b, {0, 0}, {0, 0});
    stroke(b, {2, 0}, {2, 0}); // row 0 solved: auto-fill marks its other cells
    ASSERT_EQ(b.grid().rowStrings()[0], "SCSCC");
    b.undo();
    b.undo();
    EXPECT_EQ(b.grid(), Grid(5, 2));
    b.redo();
    b.redo();
    EXPECT_EQ(b.grid().rowStrings()[0], "SCSCC");
}

// The first snapshot is taken without the marks that loading gives to empty lines, so returning to
// it clears row 4.
TEST(Undo, EmptyLineMarksAreLiftedByUndoToTheStart)
{
    BoardGame b;
    b.load(freshRequest(kArt, false));
    ASSERT_EQ(b.grid().rowStrings()[4], "CCCCC");
    stroke(b, {0, 0}, {0, 0});
    b.undo();
    EXPECT_EQ(b.grid().rowStrings()[4], "NNNNN");
}

// The solved flag of a row is worked out again from the grid on display, so it must follow undo
// and redo in both directions.
TEST(Undo, ShowingASnapshotReRunsTheTestSoLabelsMatchIt)
{
    BoardGame b;
    b.load(freshRequest(kArt, false));
    stroke(b, {0, 0}, {4, 0}); // row 0 solved
    ASSERT_TRUE(b.rowStrips()[0].noHintCheck);
    b.undo();
    EXPECT_FALSE(b.rowStrips()[0].noHintCheck);
    EXPECT_TRUE(b.rowStrips()[0].barVisible);
    b.redo();
    EXPECT_TRUE(b.rowStrips()[0].noHintCheck);
}

// For a saved board the first snapshot holds the restored codes, so undo returns F here and not an
// empty cell.
TEST(Undo, ARestoredBoardsRefusalsComeBackWithUndo)
{
    LoadRequest req = freshRequest(kArt, false);
    req.grid = testing::codesOf({"NFNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNN"});
    req.isSaved = true;
    BoardGame b;
    b.load(req);
    stroke(b, {1, 0}, {1, 0}); // "F" fills with checking off
    ASSERT_EQ(b.grid().at(1, 0), Cell::S);
    b.undo();
    EXPECT_EQ(b.grid().at(1, 0), Cell::F);
}

// Unlike load, loadHowTo saves no snapshot. Undo and redo must cope with an empty history, and the
// first stroke becomes its first entry.
TEST(Undo, LessonUndoBeforeTheFirstStrokeDoesNothing)
{
    BoardGame b;
    b.loadHowTo(pictureOf({"#####", "#...#", "#...#", "#####", "#...#"}), testing::freshCodes(5, 5));
    EXPECT_TRUE(b.undo().repaint.empty());
    EXPECT_TRUE(b.redo().repaint.empty());
    EXPECT_EQ(b.history().size(), 0);
    stroke(b, {0, 0}, {4, 0});
    EXPECT_EQ(b.history().size(), 1);
}

} // namespace
} // namespace tg
