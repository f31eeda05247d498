#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <vector>

namespace tg {

namespace {
struct FontState {
    PangoFontMap* map = nullptr;
    PangoContext* ctx = nullptr;
    std::vector<std::string> families;
    std::map<std::string, FcCharSet*> charsets; // every glyph each bundled family has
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

void collectFamilies(FontState& s, FcFontSet* set) {
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* fam = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) != FcResultMatch) continue;
        const std::string f(reinterpret_cast<char*>(fam));
        if (std::find(s.families.begin(), s.families.end(), f) == s.families.end()) s.families.push_back(f);
        FcCharSet* cs = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch) continue;
        FcCharSet*& mine = s.charsets[f];
        if (!mine) {
            mine = FcCharSetCopy(cs);
        } else {
            FcCharSet* both = FcCharSetUnion(mine, cs);
            FcCharSetDestroy(mine);
            mine = both;
        }
    }
}

// The next code point of a UTF-8 text (U+FFFD for a broken sequence).
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const auto cont = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]) & 0x3Fu; };
    char32_t cp = 0xFFFD;
    std::size_t n = 1;
    if (c < 0x80) {
        cp = c;
    } else if (c >= 0xF0 && i + 3 < s.size()) {
        cp = ((c & 0x07u) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
        n = 4;
    } else if (c >= 0xE0 && i + 2 < s.size()) {
        cp = ((c & 0x0Fu) << 12) | (cont(1) << 6) | cont(2);
        n = 3;
    } else if (c >= 0xC0 && i + 1 < s.size()) {
        cp = ((c & 0x1Fu) << 6) | cont(1);
        n = 2;
    }
    i += n;
    return cp;
}

// The bundled family a name the game uses stands for.
std::string bundledName(const std::string& family) {
    if (family == "배달의민족 주아" || family == "BM JUA" || family == Fonts::kRounded) return Fonts::kRounded;
    if (family == "나눔고딕" || family == Fonts::kKorean) return Fonts::kKorean;
    if (family == "IPAexゴシック" || family == Fonts::kJapanese) return Fonts::kJapanese;
    return family;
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
        if (ok) collectFamilies(s, set);
    }
    s.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (ok) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(s.map), cfg);
    } else {
        std::fprintf(stderr, "tumblegrid: no fonts found in %s; using the system's fonts\n", dir.c_str());
        s.families.clear();
        for (auto& [f, cs] : s.charsets) FcCharSetDestroy(cs);
        s.charsets.clear();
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

PangoFontMap* Fonts::fontMap() {
    context();
    return state().map;
}

const std::vector<std::string>& Fonts::bundledFamilies() { return state().families; }

const char* Fonts::languageOf(std::string_view s) {
    bool han = false;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = nextCodePoint(s, i);
        if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            return "ko";
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F))
            return "ja";
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) han = true;
    }
    // The game's only texts of kanji alone are Japanese.
    return han ? "ja" : "en";
}

namespace {
bool isHiragana(char32_t cp) { return cp >= 0x3041 && cp <= 0x309F; }
// Marks that close a phrase: a line may break after them.
bool endsPhrase(char32_t cp) {
    return cp == 0x3001 || cp == 0x3002 || cp == 0xFF01 || cp == 0xFF1F || cp == 0x300D || cp == 0xFF09 || cp == ' ';
}
// Marks that never start a line (small kana, the long vowel mark, closing marks).
bool clingsToPrevious(char32_t cp) {
    static constexpr char32_t small[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
                                         0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7,
                                         0x30FC, 0x3001, 0x3002, 0xFF01, 0xFF1F, 0x300D, 0xFF09};
    return std::find(std::begin(small), std::end(small), cp) != std::end(small);
}

void keepTogether(PangoAttrList* attrs, std::size_t start, std::size_t end) {
    PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
    keep->start_index = static_cast<guint>(start);
    keep->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attrs, keep);
}

