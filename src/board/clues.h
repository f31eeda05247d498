#pragma once
// Clues of a picture and the tests that compare a line of the player grid with them.
#include <string>
#include <vector>

#include "answer.h"
#include "cell_grid.h"

namespace tg {

enum class Axis { Column, Row };

struct LineRef {
    Axis axis = Axis::Column;
    int index = 0;

    // The strip's name: "V" + column, "H" + row.
    std::string name() const;
    static bool fromName(const std::string& name, LineRef& out);
    bool operator==(const LineRef&) const = default;
};

// One clue: the length of a maximal run of answer cells and where it starts
// along its line; its cells are `num` consecutive cells from `start`.
struct ClueRun {
    int num = 0;
    int start = 0;
    bool operator==(const ClueRun&) const = default;
};

struct Clues {
    std::vector<std::vector<ClueRun>> columns; // top to bottom
    std::vector<std::vector<ClueRun>> rows;    // left to right
};

Clues computeClues(const Answer& answer);

// The cells of one clue's run, in reading order.
std::vector<CellPos> runCells(LineRef line, const ClueRun& run);
inline CellPos lineCell(LineRef line, int i)
{
    return line.axis == Axis::Column ? CellPos{line.index, i} : CellPos{i, line.index};
}
inline int lineLength(const Grid& g, LineRef line) { return line.axis == Axis::Column ? g.height() : g.width(); }

// Lengths of the runs of "S" in a line of the player grid; only "S" counts as filled.
void currentRuns(const Grid& grid, LineRef line, std::vector<int>& out);
std::vector<int> currentRuns(const Grid& grid, LineRef line);

// The test with error checking off: each painted run, in order, satisfies the
// first clue at or after a cursor with the same length, and moves the cursor
// past it; a run that finds none is skipped. The line is solved only when the
// runs equal the clues exactly.
struct RunMatch {
    std::vector<bool> solve; // per clue
    bool solved = false;
};
RunMatch matchRuns(const std::vector<ClueRun>& clues, const std::vector<int>& runs);
void matchRuns(const std::vector<ClueRun>& clues, const std::vector<int>& runs, RunMatch& out);

} // namespace tg
