#pragma once
// Font set-up: the game draws text only with the fonts it ships.
#include <filesystem>
#include <string>
#include <vector>

#include <pango/pango.h>

namespace tg {

class Fonts {
public:
    // Registers every font file in `dir` with a private fontconfig set. When the
    // directory holds no usable font, says so on stderr and uses the system's fonts.
    static void init(const std::filesystem::path& dir);
    static bool initialised();
    // The shared pango context all text is laid out with.
    static PangoContext* context();
    // A pango family list for a family the game names: maps the display face names
    // to the bundled files and appends the bundled faces as fallbacks (CJK).
    static std::string familyList(const std::string& family);
    static const std::vector<std::string>& bundledFamilies();
};

} // namespace tg
