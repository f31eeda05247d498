/*
 * Turns pictures into run-length clues and finds whether a set of clues has no solution, one, or
 * more. Both analyse overloads follow one path: turn away clues that cannot fit, run lineSolve
 * over the whole grid, and start a Search when that ends Stuck. lineSolve calls solveLine for
 * lines whose cells have changed, and solveLine drives a LineSweep in a fixed order: forward,
 * backward, settle. The steps share the cells in LineState; deduction turns Unknown into Empty or
 * Filled and never back, which is why the rounds end.
 */
#include "solver/solver.h"

#include <algorithm>
#include <utility>

namespace tg::solver {

int Grid::filledCount() const {
    int n = 0;
    for (uint8_t v : cells) n += v ? 1 : 0;
    return n;
}

// An empty cell or the end of the line closes a run: 1 1 0 1 gives {2, 1}. A line with nothing
// filled gives {}, not {0}.
Clue lineClue(const std::vector<uint8_t>& line) {
    Clue clue;
    int run = 0;
    for (uint8_t v : line) {
        if (v) {
            ++run;
        } else if (run) {
            clue.push_back(run);
            run = 0;
        }
    }
    if (run) clue.push_back(run);
    return clue;
}

std::vector<Clue> rowClues(const Grid& g) {
    std::vector<Clue> out;
    std::vector<uint8_t> line(size_t(g.width));
    for (int r = 0; r < g.height; ++r) {
        for (int c = 0; c < g.width; ++c) line[size_t(c)] = g.at(c, r);
        out.push_back(lineClue(line));
    }
    return out;
}

std::vector<Clue> columnClues(const Grid& g) {
    std::vector<Clue> out;
    std::vector<uint8_t> line(size_t(g.height));
    for (int c = 0; c < g.width; ++c) {
        for (int r = 0; r < g.height; ++r) line[size_t(r)] = g.at(c, r);
        out.push_back(lineClue(line));
    }
    return out;
}

const char* verdictName(Verdict v) {
    switch (v) {
        case Verdict::Unique: return "unique";
        case Verdict::Ambiguous: return "ambiguous";
        case Verdict::Contradictory: return "contradictory";
    }
    return "?";
}

namespace {

// Sizes the fixed arrays of LineSweep, so solveLine must turn longer lines away before it builds
// one.
constexpr int kMaxLine = 128;  // lines longer than this never occur in the game

// Zero entries mean "no run" in hand-written clues; a negative run can never fit.
bool normalise(const Clue& in, Clue& out) {
    // {0} and {} both come out empty and {2, 0, 1} becomes {2, 1}, so later code can count on runs
    // of at least 1.
    out.clear();
    for (int v : in) {
        if (v < 0) return false;
        if (v > 0) out.push_back(v);
    }
    return true;
}

// The two sweeps over one line: f(i, j) says cells [0, i) are consistent
// with exactly the first j runs, g(i, j) that cells [i, n) are consistent
// with runs j..k-1. A cell is settled where every fit agrees on it.
class LineSweep {
public:
    // Keeps references to clue and line, so both must outlive the sweep. A table row has k + 1
    // entries because j runs from 0 to k inclusive.
    LineSweep(const Clue& clue, std::vector<Cell>& line)
        : clue_(clue), line_(line), n_(int(line.size())), k_(int(clue.size())), w_(k_ + 1) {
        // emptyBefore_[i]: number of known-empty cells in [0, i).
        emptyBefore_[0] = 0;
        // Cells Empty, Unknown, Empty give the counts 0, 1, 1, 2. Range [1, 2) then holds 1 - 1 =
        // 0 known-empty cells, so a run may cover it.
        for (int i = 0; i < n_; ++i)
            emptyBefore_[i + 1] = emptyBefore_[i] + (line_[size_t(i)] == Cell::Empty ? 1 : 0);
        std::fill(f_, f_ + (n_ + 1) * w_, uint8_t(0));
        std::fill(g_, g_ + (n_ + 2) * w_, uint8_t(0));
    }

