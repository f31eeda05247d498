/*
 * Picks one of two fixed hints by language, with English for any mode but 1 and 2.
 */
#include "screens/hint_line.h"

namespace tg {

std::string_view hintLineText(int gLanguageMode, bool first)
{
    switch (gLanguageMode) {
    case 1:
        return first ? "드래그하여 햄스터를 이동해 보세요." : "햄스터는 레벨 100 단위로 나타납니다.";
    case 2:
        return first ? "ハムスターをドラッグして動かしてみましょう。" : "ハムスターはレベル100ごとに現れます。";
    default:
        return first ? "Drag a hamster to move it around." : "A new hamster moves in every 100 levels.";
    }
}

std::optional<std::string_view> hintLineFor(int levelCount, int gLanguageMode, double uniform)
{
    if (levelCount >= kHintLineLevelLimit) return std::nullopt;
    // Exactly 0.5 gives the second text.
    return hintLineText(gLanguageMode, uniform > 0.5);
}

} // namespace tg
