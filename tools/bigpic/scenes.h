// The twenty big pictures: which file, what size, what piece side, the
// function that paints the scene and the one that dresses its open spaces.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace tg::bigpic {

struct Scene {
    std::string fileName;  // as the big-picture table names it
    int width = 0, height = 0, modeGrid = 0;
    void (*draw)(Canvas&) = nullptr;
    // Paints one small motif of the scene's own (a tuft, a flower, a bird)
    // centred on (x, y) inside a free square `size` units wide; `k` counts
    // the motifs placed so far, for variety. See dressing.h.
    void (*dress)(Canvas&, double x, double y, double size, int k) = nullptr;
    // Smallest free square dressed, in cells; 0 for half a piece. Only for
    // motifs that still read that small (a leaf, a star).
    int dressMin = 0;
    // Cuts one small motif (a star, a snowflake) out of the `cutInto` colour
    // where a piece is too full of it: a night sky that would be solid.
    void (*cut)(Canvas&, double x, double y, double size, int k) = nullptr;
    Rgb cutInto = 0;
    // Smallest square cut into, in cells; 0 for three. Larger keeps a sky
    // from turning into specks.
    int cutMin = 0;
};

const std::vector<Scene>& scenes();

}  // namespace tg::bigpic