// Japanese phrases for wrapping: a phrase runs up to its trailing kana (the
// particle or ending after a word), so "数字を見ると絵が見えるよ！" breaks as
// 数字を|見ると|絵が|見えるよ！ and never leaves が at a line's start. A
// phrase too long to keep (a long run of kana) may break anywhere but in
// its last few characters, so no line starts with a lone ね。
void keepJapanesePhrases(PangoAttrList* attrs, std::string_view text) {
    constexpr std::size_t kLongest = 8, kTail = 4;
    std::vector<std::size_t> starts; // where each character of the phrase begins
    const auto keep = [&](std::size_t end) {
        if (starts.size() > 1 && starts.size() <= kLongest) keepTogether(attrs, starts.front(), end);
        else if (starts.size() > kLongest) keepTogether(attrs, starts[starts.size() - kTail], end);
        starts.clear();
    };
    std::size_t i = 0;
    char32_t prev = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        const char32_t cp = nextCodePoint(text, i);
        const bool newPhrase = cp == '\n' || prev == '\n' ||
                               (!starts.empty() && !clingsToPrevious(cp) &&
                                (endsPhrase(prev) || (isHiragana(prev) && !isHiragana(cp))));
        if (newPhrase) keep(at);
        starts.push_back(at);
        prev = cp;
    }
    keep(text.size());
}
} // namespace

void Fonts::setLanguage(PangoLayout* layout, std::string_view text) {
    PangoAttrList* attrs = pango_attr_list_new();
    const char* lang = languageOf(text);
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(lang)));
    if (std::string_view(lang) == "ko") {
        // Korean wraps between words, never between the syllables of one word.
        for (std::size_t i = 0; i < text.size();) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
            const std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
            if (i > start) keepTogether(attrs, start, i);
        }
    } else if (std::string_view(lang) == "ja") {
        keepJapanesePhrases(attrs, text);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}

namespace {
// Signs a face may borrow from the next one without a word changing face
// (× … · ♪ and the like): the rounded face lacks a few of them.
bool isSign(char32_t cp) {
    return (cp >= 0xA0 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x2BFF);
}

// Whether the family has every character of the text that `counts`; line
// breaks and zero-width spaces draw nothing and never count.
template <typename Counts>
bool coversWhere(const std::string& family, std::string_view text, Counts counts) {
    const auto& sets = state().charsets;
    const auto it = sets.find(bundledName(family));
    if (it == sets.end()) return false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp < 0x20 || cp == 0x200B || !counts(cp)) continue;
        if (!FcCharSetHasChar(it->second, cp)) return false;
    }
    return true;
}
} // namespace

bool Fonts::coversWords(const std::string& family, std::string_view text) {
    return coversWhere(family, text, [](char32_t cp) { return !isSign(cp); });
}

bool Fonts::covers(const std::string& family, std::string_view text) {
    return coversWhere(family, text, [](char32_t) { return true; });
}

std::vector<std::string> Fonts::facesOf(PangoLayout* layout) {
    const std::string_view text = pango_layout_get_text(layout);
    std::vector<std::string> byByte(text.size());
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(d);
        for (int b = run->item->offset; b < run->item->offset + run->item->length; ++b)
            if (b >= 0 && static_cast<std::size_t>(b) < byByte.size()) byByte[static_cast<std::size_t>(b)] = family ? family : "";
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        nextCodePoint(text, i);
        out.push_back(byByte[at]);
    }
    return out;
}

std::string Fonts::familyList(const std::string& family, std::string_view text) {
    const std::string f = bundledName(family);
    const bool japanese = std::string_view(languageOf(text)) == "ja";
    const char* own = japanese ? kJapanese : kKorean;
    std::vector<std::string> order;
    if (f == kRounded) {
        // The rounded face has Latin, digits and the common hangul syllables,
        // no kana or kanji: it leads only where it has every letter. A sign
        // it lacks (× in "5×5", …) comes from the body face beside it, so a
        // Korean caption keeps its rounded letters.
        if (text.empty() || (!japanese && coversWords(f, text)) || covers(f, text)) order = {kRounded, own};
        else order = {own, kRounded};
    } else if (f == kKorean || f == kJapanese) {
        order = {own};
    } else {
        order = {f, own};
    }
    for (const char* face : {kKorean, kJapanese, kRounded}) order.emplace_back(face);
    for (const std::string& b : state().families) order.push_back(b);
    std::string list;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i), order[i]) !=
            order.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        if (!list.empty()) list += ",";
        list += order[i];
    }
    return list;
}

} // namespace tg
