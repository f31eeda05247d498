#include "ui/theme.h"

#include <filesystem>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace tg {

void setSource(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a);
}

const char* langTag(Lang lang) {
    switch (lang) {
    case Lang::kor: return "ko";
    case Lang::jp: return "ja";
    case Lang::eng: break;
    }
    return "en";
}

FontDescPtr fontDescription(const theme::FontSpec& spec, double sizeOverride) {
    FontDescPtr d(pango_font_description_new());
    pango_font_description_set_family(d.get(), spec.families);
    const double px = sizeOverride > 0 ? sizeOverride : spec.size;
    pango_font_description_set_absolute_size(d.get(), px * PANGO_SCALE);
    pango_font_description_set_weight(d.get(), spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return d;
}

bool registerFontDir(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    bool hasFont = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
        const auto ext = e.path().extension().string();
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".woff" || ext == ".TTF" || ext == ".OTF") {
            hasFont = true;
            break;
        }
    }
    if (!hasFont) return false;
    if (!FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(dir.c_str()))) return false;
    FcConfigBuildFonts(nullptr);
    // Pango caches what fontconfig offered when its map was made; tell it to look again.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
    return true;
}

const char* guessLangTag(std::string_view s) {
    bool han = false;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            return "ko";
        if (cp >= 0x3040 && cp <= 0x30FF) return "ja";
        if (cp >= 0x4E00 && cp <= 0x9FFF) han = true;
    }
    // The game's only Han-only texts are Japanese.
    return han ? "ja" : "en";
}

} // namespace tg
