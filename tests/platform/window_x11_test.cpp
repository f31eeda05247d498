// The desktop window on a real X server (a private Xvfb): what its presents
// leave on the screen, with its pixels shared with the server and without.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/sdl_window.h"
#include "box.h"

using namespace tg;
using tg::testing_shapes::box;

namespace {

// An Xvfb of its own on a free display, gone with the object.
class PrivateX {
public:
    explicit PrivateX(const std::vector<std::string>& extra) {
        // Under load a fresh Xvfb can turn a connection away once a first
        // one has come and gone (SDL opens one, closes it, then opens its
        // own): one is held open from the start, and a server that turns even
        // that away is given up for another.
        for (int attempt = 0; attempt < 5 && !held_; ++attempt) {
            start(extra);
            if (name_.empty()) return; // no Xvfb here
            held_ = XOpenDisplay(name_.c_str());
            if (!held_) stop();
        }
        if (!held_) name_.clear();
    }
    ~PrivateX() {
        if (held_) XCloseDisplay(held_);
        stop();
    }
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;
    const std::string& name() const { return name_; }

private:
    void start(const std::vector<std::string>& extra) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1100x24",
                                          "-nolisten", "tcp"};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            // Gone with the test, even one that crashes; silent.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execvp("Xvfb", argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it takes connections.
        pollfd p{fds[0], POLLIN, 0};
        char buf[16] = {};
        if (pid_ > 0 && ::poll(&p, 1, 10000) == 1 && ::read(fds[0], buf, sizeof buf - 1) > 0)
            name_ = ":" + std::to_string(std::atoi(buf));
        ::close(fds[0]);
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        name_.clear();
    }

    pid_t pid_ = -1;
    std::string name_;
    Display* held_ = nullptr;
};

// The window's pixels as the X server shows them, 0xRRGGBB row by row.
std::vector<std::uint32_t> onScreen(SdlWindow& win) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(win.window(), &info) != SDL_TRUE) return {};
    const int w = win.pixelWidth(), h = win.pixelHeight();
    XImage* img = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!img) return {};
    std::vector<std::uint32_t> px;
    px.reserve(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xFFFFFF);
    XDestroyImage(img);
    return px;
}

std::string difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    std::size_t count = 0, first = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0) first = i;
    if (!count) return "";
    char buf[128];
    std::snprintf(buf, sizeof buf, "%zu pixels differ, first at (%zu, %zu): %06X vs %06X", count, first % w, first / w,
                  a[first], b[first]);
    return buf;
}

// The colour on screen at a stage point.
std::uint32_t at(SdlWindow& win, const std::vector<std::uint32_t>& px, double sx, double sy) {
    const double s = win.scale();
    const int ox = (win.pixelWidth() - static_cast<int>(Stage::kWidth * s)) / 2;
    const int oy = (win.pixelHeight() - static_cast<int>(Stage::kHeight * s)) / 2;
    return px.at(static_cast<std::size_t>(oy + static_cast<int>(sy * s)) * win.pixelWidth() + ox + static_cast<int>(sx * s));
}

// A card moved in small steps is presented in part each time; what the
// window shows then must be what a full present of the same stage shows, the
// same on both ways of presenting, and again after the window is resized.
TEST(WindowOnX, PartialPresentsShowWhatAFullOneShowsWithSharedPixelsAndWithout) {
    const struct {
        const char* way;
        std::vector<std::string> xvfbArgs;
        bool shared;
    } cases[] = {
        {"pixels shared with the server", {}, true},
        {"SDL's way, the server without MIT-SHM", {"-extension", "MIT-SHM"}, false},
    };
    std::vector<std::vector<std::uint32_t>> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        PrivateX x(c.xvfbArgs);
        if (x.name().empty()) GTEST_SKIP() << "no Xvfb here";
        ::setenv("DISPLAY", x.name().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        {
            Runtime rt{RuntimeOptions{TG_SOURCE_DIR "/assets", std::filesystem::temp_directory_path(), "en", 1, true, {}}};
            rt.stage().addChild(box("backdrop", 0, 0, 576, 1024, 0xF4E2C0));
            auto card = rt.stage().addChild(box("card", 100.3, 100.6, 120.2, 90.7, 0x3060E0));
            auto win = SdlWindow::open(rt, 526, 935);
            ASSERT_TRUE(win);
            EXPECT_EQ(win->sharesPixelsWithX(), c.shared);
            std::uint64_t now = 1000;
            win->ticks = [&now] { return now; };
            win->update();
            const WindowCounts before = win->counts();
            for (int i = 1; i <= 6; ++i) {
                card->setPosition(100.3 + 37.7 * i, 100.6 + 51.3 * i);
                now += 20;
                win->update();
            }
            const WindowCounts after = win->counts();
            ASSERT_EQ(after.presents - before.presents, 6u);
            EXPECT_LT(after.pixels - before.pixels, 6u * 526 * 935 / 4) << "each present is a small part of the window";
            const auto partial = onScreen(*win);
            EXPECT_EQ(at(*win, partial, 100.3 + 37.7 * 6 + 60, 100.6 + 51.3 * 6 + 45), 0x3060E0u) << "the card's last place";
            EXPECT_EQ(at(*win, partial, 160, 145), 0xF4E2C0u) << "its first place is clear";

            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            win->handle(exposed);
            now += 20;
            win->update();
            EXPECT_EQ(difference(partial, onScreen(*win), 526), "") << "partial presents against a full one";
            seen.push_back(partial);

            SDL_SetWindowSize(win->window(), 400, 700);
            SDL_PumpEvents();
            for (SDL_Event ev; SDL_PollEvent(&ev);) win->handle(ev);
            card->setPosition(20.5, 30.5);
            now += 20;
            win->update();
            ASSERT_EQ(win->pixelWidth(), 400);
            const auto resized = onScreen(*win);
            EXPECT_EQ(at(*win, resized, 80, 75), 0x3060E0u) << "the card, drawn at the new size";
            EXPECT_EQ(resized.at(350 * 400 + 1), 0x332821u) << "the letterbox bar at the left";
            EXPECT_EQ(win->sharesPixelsWithX(), c.shared);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(difference(seen[0], seen[1], 526), "") << "shared pixels against SDL's way";
}

} // namespace
