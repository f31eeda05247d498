#pragma once
// Korean breaks lines between words, not inside them; the text layout would
// break between any two Hangul syllables. A word joiner (U+2060, drawn as
// nothing) between the syllables of a word keeps it whole.
#include <cstdint>
#include <string>
#include <string_view>

namespace tg {

inline constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";

inline std::string keepKoreanWords(std::string_view text)
{
    const auto hangulAt = [&](std::size_t i) {
        // U+AC00..U+D7A3 in UTF-8: EA B0 80 .. ED 9E A3.
        if (i + 3 > text.size()) return false;
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        const std::uint32_t cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) |
                                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        return (b0 & 0xF0u) == 0xE0u && cp >= 0xAC00 && cp <= 0xD7A3;
    };
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const bool syllable = hangulAt(i);
        const std::size_t len = syllable ? 3 : 1;
        out.append(text.substr(i, len));
        i += len;
        if (syllable && i < text.size() && hangulAt(i)) out.append(kWordJoiner);
    }
    return out;
}

} // namespace tg