    // False when the line cannot hold its clue at all.
    bool forward() {
        F(0, 0) = 1;
        for (int i = 1; i <= n_; ++i) {
            for (int j = 0; j <= k_; ++j) {
                bool ok = canEmpty(i - 1) && F(i - 1, j);
                if (!ok && j > 0) {
                    int len = clue_[size_t(j - 1)];
                    int s = i - len;
                    if (s >= 0 && canFillRange(s, i)) {
                        // A run starting at cell 0 needs no gap but must be the first one; any
                        // other needs cell s - 1 as its gap. For clue {2}, F(3, 1) holds through s
                        // = 1: cell 0 can be empty and F(0, 0) is set.
                        if (s == 0) ok = (j == 1);
                        else ok = canEmpty(s - 1) && F(s - 1, j - 1);
                    }
                }
                F(i, j) = ok;
            }
        }
        return F(n_, k_);
    }

    // The mirror of forward, worked from the end of the line. It returns nothing because forward
    // has already shown that a full fit exists.
    void backward() {
        G(n_, k_) = 1;
        for (int i = n_ - 1; i >= 0; --i) {
            for (int j = k_; j >= 0; --j) {
                bool ok = canEmpty(i) && G(i + 1, j);
                if (!ok && j < k_) {
                    int len = clue_[size_t(j)];
                    int e = i + len;
                    if (e <= n_ && canFillRange(i, e)) {
                        if (e == n_) ok = (j == k_ - 1);
                        else ok = canEmpty(e) && G(e + 1, j + 1);
                    }
                }
                G(i, j) = ok;
            }
        }
    }

    // Writes the settled cells; false when a cell can be neither.
    bool settle(bool& changed) {
        bool mayEmpty[kMaxLine];
        int fillCover[kMaxLine + 1];
        std::fill(fillCover, fillCover + n_ + 1, 0);
        for (int p = 0; p < n_; ++p) {
            bool e = false;
            if (canEmpty(p))
                for (int j = 0; j <= k_ && !e; ++j) e = F(p, j) && G(p + 1, j);
            mayEmpty[p] = e;
        }
        for (int j = 0; j < k_; ++j) coverPlacements(j, fillCover);
        // The running sum is the number of placements that cover cell p. Clue {3} in five unknown
        // cells can start at 0, 1 or 2, giving 1, 2, 3, 2, 1; the middle cell is the one that
        // cannot be empty, so it alone becomes Filled.
        int cover = 0;
        for (int p = 0; p < n_; ++p) {
            cover += fillCover[p];
            bool mayFill = cover > 0;
            if (!mayFill && !mayEmpty[p]) return false;
            Cell want = mayFill && mayEmpty[p] ? Cell::Unknown : mayFill ? Cell::Filled : Cell::Empty;
            // Known cells are left alone. changed is set here but never cleared, so the caller
            // must start it at false.
            if (want != Cell::Unknown && line_[size_t(p)] == Cell::Unknown) {
                line_[size_t(p)] = want;
                changed = true;
            }
        }
        return true;
    }

private:
    // Every place run j can stand in some fit adds its cells to `fillCover`
    // (as +1 at its start and -1 past its end).
    void coverPlacements(int j, int* fillCover) {
        int len = clue_[size_t(j)];
        for (int s = 0; s + len <= n_; ++s) {
            if (!canFillRange(s, s + len)) continue;
            // The tables count runs, so F(s - 1, j) covers the runs before run j and G(e + 1, j +
            // 1) those after it. Cells s - 1 and e are the gaps between.
            bool left = s == 0 ? j == 0 : canEmpty(s - 1) && F(s - 1, j);
            if (!left) continue;
            int e = s + len;
            bool right = e == n_ ? j == k_ - 1 : canEmpty(e) && G(e + 1, j + 1);
            if (!right) continue;
            fillCover[s] += 1;
            fillCover[e] -= 1;
        }
    }
    bool canFillRange(int s, int e) const { return emptyBefore_[e] - emptyBefore_[s] == 0; }
    bool canEmpty(int i) const { return line_[size_t(i)] != Cell::Filled; }
    uint8_t& F(int i, int j) { return f_[i * w_ + j]; }
    uint8_t& G(int i, int j) { return g_[i * w_ + j]; }

