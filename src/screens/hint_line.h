#pragma once
// The one-line hint of the main screen, shown to players below level 5.
#include <optional>
#include <string_view>

namespace tg {

inline constexpr int kHintLineLevelLimit = 5;

// The first (or second) hint text in the player's language.
std::string_view hintLineText(int gLanguageMode, bool first);

// What the hint line shows: nothing from level 5 on; otherwise the first text
// when `uniform` (in [0, 1)) is above 0.5, else the second.
std::optional<std::string_view> hintLineFor(int levelCount, int gLanguageMode, double uniform);

} // namespace tg
