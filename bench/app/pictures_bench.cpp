// From a dropped photo to a playable board: a 4000 x 3000 JPEG read and
// shrunk, made into a fair 20 x 20 puzzle, kept in the store and opened on
// the board with its first paint. The parts are timed on their own too.
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "app/app_root.h"
#include "app/tumblegrid_game.h"
#include "content/picture_puzzle.h"
#include "platform/backends/headless.h"
#include "platform/fonts.h"
#include "platform/picture_file.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/pet_photos.h"

namespace {

namespace fs = std::filesystem;
namespace content = tg::content;

bool inCat(double x, double y)
{
    const auto in = [](double px, double py, double cx, double cy, double rx, double ry) {
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    const bool ear = y > 0.10 && y < 0.26 && (std::fabs(x - 0.40) < (y - 0.10) * 0.5 || std::fabs(x - 0.58) < (y - 0.10) * 0.5);
    return in(x, y, 0.49, 0.33, 0.15, 0.13) || ear || in(x, y, 0.50, 0.68, 0.22, 0.24);
}

// A photo-like JPEG: a shaded cat on a soft gradient, with sensor grain.
const fs::path& photo()
{
    static const fs::path file = [] {
        const int w = 4000, h = 3000;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        std::mt19937 rng(3);
        std::normal_distribution<double> grain(0, 5);
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<unsigned char*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch);
            for (int x = 0; x < w; ++x) {
                const double u = (x + 0.5) / w, v = (y + 0.5) / h, g = grain(rng);
                const bool cat = inCat(u, v);
                const double r = cat ? 150 - 70 * v : 205 + 25 * u, gg = cat ? 100 - 45 * v : 212 + 18 * u,
                             b = cat ? 60 : 222;
                row[3 * x] = static_cast<unsigned char>(std::clamp(r + g, 0.0, 255.0));
                row[3 * x + 1] = static_cast<unsigned char>(std::clamp(gg + g, 0.0, 255.0));
                row[3 * x + 2] = static_cast<unsigned char>(std::clamp(b + g, 0.0, 255.0));
            }
        }
        const fs::path f = fs::temp_directory_path() / "tg-bench-photo-4000x3000.jpg";
        IMG_SaveJPG(s, f.c_str(), 90);
        SDL_FreeSurface(s);
        return f;
    }();
    return file;
}

content::Bitmap smallPhoto()
{
    const tg::PictureFile f = tg::readPictureFile(photo(), 256);
    content::Bitmap b;
    b.width = f.smallWidth;
    b.height = f.smallHeight;
    b.pixels = f.pixels;
    return b;
}

void BM_ReadAndShrinkPhoto4000x3000(benchmark::State& state)
{
    photo();
    for (auto _ : state) benchmark::DoNotOptimize(tg::readPictureFile(photo(), 256));
}
BENCHMARK(BM_ReadAndShrinkPhoto4000x3000)->Unit(benchmark::kMillisecond);

void BM_MakePuzzle20x20FromThePhoto(benchmark::State& state)
{
    const content::Bitmap small = smallPhoto();
    for (auto _ : state) {
        const content::PicturePuzzle p = content::makePicturePuzzle(small, 20);
        if (p.verdict != content::PictureVerdict::Made) state.SkipWithError(("refused: " + p.why).c_str());
    }
}
BENCHMARK(BM_MakePuzzle20x20FromThePhoto)->Unit(benchmark::kMillisecond);

void BM_MakePuzzleOfItsOwnSize(benchmark::State& state)
{
    const content::Bitmap small = smallPhoto();
    for (auto _ : state) benchmark::DoNotOptimize(content::makePicturePuzzle(small, 0));
}
BENCHMARK(BM_MakePuzzleOfItsOwnSize)->Unit(benchmark::kMillisecond);

// A pet on a cluttered sofa at the working size: the subject cut out of its
// background first, then the puzzle made of it.
void BM_MakePuzzleOfAPetOnABusySofa(benchmark::State& state)
{
    tg::testing::PetScene sofa = tg::testing::petPhotos()[3];
    content::Bitmap small(sofa.width, sofa.height);
    small.pixels = tg::testing::drawPetScene(sofa);
    for (auto _ : state) {
        const content::PicturePuzzle p = content::makePicturePuzzle(small, 0);
        if (p.verdict != content::PictureVerdict::Made) state.SkipWithError(("refused: " + p.why).c_str());
    }
}
BENCHMARK(BM_MakePuzzleOfAPetOnABusySofa)->Unit(benchmark::kMillisecond);

// The whole road in the game, as a drop takes it (at 20 x 20 here): the
// file read, the puzzle made, the store's commit at the end of the turn, and
// the repaint that shows the board.
void BM_PhotoToPlayableBoard20x20(benchmark::State& state)
{
    tg::Fonts::init(fs::path(TG_SOURCE_DIR) / "assets" / "fonts");
    const fs::path store = fs::temp_directory_path() / "tg-bench-pictures-store";
    fs::remove_all(store);
    photo();
    const tg::RuntimeOptions options{TG_SOURCE_DIR "/assets", store, "en", 1, true, {}};
    {
        // A first start, so the one that is timed plays no intro.
        tg::Runtime first(options);
        tg::TumblegridGame game;
        game.start(first);
        for (int i = 0; i < 24; ++i) first.frame(1.0 / 24);
    }
    tg::Runtime rt(options);
    tg::TumblegridGame game;
    game.start(rt);
    for (int i = 0; i < 120; ++i) rt.frame(1.0 / 24); // start-up and the cover behind us
    rt.endTurn();
    tg::OffscreenScreen screen;
    screen.render(rt.stage(), true);
    tg::AppRoot& root = *game.appRoot();
    for (auto _ : state) {
        root.pictures().take(photo(), 20, false);
        rt.endTurn();
        screen.render(rt.stage());
        state.PauseTiming();
        if (game.dump()["board"].is_null()) {
            state.SkipWithError(("no board opened: " + game.dump()["toast"].dump() + game.dump()["overlays"].dump()).c_str());
            break;
        }
        root.tipErase(); // the tip pages a board opens with
        root.pictures().backToList();
        root.pictures().closeList();
        rt.frame(1.0 / 24);
        rt.endTurn();
        screen.render(rt.stage());
        state.ResumeTiming();
    }
    fs::remove_all(store);
}
BENCHMARK(BM_PhotoToPlayableBoard20x20)->Unit(benchmark::kMillisecond);

} // namespace
