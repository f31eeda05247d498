#pragma once
// The board's own small display pieces: the hint counter, hearts and hint
// markers (its buttons are the kit's). Each paints itself with the kit's painters.
#include <optional>
#include <string>
#include <string_view>

#include "board/board_layout.h"
#include "platform/display_object.h"
#include "platform/text_bubble.h"
#include "ui/icons.h"
#include "ui/paint.h"

namespace tg {

// A counter in a round badge, drawn as plain text that takes no touches.
class CounterLabel : public DisplayObject {
public:
    explicit CounterLabel(std::string name);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    std::string text_;
    // Shaping the text is costly and bounds are asked on every pointer move.
    mutable std::optional<Size> size_;
};

// One heart of the lives row.
class HeartView : public DisplayObject {
public:
    static constexpr double kSize = kHeartSize;
    explicit HeartView(std::string name);
    Rect selfBounds() const override { return {0, 0, kSize, kSize}; }
    void drawSelf(cairo_t* cr) override;
};

// The marker that drops onto a cell a hint revealed.
class NavMarker : public DisplayObject {
public:
    static constexpr double kWidth = 26;
    static constexpr double kHeight = 34;
    NavMarker();
    Rect selfBounds() const override { return {0, 0, kWidth, kHeight}; }
    void drawSelf(cairo_t* cr) override;
};

// The drag pointer's tip: a ring round the point it reads, with a stem to
// its handle at `handle` (from the tip). It takes no touches.
class PointerTip : public DisplayObject {
public:
    PointerTip(double radius, Point handle);
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    double radius_;
    Point handle_;
};

// The look of the stroke-length bubbles (over the finger, on the drag
// pointer): white numbers in the clue face on the count colour.
BubbleStyle countBubbleStyle(double textSize, double alpha);

// A continuous toggle's face: a small pill with a check box and its label;
// honey with a tick when on.
void paintToggleChip(cairo_t* cr, const Rect& r, std::string_view label, bool on, ButtonState state);
// The keypad's mode indicator: a honey dot on the rim of the button whose mode is chosen.
void paintModeDot(cairo_t* cr, const Rect& r);

} // namespace tg
