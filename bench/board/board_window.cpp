// The board alone in a desktop window, on a 20x20 puzzle, for measuring what a
// drag costs in the real frame loop (bench/board/drag_cpu.sh drives it).
//   board_window [ASSETS_DIR]
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "game/board_host.h"
#include "board/map_picross.h"
#include "data/game_data.h"
#include "platform/backends/sdl_window.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

using namespace tg;

namespace {

// Plays both sides: the host that the board calls back into, and the game that the window's loop
// starts and queries.
class WindowRoot : public BoardHost, public Game {
public:
    explicit WindowRoot(Runtime& rt) : rt_(rt) {}
    Runtime& runtime() override { return rt_; }
    GameData& data() override { return data_; }
    Lang gLanguageMode() const override { return Lang::eng; }
    // Toasts, sounds, tips and mode changes asked for by the board are dropped here, so a drag is
    // measured without them.
    void toast(int, double) override {}
    void playSound(const std::string&, double) override {}
    void makeTip() override {}
    void settingGameMode(int) override {}

    void start(Runtime& rt) override
    {
        data_.sharedSetting.levelCount = 3;
        data_.sharedSetting.autoCheck = 0; // free painting: strokes never end the game
        board_ = std::make_shared<MapPicross>(*this);
        rt.stage().addChild(board_);
        auto pic = std::make_shared<BitmapData>(20, 20, 0);
        // Fills three cells in every five: row 0 gives remainders 0, 2, 4, 1, 3, so it reads
        // "##.#." four times over, and each line gets several clues.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if ((x * 7 + y * 3) % 5 < 3) pic->setPixel32(x, y, 0xFF8A5A44);
        board_->getDataMap(pic, CodeRows(20, std::vector<std::string>(20, "N")));
    }
    // The board exists only once start() has run; this and the two queries below dereference it
    // unchecked.
    DisplayObject& root() override { return *board_; }
    nlohmann::json dump() override { return board_->dumpJson(); }
    std::optional<Point> boardCellCentre(int c, int r) override { return board_->cellCentre(c, r); }

private:
    Runtime& rt_;
    GameData data_;
    std::shared_ptr<MapPicross> board_;
};

} // namespace

int main(int argc, char** argv)
{
    RuntimeOptions opts;
    opts.assetsDir = argc > 1 ? argv[1] : std::string(TG_SOURCE_DIR) + "/assets";
    opts.storeDir = std::filesystem::temp_directory_path();
    opts.headless = false;
    opts.seed = 1;
    Fonts::init(opts.assetsDir / "fonts");
    int status = 0;
    {
        // The inner scope destroys the game, then the runtime it refers to, before SDL_Quit()
        // shuts SDL down; status is declared outside to outlive them.
        Runtime rt(opts);
        WindowRoot game(rt);
        status = runSdlWindow(rt, game);
    }
    SDL_Quit();
    return status;
}
