// The high-contrast board through the real binary: the settings switch is
// kept in the config folder (not the store) and the next board is drawn in
// dark ink on white.
#include <gtest/gtest.h>

#include <cairo.h>

#include "e2e.h"

namespace {

using namespace e2e;

// A click cuts the new store's intro short.
const std::string kPastIntro = "wait 1\ntap 288 512\nwait 3\n";
// The first category's third page holds 20x20 puzzles; the tip pages close.
const std::string kOpenBoard = kPastIntro + R"(tap mainScean.startBtn
wait 0.6
tap select_SCEAN.normalBtn
wait 0.6
tap SMALL_LIST_SCEAN.list0
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6
tap Detail_LIST_SCEAN.m11
wait 0.3
tap tipMc.skipbtn
wait 1
)";

// The grid's top-left corner on the stage (the board's layout).
constexpr int kGridX = 90, kGridY = 310;
// Inside the first cell, clear of its lines and of a mark's cross.
constexpr int kPaper = 6;

std::uint32_t pixel(const fs::path& png, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    cairo_surface_destroy(s);
    return v;
}

// Each run a fresh store (the puzzle pages remember their place), one config folder.
std::vector<std::string> boardArgs(const TempDir& t, const fs::path& config) {
    static int run = 0;
    return {"--headless", "--script", "-", "--store", (t / ("store" + std::to_string(++run))).string(), "--lang", "en", "--seed", "1",
            "--config", config.string()};
}

TEST(DisplayE2e, TheHighContrastSwitchIsKeptBesideTheWindowAndDrawsTheNextBoard) {
    TempDir t;
    const fs::path config = t / "config";
    // Before: the usual board, warm lines on cream paper.
    const fs::path before = t / "before.png";
    ASSERT_EQ(runGame(boardArgs(t, config), kOpenBoard + "screenshot " + before.string() + "\n").status, 0);
    EXPECT_NE(pixel(before, kGridX, kGridY), 0x000000u);
    EXPECT_NE(pixel(before, kGridX + kPaper, kGridY + kPaper), 0xFFFFFFu);

    const GameRun set = runGame(boardArgs(t, config), kPastIntro + "tap mainScean.settingMc\nwait 0.5\n"
                                                      "tap SetMc.highContrastBtn\ntap SetMc.exitSetBtn\nwait 0.5\ndump -\n");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(readFile(config / "display.ini"), "highContrast=1\n");
    const auto store = lastDump(set)["store"];
    EXPECT_EQ(store.dump().find("ontrast"), std::string::npos) << "the store keeps its five keys only: " << store;

    // A new start reads it back: black lines, white paper, and the rules as before.
    const fs::path after = t / "after.png";
    const GameRun hc = runGame(boardArgs(t, config), kOpenBoard + "screenshot " + after.string() +
                                                         "\ncell 3 10\ndump -\n");
    ASSERT_EQ(hc.status, 0) << hc.err;
    EXPECT_EQ(pixel(after, kGridX, kGridY), 0x000000u) << "the border line is black";
    EXPECT_EQ(pixel(after, kGridX + kPaper, kGridY + kPaper), 0xFFFFFFu) << "an empty cell is white";
    const auto board = lastDump(hc)["board"];
    ASSERT_TRUE(board.is_object());
    EXPECT_NE(board["rows"][10].get<std::string>()[3], 'N') << "a tap still paints the cell";

    // Off again: the usual look comes back.
    ASSERT_EQ(runGame(boardArgs(t, config), kPastIntro + "tap mainScean.settingMc\nwait 0.5\ntap SetMc.highContrastBtn\n").status, 0);
    EXPECT_EQ(readFile(config / "display.ini"), "highContrast=0\n");
}

} // namespace
