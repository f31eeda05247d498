#pragma once
// The small display pieces of the board: two-state round buttons, the hint
// counter, hearts and hint markers. Each paints itself with the widget kit.
#include <functional>
#include <optional>
#include <string>

#include "platform/display_object.h"
#include "ui/icons.h"
#include "ui/paint.h"

namespace tg {

// A round icon button with two states (frame 1 off, frame 2 selected). A
// button without a selected look (undo, redo, hint) stays on frame 1.
class BoardButton : public DisplayObject {
public:
    BoardButton(std::string name, IconId icon, double diameter);

    int currentFrame() const { return frame_; }
    void gotoAndStop(int frame);
    double diameter() const { return diameter_; }
    // Runs on a click (press and release on the button).
    std::function<void()> onClick;

    Rect selfBounds() const override { return {0, 0, diameter_, diameter_}; }
    void drawSelf(cairo_t* cr) override;

private:
    IconId icon_;
    double diameter_;
    int frame_ = 1;
    bool pressed_ = false;
};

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
    static constexpr double kSize = 36;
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
