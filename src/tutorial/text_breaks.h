#pragma once
// Korean breaks lines between words, not inside them, and a Japanese
// katakana word reads as one piece; the text layout would break between any
// two Hangul syllables or kana. A word joiner (U+2060, drawn as nothing)
// between the letters of such a word keeps it whole.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/language.h"

namespace tg {

inline constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";

namespace text_breaks_detail {
// The code point of the three-byte UTF-8 character at `i`, or 0.
inline std::uint32_t threeByteAt(std::string_view text, std::size_t i)
{
    if (i + 3 > text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if ((b0 & 0xF0u) != 0xE0u) return 0;
    return ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
}
inline bool isHangulSyllable(std::uint32_t cp) { return cp >= 0xAC00 && cp <= 0xD7A3; }
// Katakana letters and the long-vowel mark (ー), the parts of a katakana word.
inline bool isKatakana(std::uint32_t cp) { return (cp >= 0x30A1 && cp <= 0x30FA) || cp == 0x30FC; }
} // namespace text_breaks_detail

// `text` with its words kept whole: Korean words in Korean, katakana words in
// Japanese; English as it is.
inline std::string keepWords(std::string_view text, Lang lang)
{
    using namespace text_breaks_detail;
    if (lang == Lang::eng) return std::string(text);
    const auto inWord = [lang](std::uint32_t cp) { return lang == Lang::kor ? isHangulSyllable(cp) : isKatakana(cp); };
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const bool letter = inWord(threeByteAt(text, i));
        const std::size_t len = letter ? 3 : 1;
        out.append(text.substr(i, len));
        i += len;
        if (letter && inWord(threeByteAt(text, i))) out.append(kWordJoiner);
    }
    return out;
}

} // namespace tg
