/*
 * Makes the pieces of a picture fair puzzles by flipping a few cells. checkAndRepair shares the
 * pieces out to threads; for one piece, pieceGrid copies the filled cells, repairPiece searches
 * for flips, and deepenPiece may append more to the same list within what is left of one budget.
 * The grid is a working copy: only listed flips reach the picture, and only once the repair has
 * succeeded. Both searches judge a grid by solving its own clues from a blank state, and both
 * prefer cells whose coverage is near one half.
 */
#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tg::bigpic {

using solver::Cell;
using solver::Grid;

// Multiplying avoids rounding a quarter of an odd count: of 225 cells, 56 filled give 224 and
// fail, 57 give 228 and pass.
bool pieceQualifies(int filled, int cells) { return filled * 4 >= cells; }

Grid pieceGrid(const Picture& pic, int col, int row, int side) {
    Grid g(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) g.set(x, y, pic.filled(col * side + x, row * side + y));
    return g;
}

namespace {

// Unknown cells left by line logic, or -1 when line logic finds a contradiction.
int unknownAfterLineSolve(const Grid& g, std::vector<Cell>* cells = nullptr) {
    solver::LineState st;
    st.width = g.width;
    st.height = g.height;
    st.cells.assign(g.cells.size(), Cell::Unknown);
    const auto res = solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st);
    if (res == solver::LineResult::Contradiction) return -1;
    if (cells) *cells = st.cells;
    return int(std::count(st.cells.begin(), st.cells.end(), Cell::Unknown));
}

struct Candidate {
    Grid grid;
    std::vector<int> flips;
    double score = 0;
};

// Line-solver rounds for a line-solvable grid, or 0 when it is not.
int passesOf(const Grid& g) {
    solver::LineState st;
    st.width = g.width;
    st.height = g.height;
    st.cells.assign(g.cells.size(), Cell::Unknown);
    return solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st) == solver::LineResult::Solved ? st.passes
                                                                                                          : 0;
}

}  // namespace

bool fairPuzzle(const Grid& g) {
    const auto rep = solver::analyse(g);
    return rep.verdict == solver::Verdict::Unique && rep.lineSolvable && rep.solution == g;
}

// Integer division rounds down: side 10 allows 5 flips, side 15 allows 11 (1125 / 100), and a side
// of 4 or less allows none.
int repairBudget(int side) { return side * side * 5 / 100; }

int deepTarget(int side) { return side >= 15 ? 4 : 3; }

bool deepenPiece(Grid& g, const std::vector<float>& coverage, std::vector<int>& flips, int budget) {
    const int target = deepTarget(g.width);
    if (passesOf(g) >= target) return false;
    const int n = g.width * g.height;
    std::vector<std::pair<double, int>> order;
    // Cells the repair already changed are left out, so a second flip cannot undo the first or put
    // an index in the list twice.
    for (int i = 0; i < n; ++i)
        if (std::find(flips.begin(), flips.end(), i) == flips.end())
            order.push_back({std::abs(coverage[size_t(i)] - 0.5), i});
    std::stable_sort(order.begin(), order.end());
    // The first acceptable change in order of least visible: one flip, then two.
    for (int want = target; want >= 3; --want) {
        // A lower goal is tried only after the higher one failed. A piece of side 15 that takes 3
        // passes gets its try at 4 and then stops here at 3, as nothing would be gained.
        if (passesOf(g) >= want) return false;
        auto deeper = [want](const Grid& t) { return passesOf(t) >= want && fairPuzzle(t); };
        if (budget >= 1)
            for (size_t a = 0; a < std::min<size_t>(order.size(), 40); ++a) {
                Grid t = g;
                t.cells[size_t(order[a].second)] ^= 1;
                if (!deeper(t)) continue;
                g = t;
                flips.push_back(order[a].second);
                return true;
            }
        if (budget >= 2)
            for (size_t a = 0; a < std::min<size_t>(order.size(), 16); ++a)
                for (size_t b = a + 1; b < std::min<size_t>(order.size(), 16); ++b) {
                    Grid t = g;
                    t.cells[size_t(order[a].second)] ^= 1;
                    t.cells[size_t(order[b].second)] ^= 1;
                    if (!deeper(t)) continue;
                    g = t;
                    flips.push_back(order[a].second);
                    flips.push_back(order[b].second);
                    return true;
                }
    }
    return false;
}

