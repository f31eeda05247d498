#pragma once
// The player's language, chosen once at start from the device language and
// never changed. Inside the game it is a Lang; the numbers 0, 1 and 2 of
// gLanguageMode are how the dump and the tables outside name it.
#include <string_view>

namespace tg {

// In the order of gLanguageMode: 0 English (the default), 1 Korean, 2 Japanese.
enum class Lang { eng = 0, kor = 1, jp = 2 };

constexpr Lang langFromMode(int gLanguageMode)
{
    return gLanguageMode == 1 ? Lang::kor : (gLanguageMode == 2 ? Lang::jp : Lang::eng);
}
constexpr int languageMode(Lang lang) { return static_cast<int>(lang); }

// The variant for the language, from a three-language row (kor, jp, eng).
template <class T> constexpr const T& byLanguage(Lang lang, const T& kor, const T& jp, const T& eng)
{
    return lang == Lang::kor ? kor : (lang == Lang::jp ? jp : eng);
}

// One message in the three languages of the game.
struct LangText {
    std::string_view kor;
    std::string_view jp;
    std::string_view eng;

    std::string_view forLanguage(Lang lang) const { return byLanguage(lang, kor, jp, eng); }
    // The text for gLanguageMode: 1 Korean, 2 Japanese, anything else English.
    std::string_view forLanguage(int gLanguageMode) const { return forLanguage(langFromMode(gLanguageMode)); }
};

// "ko" gives 1 (Korean), "ja" gives 2 (Japanese), any other value 0 (English).
// The value is compared whole: "ko-KR" is English, as a device reporting it would get.
constexpr int languageModeFor(std::string_view deviceLanguage)
{
    if (deviceLanguage == "ko") return 1;
    if (deviceLanguage == "ja") return 2;
    return 0;
}

} // namespace tg
