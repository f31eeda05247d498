// Loading a puzzle, lives and game over, the completion tests and auto-fill.
#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "case_names.h"

namespace tg {
namespace {

using testing::art10;
using testing::codesOf;
using testing::freshRequest;
using testing::pictureOf;

// 5 by 5 with an empty last row and an empty last column.
const std::vector<std::string> kArt5 = {
    "####.",
    "#..#.",
    "####.",
    "#....",
    ".....",
};

// A picture of this size starts with 3 lives and 2 hints. With checking on no snapshot is taken,
// so the history stays empty.
TEST(BoardLoad, FreshTenByTenWithCheckingOn)
{
    BoardGame b;
    const LoadReport r = b.load(freshRequest(art10(), true));
    EXPECT_TRUE(r.rejected.empty());
    EXPECT_FALSE(r.restored);
    EXPECT_TRUE(r.toasts.empty());
    EXPECT_EQ(b.lifeHeart(), 3);
    EXPECT_EQ(b.hintLimit(), 2);
    EXPECT_DOUBLE_EQ(b.metrics().size, 48.0);
    EXPECT_EQ(b.metrics().fontSize, 18);
    EXPECT_EQ(b.history().size(), 0);
    EXPECT_EQ(b.width(), 10);
    EXPECT_EQ(b.height(), 10);
}

TEST(BoardLoad, CheckingOffKeepsTheHandedInGridAsFirstSnapshotBeforeEmptyLinesAreMarked)
{
    BoardGame b;
    const LoadReport r = b.load(freshRequest(kArt5, false));
    ASSERT_EQ(b.history().size(), 1);
    // The snapshot is still all N although the board itself has been marked by now, so it was
    // taken before the marking.
    EXPECT_EQ(b.history().snapshot(0), Grid(5, 5));
    // Row 4 and column 4 are empty: every cell of them is marked.
    EXPECT_EQ(b.grid().rowStrings(), (std::vector<std::string>{"NNNNC", "NNNNC", "NNNNC", "NNNNC", "CCCCC"}));
    // Five cells of the row and five of the column, with the shared corner counted once: 5 + 5 - 1
    // = 9.
    EXPECT_EQ(r.outcome.repaint.size(), 9u);
    // A lone snapshot has nothing before or after it, so both controls are faint.
    EXPECT_DOUBLE_EQ(b.history().undoAlpha(), 0.1);
    EXPECT_DOUBLE_EQ(b.history().redoAlpha(), 0.1);
}

// One saved state and what must come of it: the saved values stand first, then the lives, hints
// and toast expected after loading.
struct RestoreCase {
    const char* what;
    int savedLives;
    int savedHints;
    // In the table this flag decides only the toast, 3 when set and 4 when clear. Lives and hints
    // do not depend on it.
    bool savedCheckFlag;
    int lives;
    int hints;
    int toast;
};

// Google Test finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.what; }

class BoardRestore : public ::testing::TestWithParam<RestoreCase> {};

// Checking is on in every case, and the picture is 10 by 10, so 3 is the number of lives a fresh
// board would have.
TEST_P(BoardRestore, LivesHintsAndToast)
{
    const auto& c = GetParam();
    LoadRequest req = freshRequest(art10(), true);
    req.isSaved = true;
    req.savedLives = c.savedLives;
    req.savedHints = c.savedHints;
    req.savedCheckFlag = c.savedCheckFlag;
    BoardGame b;
    const LoadReport r = b.load(req);
    EXPECT_TRUE(r.restored) << c.what;
    EXPECT_EQ(b.lifeHeart(), c.lives) << c.what;
    EXPECT_EQ(b.hintLimit(), c.hints) << c.what;
    ASSERT_EQ(r.toasts.size(), 1u);
    EXPECT_EQ(r.toasts[0].index, c.toast) << c.what;
    // Holds even for a save with no lives left: the board opens playable and not in its game over
    // state.
    EXPECT_FALSE(b.gameErrorMode()) << c.what;
}

// Saved values are brought into range on loading. Lives of 0 or -2 become the 3 of this size, 12
// is cut to 8, and hints of -3 become 0. Zero hints is a valid save and stays 0, unlike zero
// lives.
INSTANTIATE_TEST_SUITE_P(Table, BoardRestore,
                         ::testing::Values(RestoreCase{"one life, no hints, flag set", 1, 0, true, 1, 0, 3},
                                           RestoreCase{"flag clear shows toast 4", 2, 1, false, 2, 1, 4},
                                           RestoreCase{"no lives left opens with the size's lives", 0, 1, true, 3, 1, 3},
                                           RestoreCase{"negative lives too", -2, 1, false, 3, 1, 4},
                                           RestoreCase{"more lives than hearts", 12, 1, false, 8, 1, 4},
                                           RestoreCase{"negative hints read as none", 2, -3, false, 2, 0, 4}),
                         testing::NameFromWhat{});

// A saved grid is dropped as a whole when it does not fit, and the saved lives and hints go with
// it: the board has 2 and 1, the allowance of a 5 wide picture, and not the saved 1 and 0.
TEST(BoardRestore, UnsoundGridOpensFreshWithTheSizesAllowance)
{
    // The first grid has two rows for a picture of five; the second has the right size but holds a
    // letter that is no cell code.
    for (const CodeRows& bad : {codesOf({"NNNNN", "NNNNN"}), codesOf({"NNNNN", "NNNNN", "NNXNN", "NNNNN", "NNNNN"})}) {
        LoadRequest req = freshRequest(kArt5, true);
        req.grid = bad;
        req.isSaved = true;
        req.savedLives = 1;
        req.savedHints = 0;
        BoardGame b;
        ::testing::internal::CaptureStderr();
        const LoadReport r = b.load(req);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.restored);
        EXPECT_FALSE(r.rejected.empty());
        EXPECT_NE(err.find("opening the puzzle fresh"), std::string::npos) << err;
        EXPECT_TRUE(r.toasts.empty());
        EXPECT_EQ(b.lifeHeart(), 2);
        EXPECT_EQ(b.hintLimit(), 1);
        // The mark in the last column shows that the rest of a fresh load still ran, with its
        // marking of empty lines.
        EXPECT_EQ(b.grid().rowStrings()[0], "NNNNC");
    }
}

// A solved board accepts no more strokes, so the load is the only moment at which such a save can
// report its solve.
TEST(BoardRestore, RestoredBoardIsRepaintedAndCheckedAndAnAlreadySolvedOneReportsAtLoad)
{
    // The answer is complete but the empty row and column are still unmarked, as the load is to
    // mark them itself.
    const auto solvedRows = codesOf({"SSSSN", "SNNSN", "SSSSN", "SNNNN", "NNNNN"});
    for (bool autoCheck : {true, false}) {
        LoadRequest req = freshRequest(kArt5, autoCheck);
        req.grid = solvedRows;
        req.isSaved = true;
        req.savedLives = 2;
        BoardGame b;
        const LoadReport r = b.load(req);
        EXPECT_TRUE(r.outcome.solved) << autoCheck;
        EXPECT_TRUE(b.solved());
        // The solve is reported under both rule sets, but checkSent is set only with checking on.
        EXPECT_EQ(r.outcome.checkSent, autoCheck);
        EXPECT_EQ(b.grid().rowStrings(), (std::vector<std::string>{"SSSSC", "SNNSC", "SSSSC", "SNNNC", "CCCCC"}));
        // Every cell that is not empty is repainted from the grid.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                if (b.grid().at(col, row) != Cell::N) {
                    const CellPos p{col, row};
                    EXPECT_NE(std::find(r.outcome.repaint.begin(), r.outcome.repaint.end(), p), r.outcome.repaint.end());
                }
    }
}

