#include "board/board_layout.h"

namespace tg {

namespace {

// Paper around the cells, and the room its soft shadow takes below.
constexpr double kFramePad = 8;
constexpr double kFrameShadow = 6;
// The guide bars run one cell wide, a little over it to cover the grid lines.
constexpr double kGuideOverlap = 3;
constexpr double kRowGuideLift = 2;

// The controls stand below the largest grid (RangemaxSize), so a small grid
// leaves them where the player's thumb already is.
constexpr double kUndoDiameter = 64, kUndoGap = 12, kUndoInset = 6, kUndoDrop = 4;
constexpr double kKeypadDrop = 40;
constexpr double kModeDiameter = 96, kModeGap = 20, kModeInset = 20, kModeDrop = 76;
constexpr double kHintDiameter = 88, kHintRightMargin = 36, kHintDrop = 80;
constexpr double kCounterInset = 12, kCounterLift = 8;
// The input-mode buttons: a small row at the stage's top right.
constexpr double kInputDiameter = 56, kInputGap = 6, kInputRightMargin = 14, kInputTop = 8;
// Hearts in a row from the right, just under the largest grid.
constexpr double kHeartGap = 6, kHeartRightMargin = 10;
constexpr double kPointerHomeX = 200, kPointerHomeY = 400;

Rect square(double x, double y, double side) { return {x, y, side, side}; }

} // namespace

BoardLayout boardLayout(const BoardMetrics& m, double stageWidth)
{
    BoardLayout l;
    l.grid = {kGridLeft, kGridTop, double(m.maxSizeX), double(m.maxSizeY)};
    l.frame = {-kFramePad, -kFramePad, m.maxSizeX + 2 * kFramePad, m.maxSizeY + 2 * kFramePad + kFrameShadow};
    l.columnGuide = {0, -kColumnBar, m.size + kGuideOverlap, kColumnBar + m.maxSizeY};
    l.rowGuide = {-kRowBar, -kRowGuideLift, kRowBar + m.maxSizeX, m.size + kGuideOverlap};

    const double firstHeart = stageWidth - kHeartRightMargin - kHeartSize - kGridLeft;
    for (int i = 0; i < MaxHearts; ++i)
        l.hearts[static_cast<std::size_t>(i)] = square(firstHeart - (kHeartSize + kHeartGap) * i, RangemaxSize, kHeartSize);

    const double inputLeft = stageWidth - kInputRightMargin - 3 * kInputDiameter - 2 * kInputGap;
    for (int i = 0; i < 3; ++i)
        l.modeButtons[static_cast<std::size_t>(i)] = square(inputLeft + (kInputDiameter + kInputGap) * i, kInputTop, kInputDiameter);

    const double below = kGridTop + RangemaxSize;
    l.undoButton = square(kGridLeft + kUndoInset, below + kUndoDrop, kUndoDiameter);
    l.redoButton = square(l.undoButton.right() + kUndoGap, l.undoButton.y, kUndoDiameter);
    l.keypad = {0, below + kKeypadDrop};
    l.fillButton = square(kGridLeft + kModeInset, below + kModeDrop, kModeDiameter);
    l.markButton = square(l.fillButton.right() + kModeGap, l.fillButton.y, kModeDiameter);
    l.hintButton = square(stageWidth - kHintRightMargin - kHintDiameter, below + kHintDrop, kHintDiameter);
    l.hintCounter = {l.hintButton.right() - kCounterInset, l.hintButton.y - kCounterLift};
    l.pointerHome = {kPointerHomeX, kPointerHomeY};
    return l;
}

} // namespace tg
