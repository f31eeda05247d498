#pragma once
// Reading the catalogue file of small puzzles and splitting it into categories.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/map_entry.h"

namespace tg {

inline constexpr int kCategoryCount = 10;

// "x, y, width, height" -> the rectangle; nullopt unless the text is exactly
// four integers separated by commas (spaces around each part allowed).
std::optional<SheetRect> getRageCode(std::string_view text);

// The title for gLanguageMode (0 English, 1 Korean, 2 Japanese) out of
// "Korean,Japanese,English"; nullopt when the text has fewer than three parts.
std::optional<std::string> titleForLanguage(std::string_view titleLabel, int gLanguageMode);

struct CatalogueResult {
    bool ok = false;
    std::string error;                  // why the text could not be read at all
    MapList entries;                    // in document order
    std::vector<std::string> warnings;  // one per skipped element
};

// Builds one MapEntry per child element of the document element. Elements with
// a malformed rectangle, a rectangle outside the sheetWidth x sheetHeight puzzle
// sheet, or a title with fewer than three parts are skipped; each skip adds a
// warning naming the puzzle and is also written to `warn` when given.
CatalogueResult parseCatalogue(std::string_view text, int gLanguageMode, int sheetWidth,
                               int sheetHeight, std::ostream* warn = nullptr);

// Category k (1..10) is index k-1: the entries whose pixelCategory is exactly
// "m<k>", in catalogue order. Entries of any other category are in none.
using CategoryLists = std::array<MapList, kCategoryCount>;
CategoryLists dataDivied(const MapList& containerDataPack);

} // namespace tg
