/*
 * Turns a picture into one flag per cell and derives the filled count and an S/N grid from those
 * flags.
 */
#include "answer.h"

namespace tg {

Answer::Answer(const Picture& picture, std::uint32_t baseColor)
    : width_(picture.width), height_(picture.height),
      filled_(static_cast<std::size_t>(picture.width) * picture.height, 0)
{
    // The second bound leaves cells without a pixel at 0.
    for (std::size_t i = 0; i < filled_.size() && i < picture.pixels.size(); ++i) {
        // Fully transparent reads as 0 whatever its colour channels hold.
        const std::uint32_t p = (picture.pixels[i] >> 24) == 0 ? 0u : picture.pixels[i];
        filled_[i] = p != baseColor ? 1 : 0;
    }
}

int Answer::filledCount() const
{
    int n = 0;
    // Each flag is 0 or 1, so their sum is the count.
    for (auto f : filled_) n += f;
    return n;
}

Grid Answer::toGrid() const
{
    Grid g(width_, height_);
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c)
            if (filled(c, r)) g.set(c, r, Cell::S);
    return g;
}

} // namespace tg
