/*
 * Works out progress figures from the level count and the puzzle lists, and screens pixel buffers
 * for the puzzle check. The functions keep no state and change none of their input.
 */
#include "data/progress.h"

#include <algorithm>

namespace tg {

// Levels 0 to 99 give 1 and 250 gives 3, capped at kHamsterCount.
int nowCatNumForLevel(int levelCount)
{
    if (levelCount < 0) return 1;
    return std::min(levelCount / 100 + 1, kHamsterCount);
}

// Nonzero only on exact hundreds: 100 gives 2, 150 gives 0. Hundreds past the last number also
// give 0.
int newHamsterForLevel(int levelCount)
{
    if (levelCount <= 0 || levelCount % 100 != 0) return 0;
    const int k = levelCount / 100;
    return k <= kHamsterCount - 1 ? k + 1 : 0;
}

// Solved over total as text, such as "3/12"; an empty category gives "0/0".
PercentArray completePercentOf(const CategoryLists& categories)
{
    PercentArray out;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const auto done = std::count_if(categories[i].begin(), categories[i].end(),
                                        [](const auto& e) { return e->complete; });
        out[i] = std::to_string(done) + "/" + std::to_string(categories[i].size());
    }
    return out;
}

bool isCompleteSmall(const MapList& containerDataPack)
{
    return std::all_of(containerDataPack.begin(), containerDataPack.end(),
                       [](const auto& e) { return e->complete; });
}

bool isCompleteBig(const BigMapList& containerBigDataPack, int n)
{
    // Negative n is raised to 0 before the cast, which would otherwise make it huge. Zero pictures
    // count as complete.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)),
                                             containerBigDataPack.size());
    return std::all_of(containerBigDataPack.begin(), containerBigDataPack.begin() + count,
                       [](const auto& e) { return e->complete; });
}

bool checkPossiblePuzzle(std::span<const std::uint32_t> pixels, int width, int height)
{
    // Widened before multiplying, so large sides don't overflow int.
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return false;
    return checkPossiblePuzzle(width, height, [&](int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    });
}

} // namespace tg
