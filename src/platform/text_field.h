#pragma once
// TextField: laid-out text drawn with pango, in the bundled fonts.
#include <pango/pango.h>

#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/text_align.h"

namespace tg {


struct TextFormat {
    std::string family = "NanumGothic";
    double size = 20.0;              // pixels
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double lineSpacing = 0.0;        // extra pixels between lines
};

class TextField : public DisplayObject {
public:
    TextField();
    explicit TextField(TextFormat f, std::string text = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat f);
    void setColor(std::uint32_t rgb);

    // Box width: text wraps at it when wordWrap is on and aligns within it. 0: as wide as the text.
    double width() const { return width_; }
    void setWidth(double w);
    double height() const { return height_; }
    void setHeight(double h); // 0: as tall as the text
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);

    // Extents of the laid-out text.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The text of each laid-out line, as wrapped.
    std::vector<std::string> lines() const;
    // The face each character is drawn in (Fonts::facesOf).
    std::vector<std::string> faces() const;

    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    void relayout() const;
    void changed();
    void forgetKept() const;
    void placeText() const;

    std::string text_;
    TextFormat format_;
    double width_ = 0, height_ = 0;
    bool wordWrap_ = false;
    mutable PangoLayout* layout_ = nullptr;
    mutable std::string layoutText_; // the text layout_ holds
    mutable bool stale_ = true;
    mutable double textW_ = 0, textH_ = 0, offX_ = 0;
    // A field whose text keeps changing among a few values (a drag's count)
    // keeps their layouts while its format stays: shaping costs far more than a lookup.
    struct Kept {
        std::string text;
        PangoLayout* layout;
        double w, h;
    };
    mutable std::vector<Kept> kept_;
};

} // namespace tg
