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
            if (!content::loadPng(kAssets + "/img/" + e->fileName, img, err)) continue;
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
    const solver::Grid* g = nullptr;
    for (const auto& s : content().small)
        if (s.width == 20) g = &s;
    if (!g) {
        state.SkipWithError("no 20x20 puzzle shipped");
        return;
    }
    const auto rows = solver::rowClues(*g), cols = solver::columnClues(*g);
    solver::LineState st;
    for (auto _ : state) {
        st.width = g->width;
        st.height = g->height;
        st.cells.assign(g->cells.size(), solver::Cell::Unknown);
        benchmark::DoNotOptimize(solver::lineSolve(rows, cols, st));
    }
}
BENCHMARK(BM_LineSolve20x20)->Unit(benchmark::kMicrosecond);

void BM_CheckAllShippedContent(benchmark::State& state) {
    const Content& c = content();
    for (auto _ : state) {
        int unique = 0;
        for (const auto& g : c.small) unique += solver::analyse(g).verdict == solver::Verdict::Unique;
        for (const auto& g : c.pieces) unique += solver::analyse(g).verdict == solver::Verdict::Unique;
        benchmark::DoNotOptimize(unique);
    }
    state.counters["puzzles"] = double(c.small.size() + c.pieces.size());
}
BENCHMARK(BM_CheckAllShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace
