// The board in the real desktop window loop (SDL's dummy video driver, so no
// display is needed): pointer moves that change nothing visible must neither
// paint nor present.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board_rig.h"
#include "platform/backends/sdl_window.h"

namespace tg {
namespace {

using testing::BoardRig;

struct BoardWindow : ::testing::Test {
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The default window of a 1100 px high display: scale 0.913.
        win = SdlWindow::open(rig.root.rt, 526, 935);
        ASSERT_TRUE(win);
        win->ticks = [this] { return now; };
        std::vector<std::string> art(20, std::string(20, '.'));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if ((x * 7 + y * 3) % 5 < 3) art[y][x] = '#';
        rig.open(art, false);
        // Let the clue bars come in and every first animation finish.
        for (int i = 0; i < 100; ++i) step();
    }
    void TearDown() override
    {
        win.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // A little later than the present cap allows, as a real pointer would be.
    void step()
    {
        now += 25;
        win->update();
    }
    void send(Uint32 type, Point stage)
    {
        SDL_Event ev{};
        ev.type = type;
        const int x = static_cast<int>(stage.x * win->scale()), y = static_cast<int>(stage.y * win->scale());
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = x;
            ev.motion.y = y;
        } else {
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = x;
            ev.button.y = y;
        }
        win->handle(ev);
        step();
    }
    Point inCell(int c, int r, double dx = 0, double dy = 0) { return {rig.centre(c, r).x + dx, rig.centre(c, r).y + dy}; }

    BoardRig rig;
    std::unique_ptr<SdlWindow> win;
    std::uint64_t now = 1000;
};

TEST_F(BoardWindow, MovesWithinACellPaintNothingAndEachNewCellPaintsOnce)
{
    send(SDL_MOUSEBUTTONDOWN, inCell(3, 10));
    const WindowCounts down = win->counts();
    // Hovering or dragging, a pointer that stays in one cell shows nothing new.
    for (auto [dx, dy] : std::vector<std::pair<double, double>>{{3, 0}, {-4, 2}, {6, -5}, {0, 7}, {-7, -7}})
        send(SDL_MOUSEMOTION, inCell(3, 10, dx, dy));
    EXPECT_EQ(win->counts().paints, down.paints);
    EXPECT_EQ(win->counts().presents, down.presents);

    // Along the row and then swinging into the column: one paint and one present per cell.
    int cells = 0;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{4, 10}, {5, 10}, {6, 10}, {6, 11}, {3, 12}, {3, 13}}) {
        send(SDL_MOUSEMOTION, inCell(c, r, 2, -3));
        ++cells;
        EXPECT_EQ(win->counts().paints, down.paints + cells) << c << "," << r;
        EXPECT_EQ(win->counts().presents, down.presents + cells) << c << "," << r;
        send(SDL_MOUSEMOTION, inCell(c, r, -3, 4));
        EXPECT_EQ(win->counts().paints, down.paints + cells) << "again in " << c << "," << r;
    }
    send(SDL_MOUSEBUTTONUP, inCell(3, 13));
    EXPECT_EQ(rig.rows()[12][3], 'S') << "the stroke went down column 3";
    const WindowCounts up = win->counts();
    EXPECT_EQ(up.paints, down.paints + cells + 1);
    for (int i = 0; i < 5; ++i) send(SDL_MOUSEMOTION, inCell(9, 9, i, -i));
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(win->counts().paints, up.paints + 0) << "hovering in one cell after the stroke";
}

} // namespace
} // namespace tg
