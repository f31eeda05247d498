/*
 * Limits the drag pointer's tip and turns its movement into a stroke. begin fixes the start cell,
 * move updates the end, and release ends the stroke and returns its segment.
 */
#include "drag_pointer.h"

#include <algorithm>

#include "stroke.h"

namespace tg {

Point confinePointer(Point tip)
{
    return {std::clamp(tip.x, kPointerMin, kPointerMax), std::clamp(tip.y, kPointerMin, kPointerMax)};
}

CellPos cellUnderPointer(Point tip, double size, int width, int height)
{
    // std::clamp needs its low bound not above its high one, which an empty grid would break.
    if (width <= 0 || height <= 0) return {};
    const CellPos c = findGridPoint(tip.x, tip.y, size);
    return {std::clamp(c.col, 0, width - 1), std::clamp(c.row, 0, height - 1)};
}

void PointerStroke::begin(Point tip, double size, int width, int height)
{
    active_ = true;
    from_ = tip;
    start_ = shownEnd_ = cellUnderPointer(tip, size, width, height);
}

PointerStroke::Step PointerStroke::move(Point tip, double size, int width, int height)
{
    Step s;
    if (!active_) return s;
    const AxisLock l = lockAxis(start_, cellUnderPointer(tip, size, width, height), tip.x - from_.x, tip.y - from_.y);
    s.end = l.end;
    s.count = l.count;
    s.redraw = tip.y < kPointerStrokeEdge;
    // Below the edge the end is still reported, but release will use the last one shown.
    if (s.redraw) shownEnd_ = l.end;
    return s;
}

std::optional<std::pair<CellPos, CellPos>> PointerStroke::release(Point tip)
{
    if (!active_) return std::nullopt;
    // Cleared first, so a cancelled stroke ends too.
    active_ = false;
    if (tip.x < 0 || tip.y < 0) return std::nullopt;
    return std::pair{start_, shownEnd_};
}

} // namespace tg
