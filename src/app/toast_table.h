#pragma once
// The 23 toast messages. Callers address rows by index, so rows that nothing
// shows keep their place. The Korean rows are the source; the Japanese and
// English rows say the same in their own words, line for line.
#include <array>
#include <string_view>

#include "game/language.h"

namespace tg {

struct ToastRow {
    int time;  // seconds the toast stays
    LangText text;

    std::string_view forLanguage(Lang lang) const { return text.forLanguage(lang); }
    // 1 Korean, 2 Japanese, anything else English.
    std::string_view forLanguage(int gLanguageMode) const { return text.forLanguage(gLanguageMode); }
};

inline constexpr int kToastCount = 23;
const std::array<ToastRow, kToastCount>& ToastArray();

} // namespace tg
