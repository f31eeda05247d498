#pragma once
// How one painting action changes cells: a single cell or a straight segment,
// in fill or mark mode, under the rules with error checking on or off.
#include <vector>

#include "answer.h"
#include "cell_grid.h"

namespace tg {

struct SegmentResult {
    std::vector<CellPos> changed;  // cells whose code changed, in visiting order
    std::vector<CellPos> repaint;  // cells to repaint (the whole range with checking off)
    bool wrongFill = false;        // a fill hit a background cell: it became "F"
};

// The cells a segment covers, in increasing index order whatever the direction
// of the drag. Start equal to end is a single cell; otherwise the segment lies in
// the start row when the rows agree, else in the start column. Indices are
// clamped into the grid.
std::vector<CellPos> segmentCells(const Grid& grid, CellPos start, CellPos end);

// Error checking on: a fill on a background cell turns it into "F" and stops the
// segment there; marks are skipped by fills; a mark stroke over an all-marked
// range lifts every mark.
SegmentResult applySegmentChecked(Grid& grid, const Answer& answer, CellPos start, CellPos end, bool markMode);

// Error checking off: free painting; a fill over an all-filled range erases it,
// a mark over an all-marked range lifts it.
SegmentResult applySegmentFree(Grid& grid, CellPos start, CellPos end, bool markMode);

} // namespace tg
