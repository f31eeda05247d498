/*
 * Measures each square piece of a picture as a puzzle, gathers the measurements into running
 * counts and prints those as percentages. The caller passes what pieceFigures returns to
 * Figures::add, one piece at a time, and keeps one Figures per piece side for printFigures.
 */
#include "figures.h"

#include "pieces.h"

#include <algorithm>

namespace tg::bigpic {

// Pieces come row by row, left to right, and callers match them by index. Cells past the last
// whole piece are left out: width 47 with side 10 gives 4 columns.
std::vector<PieceFigure> pieceFigures(const Picture& pic, int side) {
    std::vector<PieceFigure> out;
    for (int row = 0; row < pic.height / side; ++row)
        for (int col = 0; col < pic.width / side; ++col) {
            const solver::Grid g = pieceGrid(pic, col, row, side);
            PieceFigure f;
            f.side = side;
            f.filled = g.filledCount();
            f.played = pieceQualifies(f.filled, side * side);
            if (f.played) {
                solver::LineState st;
                st.width = st.height = side;
                // The solver starts from the clues alone, with every cell unknown. Unplayed pieces
                // skip it and keep passes at 0.
                st.cells.assign(g.cells.size(), solver::Cell::Unknown);
                solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st);
                f.passes = st.passes;
            }
            out.push_back(f);
        }
    return out;
}

void Figures::add(const PieceFigure& f) {
    ++pieces;
    if (!f.played) {
        ++atOnce;
        return;
    }
    ++played;
    const int cells = f.side * f.side;
    // Multiplying both sides avoids rounding a percentage: of 25 cells, 8 to 18 filled are in the
    // band and 23 or more are over 90%.
    inBand += f.filled * 100 >= cells * 30 && f.filled * 100 <= cells * 75;
    over90 += f.filled * 100 > cells * 90;
    twoPass += f.passes <= 2;
    passes.push_back(f.passes);
}

double Figures::medianPasses() const {
    if (passes.empty()) return 0;
    // Sorting a copy keeps the stored order. With an even count the middle two are averaged, so 2,
    // 3, 4, 5 gives 3.5.
    std::vector<int> p = passes;
    std::sort(p.begin(), p.end());
    const size_t n = p.size();
    return n % 2 ? p[n / 2] : (p[n / 2 - 1] + p[n / 2]) / 2.0;
}

void printFigures(std::FILE* out, const std::map<int, Figures>& bySide) {
    Figures total;
    auto line = [out](const char* label, const Figures& f) {
        auto pc = [](int a, int b) { return b ? 100.0 * a / b : 0.0; };
        std::fprintf(out,
                     "%-8s pieces %4d  at once %3d (%4.1f%%)  played %4d  30-75%% filled %4d (%5.1f%%)  over 90%% %3d  "
                     "two passes %4d (%4.1f%%)  median passes %.1f (four or more %4.1f%%)\n",
                     label, f.pieces, f.atOnce, pc(f.atOnce, f.pieces), f.played, f.inBand, pc(f.inBand, f.played),
                     f.over90, f.twoPass, pc(f.twoPass, f.played), f.medianPasses(),
                     pc(int(std::count_if(f.passes.begin(), f.passes.end(), [](int p) { return p >= 4; })), f.played));
    };
    for (const auto& [side, f] : bySide) {
        char label[16];
        std::snprintf(label, sizeof label, "side %d", side);
        line(label, f);
        total.pieces += f.pieces;
        total.played += f.played;
        total.atOnce += f.atOnce;
        total.inBand += f.inBand;
        total.over90 += f.over90;
        total.twoPass += f.twoPass;
        // The total needs the raw pass counts, because a median cannot be worked out from the
        // medians of the sides.
        total.passes.insert(total.passes.end(), f.passes.begin(), f.passes.end());
    }
    line("total", total);
}

}  // namespace tg::bigpic
