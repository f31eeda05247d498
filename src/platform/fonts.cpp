#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdio>

namespace tg {

namespace {
struct FontState {
    PangoFontMap* map = nullptr;
    PangoContext* ctx = nullptr;
    std::vector<std::string> families;
};
FontState& state() {
    static FontState s;
    return s;
}

void makeContext(FontState& s) {
    s.ctx = pango_font_map_create_context(s.map);
    cairo_font_options_t* opt = cairo_font_options_create();
    // No hinting: layouts do not depend on the device scale, so the same text
    // measures the same in the window, headless and in tests.
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(s.ctx, opt);
    cairo_font_options_destroy(opt);
}
} // namespace

void Fonts::init(const std::filesystem::path& dir) {
    FontState& s = state();
    if (s.ctx) return;
    FcConfig* cfg = FcConfigCreate();
    bool ok = false;
    std::error_code ec;
    // A private config has no cache directory; without one fontconfig complains
    // on stderr at every start. The user's cache folder serves (created on demand).
    FcConfigParseAndLoadFromMemory(
        cfg, reinterpret_cast<const FcChar8*>(
                 "<fontconfig><cachedir prefix=\"xdg\">tumblegrid/fontconfig</cachedir></fontconfig>"),
        FcFalse);
    if (std::filesystem::is_directory(dir, ec)) {
        // Our aliases map the face names the game asks for onto the bundled files.
        if (const auto conf = dir / "fonts.conf"; std::filesystem::exists(conf, ec))
            FcConfigParseAndLoad(cfg, reinterpret_cast<const FcChar8*>(conf.c_str()), FcFalse);
        ok = FcConfigAppFontAddDir(cfg, reinterpret_cast<const FcChar8*>(dir.c_str())) == FcTrue;
        FcFontSet* set = FcConfigGetFonts(cfg, FcSetApplication);
        if (!set || set->nfont == 0) ok = false;
        for (int i = 0; ok && i < set->nfont; ++i) {
            FcChar8* fam = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch) {
                std::string f(reinterpret_cast<char*>(fam));
                if (std::find(s.families.begin(), s.families.end(), f) == s.families.end()) s.families.push_back(f);
            }
        }
    }
    s.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (ok) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(s.map), cfg);
    } else {
        std::fprintf(stderr, "tumblegrid: no fonts found in %s; using the system's fonts\n", dir.c_str());
        s.families.clear();
    }
    FcConfigDestroy(cfg); // the font map holds its own reference
    std::sort(s.families.begin(), s.families.end());
    makeContext(s);
}

bool Fonts::initialised() { return state().ctx != nullptr; }

PangoContext* Fonts::context() {
    FontState& s = state();
    if (!s.ctx) {
        s.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        makeContext(s);
    }
    return s.ctx;
}

const std::vector<std::string>& Fonts::bundledFamilies() { return state().families; }

std::string Fonts::familyList(const std::string& family) {
    std::string f = family;
    // The rounded display face ships as the Jua family.
    if (f == "배달의민족 주아" || f == "BM JUA" || f == "Jua") f = "Jua";
    std::string list = f;
    // Korean first, then the rest: kana and kanji fall back to the Japanese face.
    for (const char* pref : {"NanumGothic", "Jua"})
        if (f != pref) { list += ","; list += pref; }
    for (const std::string& b : state().families)
        if (b != f && b != "NanumGothic" && b != "Jua") { list += ","; list += b; }
    list += ",sans-serif";
    return list;
}

} // namespace tg
