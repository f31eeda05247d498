/*
 * Checks the picture-puzzle solver from its smallest step up: clues read off a picture, one line
 * refined from its clue, then a verdict on a whole grid. Pictures are written as text and pass
 * through gridOf into analyse, whose report is held against the picture and its clues. The two
 * parameterised tables run one shared body over named cases. The last test needs no hand-written
 * answers: it counts the pictures that share a set of clues and compares the verdict with that
 * count.
 */
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace tg::solver;

namespace {

// Rows of '#' (filled) and '.' (empty).
Grid gridOf(const std::vector<std::string>& rows) {
    // The first row sets the width, and an empty list gives a 0 x 0 grid. Rows are indexed
    // unchecked, so none may be shorter than the first.
    Grid g(int(rows.empty() ? 0 : rows[0].size()), int(rows.size()));
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c) g.set(c, r, rows[size_t(r)][size_t(c)] == '#');
    return g;
}

std::string lineText(const std::vector<Cell>& line) {
    std::string s;
    for (Cell c : line) s += c == Cell::Filled ? '#' : c == Cell::Empty ? '.' : '?';
    return s;
}

// Reverses lineText; a character other than '#' or '.' becomes Unknown.
std::vector<Cell> lineOf(const std::string& s) {
    std::vector<Cell> v;
    for (char ch : s) v.push_back(ch == '#' ? Cell::Filled : ch == '.' ? Cell::Empty : Cell::Unknown);
    return v;
}

}  // namespace

TEST(SolverClues, RunsOfRowsAndColumns) {
    Grid g = gridOf({
        "##.#.",
        ".....",
        "#####",
    });
    // A line with no filled cell yields an empty clue, not {0}, as row 1 shows.
    EXPECT_EQ(rowClues(g), (std::vector<Clue>{{2, 1}, {}, {5}}));
    EXPECT_EQ(columnClues(g), (std::vector<Clue>{{1, 1}, {1, 1}, {1}, {1, 1}, {1}}));
}

