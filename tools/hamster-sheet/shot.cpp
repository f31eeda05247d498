// Renders the hamster screens on the main backdrop for review, without the
// rest of the game: the yard with N hamsters, a hamster talking, the book on
// a page with a profile open, the new-hamster notice.
//
//   tg-hamster-shot OUT.png [--yard N] [--seed S] [--lang 0|1|2] [--wait SEC]
//                   [--talk K] [--eat K] [--heart K] [--react SEC] [--closed]
//                   [--book COUNT] [--page 1|2] [--profile K] [--notice K]
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "write_png.h"
#include "game/hamster_host.h"
#include "data/game_data.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "hamsters/hamster_yard.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "ui/art.h"

namespace {

// Stands in for the running game as the host the screens are built on. It owns a real Runtime and
// GameData, while toasts, sounds and the erase calls do nothing. Sprites are added to the stage of
// its runtime, so it lives for the whole of main.
class ShotRoot : public tg::HamsterHost {
public:
    ShotRoot(tg::RuntimeOptions o, int lang) : rt(std::move(o)), lang(lang) {}
    tg::Runtime& runtime() override { return rt; }
    tg::GameData& data() override { return gameData; }
    tg::Lang gLanguageMode() const override { return tg::langFromMode(lang); }
    void toast(int, double) override {}
    void playSound(const std::string&, double) override {}
    void eraseCollectFn() override {}
    void eraseNewCat() override {}
    tg::Runtime rt;
    tg::GameData gameData;
    int lang;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s OUT.png [--yard N] [--seed S] [--lang L] [--wait SEC] [--talk K] [--closed] "
                     "[--book COUNT] [--page P] [--profile K] [--notice K]\n",
                     argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    int yardCount = 5, lang = 0, talk = 0, book = 0, page = 1, profile = 0, notice = 0, eat = 0, heart = 0;
    double react = 1.0;
    bool closed = false;
    std::uint64_t seed = 1;
    double wait = 4.0;
    // The output path comes first, so options start at argument 2. A later option overrides an
    // earlier one of the same name.
    for (int i = 2; i < argc; ++i) {
        const std::string key = argv[i];
        // Takes the value after the current option by advancing i, so the loop's own step then
        // lands on the next option. With "--yard 3" at 2 and 3, i becomes 3 here and the loop goes
        // on at 4. A missing value ends the tool with status 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", key.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // atoi and atof read text that is no number as 0, which for talk, eat, heart, book,
        // profile and notice means the same as leaving the option out.
        if (key == "--yard") yardCount = std::atoi(next().c_str());
        else if (key == "--seed") seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (key == "--lang") lang = std::atoi(next().c_str());
        else if (key == "--wait") wait = std::atof(next().c_str());
        else if (key == "--talk") talk = std::atoi(next().c_str());
        else if (key == "--closed") closed = true;
        else if (key == "--eat") eat = std::atoi(next().c_str());
        else if (key == "--heart") heart = std::atoi(next().c_str());
        else if (key == "--react") react = std::atof(next().c_str());
        else if (key == "--book") book = std::atoi(next().c_str());
        else if (key == "--page") page = std::atoi(next().c_str());
        else if (key == "--profile") profile = std::atoi(next().c_str());
        else if (key == "--notice") notice = std::atoi(next().c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }

    const std::filesystem::path assets = std::filesystem::path(TG_SOURCE_DIR) / "assets";
    tg::Fonts::init(assets / "fonts");
    tg::RuntimeOptions o;
    o.assetsDir = assets;
    // The runtime gets a store directory of its own under the system's temporary one, apart from
    // the source tree that the assets come from.
    o.storeDir = std::filesystem::temp_directory_path() / "tg-hamster-shot";
    o.seed = seed;
    ShotRoot root(o, lang);
    tg::Stage& stage = root.rt.stage();

    // The backdrop joins the stage before the yard, and the book and notice come last, which is
    // the order they have to be stacked in.
    auto backdrop = std::make_shared<tg::Sprite>("backdrop");
    backdrop->graphics.paint({0, 0, 576, 1024}, [](cairo_t* cr) { tg::paintBackdrop(cr, tg::Backdrop::Main, {0, 0, 576, 1024}); });
    stage.addChild(backdrop);
    auto yard = std::make_shared<tg::HamsterYard>(root);
    stage.addChild(yard);
    yard->displayCatPlay(yardCount);
    if (closed) yard->menuHideFn();
    // Time moves in fixed steps of 1/24 second, not by the clock, so the number of frames depends
    // on the option alone. The default wait of 4 runs 96 frames, and 0 runs none.
    for (int f = 0; f < int(wait * 24); ++f) root.rt.frame(1.0 / 24);
    // K counts hamsters from 1 and catLive from 0, so --talk 1 reaches catLive[0]. The default 0
    // and numbers above yardCount are skipped.
    if (talk >= 1 && talk <= yardCount) yard->catLive[size_t(talk - 1)]->DIA();
    if (eat >= 1 && eat <= yardCount) yard->catLive[size_t(eat - 1)]->eat();
    if (heart >= 1 && heart <= yardCount) yard->catLive[size_t(heart - 1)]->heart();
    // Eating and hearts get extra frames to play out before the picture, 24 at the default react
    // of 1. Talking alone gets only the single frame further down.
    if (eat || heart)
        for (int f = 0; f < int(react * 24); ++f) root.rt.frame(1.0 / 24);

    if (book > 0) {
        auto b = std::make_shared<tg::CollectCat>(root, book);
        stage.addChild(b);
        // Only 2 turns the page. Other values leave the book on the page it opens at.
        if (page == 2) b->nextPage();
        if (profile > 0) b->openProfile(profile);
    }
    if (notice > 0) {
        auto n = std::make_shared<tg::CatNew>(root);
        stage.addChild(n);
        n->showCat(notice);
    }
    // The book and the notice are created after the waiting loops, so this is the one frame they
    // get before being drawn.
    root.rt.frame(1.0 / 24);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 576, 1024);
    cairo_t* cr = cairo_create(surface);
    stage.render(cr, true);
    cairo_destroy(cr);
    // The drawing context is already gone here. The call takes over the surface, destroys it
    // whether or not the write succeeds, and gives the exit status.
    return writePngAndRelease(surface, out);
}