TEST(BoardLoad, TutorialHasNoSnapshotThreeHiddenLivesAndKeepsHints)
{
    BoardGame b;
    b.load(freshRequest(art10(), true)); // a puzzle before sets 2 hints
    // Spends one of the 2 hints, so that the 1 seen after the tutorial can only have been carried
    // over and not newly given.
    b.hint(testing::SeqRandom{{0.0}});
    ASSERT_EQ(b.hintLimit(), 1);
    const LoadReport r = b.loadHowTo(pictureOf(kArt5), testing::freshCodes(5, 5));
    EXPECT_TRUE(r.rejected.empty());
    EXPECT_TRUE(b.isHowTo());
    EXPECT_FALSE(b.autoCheck());
    EXPECT_EQ(b.history().size(), 0);
    // Three lives, although the same 5 by 5 picture gets 2 when it is loaded as a puzzle.
    EXPECT_EQ(b.lifeHeart(), 3);
    EXPECT_EQ(b.hintLimit(), 1);
    EXPECT_EQ(b.metrics().fontSize, 32);
    EXPECT_STREQ(b.solvedEventName(), "NEMOHOWEND");
}

// Positions are column first, then row. Cells (1,1) and (2,1) lie in the hole of "#..#.", so
// filling either is wrong: the first takes the lives from 2 to 1, the second to 0.
TEST(BoardLives, FiveWideFirstWrongFillCostsAHeartSecondEndsTheGameOnce)
{
    BoardGame b;
    b.load(freshRequest(kArt5, true));
    ASSERT_EQ(b.lifeHeart(), 2);
    // Asks whether a stroke may start. It answers no once the game is over.
    ASSERT_TRUE(b.beginStroke());
    Outcome o = b.applyStroke({1, 1}, {1, 1}, false);
    EXPECT_EQ(o.livesLost, 1);
    EXPECT_FALSE(o.gameOver);
    EXPECT_EQ(b.lifeHeart(), 1);
    EXPECT_EQ(b.grid().at(1, 1), Cell::F);

    ASSERT_TRUE(b.beginStroke());
    o = b.applyStroke({2, 1}, {2, 1}, false);
    EXPECT_TRUE(o.gameOver);
    EXPECT_EQ(b.lifeHeart(), 0);
    EXPECT_TRUE(b.gameErrorMode());

    // Touches on the grid do nothing now; lives never go below zero.
    EXPECT_FALSE(b.beginStroke());
    // applyStroke() is called in spite of the refusal, to show that it holds back by itself. Cell
    // (0,3) would have been a correct fill, and even that is not painted.
    o = b.applyStroke({0, 3}, {3, 3}, false);
    EXPECT_TRUE(o.repaint.empty());
    EXPECT_FALSE(o.gameOver);
    EXPECT_EQ(b.lifeHeart(), 0);
    EXPECT_EQ(b.grid().at(1, 3), Cell::N);
}

