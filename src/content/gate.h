// Does a grid read as its picture? The checks a puzzle's answer must pass
// before it ships: its filled cells lie on the subject, not its background;
// it keeps the subject's outline; it is neither a featureless lump nor a
// thin bar; it is filled neither too little nor too much.
#pragma once

#include "content/reduce.h"
#include "solver/solver.h"

#include <string>

namespace tg::content {

struct Reading {
    double fill = 0;        // filled share of the grid
    double onSubject = 0;   // share of filled cells the subject covers at least a third
    double outline = 0;     // share of the subject's outline cells that are filled
    double elongation = 0;  // minor / major spread of the filled cells, 0 (a line) .. 1 (round)
    int holes = 0;          // empty cells shut in by filled ones (eyes, windows)
    int notches = 0;        // empty cells inside a row's or column's filled span
    bool blob = false;      // solid, convex-ish, no holes: reads as a lump
    bool bar = false;       // thin and straight: reads as a stick
};

Reading read(const solver::Grid& answer, const Cells& subject);

struct GateRules {
    double minFill = 0.25, maxFill = 0.80;
    double minOnSubject = 0.92;
    double minOutline = 0.75;
    bool lumpReads = false;  // a heart or a drop: the outline alone is the picture
};

// Empty when the answer passes; otherwise why it does not, in a few words.
std::string gate(const Reading& r, const GateRules& rules = {});

// Share of cells in which two answers of one size differ, 0..1.
double answerDistance(const solver::Grid& a, const solver::Grid& b);

// Empty cells not reachable from the border through empty cells.
int enclosedEmpty(const solver::Grid& g);

}  // namespace tg::content
