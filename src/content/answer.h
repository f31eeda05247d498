// Chooses a puzzle's answer from a picture's cells: tries thresholds and
// colours left empty, repairs the most promising grids into fair puzzles
// and keeps the best one that still reads as the picture. The content
// tools and the game's "My pictures" both choose their answers here.
#pragma once

#include "content/gate.h"
#include "content/reduce.h"
#include "content/repair.h"
#include "solver/solver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg::content {

struct AnswerSearch {
    // Sets of palette classes tried left empty ({} keeps every colour).
    std::vector<std::vector<int>> drops = {{}};
    std::vector<double> cuts = {0.4, 0.5, 0.6};
    GateRules gate;
    // How many of the best-scored grids are repaired and judged.
    size_t repairsTried = 6;
    // Stop at the first grid that repairs and passes the gate (the game,
    // which must answer at once) rather than keep the best of them.
    bool firstThatPasses = false;
};

struct Answer {
    bool ok = false;
    solver::Grid grid;   // the repaired answer
    Repair repair;
    double cut = 0;
    std::vector<int> drop;
    double dropped = 0;  // share of the subject whose colour was left empty
    std::string why;     // when not ok: the first reason a grid failed
};

// No colour left empty, each one alone, and each pair.
std::vector<std::vector<int>> everyDrop(int paletteSize);

// How well a grid shows its picture, before repair: inner structure (holes
// and notches) helps, a fill far from half hurts, and so does a colour
// dropped from much of the subject.
double readScore(const Reading& r, double droppedShare, int cellCount);

// At most 5% of the cells may change; a grid needing more is not fair to
// the picture.
inline int repairBudget(int size) { return size * size * 5 / 100; }

Answer chooseAnswer(const Cells& cells, const AnswerSearch& search);

// The colour of each cell of the answer (0 where empty): `ink` for every
// filled cell when given, else the cell's own palette colour, a cell the
// repair filled taking the commonest colour around it. Near-white is
// greyed a little so it shows on the game's pale boards.
std::vector<uint32_t> colourAnswer(const Cells& cells, const solver::Grid& answer, uint32_t ink = 0);

}  // namespace tg::content
