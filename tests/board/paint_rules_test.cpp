// Painting rules for single cells and segments, and the stroke gesture's axis lock.
#include <gtest/gtest.h>

#include "board/stroke.h"
#include "board_fixtures.h"
#include "case_names.h"

namespace tg {
namespace {

using testing::gridOf;
using testing::pictureOf;

// Pins what a paint action does to a grid, from one cell up to a dragged line. With checking on, a
// fill is compared with the answer and can be refused; with checking off, the same actions toggle
// cells without consulting an answer. The segment table then shows that the outcome depends on the
// whole range and not on each cell alone. The stroke table covers the step before painting: pixel
// moves become a start cell, an end cell and a count along one axis.
struct SingleCase {
    char from;
    bool mark;
    bool answerCell;
    char to;
    bool wrong;
};

void PrintTo(const SingleCase& c, std::ostream* os)
{
    *os << c.from << (c.mark ? " marked" : " filled") << (c.answerCell ? " on an answer cell" : " on a blank cell");
}

// Test names may hold letters, digits and underscores, so the spaced text from PrintTo cannot
// serve here. Start letter, action and answer kind together keep names unique within a table.
std::string singleCaseName(const ::testing::TestParamInfo<SingleCase>& info)
{
    const SingleCase& c = info.param;
    return std::string(1, c.from) + (c.mark ? "_mark" : "_fill") + (c.answerCell ? "_on_answer" : "_on_blank");
}

class CheckedSingleCell : public ::testing::TestWithParam<SingleCase> {};

TEST_P(CheckedSingleCell, Table)
{
    const auto& c = GetParam();
    const Answer answer(pictureOf({c.answerCell ? "#" : "."}), 0);
    Grid g = gridOf({std::string(1, c.from)});
    const SegmentResult r = applySegmentChecked(g, answer, {0, 0}, {0, 0}, c.mark);
    EXPECT_EQ(cellLetter(g.at(0, 0)), c.to);
    EXPECT_EQ(r.wrongFill, c.wrong);
    // A cell that keeps its state must not be reported as changed, so the refused or ignored
    // actions expect an empty list.
    EXPECT_EQ(r.changed.size(), c.from == c.to ? 0u : 1u);
}

// With checking on, S and F are final: neither a fill nor a mark alters them. A mark C blocks a
// fill and must first be lifted by a second mark action, which returns it to N. Filling a blank
// cell leaves F and is the one case that reports a wrong fill.
INSTANTIATE_TEST_SUITE_P(Table, CheckedSingleCell,
                         ::testing::Values(SingleCase{'N', false, true, 'S', false},
                                           SingleCase{'N', false, false, 'F', true},
                                           SingleCase{'N', true, true, 'C', false},
                                           SingleCase{'N', true, false, 'C', false},
                                           SingleCase{'C', false, true, 'C', false},
                                           SingleCase{'C', true, true, 'N', false},
                                           SingleCase{'S', false, true, 'S', false},
                                           SingleCase{'S', true, true, 'S', false},
                                           SingleCase{'F', false, false, 'F', false},
                                           SingleCase{'F', true, false, 'F', false}),
                         singleCaseName);

class FreeSingleCell : public ::testing::TestWithParam<SingleCase> {};

TEST_P(FreeSingleCell, Table)
{
    const auto& c = GetParam();
    Grid g = gridOf({std::string(1, c.from)});
    const SegmentResult r = applySegmentFree(g, {0, 0}, {0, 0}, c.mark);
    EXPECT_EQ(cellLetter(g.at(0, 0)), c.to);
    EXPECT_FALSE(r.wrongFill);
    EXPECT_EQ(r.repaint.size(), 1u);
}

// With checking off, repeating an action undoes it: fill turns S into N, and mark turns C into N.
// Nothing is final, so F can be painted over. The cells count as blank in the table, yet a fill
// gives S, as no answer is passed in.
INSTANTIATE_TEST_SUITE_P(Table, FreeSingleCell,
                         ::testing::Values(SingleCase{'N', false, false, 'S', false},
                                           SingleCase{'N', true, false, 'C', false},
                                           SingleCase{'S', false, false, 'N', false},
                                           SingleCase{'S', true, false, 'C', false},
                                           SingleCase{'C', false, false, 'S', false},
                                           SingleCase{'C', true, false, 'N', false},
                                           SingleCase{'F', false, false, 'S', false},
                                           SingleCase{'F', true, false, 'C', false}),
                         singleCaseName);

struct SegmentCase {
    const char* what;
    const char* answer; // one row
    const char* before;
    CellPos start, end;
    bool mark;
    bool checked;
    const char* after;
    bool wrong;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.what; }

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, Table)
{
    const auto& c = GetParam();
    const Answer answer(pictureOf({c.answer}), 0);
    Grid g = gridOf({c.before});
    const SegmentResult r = c.checked ? applySegmentChecked(g, answer, c.start, c.end, c.mark)
                                      : applySegmentFree(g, c.start, c.end, c.mark);
    EXPECT_EQ(g.rowStrings()[0], c.after) << c.what;
    EXPECT_EQ(r.wrongFill, c.wrong) << c.what;
}

// Checked fills run from the lower index upward whatever the drag direction: dragging 7 to 2 with
// cell 4 wrong fills 2 and 3, puts F in 4 and leaves 5 to 7 empty. Toggling needs a uniform range:
// marks are lifted when all cells are marked, and free fills erased when all are filled. One empty
// cell turns a free fill back into painting, so SSNCSF becomes SSSCSS and keeps its mark, though a
// lone mark in the single-cell table is filled.
INSTANTIATE_TEST_SUITE_P(
    Table, Segments,
    ::testing::Values(
        // checking on
        SegmentCase{"a fill dragged backwards fills its whole range", "########", "NNNNNNNN", {7, 0}, {2, 0}, false,
                    true, "NNSSSSSS", false},
        SegmentCase{"wrong cell 4 in 2..7", "####.###", "NNNNNNNN", {7, 0}, {2, 0}, false, true, "NNSSFNNN", true},
        SegmentCase{"several wrong cells cost one and stop at the first", "#.#.#.", "NNNNNN", {0, 0}, {5, 0}, false,
                    true, "SFNNNN", true},
        SegmentCase{"fill skips marks and keeps fills and refusals", "######", "NCSFNC", {0, 0}, {5, 0}, false, true,
                    "SCSFSC", false},
        SegmentCase{"mark over an all-marked range lifts every mark", "######", "SCCCCS", {1, 0}, {4, 0}, true, true,
                    "SNNNNS", false},
        SegmentCase{"mark over a mixed range marks the empties only", "######", "NCSFNN", {0, 0}, {5, 0}, true, true,
                    "CCSFCC", false},
        SegmentCase{"end past the last column is clamped", "####", "NNNN", {1, 0}, {9, 0}, false, true, "NSSS", false},
        // checking off
        SegmentCase{"fill over an all-filled range erases it", "......", "NSSSSN", {1, 0}, {4, 0}, false, false,
                    "NNNNNN", false},
        SegmentCase{"fill with one empty fills all but marks", "......", "SSNCSF", {0, 0}, {5, 0}, false, false,
                    "SSSCSS", false},
        SegmentCase{"mark over a partly filled range marks the fills too", "......", "NSSNFN", {0, 0}, {5, 0}, true,
                    false, "CCCCCC", false},
        SegmentCase{"mark over an all-marked range lifts them", "......", "SCCCSN", {1, 0}, {3, 0}, true, false,
                    "SNNNSN", false}),
    testing::NameFromWhat{});

// The cells come back in ascending order even when the drag starts at the bottom. An end of -4 is
// clamped to column 0, leaving the start cell alone in the list.
TEST(Segments, VerticalSegmentIsInTheStartColumn)
{
    Grid g(3, 4);
    const auto cells = segmentCells(g, {1, 3}, {1, 0});
    EXPECT_EQ(cells, (std::vector<CellPos>{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    // Negative indices never reach the grid.
    EXPECT_EQ(segmentCells(g, {0, 0}, {-4, 0}), (std::vector<CellPos>{{0, 0}}));
}

struct StrokeCase {
    const char* what;
    double downX, downY;
    std::vector<std::pair<double, double>> moves;
    CellPos end;
    int count;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.what; }

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(Strokes, AxisLockOn48PxCells)
{
    const auto& c = GetParam();
    const double size = 48.0;
    StrokeTracker t;
    // The tracker needs both the touched cell and the raw pixel position, since the axis is chosen
    // from pixel distances and not from cells.
    t.begin(findGridPoint(c.downX, c.downY, size), c.downX, c.downY);
    for (auto [x, y] : c.moves) t.move(x, y, size);
    EXPECT_EQ(t.endCell(), c.end) << c.what;
    EXPECT_EQ(t.count(), c.count) << c.what;
}

// The larger pixel distance picks the axis, and a tie goes to vertical. The other coordinate stays
// at the start cell: a move to (160, 50) gives column 160 / 48 = 3 in row 0, although y 50 lies in
// row 1. The count includes both ends, so columns 6 back to 2 make 5. A move outside the accepted
// area leaves the last end cell in place: 475 would still fall in column 9, but column 4 from x
// 200 is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, Strokes,
    ::testing::Values(StrokeCase{"150 right 40 down is horizontal", 10, 10, {{160, 50}}, {3, 0}, 4},
                      StrokeCase{"40 right 40 down is vertical (tie)", 10, 10, {{50, 50}}, {0, 1}, 2},
                      StrokeCase{"swings to the other axis", 10, 10, {{160, 20}, {20, 200}}, {0, 4}, 5},
                      StrokeCase{"moves beyond x 470 are ignored", 10, 10, {{200, 12}, {475, 12}}, {4, 0}, 5},
                      StrokeCase{"y past 470 keeps the previous end cell", 10, 10, {{12, 300}, {12, 475}}, {0, 6}, 7},
                      StrokeCase{"dragging back up-left", 300, 300, {{100, 310}}, {2, 6}, 5},
                      StrokeCase{"a move left of the grid is not seen", 100, 10, {{200, 10}, {-30, 10}}, {4, 0}, 3}),
    testing::NameFromWhat{});

} // namespace
} // namespace tg
