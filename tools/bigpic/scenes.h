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
};

const std::vector<Scene>& scenes();

}  // namespace tg::bigpic
