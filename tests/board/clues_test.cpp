// Clues from the picture, the runs painted in a line, and the test with error checking off.
#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "case_names.h"

namespace tg {
namespace {

using testing::gridOf;
using testing::pictureOf;

// Drops each run's start so a test can compare the clue numbers alone. Order is kept, and a line
// with no runs gives an empty vector.
std::vector<int> nums(const std::vector<ClueRun>& runs)
{
    std::vector<int> out;
    for (const auto& r : runs) out.push_back(r.num);
    return out;
}

// Entry i of `starts` is the zero-based cell where run i of `clues` begins, so both lists must
// have the same length: "###.#" has runs 3 and 1 starting at 0 and 4.
struct LineCase {
    const char* line; // one row of a picture
    std::vector<int> clues;
    std::vector<int> starts;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failed case would print as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class RowClues : public ::testing::TestWithParam<LineCase> {};

TEST_P(RowClues, MaximalRunsInReadingOrder)
{
    const Clues c = computeClues(Answer(pictureOf({GetParam().line}), 0));
    // Fatal on purpose, because the lines below index `c.rows[0]`.
    ASSERT_EQ(c.rows.size(), 1u);
    EXPECT_EQ(nums(c.rows[0]), GetParam().clues);
    std::vector<int> starts;
    for (const auto& r : c.rows[0]) starts.push_back(r.start);
    EXPECT_EQ(starts, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Table, RowClues,
                         ::testing::Values(LineCase{".....", {}, {}}, LineCase{"#####", {5}, {0}},
                                           LineCase{"###.#", {3, 1}, {0, 4}}, LineCase{"#.#.#", {1, 1, 1}, {0, 2, 4}},
                                           LineCase{"..##.", {2}, {2}}, LineCase{"....#", {1}, {4}},
                                           LineCase{"#....", {1}, {0}}),
                         [](const auto& info) {
                             // '#' and '.' can't appear in a test name, so the row is spelled in
                             // bits: "###.#" becomes "row11101". Different rows keep different
                             // names, which gtest requires within a suite.
                             std::string bits(info.param.line);
                             for (char& ch : bits) ch = ch == '#' ? '1' : '0';
                             return "row" + bits;
                         });

TEST(Clues, ColumnWalksTopToBottomAndKeepsItsRunCells)
{
    // Column 0 holds rows 0-2 and 4: clues 3 then 1, the 1 nearest the grid.
    const Clues c = computeClues(Answer(pictureOf({"#....", "#....", "#....", ".....", "#...."}), 0));
    EXPECT_EQ(nums(c.columns[0]), (std::vector<int>{3, 1}));
    EXPECT_TRUE(c.columns[1].empty());
    const LineRef v0{Axis::Column, 0};
    // Cells are written column first, then row. A run stores only its number and start, so the
    // line reference has to supply the axis and the fixed coordinate.
    EXPECT_EQ(runCells(v0, c.columns[0][0]), (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(runCells(v0, c.columns[0][1]), (std::vector<CellPos>{{0, 4}}));
}

TEST(Clues, TwentyOnesAcrossATwentyWideRow)
{
    std::string alt;
    // Cells 0, 2, … 18 are filled and cell 19 is blank, which makes ten separate runs of one.
    for (int i = 0; i < 20; ++i) alt += (i % 2 == 0) ? '#' : '.';
    const Clues c = computeClues(Answer(pictureOf({alt}), 0));
    // The parentheses matter: this is ten elements of value 1, while braces would make the two
    // elements 10 and 1.
    EXPECT_EQ(nums(c.rows[0]), std::vector<int>(10, 1));
}

TEST(LineRef, NamesRoundTripAndJunkIsRejected)
{
    LineRef l;
    ASSERT_TRUE(LineRef::fromName("H12", l));
    EXPECT_EQ(l, (LineRef{Axis::Row, 12}));
    EXPECT_EQ((LineRef{Axis::Column, 3}).name(), "V3");
    // In turn: nothing at all, an axis without a number, an unknown axis, a sign, trailing text,
    // and a word that merely starts with a valid axis letter.
    for (const char* bad : {"", "V", "X1", "V-1", "V1a", "Hint"}) EXPECT_FALSE(LineRef::fromName(bad, l)) << bad;
}

// One letter per cell. Just 'S' counts as filled; 'C' and 'F' end a run exactly as 'N' does, so
// "SCSFS" gives 1 1 1 rather than one longer run.
struct RunsCase {
    const char* row;
    std::vector<int> runs;
};

void PrintTo(const RunsCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

class CurrentRuns : public ::testing::TestWithParam<RunsCase> {};

TEST_P(CurrentRuns, OnlyFilledCellsCount)
{
    EXPECT_EQ(currentRuns(gridOf({GetParam().row}), LineRef{Axis::Row, 0}), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Table, CurrentRuns,
                         ::testing::Values(RunsCase{"NNNNN", {}}, RunsCase{"SSSSS", {5}}, RunsCase{"SSNSS", {2, 2}},
                                           RunsCase{"SCSFS", {1, 1, 1}}, RunsCase{"NNNNS", {1}},
                                           RunsCase{"CCSSC", {2}}),
                         [](const auto& info) { return std::string(info.param.row); });

// `solve` has one flag per clue, in clue order, and `solved` is for the whole line. They are
// expected separately because every flag can be true while the line is still unsolved, as when a
// run is left over.
struct MatchCase {
    std::vector<int> clues;
    std::vector<int> runs;
    std::vector<bool> solve;
    bool solved;
};

void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << "clues " << testing::joinedNumbers(c.clues) << ", runs " << testing::joinedNumbers(c.runs);
}

class MatchRuns : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchRuns, CursorMatchAndExactSolve)
{
    std::vector<ClueRun> clues;
    // Every start is 0, so the expected results rest on the numbers and their order, not on
    // positions.
    for (int n : GetParam().clues) clues.push_back({n, 0});
    const RunMatch m = matchRuns(clues, GetParam().runs);
    EXPECT_EQ(m.solve, GetParam().solve);
    EXPECT_EQ(m.solved, GetParam().solved);
}

// Each run searches forward from the cursor, and a match moves the cursor past that clue. For
// clues 3 1 2 and runs 1 2, the first run passes over 3 and takes index 1, then the second takes
// index 2.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchRuns,
    ::testing::Values(
        // 3 1 2 painted as 1 2: labels 1 and 2 dim, 3 stays, not solved.
        MatchCase{{3, 1, 2}, {1, 2}, {false, true, true}, false},
        // 1 1 painted as 1 1 1: both labels dim, still not solved.
        MatchCase{{1, 1}, {1, 1, 1}, {true, true}, false},
        MatchCase{{2, 1}, {2, 1}, {true, true}, true},
        // a run that finds no clue is skipped and the cursor stays
        MatchCase{{1, 2}, {3, 2}, {false, true}, false},
        // the cursor never goes back: 2 then 1 against 1 2 matches only the 2
        MatchCase{{1, 2}, {2, 1}, {false, true}, false},
        // an empty line is solved while it holds no fill
        MatchCase{{}, {}, {}, true}, MatchCase{{}, {1}, {}, false}, MatchCase{{4}, {}, {false}, false}),
    [](const auto& info) {
        // Both lists go into the name because some clues appear with more than one set of runs.
        // Clues alone would give duplicate names; an empty list reads "none".
        return "clues_" + testing::joinedNumbers(info.param.clues) + "_runs_" + testing::joinedNumbers(info.param.runs);
    });

} // namespace
} // namespace tg