struct LineCase {
    const char* name;
    Clue clue;
    const char* before;
    const char* after;  // nullptr: the clue cannot fit
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SolveLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(SolveLineTable, RefinesLine) {
    const LineCase& c = GetParam();
    std::vector<Cell> line = lineOf(c.before);
    bool changed = false;
    bool ok = solveLine(c.clue, line, changed);
    // For an impossible clue only the return value counts; what became of the line is not checked.
    if (!c.after) {
        EXPECT_FALSE(ok);
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(lineText(line), c.after);
    // The flag must report a real difference: NoOverlap and Solved expect false, as their line
    // comes back unaltered.
    EXPECT_EQ(changed, std::string(c.before) != c.after);
}

// Overlap: a run of 4 in 5 cells starts at 0 or 1, and both placings cover cells 1 to 3.
// AnchoredByEmpty: the single cell before the known gap cannot hold a run of 3, so it turns empty
// and the run takes cells 2 to 4.
INSTANTIATE_TEST_SUITE_P(
    Lines, SolveLineTable,
    ::testing::Values(
        LineCase{"EmptyClue", {}, "?????", "....."},
        LineCase{"ZeroMeansEmpty", {0}, "???", "..."},
        LineCase{"FullLine", {5}, "?????", "#####"},
        LineCase{"Overlap", {4}, "?????", "?###?"},
        LineCase{"ExactFit", {2, 2}, "?????", "##.##"},
        LineCase{"NoOverlap", {1, 1}, "?????", "?????"},
        LineCase{"AnchoredByEmpty", {3}, "?.???", "..###"},
        LineCase{"AnchoredByFill", {2}, "#????", "##..."},
        LineCase{"TooLong", {6}, "?????", nullptr},
        LineCase{"ClashWithKnown", {1}, "#.#??", nullptr},
        LineCase{"EmptyClueOnFill", {}, "??#", nullptr},
        LineCase{"NegativeRun", {-1}, "???", nullptr},
        LineCase{"Solved", {1, 1}, "#.#", "#.#"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
    const char* name;
    std::vector<std::string> picture;
    Verdict verdict;
    bool lineSolvable;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class AnalyseTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(AnalyseTable, Verdict) {
    const GridCase& c = GetParam();
    Grid g = gridOf(c.picture);
    Report rep = analyse(g);
    EXPECT_EQ(rep.verdict, c.verdict) << verdictName(rep.verdict);
    EXPECT_EQ(rep.lineSolvable, c.lineSolvable);
    if (c.verdict == Verdict::Unique) {
        EXPECT_EQ(rep.solution, g);
    } else if (c.verdict == Verdict::Ambiguous) {
        // The reported solution also satisfies the clues.
        EXPECT_EQ(rowClues(rep.solution), rowClues(g));
        EXPECT_EQ(columnClues(rep.solution), columnClues(g));
    }
}

// In Diagonal each row and column has the clue {1}, so both diagonals fit, and no line on its own
// settles a cell.
INSTANTIATE_TEST_SUITE_P(
    Pictures, AnalyseTable,
    ::testing::Values(
        GridCase{"Plus", {".#.", "###", ".#."}, Verdict::Unique, true},
        GridCase{"AllEmpty", {"...", "...", "..."}, Verdict::Unique, true},
        GridCase{"AllFull", {"###", "###", "###"}, Verdict::Unique, true},
        GridCase{"EmptyRowsInside", {"#####", ".....", "#.#.#", ".....", "#####"}, Verdict::Unique, true},
        GridCase{"Diagonal", {"#.", ".#"}, Verdict::Ambiguous, false},
        // Two interlocked diagonals swap with their mirror image.
        GridCase{"Swappable", {"#...", ".#..", "..#.", "...#"}, Verdict::Ambiguous, false},
        // Unique, but only a guess finds it.
        GridCase{"NeedsGuess",
                 {".....", "#.##.", "#...#", "...##", ".##.."},
                 Verdict::Unique, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverAnalyse, ContradictoryClues) {
    // Row sums differ from column sums.
    EXPECT_EQ(analyse({{1}, {}}, {{1}, {1}}).verdict, Verdict::Contradictory);
    // Sums agree but no grid satisfies both sides.
    EXPECT_EQ(analyse({{2}, {}}, {{}, {1, 1}}).verdict, Verdict::Contradictory);
    // A run longer than its line.
    EXPECT_EQ(analyse({{3}, {}}, {{1}, {1}}).verdict, Verdict::Contradictory);
}

// Compares the order of the two scores, not their values, so the solver's weights can change
// without touching this test.
TEST(SolverAnalyse, GuessingCostsDifficulty) {
    Report easy = analyse(gridOf({".#.", "###", ".#."}));
    Report hard = analyse(gridOf({".....", "#.##.", "#...#", "...##", ".##.."}));
    EXPECT_GT(easy.difficulty, 0);
    EXPECT_GT(hard.difficulty, easy.difficulty);
}

TEST(SolverAnalyse, AgreesWithExhaustiveCountOn4x4) {
    // Every 4x4 picture: count how many pictures share its clues, and check
    // that the solver's verdict and line-solvability are consistent with it.
    const int n = 4;
    std::map<std::pair<std::vector<Clue>, std::vector<Clue>>, int> owners;
    std::vector<Grid> all;
    // One bit per cell gives 2^16 = 65536 pictures.
    for (int bits = 0; bits < (1 << (n * n)); ++bits) {
        Grid g(n, n);
        for (int i = 0; i < n * n; ++i) g.cells[size_t(i)] = (bits >> i) & 1;
        ++owners[{rowClues(g), columnClues(g)}];
        all.push_back(g);
    }
    int unique = 0;
    for (const Grid& g : all) {
        Report rep = analyse(g);
        // The count is at least 1, because g itself was counted, so Contradictory is never an
        // expected verdict here.
        int count = owners[{rowClues(g), columnClues(g)}];
        ASSERT_EQ(rep.verdict, count == 1 ? Verdict::Unique : Verdict::Ambiguous);
        // The rule runs one way: a line-solvable picture is unique, but a unique one may still
        // need a guess.
        if (rep.lineSolvable) {
            ASSERT_EQ(rep.verdict, Verdict::Unique);
        }
        unique += count == 1;
    }
    EXPECT_GT(unique, 0);
}
