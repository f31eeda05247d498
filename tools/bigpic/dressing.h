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

// Pieces under this share of filled cells are dressed; pieces over the
// other have motifs cut out of the scene's background colour.
constexpr int kDressBelowPercent = 38;
constexpr int kCutAbovePercent = 68;

// The largest square of open cells inside the piece at (col, row) whose cells
// also have no painted neighbour; side 0 when there is none. Ties go to the
// square nearest the piece's middle.
struct FreeSquare {
    int x = 0, y = 0, side = 0;  // top-left cell and side, in cells
};
// With `colour` set, the square is of cells painted exactly that colour (and
// whose neighbours are too) instead.
FreeSquare freeSquare(const Picture& pic, int col, int row, int pieceSide, uint32_t colour = 0);

// A played piece should be 30-75% filled; one outside may be reduced at
// another of these coverage thresholds (nearest 0.5 first) when that brings
// it inside. The art stays as drawn; only its edge cells change.
constexpr float kThresholds[] = {0.42f, 0.58f, 0.35f, 0.65f};

struct RenderReport {
    std::vector<Spot> dressed, cut;
    int rethresholded = 0;  // pieces reduced at another threshold
};

// Draws the scene with its dressing and reduces it to cells.
Picture renderScene(const Scene& sc, RenderReport* report = nullptr);

}  // namespace tg::bigpic
