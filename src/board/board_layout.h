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

// The clue strips' bars: columns reach this far up from the grid, rows this
// far to its left.
inline constexpr double kColumnBar = 200;
inline constexpr double kRowBar = 95;
// The grid's top-left corner on the board: the row clues have the room at its
// left, and the column bars start below the root's back button (which ends
// at y = 105) with a little air.
inline constexpr double kGridLeft = 90;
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
