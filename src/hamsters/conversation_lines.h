#pragma once
// The hamsters' small talk: the 40 rows of conversationArray, one short line
// each, in Korean, Japanese and English.
#include <span>
#include <string_view>

namespace tg {

// One message in the three languages of the game.
struct LangText {
    std::string_view kor;
    std::string_view jp;
    std::string_view eng;

    // The text for gLanguageMode: 1 Korean, 2 Japanese, anything else English.
    std::string_view forLanguage(int gLanguageMode) const {
        return gLanguageMode == 1 ? kor : gLanguageMode == 2 ? jp : eng;
    }
};

inline constexpr int kConversationCount = 40;

// Rows 0..39, in a fixed order (rows are addressed by index).
std::span<const LangText, kConversationCount> conversationArray();

}  // namespace tg
