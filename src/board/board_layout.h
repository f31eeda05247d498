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
// Row clue numbers stay inside their bar, clear of its outer end: flush
// with it they read as running off the stage.
inline constexpr double kRowClueInset = 5;
inline constexpr double kRowClueRoom = kRowBar - kRowClueInset;
// A line too long for that room even in the smallest font may reach a pixel
// from the bar's end.
inline constexpr double kRowClueReach = kRowBar - 1;
inline constexpr double kGridTop = 110 + kColumnBar;
inline constexpr double kHeartSize = 36;

struct BoardLayout {
    Rect grid;                          // the cells, on the board
    Rect frame;                         // the paper card around the cells (grid coordinates)
    Rect columnGuide, rowGuide;         // the guide bars RMC and VMC over cell (0, 0) (grid coordinates)
    std::array<Rect, MaxHearts> hearts; // Life0..Life7, right to left (grid coordinates)
    std::array<Rect, 3> modeButtons;    // modeBtn1..3: touch, pointer, keypad
    Rect fillButton, markButton;        // clickBtn, checkBlockBtn: in the corner left of the column clues
    Rect hintButton;                    // hintBtn
    Point hintCounter;                  // the top centre of hintLimitTxt's badge
    Rect undoButton, redoButton;        // backP, nextP
    Point keypad;                       // keyPadMc
};

// The layout of a board of metrics `m` (the default metrics: no puzzle yet)
// on a stage `stageWidth` wide; the controls keep to its right edge.
BoardLayout boardLayout(const BoardMetrics& m, double stageWidth);

// The keypad's parts in its own coordinates, for its first layout (two large
// buttons) or its second (arrows, smaller buttons and the continuous toggles).
struct KeypadLayout {
    Point fillCentre, markCentre; // clickBtn and checkBlockBtn
    double buttonScale = 1;       // of kKeypadButton
    bool arrows = false;          // the arrows and their backdrop are shown
};
// The keypad's fill and mark buttons before their layout's scale.
inline constexpr double kKeypadButton = 80;
KeypadLayout keyPad1Layout();
KeypadLayout keyPad2Layout();

struct KeypadArt {
    std::array<Rect, 4> arrows; // upBtn, downBtn, leftBtn, rightBtn (Arrow's order)
    Rect bgAr;                  // the arrows' backdrop
    Rect ck1, ck2;              // the continuous toggles, under the second layout's buttons
};
KeypadArt keypadArt();
// A button of `layout` centred on `centre` at its scale (its box, in keypad coordinates).
Rect keypadButtonBox(const KeypadLayout& layout, Point centre);
// The mode indicator's dot on a keypad button of that box (nowClickM, nowCheckM).
Rect keypadIndicatorBox(const Rect& button);

// The drag pointer's parts around its tip (ZOOMNAV): they hang below and to
// the left, where the stage has room at every tip the handle allows.
struct PointerArt {
    Rect moveMc, clickMc, checkMc; // handle, fill button, mark button
    Point txt;                     // the count bubble
    double tipRadius = 0;          // the ring around the tip
};
PointerArt pointerArt();

} // namespace tg
