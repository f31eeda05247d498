#include "solver/solver.h"

#include <algorithm>
#include <utility>

namespace tg::solver {

int Grid::filledCount() const {
    int n = 0;
    for (uint8_t v : cells) n += v ? 1 : 0;
    return n;
}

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

constexpr int kMaxLine = 128;  // lines longer than this never occur in the game

// Zero entries mean "no run" in hand-written clues; a negative run can never fit.
bool normalise(const Clue& in, Clue& out) {
    out.clear();
    for (int v : in) {
        if (v < 0) return false;
        if (v > 0) out.push_back(v);
    }
    return true;
}

}  // namespace

bool solveLine(const Clue& rawClue, std::vector<Cell>& line, bool& changed) {
    Clue clue;
    if (!normalise(rawClue, clue)) return false;
    const int n = int(line.size());
    const int k = int(clue.size());
    if (n > kMaxLine) return false;

    // emptyBefore[i]: number of known-empty cells in [0, i).
    int emptyBefore[kMaxLine + 1];
    emptyBefore[0] = 0;
    for (int i = 0; i < n; ++i) emptyBefore[i + 1] = emptyBefore[i] + (line[size_t(i)] == Cell::Empty ? 1 : 0);
    auto canFillRange = [&](int s, int e) { return emptyBefore[e] - emptyBefore[s] == 0; };
    auto canEmpty = [&](int i) { return line[size_t(i)] != Cell::Filled; };

    // f[i*(k+1)+j]: cells [0,i) are consistent with exactly the first j runs.
    // g[i*(k+1)+j]: cells [i,n) are consistent with runs j..k-1.
    // A clue that needs more cells than the line has can never fit; this also
    // bounds k so the tables below fit on the stack.
    long need = k > 0 ? k - 1 : 0;
    for (int v : clue) need += v;
    if (need > n) return false;
    const int W = k + 1;
    uint8_t f[(kMaxLine + 2) * (kMaxLine / 2 + 2)];
    uint8_t g[(kMaxLine + 2) * (kMaxLine / 2 + 2)];
    std::fill(f, f + (n + 1) * W, uint8_t(0));
    std::fill(g, g + (n + 2) * W, uint8_t(0));
    auto F = [&](int i, int j) -> uint8_t& { return f[i * W + j]; };
    auto G = [&](int i, int j) -> uint8_t& { return g[i * W + j]; };

    F(0, 0) = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= k; ++j) {
            bool ok = canEmpty(i - 1) && F(i - 1, j);
            if (!ok && j > 0) {
                int len = clue[size_t(j - 1)];
                int s = i - len;
                if (s >= 0 && canFillRange(s, i)) {
                    if (s == 0) ok = (j == 1);
                    else ok = canEmpty(s - 1) && F(s - 1, j - 1);
                }
            }
            F(i, j) = ok;
        }
    }
    if (!F(n, k)) return false;

    G(n, k) = 1;
    for (int i = n - 1; i >= 0; --i) {
        for (int j = k; j >= 0; --j) {
            bool ok = canEmpty(i) && G(i + 1, j);
            if (!ok && j < k) {
                int len = clue[size_t(j)];
                int e = i + len;
                if (e <= n && canFillRange(i, e)) {
                    if (e == n) ok = (j == k - 1);
                    else ok = canEmpty(e) && G(e + 1, j + 1);
                }
            }
            G(i, j) = ok;
        }
    }

    bool mayEmpty[kMaxLine];
    int fillCover[kMaxLine + 1];
    std::fill(fillCover, fillCover + n + 1, 0);
    for (int p = 0; p < n; ++p) {
        bool e = false;
        if (canEmpty(p))
            for (int j = 0; j <= k && !e; ++j) e = F(p, j) && G(p + 1, j);
        mayEmpty[p] = e;
    }
    for (int j = 0; j < k; ++j) {
        int len = clue[size_t(j)];
        for (int s = 0; s + len <= n; ++s) {
            if (!canFillRange(s, s + len)) continue;
            bool left = s == 0 ? j == 0 : canEmpty(s - 1) && F(s - 1, j);
            if (!left) continue;
            int e = s + len;
            bool right = e == n ? j == k - 1 : canEmpty(e) && G(e + 1, j + 1);
            if (!right) continue;
            fillCover[s] += 1;
            fillCover[e] -= 1;
        }
    }

    int cover = 0;
    for (int p = 0; p < n; ++p) {
        cover += fillCover[p];
        bool mayFill = cover > 0;
        if (!mayFill && !mayEmpty[p]) return false;
        Cell want = mayFill && mayEmpty[p] ? Cell::Unknown : mayFill ? Cell::Filled : Cell::Empty;
        if (want != Cell::Unknown && line[size_t(p)] == Cell::Unknown) {
            line[size_t(p)] = want;
            changed = true;
        }
    }
    return true;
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
