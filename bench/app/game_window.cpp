// The whole game in the real desktop window, first driven through a driver
// script (real hit testing, the clock moved by the script's waits) and then
// left to the window's own loop, for the window benchmarks
// (bench/board/drag_cpu.sh opens a 20x20 board with it).
//   game_window --script FILE --store DIR [--assets DIR]
// After the script it prints the stage rectangle of the board's grid (when a
// board shows) as "grid X Y W H"; at exit, what the window painted and presented.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/tumblegrid_game.h"
#include "platform/backends/headless.h"
#include "platform/backends/sdl_window.h"
#include "platform/fonts.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/sound.h"

using namespace tg;

namespace {

// The real game, with the script run right after its start.
class ScriptedStart : public Game {
public:
    ScriptedStart(Game& game, std::string scriptFile) : game_(game), script_(std::move(scriptFile)) {}
    void start(Runtime& rt) override
    {
        game_.start(rt);
        std::ifstream in(script_);
        if (!in || runDriverScript(rt, game_, in) != 0) {
            std::fprintf(stderr, "game_window: the script %s did not run through\n", script_.c_str());
            rt.native().requestQuit();
            return;
        }
        const auto a = game_.boardCellCentre(0, 0), b = game_.boardCellCentre(1, 1);
        const auto dump = game_.dump();
        if (a && b && dump["board"].is_object()) {
            const double cell = b->x - a->x;
            const int w = dump["board"]["width"], h = dump["board"]["height"];
            std::printf("grid %.1f %.1f %.1f %.1f\n", a->x - cell / 2, a->y - cell / 2, cell * w, cell * h);
        }
        std::fflush(stdout);
    }
    DisplayObject& root() override { return game_.root(); }
    nlohmann::json dump() override { return game_.dump(); }
    std::optional<Point> boardCellCentre(int c, int r) override { return game_.boardCellCentre(c, r); }

private:
    Game& game_;
    std::string script_;
};

} // namespace

int main(int argc, char** argv)
{
    RuntimeOptions opts;
    opts.assetsDir = std::string(TG_SOURCE_DIR) + "/assets";
    opts.headless = false;
    opts.lang = "en";
    opts.seed = 1;
    std::string script;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--script") script = v;
        else if (a == "--store") opts.storeDir = v;
        else if (a == "--assets") opts.assetsDir = v;
    }
    if (script.empty() || opts.storeDir.empty()) {
        std::fprintf(stderr, "usage: game_window --script FILE --store DIR [--assets DIR]\n");
        return 2;
    }
    Fonts::init(opts.assetsDir / "fonts");
    int status = 0;
    WindowCounts counts;
    {
        Runtime rt(opts);
        auto game = makeTumblegridGame();
        ScriptedStart scripted(*game, script);
        status = runSdlWindow(rt, scripted, &counts);
    }
    SDL_Quit();
    std::printf("window: %llu paints, %llu presents, %llu rectangles, %llu pixels\n",
                static_cast<unsigned long long>(counts.paints), static_cast<unsigned long long>(counts.presents),
                static_cast<unsigned long long>(counts.rects), static_cast<unsigned long long>(counts.pixels));
    return status;
}
