// A picture dropped on the desktop window (SDL's dummy video driver): the
// drop event reaches the game, which opens the picture's puzzle on the board.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "app/tumblegrid_game.h"
#include "app_harness.h"
#include "platform/backends/sdl_window.h"
#include "platform/fonts.h"
#include "support/picture_fixtures.h"

namespace tg {
namespace {

using testing::makeTempDir;

struct DroppedOnTheWindow : ::testing::Test {
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Fonts::init(std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        dir = makeTempDir("tg-drop");
        rt = std::make_unique<Runtime>(RuntimeOptions{TG_SOURCE_DIR "/assets", dir / "store", "en", 1, true, {}});
        game = makeTumblegridGame();
        game->start(*rt);
        win = SdlWindow::open(*rt, 526, 935);
        ASSERT_TRUE(win);
        win->ticks = [this] { return now; };
        // Start-up: the catalogue, the store and the first start's intro
        // movie, cut short as a click does.
        for (int i = 0; i < 10; ++i) step(100);
        dynamic_cast<AppRoot&>(game->root()).movies().skip();
        for (int i = 0; i < 20; ++i) step(100);
    }
    void TearDown() override
    {
        win.reset();
        game.reset();
        rt.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void step(std::uint64_t ms)
    {
        now += ms;
        win->update();
    }
    // As the desktop sends it: the path in memory SDL frees after the event.
    void drop(const std::filesystem::path& file)
    {
        SDL_Event ev{};
        ev.type = SDL_DROPFILE;
        ev.drop.file = SDL_strdup(file.c_str());
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
        win->turn();
    }

    std::filesystem::path dir;
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<Game> game;
    std::unique_ptr<SdlWindow> win;
    std::uint64_t now = 1000;
};

TEST_F(DroppedOnTheWindow, APictureOpensOnTheBoard)
{
    const auto cat = dir / "cat.png";
    ASSERT_TRUE(testing::writeCatPng(cat));
    ASSERT_TRUE(game->dump()["board"].is_null());
    drop(cat);
    const nlohmann::json d = game->dump();
    EXPECT_EQ(d["gameMode"], "sPlayScean");
    ASSERT_FALSE(d["board"].is_null());
    EXPECT_EQ(d["myPictures"]["count"], 1);
    ASSERT_FALSE(d["myPictures"]["stored"].is_null()) << "on disk at the end of the drop's turn";
    EXPECT_EQ(d["myPictures"]["stored"].size(), 1u);
}

TEST_F(DroppedOnTheWindow, AFileThatIsNoPictureIsRefusedOnScreen)
{
    const auto notes = dir / "notes.png";
    testing::writeText(notes, "not a picture at all\n");
    drop(notes);
    const nlohmann::json d = game->dump();
    EXPECT_EQ(d["gameMode"], "mainScean");
    EXPECT_TRUE(d["board"].is_null());
    ASSERT_FALSE(d["toast"].is_null());
    EXPECT_NE(d["toast"]["text"].get<std::string>().find("isn't a picture"), std::string::npos);
    EXPECT_EQ(d["myPictures"]["count"], 0);
}

} // namespace
} // namespace tg
