#pragma once
// The board's own small display pieces: the hint counter, hearts and hint
// markers (its buttons are the kit's). Each paints itself with the kit's painters.
#include <optional>
#include <string>

#include "board/board_layout.h"
#include "platform/display_object.h"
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

} // namespace tg