bool repairPiece(Grid& g, const std::vector<float>& coverage, std::vector<int>& flips) {
    flips.clear();
    if (unknownAfterLineSolve(g) == 0 && fairPuzzle(g)) return true;
    const int budget = repairBudget(g.width);
    const int n = g.width * g.height;
    // Each wider beam starts again from the original grid with no flips, so its cost is paid only
    // when the narrower one failed. One flip is added per step, which keeps a result within the
    // budget; a budget of 0 leaves only the check above.
    for (int beam : {1, 4, 10}) {
        std::vector<Candidate> frontier{{g, {}, 0}};
        for (int step = 0; step < budget; ++step) {
            std::vector<Candidate> next;
            for (const Candidate& cand : frontier) {
                std::vector<Cell> cells;
                if (unknownAfterLineSolve(cand.grid, &cells) <= 0) continue;
                // Flip candidates: unresolved cells and their neighbours.
                std::vector<char> pick(size_t(n), 0);
                for (int i = 0; i < n; ++i) {
                    if (cells[size_t(i)] != Cell::Unknown) continue;
                    const int x = i % g.width, y = i / g.width;
                    pick[size_t(i)] = 1;
                    if (x > 0) pick[size_t(i - 1)] = 1;
                    if (x + 1 < g.width) pick[size_t(i + 1)] = 1;
                    if (y > 0) pick[size_t(i - g.width)] = 1;
                    if (y + 1 < g.height) pick[size_t(i + g.width)] = 1;
                }
                for (int f : cand.flips) pick[size_t(f)] = 0;
                std::vector<std::pair<double, int>> order;
                for (int i = 0; i < n; ++i)
                    if (pick[size_t(i)]) order.push_back({std::abs(coverage[size_t(i)] - 0.5), i});
                std::sort(order.begin(), order.end());
                if (order.size() > 48) order.resize(48);
                for (const auto& [closeness, i] : order) {
                    Candidate c = cand;
                    c.grid.cells[size_t(i)] ^= 1;
                    c.flips.push_back(i);
                    const int unknown = unknownAfterLineSolve(c.grid);
                    if (unknown < 0) continue;
                    // Fewer unresolved cells first; among equals, the flip that
                    // changes the look least.
                    c.score = unknown + 3.0 * closeness + 0.01 * double(c.flips.size());
                    // For 6 unresolved cells, closeness 0.1 and two flips the score is 6 + 0.3 +
                    // 0.02 = 6.32. Closeness is at most 0.5 and so adds up to 1.5, enough to
                    // outweigh one unresolved cell; the flip count is equal for all candidates of
                    // one step.
                    next.push_back(std::move(c));
                }
            }
            if (next.empty()) break;
            std::stable_sort(next.begin(), next.end(),
                             [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
            // Drop duplicates reached by the same flips in another order.
            std::vector<Candidate> kept;
            for (Candidate& c : next) {
                bool dup = false;
                // The score holds only the last flip's closeness, so equal grids can score
                // differently and lie apart in the sorted list; hence the look through all kept
                // ones.
                for (const Candidate& k : kept) dup = dup || k.grid == c.grid;
                if (!dup) kept.push_back(std::move(c));
                if (int(kept.size()) == beam) break;
            }
            for (const Candidate& c : kept) {
                if (unknownAfterLineSolve(c.grid) == 0 && fairPuzzle(c.grid)) {
                    g = c.grid;
                    flips = c.flips;
                    return true;
                }
            }
            frontier = std::move(kept);
        }
    }
    return false;
}

std::vector<PieceReport> checkAndRepair(Picture& pic, int side, int threads, bool deepen) {
    // Division rounds down, so cells beyond the last whole piece are neither checked nor changed.
    const int cols = pic.width / side, rows = pic.height / side;
    std::vector<PieceReport> reports(size_t(cols * rows));
    auto work = [&](int index) {
        const int col = index % cols, row = index / cols;
        PieceReport& rep = reports[size_t(index)];
        rep.col = col;
        rep.row = row;
        Grid g = pieceGrid(pic, col, row, side);
        rep.filled = g.filledCount();
        rep.qualifies = pieceQualifies(rep.filled, side * side);
        if (!rep.qualifies) {
            rep.solvable = true;
            return;
        }
        auto picIndex = [&](int f) {
            // For side 10 in a picture 80 wide, cell 37 of the piece at column 2, row 1 is x = 27,
            // y = 13, so index 13 * 80 + 27 = 1067.
            return size_t(row * side + f / side) * size_t(pic.width) + size_t(col * side + f % side);
        };
        std::vector<float> cov(size_t(side * side));
        for (int f = 0; f < side * side; ++f) cov[size_t(f)] = pic.coverage[picIndex(f)];
        std::vector<int> flips;
        // On failure the picture stays as it was, and the report keeps solvable false with the
        // counts taken before the repair.
        if (!repairPiece(g, cov, flips)) return;
        rep.deepened = deepen && deepenPiece(g, cov, flips, repairBudget(side) - int(flips.size()));
        rep.solvable = true;
        rep.edits = int(flips.size());
        // Pieces do not overlap, so writing back from several threads is safe.
        for (int f : flips) {
            const size_t i = picIndex(f);
            pic.argb[i] = g.cells[size_t(f)] ? (0xFF000000u | pic.ink[i]) : 0u;
        }
        rep.filled = g.filledCount();
        // Flips may empty cells: a piece of 100 with 25 filled that loses one no longer qualifies,
        // though it stays marked solvable.
        rep.qualifies = pieceQualifies(rep.filled, side * side);
    };
    std::vector<std::thread> pool;
    const int total = cols * rows;
    threads = std::max(1, threads);
    // Thread t takes pieces t, t + threads and so on, so no two write the same report; the vector
    // has its full size beforehand and does not move.
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = t; i < total; i += threads) work(i);
        });
    for (auto& th : pool) th.join();
    return reports;
}

}  // namespace tg::bigpic
