#pragma once
// Where everything of the board sits, as a pure function of the board's
// metrics and the stage's width: the grid and, around it, its paper frame,
// the guide bars and the hearts (in grid coordinates, from the grid's
// top-left corner), and the controls (in board coordinates, which are the
// stage's while the board stands at (0, 0)).
#include <array>

#include "board/board_metrics.h"
#include "platform/geometry.h"

namespace tg {

// Nothing of the board comes nearer than this to the stage's edges.
inline constexpr double kStageMargin = 6;
// The grid's top-left corner on the board: the row clues have the room at its
// left, the widest grid (482 px) and its paper frame keep the margin on the
// right, and the column bars start below the root's back button (which ends
// at y = 105) with a little air.
inline constexpr double kGridLeft = 80;
// The clue strips' bars: columns reach this far up from the grid, rows from
// the grid to the stage's margin (a row strip starts a pixel left of the grid).
inline constexpr double kColumnBar = 200;
inline constexpr double kRowBar = kGridLeft - 1 - kStageMargin;
// Row clue numbers stay inside their bar, a pixel in from its end.
inline constexpr double kRowClueRoom = kRowBar - 1;
inline constexpr double kGridTop = 110 + kColumnBar;
inline constexpr double kHeartSize = 36;

struct BoardLayout {
    Rect grid;                          // the cells, on the board
    Rect frame;                         // the paper card around the cells (grid coordinates)
    Rect columnGuide, rowGuide;         // the guide bars RMC and VMC over cell (0, 0) (grid coordinates)
    std::array<Rect, MaxHearts> hearts; // Life0..Life7, right to left (grid coordinates)
    std::array<Rect, 3> modeButtons;    // modeBtn1..3: touch, pointer, keypad
    Rect fillButton, markButton;        // clickBtn, checkBlockBtn
    Rect hintButton;                    // hintBtn
    Point hintCounter;                  // the top centre of hintLimitTxt's badge
    Rect undoButton, redoButton;        // backP, nextP
    Point keypad;                       // keyPadMc
    Point pointerHome;                  // where the drag pointer starts
};

// The layout of a board of metrics `m` (the default metrics: no puzzle yet)
// on a stage `stageWidth` wide; the controls keep to its right edge.
BoardLayout boardLayout(const BoardMetrics& m, double stageWidth);

} // namespace tg
