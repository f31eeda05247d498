/*
 * Maps pointer positions to cells and keeps a stroke on one row or column. begin anchors the
 * stroke, and each accepted move measures from that anchor, so begin has to come first.
 */
#include "stroke.h"

#include <cmath>
#include <cstdlib>

namespace tg {

CellPos findGridPoint(double x, double y, double size)
{
    if (size <= 0.0) return {};
    return {static_cast<int>(x / size), static_cast<int>(y / size)};
}

AxisLock lockAxis(CellPos start, CellPos end, double dx, double dy)
{
    AxisLock l;
    l.horizontal = std::fabs(dx) - std::fabs(dy) > 0.0;
    l.end = end;
    if (l.horizontal) {
        l.end.row = start.row;
        // Both ends count, in either direction: columns 2 to 5 give 4.
        l.count = std::abs(end.col - start.col) + 1;
    } else {
        l.end.col = start.col;
        l.count = std::abs(end.row - start.row) + 1;
    }
    return l;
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
    // Past the edge the end cell stays the one already locked, yet the axis is still decided from
    // the new y.
    if (y < StrokeEdge) end_ = findGridPoint(x, y, size);
    // Decided afresh at every move, so a stroke can swing.
    const AxisLock l = lockAxis(start_, end_, x - downX_, y - downY_);
    end_ = l.end;
    count_ = l.count;
    horizontal_ = l.horizontal;
    return true;
}

} // namespace tg
