// The twenty big pictures: which file, what size, what piece side, and the
// function that paints the scene.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace tg::bigpic {

struct Scene {
    std::string fileName;  // as the big-picture table names it
    int width = 0, height = 0, modeGrid = 0;
    void (*draw)(Canvas&) = nullptr;
};

const std::vector<Scene>& scenes();

}  // namespace tg::bigpic
