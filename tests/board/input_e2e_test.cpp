// The three other ways to paint through the real binary: the first puzzle of
// the catalogue solved with only the keyboard, only the keypad and only the
// drag pointer; keys while a dialog stands over the board.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/board_layout.h"
#include "board/board_metrics.h"
#include "board/drag_pointer.h"
#include "e2e/e2e.h"
#include "e2e/puzzles.h"

namespace {

using e2e::firstPuzzle;

// The answer's runs of filled cells, row by row: (row, first column, last column).
struct PaintRun {
    int row, first, last;
};
std::vector<PaintRun> runsOf(const e2e::FirstPuzzle& p)
{
    std::vector<std::vector<bool>> filled(p.height, std::vector<bool>(p.width, false));
    for (const auto& [c, r] : p.filled) filled[r][c] = true;
    std::vector<PaintRun> runs;
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            if (!filled[r][c] || (c > 0 && filled[r][c - 1])) continue;
            int last = c;
            while (last + 1 < p.width && filled[r][last + 1]) ++last;
            runs.push_back({r, c, last});
        }
    return runs;
}

// Steps a cursor as the board does, the first press of the run only showing it.
struct CursorScript {
    std::string out;
    int col = 0, row = 0;
    bool firstPad = true;
    std::string arrowLine; // how one arrow press is written: "%s" takes the direction

    void arrow(const std::string& dir)
    {
        const auto at = arrowLine.find("%s");
        out += arrowLine.substr(0, at) + dir + arrowLine.substr(at + 2) + "\n";
        const bool held = firstPad && col == 0 && row == 0;
        firstPad = false;
        if (held) return arrow(dir);
        col += dir == "right" ? 1 : dir == "left" ? -1 : 0;
        row += dir == "down" ? 1 : dir == "up" ? -1 : 0;
    }
    void moveTo(int c, int r)
    {
        while (row != r) arrow(r > row ? "down" : "up");
        while (col != c) arrow(c > col ? "right" : "left");
    }
};

// Plays `moves` on the first puzzle of a new player: the solve must reach the
// root, raise the level and show the result.
void expectSolvedBy(const std::string& moves)
{
    e2e::TempDir store;
    const auto run = e2e::play(store.path(), e2e::toFirstPuzzle(true, true) + moves + "wait 2\ndump -\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto d = e2e::lastDump(run);
    EXPECT_EQ(d["levelCount"], 1) << d.dump();
    EXPECT_EQ(d["gameMode"], "end");
}

TEST(InputEndToEnd, TheFirstPuzzleSolvedWithTheKeyboardAlone)
{
    const auto& p = firstPuzzle();
    ASSERT_FALSE(p.filled.empty());
    CursorScript s;
    s.arrowLine = "key %s";
    for (const PaintRun& run : runsOf(p)) {
        s.moveTo(run.first, run.row);
        s.out += "key space\n";
        for (int c = run.first + 1; c <= run.last; ++c) {
            s.out += "key shift+right\n";
            ++s.col;
        }
        s.out += "key shift\n";
    }
    expectSolvedBy(s.out);
}

TEST(InputEndToEnd, TheFirstPuzzleSolvedWithTheKeypadAlone)
{
    const auto& p = firstPuzzle();
    CursorScript s;
    s.arrowLine = "tap mapPicross.keyPadMc.%sBtn";
    s.out = "tap mapPicross.modeBtn3\n";
    s.arrow("right"); // shows the cursor at (0, 0)
    s.moveTo(0, 0);
    for (const PaintRun& run : runsOf(p)) {
        for (int c = run.first; c <= run.last; ++c) {
            s.moveTo(c, run.row);
            s.out += "tap mapPicross.keyPadMc.clickBtn\n";
        }
    }
    expectSolvedBy(s.out);
}

TEST(InputEndToEnd, TheFirstPuzzleSolvedWithTheDragPointerAlone)
{
    const auto& p = firstPuzzle();
    const double size = tg::metricsFor(p.width, p.height).size;
    const tg::PointerArt art = tg::pointerArt();
    tg::Point tip = tg::kPointerHome;
    std::string s = "tap mapPicross.modeBtn2\n";
    const auto at = [&](const tg::Rect& part) {
        return std::to_string(tg::kGridLeft + tip.x + part.centre().x) + " " +
               std::to_string(tg::kGridTop + tip.y + part.centre().y);
    };
    for (const PaintRun& run : runsOf(p)) {
        // The handle brings the tip onto the run's first cell.
        const tg::Point target{(run.first + 0.5) * size, (run.row + 0.5) * size};
        s += "down " + at(art.moveMc) + "\n";
        tip = target;
        s += "move " + at(art.moveMc) + "\nup " + at(art.moveMc) + "\n";
        // The fill button paints along the run as the finger drags it.
        s += "down " + at(art.clickMc) + "\n";
        tip.x += (run.last - run.first) * size;
        s += "move " + at(art.clickMc) + "\nup " + at(art.clickMc) + "\n";
    }
    expectSolvedBy(s);
}

TEST(InputEndToEnd, KeysDoNothingUnderADialogButEnterPressesItsFirstButton)
{
    e2e::TempDir store;
    const std::string script = e2e::toFirstPuzzle(true, true) +
                               "key escape\nwait 0.6\nkey space\nkey x\nkey right\ndump -\n"
                               "key enter\nwait 0.6\nkey space\ndump -\n";
    const auto run = e2e::play(store.path(), script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto at = run.out.find("\n{");
    ASSERT_NE(at, std::string::npos);
    const auto paused = nlohmann::json::parse(run.out.substr(0, at + 1));
    EXPECT_EQ(paused["overlays"]["popMc"], 1);
    EXPECT_EQ(paused["board"]["rows"][0].get<std::string>().substr(0, 2), "NN");
    EXPECT_EQ(paused["board"]["cursor"], nlohmann::json::array({0, 0}));
    EXPECT_EQ(paused["board"]["inputMode"], "fill");
    const auto resumed = e2e::lastDump(run);
    EXPECT_TRUE(resumed["overlays"]["popMc"].is_null()) << "Enter pressed Resume";
    const char first = resumed["board"]["rows"][0].get<std::string>()[0];
    EXPECT_TRUE(first == 'S' || first == 'F') << resumed["board"].dump();
    EXPECT_EQ(resumed["board"]["mode"], 1);
    EXPECT_EQ(resumed["board"]["continuous"], 0);
    EXPECT_TRUE(resumed["board"]["pointer"].is_object());
}

} // namespace