TEST(BoardLives, LivesRunOutMidStrokeAndTheRestOfTheStrokeIsNotPainted)
{
    LoadRequest req = freshRequest(kArt5, true);
    req.isSaved = true;
    req.savedLives = 1;
    BoardGame b;
    b.load(req);
    // Row 3 is "#....": cell 0 fills, cell 1 is the wrong one, 2 and 3 stay.
    const Outcome o = b.applyStroke({0, 3}, {3, 3}, false);
    // The C at the end is not from the stroke: the load marked it, as the last column is empty.
    EXPECT_EQ(b.grid().rowStrings()[3], "SFNNC");
    EXPECT_EQ(o.livesLost, 1);
    EXPECT_TRUE(o.gameOver);
    EXPECT_FALSE(o.solved);
}

// The stroke paints cell by cell, so the picture is complete for a moment before the next cell
// costs the last life. The outcome must then be game over alone.
TEST(BoardLives, AStrokeThatLosesTheLastLifeNeverAlsoReportsASolve)
{
    // Everything but cell (0,3) is done; the last stroke fills it and hits (1,3).
    LoadRequest req = freshRequest(kArt5, true);
    req.grid = codesOf({"SSSSN", "SNNSN", "SSSSN", "NNNNN", "NNNNN"});
    req.isSaved = true;
    req.savedLives = 1;
    BoardGame b;
    ASSERT_FALSE(b.load(req).outcome.solved);
    const Outcome o = b.applyStroke({0, 3}, {2, 3}, false);
    EXPECT_TRUE(b.answer().filled(0, 3));
    // A fill made before the life was lost stays on the board.
    EXPECT_EQ(b.grid().at(0, 3), Cell::S);
    EXPECT_TRUE(o.gameOver);
    EXPECT_FALSE(o.solved);
    EXPECT_FALSE(b.solved());
}

