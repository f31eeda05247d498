// The whole game at the window's scales: a run through the main screen, a
// 20x20 board with a drag and the pause dialog, repainted after every step as
// the window does, ends on exactly the picture one full repaint gives.
#include <gtest/gtest.h>

#include <sstream>

#include "app/tumblegrid_game.h"
#include "app_harness.h"
#include "platform/backends/headless.h"
#include "scaled_screen.h"

namespace tg {
namespace {

using testing::makeTempDir;
using testing_screens::firstDifference;
using testing_screens::ScaledScreen;

// Main screen with its hamsters, the road to a 20x20 puzzle (third page of
// the first category), a drag along a row at fractional positions, a swing
// into a column, and the pause dialog on and off.
std::string road()
{
    std::string s = "wait 4\ntap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.normalBtn\nwait 0.6\n"
                    "tap SMALL_LIST_SCEAN.list0\nwait 0.6\nswipe left\nwait 0.6\nswipe left\nwait 0.6\n"
                    "tap Detail_LIST_SCEAN.m11\nwait 0.3\ntap tipMc.skipbtn\nwait 0.6\n"
                    "down 110.3 452.7\n";
    for (int i = 1; i <= 40; ++i) s += "move " + std::to_string(110.3 + 9.37 * i) + " 452.7\nwait 0.02\n";
    for (int i = 1; i <= 12; ++i) s += "move 485.5 " + std::to_string(452.7 + 13.1 * i) + "\nwait 0.02\n";
    s += "up 485.5 610\nwait 0.5\nkey back\nwait 0.6\nkey back\nwait 0.6\n";
    return s;
}

class GameSeams : public ::testing::TestWithParam<double> {};

TEST_P(GameSeams, PartialRepaintsMatchOneFullRepaint)
{
    const double scale = GetParam();
    Fonts::init(std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts");
    const auto store = makeTempDir("tg-seams");
    // A returning player: the cover fades instead of the intro.
    for (int run = 0; run < 2; ++run) {
        Runtime rt(RuntimeOptions{TG_SOURCE_DIR "/assets", store, "en", 1, true, {}});
        auto game = makeTumblegridGame();
        game->start(rt);
        if (run == 0) {
            std::istringstream first("wait 4\n");
            ASSERT_EQ(runDriverScript(rt, *game, first), 0);
            continue;
        }
        ScaledScreen partial(scale);
        rt.stage().render(partial.cr, true);
        std::istringstream lines(road());
        int lineNo = 0;
        for (std::string line; std::getline(lines, line);) {
            ++lineNo;
            // The window paints once a frame.
            std::istringstream one(line.rfind("wait ", 0) == 0 ? std::string() : line + "\n");
            ASSERT_EQ(runDriverScript(rt, *game, one), 0) << line;
            double left = line.rfind("wait ", 0) == 0 ? std::stod(line.substr(5)) : 0.0;
            do {
                const double dt = std::min(left, rt.frameInterval());
                if (dt > 0) rt.frame(dt);
                left -= dt;
                rt.stage().render(partial.cr);
            } while (left > 1e-9);
        }
        ASSERT_FALSE(game->dump()["board"].is_null()) << "the road reaches the board";
        EXPECT_EQ(game->dump()["board"]["width"], 20);
        ScaledScreen whole(scale);
        rt.stage().render(whole.cr, true);
        EXPECT_EQ(firstDifference(partial, whole), "") << "scale " << scale;
        if (const char* keep = std::getenv("TG_SEAM_SHOTS")) {
            const std::string base = std::string(keep) + "/seams-" + std::to_string(scale);
            cairo_surface_write_to_png(partial.surface, (base + "-partial.png").c_str());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(store, ec);
}

INSTANTIATE_TEST_SUITE_P(WindowScales, GameSeams, ::testing::Values(0.5, 0.913, 1.37, 2.0));

} // namespace
} // namespace tg
