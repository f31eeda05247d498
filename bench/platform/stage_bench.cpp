// The stage's drawing and input costs on a busy screen: 200 objects, 20 of
// them text, and a 20x20 grid filled from a bitmap without smoothing.
#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/sprite.h"
#include "platform/stage.h"
#include "platform/text_field.h"

using namespace tg;

namespace {

// Members are built in declaration order, so surface must stand before cr, which draws on it. Each
// benchmark makes its own Scene outside the timed loop, which keeps set-up out of the figures.
struct Scene {
    std::shared_ptr<Stage> stage = make<Stage>();
    std::shared_ptr<Sprite> mover;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 576, 1024);
    cairo_t* cr = cairo_create(surface);

    Scene() {
        Fonts::init(std::filesystem::path(TG_SOURCE_DIR) / "assets/fonts");
        int made = 0;
        for (int i = 0; i < 180; ++i, ++made) {
            auto s = stage->addChild(make<Sprite>("s" + std::to_string(i)));
            // The largest factor, 7, gives 0x70E150, so the colour stays within 24 bits.
            s->graphics.beginFill(0x102030u * static_cast<std::uint32_t>(i % 7 + 1));
            if (i % 3 == 0) s->graphics.drawRoundRect(0, 0, 60, 40, 10);
            else if (i % 3 == 1) s->graphics.drawCircle(20, 20, 20);
            else s->graphics.drawRect(0, 0, 50, 30);
            // 37 shares no factor with 520, so all 180 x values differ; i = 15 lands at (35, 795).
            s->setPosition((i * 37) % 520, (i * 53) % 980);
        }
        for (int i = 0; i < 20; ++i, ++made) {
            auto t = stage->addChild(make<TextField>(TextFormat{"NanumGothic", 20, 0x333333}, "레벨 12 · Level 12 · レベル"));
            t->setPosition(10, 40.0 * i + 20);
        }
        auto pic = std::make_shared<BitmapData>(20, 20);
        // Pixels whose x + y divides by 3 stay fully transparent, which leaves diagonal gaps in
        // the grid.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) pic->setPixel32(x, y, ((x + y) % 3) ? 0xFF8A5A44 : 0);
        auto grid = stage->addChild(make<Sprite>("grid"));
        Matrix m;
        // 20 pixels scaled by 24 cover exactly the 480 x 480 rectangle drawn below.
        m.a = m.d = 24;
        grid->graphics.beginBitmapFill(pic, m);
        grid->graphics.drawRect(0, 0, 480, 480);
        grid->setPosition(48, 300);
        mover = std::dynamic_pointer_cast<Sprite>(stage->childAt(0));
        // Paints everything once up front, so the benchmarks that render without the forcing flag
        // don't time the first paint.
        stage->render(cr, true);
    }
    ~Scene() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

void BM_FullRedraw(benchmark::State& st) {
    Scene s;
    for (auto _ : st) {
        s.stage->render(s.cr, true);
        cairo_surface_flush(s.surface);
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& st) {
    Scene s;
    double x = 0;
    for (auto _ : st) {
        // Sweeps 0, 7, 14 up to 574 and wraps, staying inside the 576 wide stage; the row at 512
        // also crosses the grid.
        x = x > 570 ? 0 : x + 7;
        benchmark::DoNotOptimize(s.stage->hitTarget(x, 512));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& st) {
    Scene s;
    for (auto _ : st) benchmark::DoNotOptimize(s.stage->render(s.cr));
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_OneObjectMoved(benchmark::State& st) {
    Scene s;
    double x = 0;
    for (auto _ : st) {
        // x runs to 402 and then drops to 0, so it differs from the last value on every pass and
        // no iteration times an unchanged frame.
        x = x > 400 ? 0 : x + 3;
        s.mover->setX(x);
        benchmark::DoNotOptimize(s.stage->render(s.cr));
    }
}
BENCHMARK(BM_OneObjectMoved)->Unit(benchmark::kMicrosecond);

} // namespace
