#pragma once
// Font set-up: the game draws text only with the fonts it ships.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pango/pango.h>

namespace tg {

class Fonts {
public:
    // Registers every font file in `dir` with a private fontconfig set. When the
    // directory holds no usable font, says so on stderr and uses the system's fonts.
    static void init(const std::filesystem::path& dir);
    static bool initialised();
    // The font map every text of the game is laid out with (the bundled faces
    // only), and a shared context on it.
    static PangoFontMap* fontMap();
    static PangoContext* context();
    // The pango family list for a text in a face the game names. The rounded
    // display face leads only for a text whose every letter it has; otherwise
    // the text's own language leads: a text with kana or kanji in the
    // Japanese face, anything else in the Korean body face. So one text
    // never mixes faces within a word, and kana never come from the Korean face.
    static std::string familyList(const std::string& family, std::string_view text = {});
    // "ja" for a text with kana (or kanji alone), "ko" for one with hangul, else "en".
    static const char* languageOf(std::string_view utf8);
    // The layout's language, from its text: pango then picks that language's
    // glyph forms. A Korean text wraps only between its words.
    static void setLanguage(PangoLayout* layout, std::string_view text);
    // Whether the face of this family name has a glyph for every character of the text.
    static bool covers(const std::string& family, std::string_view text);
    // The same, for the letters and digits of the text only (signs such as × and … aside).
    static bool coversWords(const std::string& family, std::string_view text);
    static const std::vector<std::string>& bundledFamilies();
    // The family pango drew each character of a laid-out text in, one entry per
    // code point (line breaks included): which face a player actually sees.
    static std::vector<std::string> facesOf(PangoLayout* layout);

    // The bundled faces by role.
    static constexpr const char* kRounded = "Jua";
    static constexpr const char* kKorean = "NanumGothic";
    static constexpr const char* kJapanese = "IPAexGothic";
};

} // namespace tg
