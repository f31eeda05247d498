#pragma once
// The puzzle picture as plain pixels, and the answer derived from it.
#include <cstdint>
#include <vector>

#include "cell_grid.h"

namespace tg {

// ARGB32 pixels (0xAARRGGBB), row by row; a fully transparent pixel reads 0.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height;
    }
};

// Which cells the picture fills: a pixel is part of the answer exactly when it
// differs from `baseColor` (0, fully transparent, for every real puzzle).
class Answer {
public:
    Answer() = default;
    Answer(const Picture& picture, std::uint32_t baseColor);

    int width() const { return width_; }
    int height() const { return height_; }
    bool filled(int col, int row) const { return filled_[static_cast<std::size_t>(row) * width_ + col] != 0; }
    bool filled(CellPos p) const { return filled(p.col, p.row); }
    int filledCount() const;

    // The answer as a grid of "S" and "N".
    Grid toGrid() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> filled_;
};

} // namespace tg
