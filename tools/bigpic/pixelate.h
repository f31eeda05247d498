// Reduces a high-resolution render to one pixel per puzzle cell: the share of
// each cell painted decides whether it is filled, the ink most of it shows
// gives its colour, and then outlines and open insides are worked out from
// the neighbouring cells.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg::bigpic {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;   // the shipped pixels: 0 or opaque 0xFFRRGGBB
    std::vector<float> coverage;  // painted share of each cell, 0..1
    std::vector<Rgb> ink;         // colour a cell shows when filled (for open cells, a neighbour's)

    uint32_t& at(int x, int y) { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    bool filled(int x, int y) const { return at(x, y) != 0; }
};

// A cell is painted when at least `threshold` of it is.
Picture pixelate(Canvas& canvas, double threshold = 0.5);
// The same with a threshold of its own for every cell.
Picture pixelate(Canvas& canvas, const std::vector<float>& thresholds);

// 32-bit PNG with alpha. Returns false when the file cannot be written.
bool writePng(const Picture& pic, const std::string& path);
bool readPng(const std::string& path, Picture& pic);

}  // namespace tg::bigpic
