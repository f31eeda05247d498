// The figures a set of big pictures is judged by as puzzles: how full the
// played pieces are, how many pieces the game solves at once, and how many
// rounds of line logic a piece takes.
#pragma once

#include "pixelate.h"

#include <cstdio>
#include <map>
#include <vector>

namespace tg::bigpic {

struct PieceFigure {
    int side = 0;
    int filled = 0;
    bool played = false;  // at least a quarter filled
    int passes = 0;       // line-solver rounds, the last one finding nothing new
};

std::vector<PieceFigure> pieceFigures(const Picture& pic, int side);

struct Figures {
    int pieces = 0, played = 0, atOnce = 0;
    int inBand = 0;    // played and 30-75% filled
    int over90 = 0;    // played and more than 90% filled
    int twoPass = 0;   // played and solved within two passes
    std::vector<int> passes;  // of the played pieces

    void add(const PieceFigure& f);
    double medianPasses() const;
};

// One line per piece side and a total, as the shipped-content test counts.
void printFigures(std::FILE* out, const std::map<int, Figures>& bySide);

}  // namespace tg::bigpic
