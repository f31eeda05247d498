/*
 * Lays out and draws text with Pango, deferring the work until a measurement or a repaint needs
 * it. Setters mark the layout stale, and the measuring and drawing methods call relayout() before
 * using its results. Layouts of earlier texts are kept for reuse, but only while format, width,
 * height and wrapping stay the same. Each PangoLayout has one owner at a time, either layout_ or
 * an entry in kept_, and is unreferenced when dropped.
 */
#include "platform/text_field.h"

#include <pango/pangocairo.h>

#include "platform/color.h"
#include "platform/fonts.h"

namespace tg {

TextField::TextField() { setMouseEnabled(false); }

TextField::TextField(TextFormat f, std::string text) : text_(std::move(text)), format_(std::move(f)) {
    setMouseEnabled(false); // labels never swallow taps meant for their button
}

namespace {
constexpr std::size_t kKeptLayouts = 24;
}

TextField::~TextField() {
    forgetKept();
    if (layout_) g_object_unref(layout_);
}

void TextField::forgetKept() const {
    for (Kept& k : kept_) g_object_unref(k.layout);
    kept_.clear();
}

void TextField::changed() {
    stale_ = true;
    // Layouts made for the old format are of no further use.
    forgetKept();
    // Clearing layout_ also stops relayout() from keeping a layout made with the old settings.
    if (layout_) g_object_unref(layout_);
    layout_ = nullptr;
    invalidate();
}

// The old layout stays in layout_ until relayout() files it under its own text, so alternating
// between a few texts avoids shaping them again.
void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    stale_ = true;
    invalidate();
}

void TextField::setFormat(TextFormat f) {
    format_ = std::move(f);
    changed();
}

void TextField::setColor(std::uint32_t rgb) {
    if (format_.color == rgb) return;
    format_.color = rgb;
    invalidate(); // colour does not change the layout
}

// An unchanged value must not reach changed(), which would throw away the kept layouts.
void TextField::setWidth(double w) { if (w != width_) { width_ = w; changed(); } }
void TextField::setHeight(double h) { if (h != height_) { height_ = h; changed(); } }
void TextField::setWordWrap(bool w) { if (w != wordWrap_) { wordWrap_ = w; changed(); } }

void TextField::relayout() const {
    if (!stale_) return;
    stale_ = false;
    // Moves the current layout into the kept list, dropping the oldest entry when full. It must
    // run before layoutText_ and the sizes are overwritten, as it stores them.
    const auto keep = [this] {
        if (!layout_) return;
        if (kept_.size() == kKeptLayouts) {
            g_object_unref(kept_.front().layout);
            kept_.erase(kept_.begin());
        }
        kept_.push_back({layoutText_, layout_, textW_, textH_});
        layout_ = nullptr;
    };
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->text != text_) continue;
        // Copied out because erasing invalidates the iterator. Erasing first also frees a slot: a
        // full list goes from 24 to 23 and back to 24 without losing another layout.
        Kept found = *it;
        kept_.erase(it);
        keep();
        layout_ = found.layout;
        layoutText_ = found.text;
        textW_ = found.w;
        textH_ = found.h;
        placeText();
        return;
    }
    // If the text was changed and set back before any measuring, the current layout already
    // belongs to it and is reused.
    if (layout_ && layoutText_ != text_) keep();
    if (!layout_) layout_ = pango_layout_new(Fonts::context());
    layoutText_ = text_;
    PangoFontDescription* fd = pango_font_description_new();
    // The family list depends on the text too, so the font is set again for every new text.
    pango_font_description_set_family(fd, Fonts::familyList(format_.family, text_).c_str());
    // Absolute size is in Pango units of 1/1024, independent of the font resolution: 20 becomes
    // 20480.
    pango_font_description_set_absolute_size(fd, format_.size * PANGO_SCALE);
    pango_font_description_set_weight(fd, format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);
    pango_layout_set_spacing(layout_, static_cast<int>(format_.lineSpacing * PANGO_SCALE));
    const bool wrap = wordWrap_ && width_ > 0;
    pango_layout_set_width(layout_, wrap ? static_cast<int>(width_ * PANGO_SCALE) : -1);
    // Breaks between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    PangoAlignment al = format_.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                        : format_.align == TextAlign::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout_, al);
    Fonts::setLanguage(layout_, text_);
    pango_layout_set_text(layout_, text_.c_str(), -1);
    PangoRectangle logical;
    // Logical extents, not ink, so the height does not vary with the letters' shapes.
    pango_layout_get_pixel_extents(layout_, nullptr, &logical);
    textW_ = logical.width;
    textH_ = logical.height;
    placeText();
}

// Kept layouts do not store this offset, so it is worked out after each relayout. A text 120 wide
// in a box of 200 starts at 40 when centred and at 80 when right-aligned.
void TextField::placeText() const {
    // Without wrapping pango aligns within the text's own width: centre in the box ourselves.
    const bool wrap = wordWrap_ && width_ > 0;
    offX_ = 0;
    if (!wrap && width_ > 0) {
        if (format_.align == TextAlign::Center) offX_ = (width_ - textW_) / 2.0;
        else if (format_.align == TextAlign::Right) offX_ = width_ - textW_;
    }
}

double TextField::textWidth() const { relayout(); return textW_; }
double TextField::textHeight() const { relayout(); return textH_; }
int TextField::numLines() const { relayout(); return pango_layout_get_line_count(layout_); }
std::vector<std::string> TextField::lines() const {
    relayout();
    std::vector<std::string> out;
    // Pango gives line positions as byte offsets into this UTF-8 text, not as character counts.
    const std::string_view text = pango_layout_get_text(layout_);
    for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        out.emplace_back(text.substr(static_cast<std::size_t>(line->start_index), static_cast<std::size_t>(line->length)));
    }
    return out;
}
std::vector<std::string> TextField::faces() const { relayout(); return Fonts::facesOf(layout_); }

Rect TextField::selfBounds() const {
    relayout();
    const double w = width_ > 0 ? std::max(width_, textW_ + offX_) : textW_;
    const double h = height_ > 0 ? height_ : textH_;
    return {std::min(0.0, offX_), 0, w, h};
}

void TextField::drawSelf(cairo_t* cr) {
    relayout();
    if (text_.empty()) return;
    setSourceRgb(cr, format_.color);
    // Pango puts the layout's top-left corner, not its baseline, at the current point.
    cairo_move_to(cr, offX_, 0);
    pango_cairo_show_layout(cr, layout_);
}

} // namespace tg