// A grid one stroke short of judgement, and whether that stroke must solve it.
struct CompletionCase {
    const char* what;
    bool autoCheck;
    std::vector<std::string> grid;
    bool solved;
};

void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.what; }

class Completion : public ::testing::TestWithParam<CompletionCase> {};

// Completion is judged on a final single-cell stroke on (0,0), which the cases leave "N".
TEST_P(Completion, ExactlyWhenTheGridMatchesUnderEachRuleSet)
{
    const auto& c = GetParam();
    LoadRequest req = freshRequest(kArt5, c.autoCheck);
    req.grid = codesOf(c.grid);
    req.isSaved = true;
    // Enough lives for the judging stroke, which hits an answer cell and costs none.
    req.savedLives = 2;
    BoardGame b;
    // The loaded grid must not be solved yet, for a solved board would refuse the judging stroke.
    ASSERT_FALSE(b.load(req).outcome.solved) << c.what;
    const Outcome o = b.applyStroke({0, 0}, {0, 0}, false);
    EXPECT_EQ(o.solved, c.solved) << c.what;
    EXPECT_EQ(b.solved(), c.solved) << c.what;
}

// With checking on only the answer cells are looked at, so F and C elsewhere make no difference.
// With checking off the filled cells must be exactly the answer's: a mark counts as not filled,
// but one fill too many is enough to fail.
INSTANTIATE_TEST_SUITE_P(
    Table, Completion,
    ::testing::Values(
        CompletionCase{"on: every answer cell filled, no marks", true, {"NSSSN", "SNNSN", "SSSSN", "SNNNN", "NNNNN"}, true},
        CompletionCase{"on: refusals and marks elsewhere do not matter", true,
                       {"NSSSN", "SFCSN", "SSSSN", "SFFNN", "NNNNN"}, true},
        CompletionCase{"on: one answer cell still empty", true, {"NSSSN", "SNNSN", "SSSNN", "SNNNN", "NNNNN"}, false},
        CompletionCase{"off: exactly the answer", false, {"NSSSN", "SCCSN", "SSSSN", "SNNNN", "NNNNN"}, true},
        CompletionCase{"off: every answer cell plus one extra fill", false,
                       {"NSSSN", "SSNSN", "SSSSN", "SNNNN", "NNNNN"}, false},
        CompletionCase{"off: one answer cell missing", false, {"NSSSN", "SNNSN", "SSSSN", "NNNNN", "NNNNN"}, false}),
    testing::NameFromWhat{});

TEST(Completion, ErasingTheExtraFillSolvesWithCheckingOff)
{
    LoadRequest req = freshRequest(kArt5, false);
    req.grid = codesOf({"SSSSN", "SSNSN", "SSSSN", "SNNNN", "NNNNN"});
    req.isSaved = true;
    BoardGame b;
    ASSERT_FALSE(b.load(req).outcome.solved);
    // With checking off, a fill stroke that starts on a filled cell empties it. Taking away the
    // extra S at (1,1) leaves exactly the answer.
    EXPECT_TRUE(b.applyStroke({1, 1}, {1, 1}, false).solved);
}

TEST(Completion, AGridThatMeetsEveryClueButIsNotThePictureIsNotSolved)
{
    // Two solutions: the diagonal and the anti-diagonal.
    LoadRequest req = freshRequest({"#.", ".#"}, false);
    BoardGame b;
    b.load(req);
    // This stroke and the next fill the anti-diagonal, the solution the picture does not show.
    b.applyStroke({1, 0}, {1, 0}, false);
    const Outcome o = b.applyStroke({0, 1}, {0, 1}, false);
    // Each row and column holds a single cell, as its clue 1 asks, so the clue test passes. The
    // solve is judged against the picture instead.
    EXPECT_TRUE(b.HintckeckALL());
    EXPECT_FALSE(o.solved);
    EXPECT_FALSE(b.solved());
}