    const Clue& clue_;
    std::vector<Cell>& line_;
    int n_, k_, w_;
    int emptyBefore_[kMaxLine + 1];
    // In a line of 128 cells k is at most 64: 64 runs of 1 with 63 gaps need 127. A table row is
    // then at most 65 entries, within the 66 allowed for.
    uint8_t f_[(kMaxLine + 2) * (kMaxLine / 2 + 2)];
    uint8_t g_[(kMaxLine + 2) * (kMaxLine / 2 + 2)];
};

}  // namespace

bool solveLine(const Clue& rawClue, std::vector<Cell>& line, bool& changed) {
    Clue clue;
    if (!normalise(rawClue, clue)) return false;
    const int n = int(line.size());
    const int k = int(clue.size());
    if (n > kMaxLine) return false;
    // A clue that needs more cells than the line has can never fit; this also
    // bounds k so the sweep's tables fit on the stack.
    long need = k > 0 ? k - 1 : 0;
    for (int v : clue) need += v;
    if (need > n) return false;
    LineSweep sweep(clue, line);
    if (!sweep.forward()) return false;
    sweep.backward();
    return sweep.settle(changed);
}

LineResult lineSolve(const std::vector<Clue>& rows, const std::vector<Clue>& cols, LineState& st) {
    const int w = st.width, h = st.height;
    if (int(rows.size()) != h || int(cols.size()) != w || int(st.cells.size()) != w * h)
        return LineResult::Contradiction;

    // Dirty lines: indices 0..h-1 rows, h..h+w-1 columns. Each round handles
    // the lines dirtied by the previous one, which gives a stable pass count.
    std::vector<uint8_t> dirty(size_t(w + h), 1), next(size_t(w + h), 0);
    std::vector<Cell> line, before;
    st.passes = 0;
    bool any = true;
    while (any) {
        any = false;
        // The closing round that settles nothing counts too. A 1x1 grid with clues {1} and {1}
        // takes 2 passes: the row fills the cell, then the column is looked at again.
        ++st.passes;
        std::fill(next.begin(), next.end(), 0);
        for (int idx = 0; idx < w + h; ++idx) {
            if (!dirty[size_t(idx)]) continue;
            bool isRow = idx < h;
            int li = isRow ? idx : idx - h;
            int len = isRow ? w : h;
            line.resize(size_t(len));
            for (int p = 0; p < len; ++p)
                line[size_t(p)] = isRow ? st.cells[size_t(li * w + p)] : st.cells[size_t(p * w + li)];
            // Kept to tell which cells changed. Each dirties the line crossing it, not this one,
            // whose clue yields nothing more until another line adds a cell.
            before = line;
            bool changed = false;
            if (!solveLine(isRow ? rows[size_t(li)] : cols[size_t(li)], line, changed))
                return LineResult::Contradiction;
            if (!changed) continue;
            for (int p = 0; p < len; ++p) {
                if (line[size_t(p)] == before[size_t(p)]) continue;
                if (isRow) {
                    st.cells[size_t(li * w + p)] = line[size_t(p)];
                    next[size_t(h + p)] = 1;
                } else {
                    st.cells[size_t(p * w + li)] = line[size_t(p)];
                    next[size_t(p)] = 1;
                }
                any = true;
            }
        }
        std::swap(dirty, next);
    }
    for (Cell c : st.cells)
        if (c == Cell::Unknown) return LineResult::Stuck;
    return LineResult::Solved;
}

namespace {

// Depth-first search that line-solves at each node. The two guesses for a cell exclude each other,
// so no solution is counted twice.
struct Search {
    const std::vector<Clue>& rows;
    const std::vector<Clue>& cols;
    int found = 0;
    long nodes = 0;
    Grid first;

    void record(const LineState& st) {
        if (found == 0) {
            first = Grid(st.width, st.height);
            for (size_t i = 0; i < st.cells.size(); ++i) first.cells[i] = st.cells[i] == Cell::Filled ? 1 : 0;
        }
        ++found;
    }

