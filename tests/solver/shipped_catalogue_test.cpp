// The small-puzzle catalogue the game ships, with its puzzle sheet. Every
// puzzle the player opens must have exactly one solution that line logic
// alone reaches.
#include "puzzle_io.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::string kAssets = std::string(TG_SOURCE_DIR) + "/assets";

// rows point into sheet: each row's rect is the region of the sheet that holds its answer.
struct Shipped {
    std::vector<content::CatalogueRow> rows;
    content::Image sheet;
    std::string error;
};

// Loads the catalogue and the sheet on the first call and hands the same constant object to each
// test. The tests assert that error is empty before anything else, because after a failed load the
// rows or the sheet cannot be relied on.
const Shipped& shipped() {
    static const Shipped s = [] {
        Shipped out;
        out.rows = content::loadCatalogue(kAssets + "/xml/picross.xml", out.error);
        // The sheet is read only once the catalogue has parsed, so error keeps the first failure.
        if (out.error.empty()) content::loadPng(kAssets + "/img/thema.png", out.sheet, out.error);
        return out;
    }();
    return s;
}

// Names the first reason a grid is unfair: its verdict if the solution is not unique, otherwise
// that line logic alone does not finish it. The text ends up in the failure message of the test.
std::string fairness(const solver::Grid& g) {
    solver::Report r = solver::analyse(g);
    if (r.verdict != solver::Verdict::Unique) return solver::verdictName(r.verdict);
    if (!r.lineSolvable) return "needs guessing";
    return "";
}

}  // namespace

TEST(ShippedCatalogue, ParsesWithEnoughPuzzlesPerCategory) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    std::map<std::string, int> perCategory;
    for (const auto& r : s.rows) ++perCategory[r.pixelCategory];
    // Asserted before the loop below, because perCategory[m] would add a missing category with a
    // count of 0. Ten keys here, and at least 45 puzzles under each of the ten names, leave no
    // room for an eleventh name.
    ASSERT_EQ(perCategory.size(), 10u) << "only m1..m10 are used";
    const char* const categories[] = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10"};
    for (const char* m : categories) EXPECT_GE(perCategory[m], 45) << m;
    EXPECT_GE(s.rows.size(), 500u);
}

TEST(ShippedCatalogue, EveryCategoryHasEnoughOfTheLargerSizes) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    std::map<std::pair<std::string, int>, int> count;
    // The region's width serves as the puzzle's size, which holds because NamesSizesAndTitles
    // requires squares. A category without a size reads as 0 below and fails.
    for (const auto& r : s.rows) ++count[{r.pixelCategory, r.rect.w}];
    for (int m = 1; m <= 10; ++m)
        for (int size : {10, 15, 20}) EXPECT_GE((count[{"m" + std::to_string(m), size}]), 10) << "m" << m << " " << size;
}

TEST(ShippedCatalogue, NoTitleIsUsedTwiceInAnyLanguage) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    for (size_t lang = 0; lang < 3; ++lang) {
        // A new map for each language, so the same word in two languages is not a repeat.
        std::map<std::string, std::string> seen;
        for (const auto& r : s.rows) {
            if (r.titles.size() != 3) continue;  // reported by NamesSizesAndTitles
            // emplace leaves an existing entry as it is, so on a repeat it->second names the
            // puzzle that had the title first.
            auto [it, fresh] = seen.emplace(r.titles[lang], r.uniqueMapName);
            EXPECT_TRUE(fresh) << r.titles[lang] << ": " << it->second << " and " << r.uniqueMapName;
        }
    }
}

TEST(ShippedCatalogue, AnswersOfOneSizeDifferInAtLeastFifteenPercentOfCells) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    // The pointers go to rows inside the shared static object, which stays put for the whole run.
    // Cutting out each grid once here saves doing it again for each pair.
    std::vector<std::pair<const content::CatalogueRow*, solver::Grid>> grids;
    for (const auto& r : s.rows) grids.emplace_back(&r, content::gridOf(s.sheet, r.rect));
    for (size_t i = 0; i < grids.size(); ++i)
        for (size_t j = i + 1; j < grids.size(); ++j) {
            const solver::Grid &a = grids[i].second, &b = grids[j].second;
            // Regions are squares, so equal widths also mean equal numbers of cells and k is valid
            // in both grids.
            if (a.width != b.width) continue;
            int differ = 0;
            for (size_t k = 0; k < a.cells.size(); ++k) differ += a.cells[k] != b.cells[k];
            // In whole numbers, 15 percent means at least 4 differing cells for a 5x5, 15 for a
            // 10x10, 34 for a 15x15 and 60 for a 20x20.
            EXPECT_GE(differ * 100, 15 * int(a.cells.size()))
                << grids[i].first->titleLabel << " and " << grids[j].first->titleLabel;
        }
}

TEST(ShippedCatalogue, NamesSizesAndTitles) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    std::map<int, int> running;
    std::set<std::string> names;
    for (const auto& r : s.rows) {
        SCOPED_TRACE(r.uniqueMapName);
        const int size = r.rect.w;
        EXPECT_TRUE(size == 5 || size == 10 || size == 15 || size == 20);
        EXPECT_EQ(r.rect.h, size) << "regions are squares";
        // The number runs per size over the whole catalogue, not per category: the third 10x10 row
        // must be v1S10_3 wherever it belongs. A row put in the middle therefore shifts the names
        // of the later rows of its size.
        EXPECT_EQ(r.uniqueMapName, "v1S" + std::to_string(size) + "_" + std::to_string(++running[size]));
        EXPECT_TRUE(names.insert(r.uniqueMapName).second) << "duplicate name";
        // The commas separate the three titles, so a title cannot contain one itself.
        EXPECT_EQ(std::count(r.titleLabel.begin(), r.titleLabel.end(), ','), 2) << r.titleLabel;
        EXPECT_EQ(r.titles.size(), 3u) << r.titleLabel;
        for (const auto& t : r.titles) {
            EXPECT_FALSE(t.empty());
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
        }
    }
}

TEST(ShippedCatalogue, EveryCategoryStartsSmallAndGrows) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    std::map<std::string, int> lastSize;
    for (const auto& r : s.rows) {
        // A reference into the map, so the assignment at the end of the loop updates this
        // category's entry. A value of 0 marks a category not met before; rows of different
        // categories may be mixed, as each has its own entry.
        int& last = lastSize[r.pixelCategory];
        if (last == 0) {
            EXPECT_EQ(r.rect.w, 5) << r.pixelCategory << " opens with a 5x5";
        }
        // Equal sizes may follow each other: 5, 5, 10 passes, while 10, 5 fails.
        EXPECT_GE(r.rect.w, last) << r.uniqueMapName << " in " << r.pixelCategory;
        last = r.rect.w;
    }
}

TEST(ShippedCatalogue, FirstRowsSitWhereTheGameExpects) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    // m1's three 5x5s on the top edge at x = 0, 5 and 10, its 10x10s after
    // them on the same edge from x = 20, its 15x15s along y = 10: every one.
    std::map<int, std::vector<content::Rect>> bySize;
    // Catalogue order is kept within each size, so index i in the check below is the puzzle's
    // place in its row on the sheet.
    for (const auto& r : s.rows)
        if (r.pixelCategory == "m1") bySize[r.rect.w].push_back(r.rect);
    const struct {
        int size, firstX, y;
    } rows[] = {{5, 0, 0}, {10, 20, 0}, {15, 0, 10}};
    // Only the number of 5x5s is fixed; of the two other sizes there must be at least one, and
    // each that exists is checked.
    EXPECT_EQ(bySize[5].size(), 3u);
    for (const auto& want : rows) {
        const auto& placed = bySize[want.size];
        EXPECT_FALSE(placed.empty()) << want.size;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Neighbours touch, one size apart: the second 10x10 is at x = 20 + 10 = 30, the third
            // 15x15 at x = 0 + 2 * 15 = 30.
            EXPECT_EQ(placed[i].x, want.firstX + want.size * int(i)) << want.size << " #" << i;
            EXPECT_EQ(placed[i].y, want.y) << want.size << " #" << i;
        }
    }
}

TEST(ShippedCatalogue, RegionsInsideTheSheetAndApart) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    for (size_t i = 0; i < s.rows.size(); ++i) {
        // The inner loop starts at i + 1, so each pair is compared once and no region is compared
        // with itself.
        ASSERT_TRUE(content::rectInside(s.rows[i].rect, s.sheet.width, s.sheet.height)) << s.rows[i].uniqueMapName;
        for (size_t j = i + 1; j < s.rows.size(); ++j)
            EXPECT_FALSE(content::rectsOverlap(s.rows[i].rect, s.rows[j].rect))
                << s.rows[i].uniqueMapName << " and " << s.rows[j].uniqueMapName;
    }
}

TEST(ShippedCatalogue, SheetCellsAreTransparentOrOpaque) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    int bad = 0;
    // Bad pixels are counted and reported once, since a check per pixel could flood the output.
    for (uint32_t p : s.sheet.pixels) bad += p != 0 && (p >> 24) != 255;
    EXPECT_EQ(bad, 0) << "an empty cell must be 0 and a filled one fully opaque";
}

TEST(ShippedCatalogue, EveryPuzzleIsUniqueAndLineSolvable) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    for (const auto& r : s.rows) {
        solver::Grid g = content::gridOf(s.sheet, r.rect);
        // An empty grid is the only answer to its own clues, so uniqueness alone would not rule it
        // out.
        EXPECT_GT(g.filledCount(), 0) << r.uniqueMapName;
        EXPECT_EQ(fairness(g), "") << r.uniqueMapName << " " << r.titleLabel;
    }
}

TEST(ShippedCatalogue, NoTwoPuzzlesShareAnAnswer) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    std::map<std::string, std::string> seen;
    for (const auto& r : s.rows) {
        solver::Grid g = content::gridOf(s.sheet, r.rect);
        std::string key(g.cells.begin(), g.cells.end());
        // The cells alone form the key, one character each; the width is added so that the key
        // also tells the shape.
        key += std::to_string(g.width);
        auto [it, fresh] = seen.emplace(key, r.uniqueMapName);
        EXPECT_TRUE(fresh) << r.uniqueMapName << " repeats " << it->second;
    }
}


TEST(ShippedCatalogue, EasierPuzzlesComeFirstWithinASize) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.error, "");
    // Keyed by category and size, so difficulty may drop again where the next size or another
    // category begins.
    std::map<std::pair<std::string, int>, double> last;
    for (const auto& r : s.rows) {
        const double d = solver::analyse(content::gridOf(s.sheet, r.rect)).difficulty;
        auto [it, fresh] = last.emplace(std::make_pair(r.pixelCategory, r.rect.w), d);
        // The hand-drawn 5x5 openers keep their written order.
        if (!fresh && r.rect.w > 5) {
            // Equal difficulty is allowed; only a drop fails.
            EXPECT_GE(d, it->second) << r.uniqueMapName << " is easier than the one before it";
        }
        // Moves on to the current puzzle, so each one is compared with its direct predecessor and
        // not with the first of its group.
        it->second = d;
    }
}