TEST(Completion, SolvingStopsFurtherPaintingSoTheSolveIsReportedOnce)
{
    BoardGame b;
    b.load(freshRequest({"#"}, false));
    EXPECT_TRUE(b.applyStroke({0, 0}, {0, 0}, false).solved);
    EXPECT_FALSE(b.beginStroke());
    // With checking off this stroke would otherwise empty the cell again, and a third could report
    // a second solve.
    const Outcome again = b.applyStroke({0, 0}, {0, 0}, false);
    EXPECT_FALSE(again.solved);
    EXPECT_EQ(b.grid().at(0, 0), Cell::S);
}

TEST(ClueStrips, CheckingOnLabelsDimForGoodAndStripsEraseTheirBars)
{
    BoardGame b;
    b.load(freshRequest(kArt5, true));
    // Before any test every bar shows and every label is bright.
    for (const auto& s : b.columnStrips()) {
        EXPECT_TRUE(s.barVisible);
        for (const auto& l : s.labels) EXPECT_FALSE(l.dimmed);
    }
    // The clue of column 0 is a single 4, and this one stroke completes it, so the label, the
    // strip and the bar all change in the same test.
    b.applyStroke({0, 0}, {0, 3}, false); // column 0 holds one run of 4
    const ClueStrip& v0 = b.columnStrips()[0];
    EXPECT_TRUE(v0.labels[0].completeNemo);
    EXPECT_TRUE(v0.labels[0].dimmed);
    EXPECT_TRUE(v0.myChildCorrect);
    EXPECT_FALSE(v0.barVisible);
    // Row 3 ("#....") was completed by the same stroke; an empty strip is complete at once.
    EXPECT_TRUE(b.rowStrips()[3].myChildCorrect);
    EXPECT_TRUE(b.rowStrips()[4].myChildCorrect);
    // Only (0,0) of the four cells of row 0 is filled, so touching a line is not enough to
    // complete it.
    EXPECT_FALSE(b.rowStrips()[0].myChildCorrect);
}

TEST(ClueStrips, CheckingOffRecomputesLabelsAndBarsFromTheGrid)
{
    // Row 0 of a 5 wide picture "###.#": clues 3 1.
    BoardGame b;
    b.load(freshRequest({"###.#", "#####"}, false));
    // Fills the lone cell of the clue 1 only. Its label dims by itself, while the bar stays until
    // the whole line is right.
    b.applyStroke({4, 0}, {4, 0}, false);
    const ClueStrip& h0 = b.rowStrips()[0];
    EXPECT_FALSE(h0.labels[0].dimmed);
    EXPECT_TRUE(h0.labels[1].dimmed);
    EXPECT_TRUE(h0.barVisible);
    // Adds the run of 3, so both clues are met and the bar goes.
    b.applyStroke({0, 0}, {2, 0}, false);
    EXPECT_TRUE(b.rowStrips()[0].noHintCheck);
    EXPECT_FALSE(b.rowStrips()[0].barVisible);
    b.applyStroke({4, 0}, {4, 0}, false); // un-fill: the line is no longer solved
    EXPECT_FALSE(b.rowStrips()[0].noHintCheck);
    EXPECT_TRUE(b.rowStrips()[0].barVisible);
    // The run of 3 is still whole and stays dimmed, while the label of the emptied cell is bright
    // again. With checking off nothing is dimmed for good.
    EXPECT_TRUE(b.rowStrips()[0].labels[0].dimmed);
    EXPECT_FALSE(b.rowStrips()[0].labels[1].dimmed);
}

TEST(AutoFill, CheckingOnSendsEachLinesFitEventOnceAndOnlyEmptyCellsChange)
{
    // Row 0 is "#.#.." : clues 1 1.
    BoardGame b;
    b.load(freshRequest({"#.#..", "#####"}, true, /*autoFill=*/true));
    b.applyStroke({3, 0}, {3, 0}, true);  // a mark stays a mark
    b.applyStroke({1, 0}, {1, 0}, false); // a refusal stays
    Outcome o = b.applyStroke({0, 0}, {0, 0}, false);
    // Overwrites the earlier outcome on purpose: the line is completed by this stroke, so its
    // event belongs to this outcome.
    o = b.applyStroke({2, 0}, {2, 0}, false);
    EXPECT_EQ(std::count(o.fitEvents.begin(), o.fitEvents.end(), "H0"), 1);
    // Column 1 keeps the refusal and column 3 the player's own mark. Only column 4 was still
    // empty, and it is the one cell auto-fill changed.
    EXPECT_EQ(b.grid().rowStrings()[0], "SFSCC");
    // A later check does not send it again.
    o = b.applyStroke({0, 1}, {0, 1}, false);
    // Row 0 is still complete when this stroke in row 1 is checked, but its event has already been
    // sent.
    EXPECT_EQ(std::count(o.fitEvents.begin(), o.fitEvents.end(), "H0"), 0);
}

// Here there is no memory of lines already reported: each test looks at the grid afresh and sends
// the event again for a solved line.
TEST(AutoFill, CheckingOffSendsItAtEveryTestThatFindsTheLineSolved)
{
    BoardGame b;
    b.load(freshRequest({"#.#..", "#####"}, false, true));
    b.applyStroke({0, 0}, {0, 0}, false);
    Outcome o = b.applyStroke({2, 0}, {2, 0}, false);
    EXPECT_EQ(std::count(o.fitEvents.begin(), o.fitEvents.end(), "H0"), 1);
    EXPECT_EQ(b.grid().rowStrings()[0], "SCSCC");
    // A mark stroke on a marked cell empties it, so the row is "SCSCN" until the next test.
    b.applyStroke({4, 0}, {4, 0}, true); // lift one auto mark: the line is still solved
    // The stroke lies in row 1, yet the test covers row 0 too and marks its last cell once more.
    o = b.applyStroke({0, 1}, {0, 1}, false);
    EXPECT_EQ(std::count(o.fitEvents.begin(), o.fitEvents.end(), "H0"), 1);
    EXPECT_EQ(b.grid().rowStrings()[0], "SCSCC");
}

TEST(AutoFill, OffLeavesSolvedLinesAloneAndTheLessonNeverAutoMarks)
{
    BoardGame plain;
    plain.load(freshRequest({"#.#..", "#####"}, false, false));
    plain.applyStroke({0, 0}, {0, 0}, false);
    plain.applyStroke({2, 0}, {2, 0}, false);
    // Row 0 has both its cells and is solved, but the other three stay N, as auto-fill is off.
    EXPECT_EQ(plain.grid().rowStrings()[0], "SNSNN");

    BoardGame lesson;
    lesson.loadHowTo(pictureOf({"#.#..", "#####"}), testing::freshCodes(5, 2));
    // Switched on after loading, so it is the lesson itself that holds the marks back and not a
    // setting left off.
    lesson.setAutoFill(true);
    lesson.applyStroke({0, 0}, {0, 0}, false);
    lesson.applyStroke({2, 0}, {2, 0}, false);
    EXPECT_EQ(lesson.grid().rowStrings()[0], "SNSNN");
}

// With checking on a wrong fill becomes F, so a cell painted S is known to belong to the answer
// and shows its colour. With checking off an S may be wrong, and the plain look gives nothing
// away.
TEST(CellLooks, FilledCellsShowColourOnlyWithCheckingOn)
{
    for (bool autoCheck : {true, false}) {
        BoardGame b;
        // No empty line, so the load marks nothing and (1, 1) stays untouched.
        b.load(freshRequest({"##", "#."}, autoCheck));
        b.applyStroke({0, 0}, {0, 0}, false);
        EXPECT_EQ(b.lookOf({0, 0}), autoCheck ? CellLook::Colour : CellLook::PlainFill);
        EXPECT_EQ(b.lookOf({1, 1}), CellLook::Empty);
    }
}

} // namespace
} // namespace tg
