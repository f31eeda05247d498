// Dressing a scene: a piece that holds too little to be a puzzle gets a
// small motif of the scene's own in its widest open spot (at least half a
// piece across, clear of what is drawn already), and the scene is drawn again, until every piece holds
// enough or has no room left. The composition stays as drawn; only its
// empty stretches fill up, the way a lawn gets flowers.
#pragma once

#include "pixelate.h"
#include "scenes.h"

#include <vector>

namespace tg::bigpic {

struct Spot {
    double x = 0, y = 0, size = 0;  // centre and side, in design units
    int k = 0;
};

// Pieces under this share of filled cells are dressed.
constexpr int kDressBelowPercent = 38;

// The largest square of open cells inside the piece at (col, row) whose cells
// also have no painted neighbour; side 0 when there is none. Ties go to the
// square nearest the piece's middle.
struct FreeSquare {
    int x = 0, y = 0, side = 0;  // top-left cell and side, in cells
};
FreeSquare freeSquare(const Picture& pic, int col, int row, int pieceSide);

// Draws the scene with its dressing and reduces it to cells.
Picture renderScene(const Scene& sc, std::vector<Spot>* spots = nullptr);

}  // namespace tg::bigpic
