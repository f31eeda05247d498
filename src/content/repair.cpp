#include "content/repair.h"

#include <algorithm>
#include <cmath>

namespace tg::content {

int unknownAfterLineSolve(const solver::Grid& g, solver::LineState& st) {
    st.width = g.width;
    st.height = g.height;
    st.cells.assign(g.cells.size(), solver::Cell::Unknown);
    const solver::LineResult r = solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st);
    if (r == solver::LineResult::Solved) return 0;
    if (r == solver::LineResult::Contradiction) return int(g.cells.size());
    int n = 0;
    for (solver::Cell c : st.cells) n += c == solver::Cell::Unknown;
    return n;
}

namespace {

// 0 for a half-covered cell (the picture does not decide it), 1 for a cell
// the picture decides firmly.
double certainty(const std::vector<double>& coverage, int i) {
    if (coverage.empty()) return 1.0;
    return std::min(1.0, std::fabs(coverage[size_t(i)] - 0.5) * 2);
}

}  // namespace

Repair repair(solver::Grid& g, const std::vector<double>& coverage, int budget) {
    Repair out;
    const solver::Grid original = g;
    solver::LineState st, trial;
    int unknown = unknownAfterLineSolve(g, st);
    std::vector<int> flips;
    // Greedy: flip the stuck cell that settles the most, a firmly decided
    // cell costing as much as three cells left unsettled.
    while (unknown > 0) {
        if (int(flips.size()) >= budget) {
            g = original;
            return out;
        }
        std::vector<int> pool;
        for (int i = 0; i < int(g.cells.size()); ++i)
            if (st.cells[size_t(i)] == solver::Cell::Unknown) pool.push_back(i);
        // Cheapest cells first, so a bounded number of trials sees the best.
        std::stable_sort(pool.begin(), pool.end(),
                         [&](int a, int b) { return certainty(coverage, a) < certainty(coverage, b); });
        constexpr size_t kTrials = 40;
        if (pool.size() > kTrials) pool.resize(kTrials);
        int best = -1, bestUnknown = 0;
        double bestScore = 1e18;
        for (int i : pool) {
            g.cells[size_t(i)] ^= 1;
            const int u = unknownAfterLineSolve(g, trial);
            g.cells[size_t(i)] ^= 1;
            const double score = u + 3.0 * certainty(coverage, i);
            if (score < bestScore) bestScore = score, best = i, bestUnknown = u;
        }
        g.cells[size_t(best)] ^= 1;
        flips.push_back(best);
        unknown = bestUnknown;
        if (unknown > 0) unknownAfterLineSolve(g, st);
    }
    // Undo what turned out not to be needed: a later flip may have done the
    // work of an earlier one.
    for (size_t k = flips.size(); k-- > 0;) {
        g.cells[size_t(flips[k])] ^= 1;
        if (unknownAfterLineSolve(g, trial) == 0) {
            flips.erase(flips.begin() + long(k));
        } else {
            g.cells[size_t(flips[k])] ^= 1;
        }
    }
    unknownAfterLineSolve(g, st);
    out.ok = true;
    out.flips = flips;
    out.passes = st.passes;
    return out;
}

}  // namespace tg::content