    // Takes the state by value, so each branch has its own copy and the caller's pass count
    // survives for analyse to use in the difficulty.
    void run(LineState st) {
        ++nodes;
        LineResult r = lineSolve(rows, cols, st);
        if (r == LineResult::Contradiction) return;
        if (r == LineResult::Solved) {
            record(st);
            return;
        }
        // Branch on the unknown cell whose row and column are most settled:
        // it tends to propagate furthest.
        int best = -1, bestScore = -1;
        // Stuck means an unknown cell exists, so best gets set. On equal scores the strict
        // comparison keeps the earliest cell in row order.
        for (int i = 0; i < int(st.cells.size()); ++i) {
            if (st.cells[size_t(i)] != Cell::Unknown) continue;
            int c = i % st.width, rr = i / st.width, score = 0;
            for (int x = 0; x < st.width; ++x) score += st.cells[size_t(rr * st.width + x)] != Cell::Unknown;
            for (int y = 0; y < st.height; ++y) score += st.cells[size_t(y * st.width + c)] != Cell::Unknown;
            if (score > bestScore) bestScore = score, best = i;
        }
        for (Cell guess : {Cell::Filled, Cell::Empty}) {
            if (found >= 2) return;
            LineState child = st;
            child.cells[size_t(best)] = guess;
            run(std::move(child));
        }
    }
};

bool cluesFit(const std::vector<Clue>& lines, int length) {
    for (const Clue& raw : lines) {
        Clue c;
        if (!normalise(raw, c)) return false;
        long need = 0;
        for (int v : c) need += v;
        if (!c.empty()) need += long(c.size()) - 1;
        if (need > length) return false;
    }
    return true;
}

// Rows and columns count the same filled cells, so analyse can rule out a solution when their sums
// differ.
long clueSum(const std::vector<Clue>& lines) {
    long s = 0;
    for (const Clue& c : lines)
        for (int v : c) s += v > 0 ? v : 0;
    return s;
}

}  // namespace

Report analyse(const std::vector<Clue>& rows, const std::vector<Clue>& cols) {
    Report rep;
    const int h = int(rows.size()), w = int(cols.size());
    // Failing here returns the report as built: Contradictory, difficulty 0, empty solution. A
    // side above kMaxLine ends the same way.
    if (w > kMaxLine || h > kMaxLine || !cluesFit(rows, w) || !cluesFit(cols, h) || clueSum(rows) != clueSum(cols))
        return rep;

    LineState st;
    st.width = w;
    st.height = h;
    st.cells.assign(size_t(w) * size_t(h), Cell::Unknown);
    LineResult lr = lineSolve(rows, cols, st);
    const double scale = (w + h) / 10.0;
    if (lr == LineResult::Contradiction) return rep;
    if (lr == LineResult::Solved) {
        rep.verdict = Verdict::Unique;
        rep.lineSolvable = true;
        rep.difficulty = st.passes * scale;
        rep.solution = Grid(w, h);
        for (size_t i = 0; i < st.cells.size(); ++i) rep.solution.cells[i] = st.cells[i] == Cell::Filled;
        return rep;
    }

    // A 2x2 grid whose four clues are {1} settles nothing in its 1 pass. The search takes 3 nodes,
    // the start and both guesses for the first cell, and finds two solutions, so the difficulty is
    // 1 * 0.4 + 30 = 30.4.
    Search search{rows, cols, 0, 0, Grid()};
    search.run(st);
    rep.lineSolvable = false;
    // Guessing is what makes a grid hard; each search node counts heavily.
    rep.difficulty = st.passes * scale + 10.0 * double(search.nodes);
    if (search.found == 0) {
        rep.verdict = Verdict::Contradictory;
        return rep;
    }
    rep.verdict = search.found == 1 ? Verdict::Unique : Verdict::Ambiguous;
    rep.solution = std::move(search.first);
    return rep;
}

Report analyse(const Grid& picture) {
    return analyse(rowClues(picture), columnClues(picture));
}

}  // namespace tg::solver
