// Renders the board mid-play at each size, with error checking on and off, for
// looking at: `tg_board_shots OUTDIR`.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "board_rig.h"
#include "platform/backends/headless.h"

using namespace tg;
using namespace tg::testing;

namespace {

std::vector<std::string> artOf(int n)
{
    // A ringed heart-ish blob with a few colours and a row of single cells.
    std::vector<std::string> art(n, std::string(n, '.'));
    const double c = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = (x - c) / (n / 2.0), dy = (y - c) / (n / 2.0);
            const double d = dx * dx + dy * dy;
            if (d < 0.35) art[y][x] = 'r';
            else if (d < 0.7) art[y][x] = (x + y) % 3 ? 'y' : 'g';
        }
    if (n >= 10) {
        for (int x = 0; x < n; x += 2) art[n - 1][x] = 'b'; // 1 1 1 1 … across the last row
        for (int y = 0; y < n; y += 2) art[y][0] = 'k';     // and down the first column
    }
    return art;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path out = argc > 1 ? argv[1] : "board_shots";
    std::filesystem::create_directories(out);
    for (int n : {5, 10, 15, 20}) {
        for (bool check : {true, false}) {
            BoardRig rig;
            rig.open(artOf(n), check, true);
            rig.root.rt.frame(0.2); // the clue bars arrive
            // Some play: a fill stroke along row 1, marks, a wrong fill with checking on.
            rig.stroke(0, n / 2, n - 1, n / 2);
            rig.stroke(1, 0, 1, n - 1, PointerButton::Right);
            rig.tap(n - 1, 0);
            rig.stroke(0, 2, n / 2, 2);
            // Leave a stroke in progress so the rectangle and the bubble show.
            Point a = rig.centre(2, n - 2), b = rig.centre(std::min(n - 1, 2 + n / 3), n - 2);
            rig.stage().pointerDown(a.x, a.y);
            rig.stage().pointerMove(b.x, b.y);
            OffscreenScreen screen;
            screen.render(rig.stage(), true);
            const auto file = out / ("board_" + std::to_string(n) + (check ? "_check" : "_free") + ".png");
            screen.savePng(file);
            rig.stage().pointerUp(b.x, b.y);
            std::cout << file.string() << "\n";
        }
    }
    return 0;
}
