#pragma once
// The drag pointer's rules, without drawing: where its handle may take it,
// and the stroke its fill and mark buttons paint. Positions are the tip's,
// in grid coordinates (the grid's top-left corner is the origin).
#include <optional>
#include <utility>

#include "cell_grid.h"
#include "platform/geometry.h"

namespace tg {

// Dragged by its handle, the tip stays inside this square.
inline constexpr double kPointerMin = 10;
inline constexpr double kPointerMax = 470;
// Where choosing pointer mode puts it.
inline constexpr Point kPointerHome{200, 400};
// A stroke's rectangle follows the tip only while the tip is above this line.
inline constexpr double kPointerStrokeEdge = 470;

Point confinePointer(Point tip);

// The cell under the tip (findGridPointDrag), kept inside the grid so the
// cursor and the rectangle never leave it.
CellPos cellUnderPointer(Point tip, double size, int width, int height);

class PointerStroke {
public:
    // Press on the pointer's fill or mark button: the stroke starts and ends on
    // the cell under the tip.
    void begin(Point tip, double size, int width, int height);

    struct Step {
        CellPos end;         // the end cell, locked to the stroke's axis
        int count = 1;       // the stroke's length in cells (the bubble)
        bool redraw = false; // the rectangle (and the cursor) follow: the tip is above the edge
    };
    // The tip moved (it follows the finger without bounds).
    Step move(Point tip, double size, int width, int height);

    // Release: the segment of the last rectangle shown, or nothing when the
    // tip is left of or above the grid (the stroke is cancelled).
    std::optional<std::pair<CellPos, CellPos>> release(Point tip);

    bool active() const { return active_; }
    CellPos start() const { return start_; }
    CellPos shownEnd() const { return shownEnd_; }

private:
    bool active_ = false;
    Point from_{};
    CellPos start_{};
    CellPos shownEnd_{};
};

} // namespace tg
