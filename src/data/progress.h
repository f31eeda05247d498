#pragma once
// Level, hamster unlocks, category counts and the all-solved check.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/catalogue.h"
#include "data/map_entry.h"

namespace tg {

inline constexpr int kHamsterCount = 15;
inline constexpr int ADLIMITCOUNT = 1000;

// The hamsters living in the yard: one, plus one for every whole hundred levels, at most 15.
int nowCatNumForLevel(int levelCount);

// The hamster whose notice a result at this level opens (2..15), or 0 for none:
// exactly the levels 100, 200, ... 1400.
int newHamsterForLevel(int levelCount);

// Ten texts "done/total", categories m1 to m10 in order.
using PercentArray = std::array<std::string, kCategoryCount>;
PercentArray completePercentOf(const CategoryLists& categories);

// Every small puzzle solved (an empty catalogue counts as solved).
bool isCompleteSmall(const MapList& containerDataPack);
// The first n big pictures all complete (n beyond the table means the whole table).
bool isCompleteBig(const BigMapList& containerBigDataPack, int n);

// A piece counts as solved at once when under a quarter of its pixels have a
// colour value (alpha included) other than 0. `pixels` holds width * height
// values, row by row. An empty picture is not solved at once.
bool checkPossiblePuzzle(std::span<const std::uint32_t> pixels, int width, int height);

// The same over any picture that can report its pixels: getPixel32(x, y).
template <class GetPixel>
bool checkPossiblePuzzle(int width, int height, GetPixel&& getPixel32)
{
    if (width <= 0 || height <= 0) return false;
    long long coloured = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<std::uint32_t>(getPixel32(x, y)) != 0) ++coloured;
    // coloured / total < 0.25, in integers
    return coloured * 4 < static_cast<long long>(width) * height;
}

} // namespace tg
