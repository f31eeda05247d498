// Reading the shipped puzzle content: the catalogue XML, the puzzle sheet
// and big-picture PNGs, cut into solver grids. Shared by the solver command,
// the content pipeline, the contact sheets and the content tests.
#pragma once

#include "solver/solver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tg::content {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct CatalogueRow {
    std::string uniqueMapName;
    std::string pixelCategory;
    std::string dataRectangle;  // as written
    Rect rect;
    std::string titleLabel;  // as written
    std::vector<std::string> titles;  // titleLabel split at commas
};

// Empty result and an error text when the file cannot be read or parsed.
std::vector<CatalogueRow> loadCatalogue(const std::string& path, std::string& error);

// "x, y, w, h"; false unless exactly four integers.
bool parseRect(const std::string& text, Rect& out);

// 32-bit ARGB pixels, unpremultiplied, row-major. 0 is an empty cell.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool loadPng(const std::string& path, Image& out, std::string& error);
bool savePng(const std::string& path, const Image& img, std::string& error);

// The answer grid of a region: a cell is filled when its pixel is not 0.
// The region must lie inside the image.
solver::Grid gridOf(const Image& img, const Rect& r);

bool rectInside(const Rect& r, int width, int height);
bool rectsOverlap(const Rect& a, const Rect& b);

// Big-picture pieces: a piece is counted when at least a quarter of its
// pixels are non-zero; emptier pieces are solved at once by the game.
bool pieceCounts(const Image& img, const Rect& r);

}  // namespace tg::content
