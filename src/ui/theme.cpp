/*
 * Hands theme colours and font specs to cairo and pango, and works out luminance and contrast from
 * the 8-bit channels.
 */
#include "ui/theme.h"

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace tg {

void setSource(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a);
}

void fillAndOutline(cairo_t* cr, Colour fill, Colour line, double width) {
    setSource(cr, fill);
    // The path must survive the fill for the stroke to follow it; the stroke then consumes it,
    // with half of `width` falling outside the shape.
    cairo_fill_preserve(cr);
    setSource(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

double luminance(Colour c) {
    const auto lin = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    // The channels are made linear first, because the weights only hold for linear light; they sum
    // to 1, so white gives 1.
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrastRatio(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white against black is 1.05 / 0.05 = 21. Opacity
    // is ignored.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const char* langTag(Lang lang) {
    switch (lang) {
    case Lang::kor: return "ko";
    case Lang::jp: return "ja";
    case Lang::eng: break;
    }
    return "en";
}

FontDescPtr fontDescription(const theme::FontSpec& spec, std::string_view text, double sizeOverride) {
    FontDescPtr d(pango_font_description_new());
    pango_font_description_set_family(d.get(), Fonts::familyList(spec.families, text).c_str());
    const double px = sizeOverride > 0 ? sizeOverride : spec.size;
    pango_font_description_set_absolute_size(d.get(), px * PANGO_SCALE);
    pango_font_description_set_weight(d.get(), spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return d;
}

const char* guessLangTag(std::string_view s) { return Fonts::languageOf(s); }

} // namespace tg
