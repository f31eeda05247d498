// Cutting a big picture into pieces and making every piece a fair puzzle:
// a piece that opens on the board must have one solution reachable by line
// logic alone. Repairs flip as few cells as possible, preferring cells that
// were nearly half painted, so the picture keeps reading the same.
#pragma once

#include "pixelate.h"

#include "solver/solver.h"

#include <vector>

namespace tg::bigpic {

struct PieceReport {
    int col = 0, row = 0;
    int filled = 0;          // non-zero pixels after repair
    bool qualifies = false;  // a quarter or more filled: it is played on the board
    bool solvable = false;   // unique and line-solvable (always true when not qualifying)
    int edits = 0;           // cells changed by the repair
    bool deepened = false;   // some of them only to make it take longer
};

// A piece opens on the board when at least a quarter of its pixels are non-zero.
bool pieceQualifies(int filled, int cells);

solver::Grid pieceGrid(const Picture& pic, int col, int row, int side);

// True when the grid's clues have exactly this grid as their only solution,
// found by line logic alone.
bool fairPuzzle(const solver::Grid& g);

// Most cells a repair may change: 5% of the piece.
int repairBudget(int side);

// Greedy (then a small beam) search for at most repairBudget flips that make
// the piece fair. `coverage` ranks the candidate cells. Returns the flipped
// cell indices (row-major within the piece), or nothing when no repair fits.
bool repairPiece(solver::Grid& g, const std::vector<float>& coverage, std::vector<int>& flips);

// A fair piece that line logic finishes within two rounds is hardly a
// puzzle; flips one or two nearly half-painted cells (within `budget`) when
// that keeps it fair and makes it take longer: at least three line-solver
// passes, four for pieces of 15 cells and more when one or two flips reach
// it. True when it changed the piece.
int deepTarget(int side);
bool deepenPiece(solver::Grid& g, const std::vector<float>& coverage, std::vector<int>& flips, int budget);

// Checks and repairs every piece of the picture in place; `deepen` false
// leaves out the deepening flips, to see what the drawing alone gives.
std::vector<PieceReport> checkAndRepair(Picture& pic, int side, int threads, bool deepen = true);

}  // namespace tg::bigpic
