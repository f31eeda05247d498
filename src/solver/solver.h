// Nonogram analysis: clues from pictures, a line solver, and a complete
// solver that tells unique puzzles from ambiguous or broken ones.
// Pure logic: no SDL, no drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg::solver {

// Run lengths of one line, in order. An empty clue is an empty line.
using Clue = std::vector<int>;

struct Grid {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;  // row-major, 1 filled, 0 empty

    Grid() = default;
    Grid(int w, int h) : width(w), height(h), cells(size_t(w) * size_t(h), 0) {}

    bool at(int c, int r) const { return cells[size_t(r) * size_t(width) + size_t(c)] != 0; }
    void set(int c, int r, bool filled) { cells[size_t(r) * size_t(width) + size_t(c)] = filled ? 1 : 0; }
    int filledCount() const;
    bool operator==(const Grid&) const = default;
};

Clue lineClue(const std::vector<uint8_t>& line);  // run lengths of 0/1 cells
std::vector<Clue> rowClues(const Grid&);
std::vector<Clue> columnClues(const Grid&);

enum class Verdict { Unique, Ambiguous, Contradictory };
const char* verdictName(Verdict);  // "unique", "ambiguous", "contradictory"

struct Report {
    Verdict verdict = Verdict::Contradictory;
    // True when line-by-line deduction alone fills the whole grid (no guessing).
    bool lineSolvable = false;
    // Rough effort for a human: grows with size and with the number of line
    // passes needed; a puzzle that needs guessing scores higher still.
    double difficulty = 0;
    // The solution when verdict is Unique; for Ambiguous, one of the solutions.
    Grid solution;
};

// Counts solutions up to 2.
Report analyse(const std::vector<Clue>& rows, const std::vector<Clue>& cols);
// Clues of the picture, then analyse; verdict Unique means the picture is the one solution.
Report analyse(const Grid& picture);

// ---- Line solving, exposed for the board's hints, tests and benchmarks ----

// Cell knowledge during solving.
enum class Cell : uint8_t { Unknown = 0, Empty = 1, Filled = 2 };

// Refines one line in place from its clue. Returns false when the clue cannot
// fit the known cells. Sets changed when any cell became known.
bool solveLine(const Clue& clue, std::vector<Cell>& line, bool& changed);

// Line solving over the whole grid until nothing changes.
enum class LineResult { Solved, Stuck, Contradiction };
struct LineState {
    int width = 0, height = 0;
    std::vector<Cell> cells;  // row-major
    int passes = 0;           // rounds over dirty lines until fixpoint
};
LineResult lineSolve(const std::vector<Clue>& rows, const std::vector<Clue>& cols, LineState& state);

}  // namespace tg::solver
