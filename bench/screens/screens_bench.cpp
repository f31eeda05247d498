// Page turns on the puzzle pages and the big-picture sheet, and the result
// screen's build-up, each with the repaint that follows, the way a frame of
// the game pays for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cairo.h>

#include "../../tests/data/fake_store.h"
#include "../../tests/screens/category_fixture.h"
#include "screens/big_sheet.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"

namespace tg {
namespace {

struct Canvas {
    Canvas() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 576, 1024)), cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// 45 puzzles of 10 x 10 on one sheet, every third one solved, so a page
// mixes covers and pictures.
struct PagesBench {
    PagesBench() : root(&store) {
        root.game.sharedStart();
        auto f = testing::makeCategory(45, 10);
        for (int i = 0; i < 45; i += 3) f.list[i]->complete = true;
        root.sheet = f.sheet;
        list = f.list;
        screen = make<SLISTcopy>(root);
        root.rt.stage().addChild(screen);
        screen->setDataMap(list, 0);
        root.rt.stage().render(canvas.cr, true);
    }
    testing::FakeStore store;
    testing::FakeRoot root;
    MapList list;
    std::shared_ptr<SLISTcopy> screen;
    Canvas canvas;
};

void BM_TurnPageOf15Thumbnails(benchmark::State& state) {
    PagesBench b;
    bool forward = true;
    for (auto _ : state) {
        if (forward) b.screen->nextPage();
        else b.screen->prevPage();
        if (b.screen->page == 3 || b.screen->page == 1) forward = !forward;
        // The repaint of the turned page belongs to the turn.
        b.root.rt.stage().render(b.canvas.cr);
    }
}
BENCHMARK(BM_TurnPageOf15Thumbnails)->Unit(benchmark::kMillisecond);

// The sheet between its two pages of 144 pieces (120 px pictures in pieces
// of 10): the labels, the picture read and cut, the tiles built and painted.
void BM_TurnSheetPageOf144Pieces(benchmark::State& state) {
    testing::FakeStore store;
    testing::FakeRoot root(&store);
    root.game.sharedStart();
    auto screen = make<BIGSCEAN>(root);
    root.rt.stage().addChild(screen);
    root.rt.stage().dispatch("InitStart");
    Canvas canvas;
    int page = 15;
    for (auto _ : state) {
        screen->requesPage(page);
        root.rt.frame(1.0 / 24);  // the picture comes in
        root.rt.stage().render(canvas.cr);
        page = page == 15 ? 16 : 15;
    }
    state.counters["pieces"] = static_cast<double>(screen->btnArr.size());
}
BENCHMARK(BM_TurnSheetPageOf144Pieces)->Unit(benchmark::kMillisecond);

// One frame of the 10 x 10 build-up: the clock moves a frame (the cells due
// in it are revealed) and the stage repaints. The worst frame is reported.
void BM_ResultBuildUpFrame10x10(benchmark::State& state) {
    testing::FakeRoot root;
    auto screen = make<RESULT>(root);
    root.rt.stage().addChild(screen);
    auto pic = std::make_shared<BitmapData>(10, 10, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if ((x * 7 + y * 3) % 4) pic->setPixel32(x, y, 0xFF000000u | std::uint32_t(0x203040 * (1 + (x + y) % 5)));
    Canvas canvas;
    root.rt.stage().render(canvas.cr, true);
    double worst = 0;
    for (auto _ : state) {
        if (!screen->timer.running()) {
            state.PauseTiming();
            screen->makeViewPuzzle(pic);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        root.rt.frame(1.0 / 24);
        root.rt.stage().render(canvas.cr);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ResultBuildUpFrame10x10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tg
