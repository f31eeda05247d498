// Hints: spending, refusing, what they reveal and what follows.
#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace tg {
namespace {

using testing::art10;
using testing::codesOf;
using testing::freshRequest;
using testing::SeqRandom;

// Each accepted hint on this ten-wide board lowers the limit by one and reveals two cells. A
// refused one must leave the limit at 0 rather than take it below.
TEST(Hints, TenWideTwoHintsThenRefused)
{
    BoardGame b;
    b.load(freshRequest(art10(), true));
    const int answerCells = b.answer().filledCount();

    HintReport r = b.hint(SeqRandom{{0.5}});
    EXPECT_FALSE(r.refused);
    EXPECT_TRUE(r.playSound);
    EXPECT_EQ(r.revealed.size(), 2u);
    EXPECT_EQ(b.hintLimit(), 1);
    // Toast 13 comes with the hint that leaves one; the hint that uses up the last asks for no
    // toast, and the refusal asks for 14.
    EXPECT_EQ(r.toasts, (std::vector<ToastAsk>{{13, 100.0}}));
    EXPECT_TRUE(r.outcome.checkSent);

    r = b.hint(SeqRandom{{0.5}});
    EXPECT_EQ(r.revealed.size(), 2u);
    EXPECT_EQ(b.hintLimit(), 0);
    EXPECT_TRUE(r.toasts.empty());
    EXPECT_EQ(static_cast<int>(b.hintCandidates().size()), answerCells - 4);

    r = b.hint(SeqRandom{{0.5}});
    EXPECT_TRUE(r.refused);
    EXPECT_FALSE(r.playSound);
    EXPECT_TRUE(r.revealed.empty());
    EXPECT_EQ(b.hintLimit(), 0);
    EXPECT_EQ(r.toasts, (std::vector<ToastAsk>{{14, 100.0}}));
}

TEST(Hints, SeededPicksAreExactAndRemovedFromTheCandidates)
{
    // 20 wide: four cells per hint. Row 0 is all answer, the rest empty.
    std::vector<std::string> art(20, std::string(20, '.'));
    art[0] = std::string(20, '#');
    BoardGame b;
    b.load(freshRequest(art, true));
    ASSERT_EQ(b.hintCandidates().size(), 20u);
    // int(r * n) over a shrinking list: 0 of 20, 19 of 19 (r just under 1), 9 of 18, 0 of 17.
    const HintReport r = b.hint(SeqRandom{{0.0, 0.9999, 0.5, 0.0}});
    // Candidates keep their order when one is taken out, so index and column drift apart: once
    // columns 0 and 19 are gone, index 9 is column 10, and index 0 is then column 1.
    EXPECT_EQ(r.revealed, (std::vector<CellPos>{{0, 0}, {19, 0}, {10, 0}, {1, 0}}));
    for (CellPos p : r.revealed) EXPECT_EQ(b.grid().at(p), Cell::S);
}

// Two candidates and two cells per hint would finish the picture, so the hint reveals neither. It
// is still paid for: the limit goes from 2 to 1.
TEST(Hints, NoMoreCandidatesThanOneHintRevealsSpendsItAndRevealsNothing)
{
    // 10 wide with exactly two unfilled answer cells left.
    auto art = art10();
    // Builds the solved board in cell letters first, so that the two cells changed afterwards are
    // exactly the candidates.
    std::vector<std::string> rows;
    for (const auto& line : art) {
        std::string r;
        for (char ch : line) r += ch == '#' ? 'S' : 'N';
        rows.push_back(r);
    }
    rows[0][0] = 'N';
    rows[9][9] = 'C'; // a wrong mark on an answer cell is a candidate too
    LoadRequest req = freshRequest(art, true);
    req.grid = codesOf(rows);
    req.isSaved = true;
    req.savedLives = 3;
    req.savedHints = 2;
    BoardGame b;
    b.load(req);
    ASSERT_EQ(b.hintCandidates(), (std::vector<CellPos>{{0, 0}, {9, 9}}));
    const HintReport r = b.hint(SeqRandom{{0.0}});
    EXPECT_TRUE(r.revealed.empty());
    EXPECT_EQ(b.hintLimit(), 1);
    EXPECT_EQ(r.toasts, (std::vector<ToastAsk>{{13, 100.0}, {3, 400.0}}));
    EXPECT_FALSE(b.solved());
}

TEST(Hints, AMarkedAnswerCellCanBeChosenAndAHintNeverCompletesThePuzzle)
{
    // 5 wide, one hint reveals one cell; three answer cells, two of them marked.
    LoadRequest req = freshRequest({"###..", ".....", ".....", ".....", "....."}, true);
    req.grid = codesOf({"CCNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNN"});
    req.isSaved = true;
    req.savedLives = 2;
    req.savedHints = 1;
    BoardGame b;
    b.load(req);
    const HintReport r = b.hint(SeqRandom{{0.0}});
    // A draw of 0.0 takes index 0 of three candidates, the marked cell (0, 0). Two remain, so the
    // puzzle stays unsolved.
    ASSERT_EQ(r.revealed, (std::vector<CellPos>{{0, 0}}));
    EXPECT_EQ(b.grid().at(0, 0), Cell::S);
    EXPECT_FALSE(b.solved());
    EXPECT_FALSE(b.hintCandidates().empty());
}

TEST(Hints, CheckingOffRevealsPlainFillsAndTakesASnapshot)
{
    BoardGame b;
    b.load(freshRequest(art10(), false));
    ASSERT_EQ(b.history().size(), 1);
    const HintReport r = b.hint(SeqRandom{{0.25}});
    ASSERT_EQ(r.revealed.size(), 2u);
    EXPECT_EQ(b.lookOf(r.revealed[0]), CellLook::PlainFill);
    EXPECT_TRUE(r.outcome.snapshotTaken);
    EXPECT_FALSE(r.outcome.checkSent);
    EXPECT_EQ(b.history().size(), 2);
    // Snapshots count from 0: index 0 is the load and index 1 the board after the hint.
    EXPECT_EQ(b.history().snapshot(1), b.grid());
}

// One life and one hint are saved. Filling the background cell (1, 0) takes the life, so the hint
// is ignored because the game is over, not because none is left.
TEST(Hints, NothingHappensOnceTheGameIsLost)
{
    LoadRequest req = freshRequest({"#....", "#####", "#####", "#####", "#####"}, true);
    req.isSaved = true;
    req.savedLives = 1;
    req.savedHints = 1;
    BoardGame b;
    b.load(req);
    ASSERT_TRUE(b.applyStroke({1, 0}, {1, 0}, false).gameOver);
    const HintReport r = b.hint(SeqRandom{{0.0}});
    EXPECT_TRUE(r.ignored);
    // An ignored hint costs nothing.
    EXPECT_EQ(b.hintLimit(), 1);
}

} // namespace
} // namespace tg
