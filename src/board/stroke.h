#pragma once
// The stroke gesture on the grid: where it started, where it ends now, and the
// axis it is locked to. Positions are grid coordinates in pixels.
#include "cell_grid.h"

namespace tg {

// Moves past this x are ignored; past this y they keep the previous end cell.
inline constexpr double StrokeEdge = 470.0;

CellPos findGridPoint(double x, double y, double size);

// A stroke keeps to one line: horizontal when the pointer has gone further
// across than down from where it started (dx, dy in pixels), otherwise, ties
// included, vertical. The end cell is brought into that line; count is the
// stroke's length in cells (the bubble's number).
struct AxisLock {
    CellPos end;
    int count = 1;
    bool horizontal = false;
};
AxisLock lockAxis(CellPos start, CellPos end, double dx, double dy);

class StrokeTracker {
public:
    void begin(CellPos cell, double x, double y);
    // Follows the finger. False when the move is ignored (beyond the right edge,
    // or off the grid area to the left or top).
    bool move(double x, double y, double size);
    void end() { active_ = false; }

    bool active() const { return active_; }
    CellPos start() const { return start_; }
    CellPos endCell() const { return end_; }
    int count() const { return count_; }
    bool horizontal() const { return horizontal_; }

private:
    bool active_ = false;
    CellPos start_{};
    CellPos end_{};
    double downX_ = 0.0, downY_ = 0.0;
    int count_ = 1;
    bool horizontal_ = false;
};

} // namespace tg
