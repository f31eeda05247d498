#include "stroke.h"

#include <cmath>
#include <cstdlib>

namespace tg {

CellPos findGridPoint(double x, double y, double size)
{
    if (size <= 0.0) return {};
    return {static_cast<int>(x / size), static_cast<int>(y / size)};
}

void StrokeTracker::begin(CellPos cell, double x, double y)
{
    active_ = true;
    start_ = end_ = cell;
    downX_ = x;
    downY_ = y;
    count_ = 1;
    horizontal_ = false;
}

bool StrokeTracker::move(double x, double y, double size)
{
    if (!active_ || x > StrokeEdge || x < 0.0 || y < 0.0) return false;
    if (y < StrokeEdge) end_ = findGridPoint(x, y, size);
    const double dx = std::fabs(x - downX_);
    const double dy = std::fabs(y - downY_);
    // Decided afresh at every move, ties going vertical, so a stroke can swing.
    horizontal_ = dx - dy > 0.0;
    if (horizontal_) {
        end_.row = start_.row;
        count_ = std::abs(end_.col - start_.col) + 1;
    } else {
        end_.col = start_.col;
        count_ = std::abs(end_.row - start_.row) + 1;
    }
    return true;
}

} // namespace tg
