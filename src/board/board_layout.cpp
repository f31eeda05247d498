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
// The fill and mark buttons stand one above the other in the corner the
// clue bars leave free; the keypad has the room below the grid.
constexpr double kModeDiameter = 64, kModeGap = 12;
constexpr double kHintDiameter = 72, kHintRightMargin = 10, kHintDrop = 80;
constexpr double kCounterInset = 12, kCounterLift = 8;
// The input-mode buttons: a small row at the stage's top right.
constexpr double kInputDiameter = 56, kInputGap = 6, kInputRightMargin = 14, kInputTop = 8;
// Hearts in a row from the right, just under the largest grid.
constexpr double kHeartGap = 6, kHeartRightMargin = 10;
// The keypad: the first layout's two large buttons, or the second's arrows
// (an inverted T on its backdrop) with the smaller buttons and, under them,
// the continuous toggles.
constexpr double kArrowDiameter = 56, kArrowStep = 62;
constexpr Point kArrowUp{130, 62};
constexpr double kArrowBackdropPad = 6;
constexpr double kToggleWidth = 116, kToggleHeight = 32, kToggleTop = 124;
constexpr double kIndicator = 16;
// The pointer's handle and buttons, from its tip.
constexpr double kPointerButton = 56;
constexpr Point kPointerHandle{-44, 60}, kPointerFill{-70, 122}, kPointerMark{-14, 122};
constexpr Point kPointerBubble{-80, 0};
constexpr double kPointerTipRadius = 13;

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
    const double cornerTop = kGridTop - kColumnBar, cornerHeight = kColumnBar;
    const double fillTop = cornerTop + (cornerHeight - 2 * kModeDiameter - kModeGap) / 2;
    l.fillButton = square((kGridLeft - kModeDiameter) / 2, fillTop, kModeDiameter);
    l.markButton = square(l.fillButton.x, l.fillButton.bottom() + kModeGap, kModeDiameter);
    l.hintButton = square(stageWidth - kHintRightMargin - kHintDiameter, below + kHintDrop, kHintDiameter);
    l.hintCounter = {l.hintButton.right() - kCounterInset, l.hintButton.y - kCounterLift};
    return l;
}

KeypadLayout keyPad1Layout() { return {{120, 85}, {350, 85}, 1.2, false}; }

KeypadLayout keyPad2Layout() { return {{320, 90}, {440, 90}, 0.8, true}; }

Rect keypadButtonBox(const KeypadLayout& layout, Point centre)
{
    const double d = kKeypadButton * layout.buttonScale;
    return {centre.x - d / 2, centre.y - d / 2, d, d};
}

Rect keypadIndicatorBox(const Rect& button)
{
    // On the button's rim at its top right, like a badge.
    const double r = button.width / 2 * 0.7;
    const Point c = button.centre();
    return {c.x + r - kIndicator / 2, c.y - r - kIndicator / 2, kIndicator, kIndicator};
}

KeypadArt keypadArt()
{
    KeypadArt a;
    const auto at = [](Point c) { return Rect{c.x - kArrowDiameter / 2, c.y - kArrowDiameter / 2, kArrowDiameter, kArrowDiameter}; };
    const Point down{kArrowUp.x, kArrowUp.y + kArrowStep};
    a.arrows = {at(kArrowUp), at(down), at({down.x - kArrowStep, down.y}), at({down.x + kArrowStep, down.y})};
    a.bgAr = a.arrows[2].united(a.arrows[3]).united(a.arrows[0]).inflated(kArrowBackdropPad);
    const KeypadLayout two = keyPad2Layout();
    a.ck1 = {two.fillCentre.x - kToggleWidth / 2, kToggleTop, kToggleWidth, kToggleHeight};
    a.ck2 = {two.markCentre.x - kToggleWidth / 2, kToggleTop, kToggleWidth, kToggleHeight};
    return a;
}

PointerArt pointerArt()
{
    const auto at = [](Point c) { return Rect{c.x - kPointerButton / 2, c.y - kPointerButton / 2, kPointerButton, kPointerButton}; };
    return {at(kPointerHandle), at(kPointerFill), at(kPointerMark), kPointerBubble, kPointerTipRadius};
}

} // namespace tg
