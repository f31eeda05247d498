// Start-up cost: from process start to the first frame of the main screen with
// the shipped catalogue and an existing store, and the parts that make it up
// (catalogue parse, store read and merge, first paint). The scripted waits of
// start-up (0.5 s before the main screen, the cover's fade) are design, not
// work: the in-process figures skip them by moving the manual clock.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_root.h"
#include "screens/loading_cover.h"
#include "data/catalogue.h"
#include "data/game_data.h"
#include "platform/backends/headless.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

fs::path assets() { return fs::path(TG_SOURCE_DIR) / "assets"; }

// Every start here: the shipped assets, English, one seed, the given store.
tg::RuntimeOptions options(const fs::path& store)
{
    tg::RuntimeOptions o;
    o.assetsDir = assets();
    o.storeDir = store;
    o.lang = "en";
    o.seed = 1;
    return o;
}

std::string catalogueText()
{
    std::ifstream in(assets() / "xml/picross.xml", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A store folder written by one full start, used by every later start.
const fs::path& existingStore()
{
    static const fs::path dir = [] {
        std::string templ = (fs::temp_directory_path() / "tg-bench-XXXXXX").string();
        fs::path d = mkdtemp(templ.data());
        tg::Runtime rt(options(d));
        auto root = std::make_shared<tg::AppRoot>(rt);
        rt.stage().addChild(root);
        root->start();
        for (int i = 0; i < 30; ++i) rt.frame(0.1);
        root->removeFromParent();
        return d;
    }();
    return dir;
}

void initFonts()
{
    static const bool done = [] {
        tg::Fonts::init(assets() / "fonts");
        return true;
    }();
    (void)done;
}

long residentKb()
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void BM_CatalogueParse(benchmark::State& state)
{
    const std::string text = catalogueText();
    auto sheet = tg::BitmapData::loadPng(assets() / "img/thema.png");
    for (auto _ : state) {
        auto r = tg::parseCatalogue(text, 0, sheet->width(), sheet->height());
        benchmark::DoNotOptimize(r.entries.data());
        state.counters["puzzles"] = static_cast<double>(r.entries.size());
    }
}
BENCHMARK(BM_CatalogueParse)->Unit(benchmark::kMillisecond);

void BM_StoreReadAndMerge(benchmark::State& state)
{
    const std::string text = catalogueText();
    auto sheet = tg::BitmapData::loadPng(assets() / "img/thema.png");
    const fs::path& dir = existingStore();
    for (auto _ : state) {
        state.PauseTiming();
        tg::GameData data;
        data.processCatalogue(text, 0, sheet->width(), sheet->height());
        state.ResumeTiming();
        // As in the game: the start's flushes are one transaction at the end of its turn.
        tg::StoreOptions batched;
        batched.batchUntilCommit = true;
        auto store = tg::Store::open(dir, tg::kStoreName, batched);
        data.setStore(store.get());
        data.sharedStart();
        store->commit();
        data.dataDivied();
        data.CompletePercent();
        benchmark::DoNotOptimize(data.percentMcArray);
    }
}
BENCHMARK(BM_StoreReadAndMerge)->Unit(benchmark::kMillisecond);

// Root built and started, catalogue read and merged, main screen set up
// (startMoving), then the first full paint of the stage.
void BM_StartToMainScreenInProcess(benchmark::State& state)
{
    initFonts();
    const fs::path& dir = existingStore();
    long rss = 0;
    for (auto _ : state) {
        tg::Runtime rt(options(dir));
        auto root = std::make_shared<tg::AppRoot>(rt);
        rt.stage().addChild(root);
        root->start();
        rt.frame(0.0);   // the catalogue arrives
        rt.frame(0.5);   // the main screen is made ready
        root->swfLoadMc->setVisible(false);  // as after the cover's fade
        tg::OffscreenScreen screen;
        screen.render(rt.stage(), true);
        rss = residentKb();
        state.PauseTiming();
        root->removeFromParent();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(BM_StartToMainScreenInProcess)->Unit(benchmark::kMillisecond);

void BM_FirstPaintOfTheMainScreen(benchmark::State& state)
{
    initFonts();
    tg::Runtime rt(options(existingStore()));
    auto root = std::make_shared<tg::AppRoot>(rt);
    rt.stage().addChild(root);
    root->start();
    rt.frame(0.0);
    rt.frame(0.5);
    root->swfLoadMc->setVisible(false);
    tg::OffscreenScreen screen;
    for (auto _ : state) screen.render(rt.stage(), true);
    root->removeFromParent();
}
BENCHMARK(BM_FirstPaintOfTheMainScreen)->Unit(benchmark::kMillisecond);

// The real program: exec, fonts, start-up, the main screen's first frame
// written as a screenshot, exit. Wall time and the child's peak resident set.
void BM_ProcessStartToMainScreen(benchmark::State& state)
{
    const fs::path& dir = existingStore();
    const fs::path script = dir / "first-frame.txt";
    const fs::path shot = dir / "first-frame.png";
    std::ofstream(script) << "wait 0.6\nscreenshot " << shot.string() << "\n";
    long peakKb = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(TG_GAME_BINARY, TG_GAME_BINARY, "--headless", "--script", script.c_str(), "--store",
                  dir.c_str(), "--lang", "en", "--seed", "1", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        struct rusage ru {};
        wait4(pid, &status, 0, &ru);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        peakKb = std::max(peakKb, ru.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game did not run");
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ProcessStartToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
