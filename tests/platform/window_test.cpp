// The desktop window on SDL's dummy video driver, so no display is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/backends/sdl_window.h"
#include "box.h"

using namespace tg;
using tg::testing_shapes::box;

namespace {

// Each test gets a fresh runtime whose stage holds one card, and a 526 by 935 window showing it.
// Time is a plain counter that moves only when a test adds to it, so nothing here waits on a real
// clock.
struct Window : ::testing::Test {
    void SetUp() override {
        // SDL picks its video driver while the video subsystem starts, so the variable has to be
        // set before the init call.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        rt.stage().addChild(box("card", 100, 100, 200, 200, 0x3060E0));
        win = SdlWindow::open(rt, 526, 935);
        ASSERT_TRUE(win);
        win->ticks = [this] { return now; };
        win->update();
    }
    void TearDown() override {
        // The window must go while SDL's video is still up. This also runs when SetUp stopped at a
        // failed assertion, and resetting an empty pointer does no harm.
        win.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // Sends a key press with no release or modifiers, then moves the clock on and updates, so that
    // the effect of the key is in place when the caller checks it.
    void key(SDL_Keycode k) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = k;
        win->handle(ev);
        now += 20;
        win->update();
    }
    Runtime rt{RuntimeOptions{TG_SOURCE_DIR "/assets", std::filesystem::temp_directory_path(), "en", 1, true, {}}};
    std::unique_ptr<SdlWindow> win;
    std::uint64_t now = 1000;
};

TEST_F(Window, FullScreenAndBackRestoresTheWindowSize) {
    EXPECT_EQ(win->pixelWidth(), 526);
    EXPECT_EQ(win->pixelHeight(), 935);
    // The stage is fitted whole, so the smaller ratio wins: 526 / 576 is about 0.9132 and 935 /
    // 1024 about 0.9131, which makes the height decide.
    EXPECT_NEAR(win->scale(), std::min(526 / 576.0, 935 / 1024.0), 1e-9);
    SDL_DisplayMode desk;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desk), 0);
    key(SDLK_F11);
    EXPECT_TRUE(win->fullscreen());
    EXPECT_EQ(win->pixelWidth(), desk.w);
    EXPECT_EQ(win->pixelHeight(), desk.h);
    // Taken while full screen, so the last check counts only presents made on the way back; the
    // sizes alone would match even if nothing had been redrawn.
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
    // Events go straight to handle with no update after them, so the listeners must have run by
    // the time it returns.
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
    // Nine events leave seven entries: pressing Shift alone and pressing q add none. The repeated
    // right arrow counts again, right Shift serves as well as left, and keypad Enter arrives as
    // plain enter.
    EXPECT_EQ(seen, (std::vector<std::string>{"shift+right", "shift+right", "up shift", "ctrl+shift+z", "space", "enter", "x"}));
}

// The window opens where it was left, at its size, full screen if it was,
// from the config folder (a temporary one: never the tester's own).
TEST_F(Window, TheNextStartRestoresPlaceSizeAndFullScreen) {
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tg-window-XXXXXX").string();
    const std::filesystem::path home = ::mkdtemp(tmpl.data());
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    RuntimeOptions opts{TG_SOURCE_DIR "/assets", home, "en", 1, true, {}};
    // Asked for only after XDG_CONFIG_HOME points at the temporary folder, since the answer
    // depends on it.
    opts.configDir = defaultConfigDir();
    ASSERT_EQ(opts.configDir, home / "tumblegrid");
    win.reset();
    {
        Runtime first(opts);
        auto w = SdlWindow::openRemembered(first, 526, 935);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->fullscreen()) << "nothing remembered yet";
        // Place and size are set before going full screen: the memory must keep this windowed
        // rectangle along with the full screen flag, not the size of the desktop.
        SDL_SetWindowPosition(w->window(), 40, 30);
        SDL_SetWindowSize(w->window(), 400, 700);
        w->toggleFullscreen();
        ASSERT_TRUE(saveWindowMemory(first.configDir(), w->memory()));
    }
    EXPECT_EQ(loadWindowMemory(home / "tumblegrid"), (WindowMemory{40, 30, 400, 700, true}));
    {
        Runtime second(opts);
        auto w = SdlWindow::openRemembered(second, 526, 935);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->fullscreen());
        // Leaving full screen brings out the windowed rectangle, which must have survived both the
        // file and a start in full screen.
        w->toggleFullscreen();
        int x = 0, y = 0, ww = 0, hh = 0;
        SDL_GetWindowPosition(w->window(), &x, &y);
        SDL_GetWindowSize(w->window(), &ww, &hh);
        EXPECT_EQ(std::vector<int>({x, y, ww, hh}), std::vector<int>({40, 30, 400, 700}));
        EXPECT_EQ(w->pixelWidth(), 400) << "drawn at the restored size";
    }
    // A broken file: one line on stderr, and the window opens as on a first start.
    std::ofstream(home / "tumblegrid" / "window.ini") << "x=40\nwidth=\n";
    {
        Runtime third(opts);
        ::testing::internal::CaptureStderr();
        // The default size differs from both 526 by 935 and the remembered 400 by 700, so a width
        // of 300 can only come from this call. The capture starts after the runtime is built and
        // covers just the opening.
        auto w = SdlWindow::openRemembered(third, 300, 500);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(w);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(w->fullscreen());
        EXPECT_EQ(w->pixelWidth(), 300);
    }
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
}

// A remembered window is kept on a screen that still shows enough of it.
TEST(WindowPlace, FitsTheRememberedWindowToTheScreensOfNow) {
    // Both screens share one coordinate space, the second starting where the first ends, at x =
    // 1920.
    const std::vector<SDL_Rect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // Centring gives (1920 - 526) / 2 = 697 and (1080 - 950) / 2 = 65. The half-off window has 220
    // of its 400 columns on the first screen, so it is pushed back inside that one: 1920 - 400 =
    // 1520 and 1080 - 900 = 180. The oversized one is cut to the screen's own size.
    const struct {
        std::optional<WindowMemory> remembered;
        WindowMemory placed;
        const char* why;
    } cases[] = {
        {std::nullopt, {697, 65, 526, 950, false}, "nothing remembered: centred, default size"},
        {WindowMemory{100, 50, 600, 900, true}, {100, 50, 600, 900, true}, "kept as it was"},
        {WindowMemory{2000, 10, 500, 800, false}, {2000, 10, 500, 800, false}, "on the second screen"},
        {WindowMemory{5000, 10, 500, 800, false}, {697, 65, 526, 950, false}, "its screen has gone"},
        {WindowMemory{1700, 500, 400, 900, false}, {1520, 180, 400, 900, false}, "half off: moved on"},
        {WindowMemory{100, 0, 3000, 3000, false}, {0, 0, 1920, 1080, false}, "larger than the screen"},
    };
    for (const auto& c : cases) EXPECT_EQ(placeWindow(c.remembered, screens, 526, 950), c.placed) << c.why;
}

} // namespace
