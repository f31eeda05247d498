// The board's costs on a 20x20 puzzle: one pointer move during a stroke (rules,
// overlay and the redraw of what changed; cell by cell or pixel by pixel), a
// whole stroke with its release, clue computation, and loading a puzzle up to
// its first paint.
#include <benchmark/benchmark.h>

#include <cmath>

#include "board/clues.h"
#include "board_rig.h"
#include "platform/backends/headless.h"

using namespace tg;
using namespace tg::testing;

namespace {

std::vector<std::string> art20()
{
    // A picture with runs of every length, so each line has several clues.
    std::vector<std::string> art(20, std::string(20, '.'));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if ((x * 7 + y * 3) % 5 < 3 || (x + y) % 9 == 0) art[y][x] = (x + y) % 2 ? '#' : 'r';
    return art;
}

struct Scene {
    BoardRig rig;
    OffscreenScreen screen;
    explicit Scene(bool autoCheck, double scale = 1.0) : screen(scale)
    {
        rig.open(art20(), autoCheck, true);
        rig.root.rt.frame(0.2);
        screen.render(rig.stage(), true);
    }
};

// Holds a stroke down on row 10 and moves it cell by cell, back and forth.
void sweepRowByCells(benchmark::State& state, bool render, double scale = 1.0)
{
    Scene s(true, scale);
    const Point a = s.rig.centre(0, 10);
    s.rig.stage().pointerDown(a.x, a.y);
    if (render) s.screen.render(s.rig.stage());
    int col = 1, step = 1;
    for (auto _ : state) {
        const Point p = s.rig.centre(col, 10);
        s.rig.stage().pointerMove(p.x, p.y);
        if (render) s.screen.render(s.rig.stage());
        col += step;
        if (col == 19 || col == 1) step = -step;
    }
    s.rig.stage().pointerUp(a.x, a.y);
}

void BM_StrokeMove20x20(benchmark::State& state) { sweepRowByCells(state, true); }
BENCHMARK(BM_StrokeMove20x20)->Unit(benchmark::kMicrosecond);

// The same in the default desktop window, whose scale (0.913) puts nothing on whole pixels.
void BM_StrokeMove20x20WindowScale(benchmark::State& state) { sweepRowByCells(state, true, 526.0 / 576.0); }
BENCHMARK(BM_StrokeMove20x20WindowScale)->Unit(benchmark::kMicrosecond);

// The window benchmark's drag (bench/board/DRAG.md) without the window: a
// stroke held down and swept round a circle on the grid (a third of its side,
// one turn in 3 s), one iteration per 40 ms turn of the window's loop, each
// with the repaint the window would present, at the default window's scale.
// Counters: the share of turns that repaint, and the pixels they repaint.
void BM_CircleDrag20x20WindowScale(benchmark::State& state)
{
    Scene s(true);
    const double scale = 526.0 / 576.0;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 526, 935);
    cairo_t* cr = cairo_create(surf);
    cairo_scale(cr, scale, scale);
    s.rig.stage().render(cr, true);
    const Point c0 = s.rig.centre(0, 0), c19 = s.rig.centre(19, 19);
    const double cx = (c0.x + c19.x) / 2, cy = (c0.y + c19.y) / 2, r = (c19.x - c0.x + (c19.x - c0.x) / 19) / 3;
    constexpr int kTurnsPerLap = 75; // 3 s of 40 ms turns
    const auto at = [&](int i) {
        const double a = 2 * 3.141592653589793 * i / kTurnsPerLap - 3.141592653589793 / 2;
        return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    s.rig.stage().pointerDown(at(0).x, at(0).y);
    s.rig.stage().render(cr);
    int i = 0;
    double pixels = 0, repaints = 0;
    for (auto _ : state) {
        const Point p = at(++i);
        s.rig.stage().pointerMove(p.x, p.y);
        if (s.rig.stage().needsRender()) {
            repaints += 1;
            for (const Rect& a : s.rig.stage().render(cr)) pixels += a.width * a.height;
        }
    }
    s.rig.stage().pointerUp(at(i).x, at(i).y);
    state.counters["repaints"] = benchmark::Counter(repaints, benchmark::Counter::kAvgIterations);
    state.counters["pixels"] = benchmark::Counter(repaints > 0 ? pixels / repaints : 0);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}
BENCHMARK(BM_CircleDrag20x20WindowScale)->Unit(benchmark::kMicrosecond);

// The same move without the redraw: what each motion event costs between two
// frames (the window draws at most once a frame).
void BM_StrokeMoveUpdateOnly20x20(benchmark::State& state) { sweepRowByCells(state, false); }
BENCHMARK(BM_StrokeMoveUpdateOnly20x20)->Unit(benchmark::kMicrosecond);

// A real mouse sends many motion events per cell crossed: moves of a pixel
// or two along row 10, without the redraw, most of them inside one cell.
void BM_StrokeMovePixelSteps20x20(benchmark::State& state)
{
    Scene s(true);
    const Point a = s.rig.centre(0, 10), b = s.rig.centre(19, 10);
    s.rig.stage().pointerDown(a.x, a.y);
    double x = a.x, step = 1;
    for (auto _ : state) {
        x += step;
        if (x >= b.x || x <= a.x) step = -step;
        s.rig.stage().pointerMove(x, a.y);
    }
    s.rig.stage().pointerUp(a.x, a.y);
}
BENCHMARK(BM_StrokeMovePixelSteps20x20)->Unit(benchmark::kMicrosecond);

// A stroke across a whole row with error checking off: 19 moves, the release
// (rules, clue re-checks, snapshot) and every redraw. Undone afterwards so each
// iteration paints the same way.
void BM_WholeStrokeAndRelease20x20(benchmark::State& state)
{
    Scene s(false);
    for (auto _ : state) {
        s.rig.stroke(0, 7, 19, 7);
        s.screen.render(s.rig.stage());
        state.PauseTiming();
        s.rig.stroke(0, 7, 19, 7); // fills the rest, or erases an all-filled row
        s.rig.stroke(0, 7, 19, 7);
        s.screen.render(s.rig.stage());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeStrokeAndRelease20x20)->Unit(benchmark::kMicrosecond);

// One step of the keypad's cursor with continuous fill on (what a held arrow
// does every 0.2 s): the cell it reaches painted by the rules, the checks of
// the setting (with checking off the clue test of every line and an undo
// snapshot), and the repaint. Along row 10 and round again, so each step
// changes its cell; the puzzle is opened afresh now and then, untimed, so the
// history stays the size a real game reaches.
void cursorStepsWithContinuousFill(benchmark::State& state, bool autoCheck)
{
    Scene s(autoCheck);
    const auto reopen = [&s, autoCheck] {
        s.rig.open(art20(), autoCheck, true);
        s.rig.root.rt.frame(0.2);
        s.rig.click("modeBtn3");
        for (int i = 0; i < 11; ++i) s.rig.board->keyDown("down", false, false); // to row 10
        s.rig.board->mouseDownHandler(Arrow::Right);
        s.rig.stage().pointerUp(0, 0); // let go: no repeat
        s.rig.board->onClickHandler1();
        s.screen.render(s.rig.stage(), true);
    };
    reopen();
    int steps = 0;
    for (auto _ : state) {
        s.rig.board->movePadTimerFn2();
        s.screen.render(s.rig.stage());
        if (++steps % 400 == 0 || s.rig.board->game().finished()) {
            state.PauseTiming();
            reopen();
            state.ResumeTiming();
        }
    }
}

void BM_CursorStepContinuousFill20x20(benchmark::State& state) { cursorStepsWithContinuousFill(state, false); }
BENCHMARK(BM_CursorStepContinuousFill20x20)->Unit(benchmark::kMicrosecond);

// The same with error checking on: the completion check instead, no snapshot.
void BM_CursorStepContinuousFillChecked20x20(benchmark::State& state) { cursorStepsWithContinuousFill(state, true); }
BENCHMARK(BM_CursorStepContinuousFillChecked20x20)->Unit(benchmark::kMicrosecond);

void BM_Clues20x20(benchmark::State& state)
{
    auto bmp = bitmapOf(art20());
    Picture p;
    p.width = p.height = 20;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) p.pixels.push_back(bmp->getPixel32(x, y));
    const Answer answer(p, 0);
    for (auto _ : state) benchmark::DoNotOptimize(computeClues(answer));
}
BENCHMARK(BM_Clues20x20)->Unit(benchmark::kMicrosecond);

void BM_Load20x20(benchmark::State& state)
{
    BoardRig rig;
    OffscreenScreen screen;
    auto bmp = bitmapOf(art20());
    rig.root.game.sharedSetting.autoCheck = 1;
    screen.render(rig.stage(), true);
    for (auto _ : state) {
        rig.board->getDataMap(bmp, blankGrid(20, 20));
        screen.render(rig.stage());
    }
}
BENCHMARK(BM_Load20x20)->Unit(benchmark::kMillisecond);

} // namespace
