/*
 * Runs driver scripts against a small game and checks what reached it. The fixture starts the game
 * on a fresh runtime, and run() feeds a script to runDriverScript, which returns 0 for success and
 * 2 for a bad line. Script commands become pointer and key events on the stage, the game's
 * listeners write them into taps, cells and keys, and the tests compare those records. Time moves
 * by script too, which the timers count shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backends/headless.h"
#include "platform/bitmap.h"
#include "platform/native_app.h"
#include "box.h"
#include "platform/sprite.h"

using namespace tg;
using tg::testing_shapes::box;

namespace {


// A tiny scene: a screen with a button, a covered button, a hidden one, a 3x3 "board".
class ToyGame : public Game {
public:
    void start(Runtime& rt) override {
        rt_ = &rt;
        root_ = rt.stage().addChild(make<Container>("root"));
        auto scr = root_->addChild(make<Container>("scr"));
        auto btn = scr->addChild(box("btn", 50, 50, 100, 60, 0xE0A030));
        btn->addEventListener("click", [this](Event&) { ++taps; });
        scr->addChild(box("covered", 300, 50, 100, 60, 0x3060E0));
        // Added after the covered button and spanning 280..480 by 30..150, it hides all of it, so
        // a tap on that button has to be refused.
        scr->addChild(box("lid", 280, 30, 200, 120, 0x20A040));
        auto hidden = scr->addChild(box("hidden", 50, 300, 100, 60, 0));
        hidden->setVisible(false);
        scr->addChild(box("parked", 1000, 50, 100, 60, 0)); // a screen waits off the stage
        auto board = root_->addChild(box("board", 100, 500, 300, 300, 0xFFFFFF));
        board->on<PointerEvent>("mouseDown", [this](PointerEvent& e) { cells.push_back(cellAt(e)); });
        board->on<PointerEvent>("mouseMove", [this](PointerEvent& e) {
            // Moves with no pointer held are left out, so cells lists only what a press or a
            // stroke touched.
            if (rt_->stage().pointerIsDown()) cells.push_back(cellAt(e));
        });
        rt.clock().delayedCall(1.0, [this] { ++timers; });
        rt.stage().on<KeyEvent>("keyDown", [this](KeyEvent& e) {
            keys.push_back(std::string(e.ctrl ? "ctrl+" : "") + (e.shift ? "shift+" : "") + e.key);
        });
        rt.stage().on<KeyEvent>("keyUp", [this](KeyEvent& e) { keys.push_back("up " + e.key); });
    }
    DisplayObject& root() override { return *root_; }
    nlohmann::json dump() override { return {{"taps", taps}, {"timers", timers}}; }
    std::optional<Point> boardCellCentre(int c, int r) override {
        // Only columns and rows 0 to 2 exist; an empty result is what lets the driver report a
        // missing board cell.
        if (c < 0 || r < 0 || c > 2 || r > 2) return std::nullopt;
        // The board starts at (100, 500) with cells 100 wide, so cell (1, 2) has its centre at
        // (250, 750).
        return Point{100 + 50 + 100.0 * c, 500 + 50 + 100.0 * r};
    }
    std::string cellAt(PointerEvent& e) {
        // Undoes boardCellCentre in the board's own coordinates: (150, 250) gives "12", column
        // first.
        return std::to_string(static_cast<int>(e.localX / 100)) + std::to_string(static_cast<int>(e.localY / 100));
    }
    Runtime* rt_ = nullptr;
    DisplayPtr root_;
    int taps = 0, timers = 0;
    std::vector<std::string> cells, keys;
};

struct Driver : ::testing::Test {
    // Declared before the game, so it is built first and destroyed last; the game keeps a pointer
    // to it.
    Runtime rt{RuntimeOptions{TG_SOURCE_DIR "/assets", std::filesystem::temp_directory_path(), "en", 1, true, {}}};
    ToyGame game;
    void SetUp() override { game.start(rt); }
    int run(const std::string& script) {
        std::istringstream in(script);
        return runDriverScript(rt, game, in);
    }
};

} // namespace

TEST_F(Driver, TapByPathGoesThroughRealHitTesting) {
    // Blank lines and comments are skipped. The point (100, 80) is the middle of btn, so both taps
    // count.
    EXPECT_EQ(run("tap scr.btn\n# a comment\n\ntap 100 80\n"), 0);
    EXPECT_EQ(game.taps, 2);
}

// A script, the one-based line its error must name, and words the message must contain.
struct BadLine {
    const char* script;
    int line;
    const char* says;
};
class DriverErrors : public Driver, public ::testing::WithParamInterface<BadLine> {};
TEST_P(DriverErrors, ReportLineAndExitTwo) {
    const auto& p = GetParam();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(p.script), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line " + std::to_string(p.line)), std::string::npos) << err;
    EXPECT_NE(err.find(p.says), std::string::npos) << err;
}
// The number counts lines of the script, so a good first line moves the report to 2. The stage is
// 576 wide and its columns end at 575, which makes 576 the first x refused. Repeating a modifier
// is an unknown key, and a cell number too big for an int is refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Driver, DriverErrors,
    ::testing::Values(BadLine{"tap scr.btn\nfly away\n", 2, "unknown command"},
                      BadLine{"tap scr.nothing\n", 1, "no object"},
                      BadLine{"tap scr.covered\n", 1, "covered"},
                      BadLine{"tap scr.hidden\n", 1, "not showing"},
                      BadLine{"wait soon\n", 1, "not a number"},
                      BadLine{"wait 1\nwait -0.5\n", 2, "positive number"},
                      BadLine{"tap scr.parked\n", 1, "off screen"},
                      BadLine{"tap 576 80\n", 1, "off the stage"},
                      BadLine{"tap 100 -1\n", 1, "off the stage"},
                      BadLine{"cell 5 0\n", 1, "no board cell"},
                      BadLine{"key tab\n", 1, "unknown key"},
                      BadLine{"key alt+x\n", 1, "unknown key"},
                      BadLine{"key ctrl+ctrl+x\n", 1, "unknown key"},
                      BadLine{"swipe up\n", 1, "left or right"},
                      BadLine{"stroke 0 0 1\n", 1, "takes 4 arguments"},
                      // Numbers beyond any sane script: a wait past one day, a cell past an int.
                      BadLine{"wait 1\nwait 1e300\n", 2, "at most one day"},
                      BadLine{"wait 1000000\n", 1, "at most one day"},
                      BadLine{"cell 99999999999 0\n", 1, "out of range"},
                      BadLine{"stroke 0 0 0 -3000000000\n", 1, "out of range"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Driver, TheClockMovesOnlyByWait) {
    EXPECT_EQ(run("tap scr.btn\n"), 0);
    EXPECT_EQ(game.timers, 0);
    EXPECT_EQ(run("wait 0.5\n"), 0);
    EXPECT_EQ(game.timers, 0);
    // 0.5 + 0.6 passes the one-second timer, which has to fire once.
    EXPECT_EQ(run("wait 0.6\n"), 0);
    EXPECT_EQ(game.timers, 1);
    EXPECT_NEAR(rt.clock().now(), 1.1, 1e-9);
}

TEST_F(Driver, StrokeVisitsEveryCellOnTheWay) {
    // The stroke names only its ends, yet cell 10 in between must be recorded too, and each cell
    // once.
    EXPECT_EQ(run("stroke 0 0 2 0\ncell 1 2\n"), 0);
    EXPECT_EQ(game.cells, (std::vector<std::string>{"00", "10", "20", "12"}));
}

TEST_F(Driver, KeysAndEscapeIsTheBackKey) {
    EXPECT_EQ(run("key left\nkey escape\nkey back\n"), 0);
    // A key without Shift lets go of it, as fingers do.
    EXPECT_EQ(game.keys, (std::vector<std::string>{"left", "up shift", "back", "up shift", "back", "up shift"}));
}

TEST_F(Driver, KeysTakeShiftAndCtrlAndShiftAloneIsLetGo) {
    // Shift stays held from one shift+ key to the next, so no release appears between them. The
    // later x comes without Shift and therefore releases it. The listener writes ctrl first,
    // whatever order the script used.
    EXPECT_EQ(run("key shift+right\nkey shift+right\nkey shift\nkey ctrl+shift+z\nkey shift+ctrl+y\nkey x\n"), 0);
    EXPECT_EQ(game.keys, (std::vector<std::string>{"shift+right", "shift+right", "up shift", "ctrl+shift+z",
                                                   "ctrl+shift+y", "x", "up shift"}));
}

TEST_F(Driver, DumpAndScreenshotWriteFiles) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("tg_driver_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "s.png", json = dir / "d.json";
    EXPECT_EQ(run("tap scr.btn\nscreenshot " + png.string() + "\ndump " + json.string() + "\n"), 0);
    auto shot = BitmapData::loadPng(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 576);
    EXPECT_EQ(shot->height(), 1024);
    EXPECT_EQ(shot->getPixel32(100, 80) & 0xFFFFFF, 0xE0A030u);
    std::ifstream in(json);
    EXPECT_EQ(nlohmann::json::parse(in)["taps"], 1);
    std::filesystem::remove_all(dir);
}

// The click reaches requestQuit through a stage event. The second line is no command and would
// give 2, so a result of 0 shows that it was never run.
TEST_F(Driver, QuittingEndsTheScript) {
    rt.stage().addEventListener("InitStart", [this](Event&) { rt.native().requestQuit(); });
    game.root().getChildByName("scr")->getChildByName("btn")->addEventListener(
        "click", [this](Event&) { rt.stage().dispatch("InitStart"); });
    EXPECT_EQ(run("tap scr.btn\nnonsense after quit\n"), 0);
}
