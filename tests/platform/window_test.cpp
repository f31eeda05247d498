// The desktop window on SDL's dummy video driver, so no display is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/backends/sdl_window.h"
#include "box.h"

using namespace tg;
using tg::testing_shapes::box;

namespace {

struct Window : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        rt.stage().addChild(box("card", 100, 100, 200, 200, 0x3060E0));
        win = SdlWindow::open(rt, 526, 935);
        ASSERT_TRUE(win);
        win->ticks = [this] { return now; };
        win->update();
    }
    void TearDown() override {
        win.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    void key(SDL_Keycode k) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = k;
        win->handle(ev);
        now += 20;
        win->update();
    }
    Runtime rt{RuntimeOptions{TG_SOURCE_DIR "/assets", std::filesystem::temp_directory_path(), "en", 1, true}};
    std::unique_ptr<SdlWindow> win;
    std::uint64_t now = 1000;
};

TEST_F(Window, FullScreenAndBackRestoresTheWindowSize) {
    EXPECT_EQ(win->pixelWidth(), 526);
    EXPECT_EQ(win->pixelHeight(), 935);
    EXPECT_NEAR(win->scale(), std::min(526 / 576.0, 935 / 1024.0), 1e-9);
    SDL_DisplayMode desk;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desk), 0);
    key(SDLK_F11);
    EXPECT_TRUE(win->fullscreen());
    EXPECT_EQ(win->pixelWidth(), desk.w);
    EXPECT_EQ(win->pixelHeight(), desk.h);
    const auto before = win->counts().presents;
    key(SDLK_F11);
    EXPECT_FALSE(win->fullscreen());
    EXPECT_EQ(win->pixelWidth(), 526);
    EXPECT_EQ(win->pixelHeight(), 935);
    EXPECT_NEAR(win->scale(), std::min(526 / 576.0, 935 / 1024.0), 1e-9);
    EXPECT_GT(win->counts().presents, before) << "the window is drawn again at its own size";
}

// The keys the game plays with reach the stage with their modifiers, held
// keys repeat as the system sends them, and letting go of Shift is told.
TEST_F(Window, KeysReachTheStageWithShiftAndCtrl) {
    std::vector<std::string> seen;
    rt.stage().on<KeyEvent>("keyDown", [&seen](KeyEvent& e) {
        seen.push_back(std::string(e.ctrl ? "ctrl+" : "") + (e.shift ? "shift+" : "") + e.key);
    });
    rt.stage().on<KeyEvent>("keyUp", [&seen](KeyEvent& e) { seen.push_back("up " + e.key); });
    const auto send = [this](Uint32 type, SDL_Keycode k, Uint16 mod, Uint8 repeat = 0) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = k;
        ev.key.keysym.mod = mod;
        ev.key.repeat = repeat;
        win->handle(ev);
    };
    send(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT);
    send(SDL_KEYDOWN, SDLK_RIGHT, KMOD_LSHIFT);
    send(SDL_KEYDOWN, SDLK_RIGHT, KMOD_LSHIFT, 1);
    send(SDL_KEYUP, SDLK_LSHIFT, KMOD_NONE);
    send(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL | KMOD_RSHIFT);
    send(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE);
    send(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE);
    send(SDL_KEYDOWN, SDLK_x, KMOD_NONE);
    send(SDL_KEYDOWN, SDLK_q, KMOD_NONE);
    EXPECT_EQ(seen, (std::vector<std::string>{"shift+right", "shift+right", "up shift", "ctrl+shift+z", "space", "enter", "x"}));
}

} // namespace
