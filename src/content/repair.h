// Makes a grid a fair puzzle: exactly one solution, reachable by line logic
// alone, changing as few cells as it can and preferring the cells where the
// picture itself is undecided (half covered), so the picture changes least.
#pragma once

#include "content/reduce.h"
#include "solver/solver.h"

#include <vector>

namespace tg::content {

struct Repair {
    bool ok = false;          // line-solvable within the budget
    std::vector<int> flips;   // cell indices changed, in the final answer
    int passes = 0;           // line-solver rounds the repaired puzzle needs
};

// `coverage` may be empty (every cell counts as fully decided). `budget` is
// the most cells that may change; on failure the grid is left as it came.
Repair repair(solver::Grid& g, const std::vector<double>& coverage, int budget);

// Line-solves the grid's own clues: the cells left unknown (all of them on a
// contradiction, which a picture's own clues never give) and the passes.
int unknownAfterLineSolve(const solver::Grid& g, solver::LineState& st);

}  // namespace tg::content
