#pragma once
// TextBubble: text in a rounded box, with an optional pointer arrow.
// The local origin is the top-left of the text; the box reaches `inset` beyond it.
#include <memory>

#include "platform/text_field.h"

namespace tg {

struct BubbleStyle {
    TextFormat text;
    std::uint32_t fill = 0x000000;
    double fillAlpha = 1.0;
    std::uint32_t border = 0x000000;
    double borderWidth = 0.0;
    double radius = 10.0;
    double inset = 16.0;
    double maxWidth = 700.0;      // wider text wraps here
    // A wrapped text takes the narrowest width that keeps its number of lines,
    // so its lines come out even and none is left with a lone syllable.
    bool balanceLines = false;
    enum class Arrow { None, Down, Up } arrow = Arrow::None;
    double arrowSize = 12.0;
    double arrowAt = 0.5;         // arrow position along the box, 0..1
    bool shadow = false;
};

class TextBubble : public DisplayObject {
public:
    explicit TextBubble(BubbleStyle style = {});

    void setText(std::string t);
    const std::string& text() const { return field_->text(); }
    const BubbleStyle& style() const { return style_; }
    void setStyle(BubbleStyle s);

    double fullWidth() const;  // box width including the inset
    double fullHeight() const; // box height including the inset (not the arrow)
    double textWidth() const { return field_->textWidth(); }
    const TextField& field() const { return *field_; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Keeps the picture of each text it shows at the screen's scale and lays
    // it on whole pixels: for a bubble that follows the pointer among a few
    // short texts (a stroke's count), which would otherwise draw its shape
    // and text afresh at every repaint.
    void keepPictures();

    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

    ~TextBubble() override;

private:
    void refit();
    void balance();
    void paintBubble(cairo_t* cr);
    void paintKept(cairo_t* cr);
    BubbleStyle style_;
    std::shared_ptr<TextField> field_;
    struct Kept {
        std::string text;
        double scaleX, scaleY;
        cairo_surface_t* surface;
        int ox, oy; // the picture's corner from the pixel of the origin
    };
    bool keep_ = false;
    std::vector<Kept> kept_;
};

} // namespace tg
