// The main yard with all fifteen hamsters animating: one frame (clock, clip
// advance and the repaint of what changed) should stay under 6 ms; the
// fifteen rigs together should take well under 30 MB.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <malloc.h>

#include "support/fake_root.h"
#include "hamsters/hamster_yard.h"
#include "platform/sprite.h"
#include "ui/art.h"

namespace {

using tg::testing::FakeRoot;

// Heap bytes in use (what the rigs, their caches and bubbles allocate).
double heapMB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

struct Scene {
    Scene() : root(42) {
        auto backdrop = std::make_shared<tg::Sprite>("backdrop");
        backdrop->graphics.paint({0, 0, 576, 1024}, [](cairo_t* cr) { tg::paintBackdrop(cr, tg::Backdrop::Main, {0, 0, 576, 1024}); });
        root.rt.stage().addChild(backdrop);
        yard = std::make_shared<tg::HamsterYard>(root);
        root.rt.stage().addChild(yard);
        yard->displayCatPlay(15);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 576, 1024);
        cr = cairo_create(surface);
        root.rt.stage().render(cr, true);
    }
    ~Scene() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Keeps every hamster moving: each one that comes to rest starts over.
    void keepAnimating() {
        for (const auto& h : yard->catLive)
            if (!h->isPlaying()) h->basic();
    }
    // One timed frame per iteration: clock, clips, and the repaint of what changed.
    void runFrames(benchmark::State& state) {
        for (auto _ : state) {
            keepAnimating();
            root.rt.frame(1.0 / 24.0);
            const auto areas = root.rt.stage().render(cr);
            benchmark::DoNotOptimize(areas.data());
        }
        state.SetLabel("target < 6 ms per frame");
    }
    FakeRoot root;
    std::shared_ptr<tg::HamsterYard> yard;
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_YardFrameFifteenAnimating(benchmark::State& state) {
    Scene s;
    // Stagger them: some idle, some eating, some with hearts.
    for (size_t i = 0; i < s.yard->catLive.size(); ++i) {
        auto& h = *s.yard->catLive[i];
        if (i % 3 == 0) h.basic();
        else if (i % 3 == 1) h.eat();
        else h.heart();
    }
    s.runFrames(state);
}
BENCHMARK(BM_YardFrameFifteenAnimating)->Unit(benchmark::kMillisecond);

// The usual case: after start-up all fifteen play their idle at once.
void BM_YardFrameFifteenIdling(benchmark::State& state) {
    Scene s;
    for (const auto& h : s.yard->catLive) h->basic();
    s.runFrames(state);
}
BENCHMARK(BM_YardFrameFifteenIdling)->Unit(benchmark::kMillisecond);

void BM_FifteenRigsMemory(benchmark::State& state) {
    double grown = 0;
    for (auto _ : state) {
        const double before = heapMB();
        auto s = std::make_unique<Scene>();
        // Eating, hearts, then a whole idle: every rig has drawn and kept all it keeps.
        for (const auto& h : s->yard->catLive) h->eat();
        for (int i = 0; i < 76; ++i) s->root.rt.frame(1.0 / 24.0), s->root.rt.stage().render(s->cr);
        for (const auto& h : s->yard->catLive) h->heart();
        for (int i = 0; i < 80; ++i) s->root.rt.frame(1.0 / 24.0), s->root.rt.stage().render(s->cr);
        for (const auto& h : s->yard->catLive) h->basic();
        for (int i = 0; i < 420; ++i) s->root.rt.frame(1.0 / 24.0), s->root.rt.stage().render(s->cr);
        grown = heapMB() - before;
        benchmark::DoNotOptimize(s.get());
    }
    state.counters["heap_MB"] = grown; // includes the 576x1024 frame surface (2.3 MB)
    state.SetLabel("target < 30 MB for the yard and its fifteen rigs");
}
BENCHMARK(BM_FifteenRigsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
