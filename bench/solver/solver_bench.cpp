// Solver speed on the shipped content: the line solver on a real 20x20, and
// the full uniqueness check over every puzzle and played big-picture piece.
#include "data/map_entry.h"
#include "puzzle_io.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::string kAssets = std::string(TG_SOURCE_DIR) + "/assets";

struct Content {
    std::vector<solver::Grid> small, pieces;
};

// The static is filled on the first call and shared by both benchmarks. Each calls this before its
// timed loop, so reading and decoding files is never measured.
const Content& content() {
    static const Content c = [] {
        Content out;
        std::string err;
        content::Image sheet;
        const auto rows = content::loadCatalogue(kAssets + "/xml/picross.xml", err);
        if (!content::loadPng(kAssets + "/img/thema.png", sheet, err)) std::fprintf(stderr, "%s\n", err.c_str());
        for (const auto& r : rows) out.small.push_back(content::gridOf(sheet, r.rect));
        for (const auto& e : makeContainerBigDataPack()) {
            content::Image img;
            // A picture that can't be loaded is passed over, so the piece count can be lower than
            // the data pack implies.
            if (!content::loadPng(kAssets + "/img/" + e->fileName, img, err)) continue;
            // Only whole pieces are cut: with modeGrid 10, a 120 pixel side gives 12 steps, and a
            // 125 pixel side also gives 12, dropping the last 5 pixels.
            for (int y = 0; y + e->modeGrid <= img.height; y += e->modeGrid)
                for (int x = 0; x + e->modeGrid <= img.width; x += e->modeGrid) {
                    content::Rect r{x, y, e->modeGrid, e->modeGrid};
                    if (content::pieceCounts(img, r)) out.pieces.push_back(content::gridOf(img, r));
                }
        }
        return out;
    }();
    return c;
}

void BM_LineSolve20x20(benchmark::State& state) {
    // One shipped 20x20 per iteration, in turn, so the figure is the typical
    // cost over all of them rather than that of one picture.
    struct Clues {
        std::vector<solver::Clue> rows, cols;
    };
    std::vector<Clues> all;
    // Clues are worked out before timing starts, which leaves the loop with the solve and the
    // reset of its state.
    for (const auto& g : content().small)
        if (g.width == 20) all.push_back({solver::rowClues(g), solver::columnClues(g)});
    // Without this return, the modulo by all.size() in the loop would divide by zero.
    if (all.empty()) {
        state.SkipWithError("no 20x20 puzzle shipped");
        return;
    }
    solver::LineState st;
    size_t next = 0;
    for (auto _ : state) {
        const Clues& c = all[next++ % all.size()];
        st.width = st.height = 20;
        // Back to 400 unknown cells, 20 x 20, so no solve starts from what the previous one left.
        // The vector keeps its storage, so later passes don't allocate here.
        st.cells.assign(400, solver::Cell::Unknown);
        benchmark::DoNotOptimize(solver::lineSolve(c.rows, c.cols, st));
    }
    state.counters["puzzles"] = double(all.size());
}
BENCHMARK(BM_LineSolve20x20)->Unit(benchmark::kMicrosecond);

void BM_CheckAllShippedContent(benchmark::State& state) {
    const Content& c = content();
    for (auto _ : state) {
        int unique = 0;
        // Each comparison adds 0 or 1. Handing the sum to DoNotOptimize keeps the compiler from
        // discarding the analyses.
        for (const auto& g : c.small) unique += solver::analyse(g).verdict == solver::Verdict::Unique;
        for (const auto& g : c.pieces) unique += solver::analyse(g).verdict == solver::Verdict::Unique;
        benchmark::DoNotOptimize(unique);
    }
    // One iteration covers this many grids, so divide the reported time by it for a mean per
    // puzzle.
    state.counters["puzzles"] = double(c.small.size() + c.pieces.size());
}
BENCHMARK(BM_CheckAllShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace
