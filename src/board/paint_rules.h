#pragma once
// How one painting action changes cells: a single cell or a straight segment,
// in fill or mark mode, under the rules with error checking on or off.
#include <optional>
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

// A keyboard stroke paints cell by cell as the cursor reaches each one, so it
// cannot see its whole range first the way a segment does. It repeats what
// the last single-cell paint did instead, as a target each cell is brought
// to, so a cell it reaches twice (its start, say) keeps what it got.
enum class StrokeIntent {
    Fill,   // blank (and, checking off, refused) cells filled; marks stay
    Erase,  // filled cells emptied (checking off)
    Mark,   // blank cells marked; checking off, filled and refused ones too
    Unmark, // marks lifted
};

// What a single-cell paint in fill or mark mode showed the player, from the
// cell's code before and after it.
StrokeIntent intentOf(Cell before, Cell after, bool markMode);

// What a keyboard stroke repeats: the last cursor paint's intent when it was
// made in the mode chosen now (`markMode`), else that mode's plain fill or mark.
StrokeIntent keyStrokeIntent(std::optional<StrokeIntent> last, bool markMode);

// One cell under an intent, with the rules of the error-checking setting
// (`checked`): the same outcomes the segment rules give that cell.
SegmentResult applyIntent(Grid& grid, const Answer& answer, CellPos p, StrokeIntent intent, bool checked);

} // namespace tg
