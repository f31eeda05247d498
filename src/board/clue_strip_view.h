#pragma once
// The clue strips on screen: one strip per column ("V" + index, above the grid)
// and per row ("H" + index, left of it), each a translucent bar behind its
// number labels ("Hint"). The judging lives in BoardGame; these only show it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_layout.h"
#include "board/clues.h"
#include "ui/paint.h"
#include "ui/theme.h"
#include "platform/display_object.h"

namespace tg {


// How a clue number looks: open or satisfied, on its strip's bar or on the
// bare paper once the bar is gone, and whether it has two digits.
struct ClueLook {
    bool dimmed = false;
    bool onBar = true;
    bool tens = false;
};
// The number's colour in that look (theme colours).
Colour clueColour(const ClueLook& look);
// The opaque colour a number of that look stands on.
Colour clueGround(const ClueLook& look);

// One clue number in the rounded display face.
// A board shows a few hundred of them but only a handful of distinct numbers,
// so each number is laid out and rendered once per size and colour and shared.
class HintText : public DisplayObject {
public:
    HintText(int num, double fontSize);

    int num() const { return num_; }
    bool tens() const { return num_ >= 10; }
    double TW() const { return w_; }
    double fontSize() const { return fontSize_; }
    // Left edge and width of the digits' ink within the text box.
    std::pair<double, double> ink() const { return inkSpan(num_, fontSize_); }
    double textHeight() const { return h_; }
    // Dims the label (a satisfied clue) or restores it.
    void setBgText(bool dim) { dimmed_ = dim; }
    bool bgText() const { return dimmed_; }

    Rect selfBounds() const override { return {0, 0, w_, h_}; }
    // Drawn on its own: as an open number on a bar.
    void drawSelf(cairo_t* cr) override { drawAs(cr, {dimmed_, true, tens()}); }
    void drawAs(cairo_t* cr, const ClueLook& look) const;

    // Extent of a number's text at a size, without making a label.
    static Size measure(int num, double fontSize);
    // Left edge and width of the number's ink within its text box.
    static std::pair<double, double> inkSpan(int num, double fontSize);

private:
    int num_;
    double fontSize_;
    bool dimmed_ = false;
    double w_ = 0, h_ = 0;
};

// A strip draws its bar and its labels itself: a board has a few hundred
// labels, and as children they would make every hit test walk them all.
class ClueStripView : public DisplayObject {
public:
    // Bar lengths: columns reach 200 px up, rows 95 px to the left.
    static constexpr double kColumnBar = tg::kColumnBar;
    static constexpr double kRowBar = tg::kRowBar;

    ClueStripView(LineRef line, double size);

    const LineRef& line() const { return line_; }
    // Labels in clue order (the last is nearest the grid), placed in strip coordinates.
    const std::vector<std::shared_ptr<HintText>>& hintAttay() const { return labels_; }
    void addLabel(std::shared_ptr<HintText> label);
    // Dims or restores one label; repaints the strip only when that changes it.
    void setLabelDimmed(std::size_t k, bool dim);

    // The bar arrives a moment after the strip; until then it is only remembered.
    void addBar();
    bool hasBar() const { return barAdded_; }
    void setBarShown(bool shown);
    bool barShown() const { return barShown_; }
    // The bar as drawn, in strip coordinates (empty until it arrives or while hidden).
    Rect barRect() const;

    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    LineRef line_;
    double size_;
    std::vector<std::shared_ptr<HintText>> labels_;
    bool barAdded_ = false;
    bool barShown_ = true;
    Rect labelBounds_; // every label's box, kept for the frequent hit tests
};

} // namespace tg
