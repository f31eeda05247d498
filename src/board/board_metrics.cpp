/*
 * Fits a square cell to a board's longer side and picks lives, hints and clue spacing by width.
 * The table row supplies the step taken off the cell, then the grid extents follow from the
 * result. The lesson's board starts from the same values and overrides some.
 */
#include "board_metrics.h"

#include <algorithm>

namespace tg {

namespace {

struct WidthRow {
    int width;
    double step;
    int fontSize;
    int lives;
    int hints;
    int gap;
    int lift;
};

constexpr WidthRow kRows[] = {
    {5, 1.5, 32, 2, 1, 5, 18},
    {10, 1.0, 18, 3, 2, 5, 18},
    {15, 0.5, 16, 5, 3, 3, 22},
    {20, 0.5, 16, 6, 4, 3, 25},
};

const WidthRow& rowFor(int width)
{
    for (const auto& r : kRows)
        if (width <= r.width) return r;
    return kRows[3];
}

void fillExtent(BoardMetrics& m, int width, int height)
{
    m.maxSizeX = static_cast<int>(m.size * width);
    m.maxSizeY = static_cast<int>(m.size * height);
    m.scale = m.size / 50.0;
    m.cellPx = static_cast<int>(m.size);
}

} // namespace

BoardMetrics metricsFor(int width, int height)
{
    const WidthRow& r = rowFor(width);
    BoardMetrics m;
    // At least 1, so a 0 by 0 board does not divide by zero. 15 by 15 gives 490 / 15 - 0.5 =
    // 32.17, an extent of 482.
    const int longer = std::max(1, width >= height ? width : height);
    m.size = RangemaxSize / longer - r.step;
    m.fontSize = r.fontSize;
    m.lives = r.lives;
    m.hints = r.hints;
    m.maxHint = r.hints; // one hint reveals as many cells as the board grants hints
    m.rowLabelGap = r.gap;
    m.markerLift = r.lift;
    fillExtent(m, width, height);
    return m;
}

BoardMetrics tutorialMetrics(int width, int height)
{
    BoardMetrics m = metricsFor(width, height);
    const int longer = std::max(1, std::max(width, height));
    m.size = RangemaxSize / longer - 1.5;
    m.fontSize = 32;
    m.lives = 3;
    // The extents were computed from the old size, so they must be filled again.
    fillExtent(m, width, height);
    return m;
}

} // namespace tg
