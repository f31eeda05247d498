/*
 * Scores candidate grids of a picture, repairs the promising ones and returns the best that passes
 * the gate, or the reason none did. rankOptions sorts the grids by a score taken before repair;
 * chooseAnswer walks that list from the top and reads each grid again after repair, since changed
 * cells make the first reading stale. colourAnswer then needs the same cells the grid was chosen
 * from.
 */
#include "content/answer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tg::content {

// With k = 3 this gives 7 sets: the empty one, 3 singles and 3 pairs.
std::vector<std::vector<int>> everyDrop(int k) {
    std::vector<std::vector<int>> drops = {{}};
    for (int a = 0; a < k; ++a) {
        drops.push_back({a});
        for (int b = a + 1; b < k; ++b) drops.push_back({a, b});
    }
    return drops;
}

double readScore(const Reading& r, double droppedShare, int n) {
    // A hole weighs as much as two notches, and the gain is capped: on 100 cells, 4 holes and 8
    // notches make 8 / 8 and already reach 1.
    const double structure = std::min(1.0, (r.holes + 0.5 * r.notches) / (0.08 * n));
    return structure - std::fabs(r.fill - 0.5) * 1.5 - droppedShare * 0.8 + 0.5 * (r.outline - 0.75);
}

namespace {

struct Option {
    double score;
    double dropped;
    std::vector<int> drop;
    double cut;
    solver::Grid g;
};

// Every threshold and colour set whose grid is filled neither too little
// nor too much, best first (before repair).
std::vector<Option> rankOptions(const Cells& cells, const AnswerSearch& search) {
    const int n = cells.size * cells.size;
    std::vector<Option> opts;
    solver::LineState st;
    for (const auto& d : search.drops)
        for (double cut : search.cuts) {
            solver::Grid g = threshold(cells, cut, d);
            double dropped = 0;
            for (int j : d) dropped += cells.paletteShare[size_t(j)];
            const Reading r = read(g, cells);
            if (dropped > 0.45 || r.fill < 0.2 || r.fill > 0.85) continue;
            // Cells that line logic leaves open predict a costly repair: 10 of 100 take 0.2 off
            // the score.
            const double u = double(unknownAfterLineSolve(g, st)) / n;
            opts.push_back({readScore(r, dropped, n) - 2 * u, dropped, d, cut, g});
        }
    // Stable, so equal scores keep the order of the search's drops and cuts.
    std::stable_sort(opts.begin(), opts.end(), [](const Option& a, const Option& b) { return a.score > b.score; });
    return opts;
}

}  // namespace

Answer chooseAnswer(const Cells& cells, const AnswerSearch& search) {
    Answer best;
    const int n = cells.size * cells.size, budget = repairBudget(cells.size);
    const std::vector<Option> opts = rankOptions(cells, search);
    double bestFinal = -1e9;
    for (size_t s = 0; s < opts.size() && s < search.repairsTried; ++s) {
        solver::Grid g = opts[s].g;
        Repair rep = repair(g, cells.coverage, budget);
        if (!rep.ok) {
            // Only the first failure is kept; as the options are ranked, it belongs to the most
            // promising grid.
            if (best.why.empty()) best.why = "cannot be made line-solvable within " + std::to_string(budget) + " cells";
            continue;
        }
        const Reading r = read(g, cells);
        const std::string why = gate(r, search.gate);
        if (!why.empty()) {
            if (best.why.empty()) best.why = why;
            continue;
        }
        // Among answers that read well, the larger boards prefer the ones
        // that need more rounds of line logic, so difficulty grows with size.
        const int size = cells.size;
        const double passBonus = (size >= 20 ? 0.06 : size >= 15 ? 0.02 : 0.0) * rep.passes;
        // Each changed cell costs 6 / n: 3 flips on a 10 x 10 board take off 0.18.
        const double fin = readScore(r, opts[s].dropped, n) - 6.0 * double(rep.flips.size()) / n + passBonus;
        if (fin > bestFinal) {
            bestFinal = fin;
            best.ok = true;
            best.grid = g;
            best.repair = rep;
            best.cut = opts[s].cut;
            best.drop = opts[s].drop;
            best.dropped = opts[s].dropped;
        }
        // Failed grids have already gone on to the next option, so this stops only after a grid
        // that passed.
        if (search.firstThatPasses) break;
    }
    if (!best.ok && opts.empty()) best.why = "no threshold gives a fill of 20-85%";
    if (best.ok) best.why.clear();
    return best;
}

std::vector<uint32_t> colourAnswer(const Cells& cells, const solver::Grid& answer, uint32_t ink) {
    const int size = cells.size, n = size * size;
    std::vector<uint32_t> out(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        if (!answer.cells[size_t(i)]) continue;
        if (ink) {
            out[size_t(i)] = ink;
            continue;
        }
        int cls = cells.paletteClass[size_t(i)];
        // A filled cell without a class takes a vote among its neighbours. The map runs in class
        // order and only a larger count wins, so a tie goes to the lowest class; with no classed
        // neighbour it falls back to class 0.
        if (cls < 0) {
            std::map<int, int> around;
            const int x = i % size, y = i / size;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
                    const int kk = cells.paletteClass[size_t(ny * size + nx)];
                    if (kk >= 0) ++around[kk];
                }
            int bn = 0;
            cls = 0;
            for (auto [kk, cnt] : around)
                if (cnt > bn) bn = cnt, cls = kk;
        }
        // Needs a palette with at least one colour whenever no ink is given and a cell is filled.
        out[size_t(i)] = cells.palette[size_t(cls)];
    }
    for (uint32_t& col : out) {
        if (!col) continue;
        const uint32_t R = (col >> 16) & 255, G = (col >> 8) & 255, B = col & 255;
        // Pure white, 255 in each channel, becomes 219, 224, 234.
        if (R > 232 && G > 232 && B > 232) col = 0xff000000u | (R * 86 / 100) << 16 | (G * 88 / 100) << 8 | (B * 92 / 100);
    }
    return out;
}

}  // namespace tg::content
