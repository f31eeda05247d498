#pragma once
// The player's language, chosen once at start from the device language.
#include <string_view>

namespace tg {

// "ko" gives 1 (Korean), "ja" gives 2 (Japanese), any other value 0 (English).
// The value is compared whole: "ko-KR" is English, as a device reporting it would get.
constexpr int languageModeFor(std::string_view lang)
{
    if (lang == "ko") return 1;
    if (lang == "ja") return 2;
    return 0;
}

} // namespace tg
