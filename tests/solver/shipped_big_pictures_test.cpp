// The twenty big pictures the game ships and their titles: sizes follow the
// game's table, every piece the player opens has exactly one solution that
// line logic alone reaches, and the pieces are real small puzzles rather
// than solid blocks or near-empty squares.
#include "data/map_entry.h"
#include "data/title_map_data.h"
#include "puzzle_io.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::string kAssets = std::string(TG_SOURCE_DIR) + "/assets";

// Gives the reason a grid is unfair, which a failing EXPECT_EQ then prints; a grid that passes
// both checks gives none.
std::string fairness(const solver::Grid& g) {
    solver::Report r = solver::analyse(g);
    if (r.verdict != solver::Verdict::Unique) return solver::verdictName(r.verdict);
    if (!r.lineSolvable) return "needs guessing";
    return "";
}

// Line-solver rounds to solve a grid (the last round finds nothing new).
int linePasses(const solver::Grid& g) {
    solver::LineState st;
    st.width = g.width;
    st.height = g.height;
    // lineSolve gets only the clues of g and works on st in place, so st needs the grid's
    // dimensions and one Unknown cell for each of its cells before the call.
    st.cells.assign(g.cells.size(), solver::Cell::Unknown);
    solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st);
    return st.passes;
}

// Takes its own copy because it sorts. The list must not be empty: with n = 0 the index n / 2 - 1
// would wrap round, so the caller asserts that first. An even count averages the middle two: 3, 4,
// 5, 9 gives 4.5.
double median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

int smallPuzzleCount() {
    std::string err;
    return int(content::loadCatalogue(kAssets + "/xml/picross.xml", err).size());
}

}  // namespace

TEST(ShippedBigPictures, SizesFollowTheTable) {
    for (const auto& e : makeContainerBigDataPack()) {
        SCOPED_TRACE(e->fileName);
        content::Image img;
        std::string err;
        ASSERT_TRUE(content::loadPng(kAssets + "/img/" + e->fileName, img, err)) << err;
        EXPECT_EQ(img.width, e->imgW);
        // Width and height divide evenly into pieces of modeGrid cells, so the loops over pieces
        // in the tests below leave no strip at the right or bottom edge.
        EXPECT_EQ(e->imgW % e->modeGrid, 0);
        EXPECT_EQ(img.height % e->modeGrid, 0);
        EXPECT_GE(img.height, img.width);
        // The ratio of 5 to 4 without division: a picture 40 wide may be up to 50 high, as 50 * 4
        // = 40 * 5.
        EXPECT_LE(img.height * 4, img.width * 5) << "at most 1.25 times as tall as wide";
        int bad = 0;
        // The top byte is alpha. A half-transparent 0x80FF0000 is bad, and so is 0x00FF0000, a
        // transparent pixel with colour left in it.
        for (uint32_t p : img.pixels) bad += p != 0 && (p >> 24) != 255;
        EXPECT_EQ(bad, 0) << "a pixel is either empty (0) or fully opaque";
    }
}

TEST(ShippedBigPictures, EveryPlayedPieceIsUniqueAndLineSolvable) {
    int qualifying = 0;
    for (const auto& e : makeContainerBigDataPack()) {
        content::Image img;
        std::string err;
        ASSERT_TRUE(content::loadPng(kAssets + "/img/" + e->fileName, img, err)) << err;
        const int side = e->modeGrid;
        // Counted afresh for each picture, so every picture must offer at least one piece to play,
        // while qualifying adds them all up for the total at the end.
        int played = 0;
        for (int y = 0; y + side <= img.height; y += side)
            for (int x = 0; x + side <= img.width; x += side) {
                content::Rect r{x, y, side, side};
                // Pieces that pieceCounts turns down are solved at once and not played, so they
                // need no unique solution and do not count towards the total.
                if (!content::pieceCounts(img, r)) continue;
                ++played;
                EXPECT_EQ(fairness(content::gridOf(img, r)), "")
                    << e->fileName << " piece " << x / side << "," << y / side;
            }
        EXPECT_GT(played, 0) << e->fileName;
        qualifying += played;
    }
    // Enough puzzles in all for the last hamster and the ending.
    EXPECT_GE(smallPuzzleCount() + qualifying, 1500);
}

TEST(ShippedBigPictures, PiecesAreGoodSmallPuzzles) {
    int pieces = 0, atOnce = 0, played = 0, inBand = 0, twoPasses = 0;
    std::vector<std::string> overFull;
    std::map<int, std::vector<int>> passesBySide;
    for (const auto& e : makeContainerBigDataPack()) {
        content::Image img;
        std::string err;
        ASSERT_TRUE(content::loadPng(kAssets + "/img/" + e->fileName, img, err)) << err;
        const int side = e->modeGrid, cells = side * side;
        for (int y = 0; y + side <= img.height; y += side)
            for (int x = 0; x + side <= img.width; x += side) {
                ++pieces;
                const content::Rect r{x, y, side, side};
                if (!content::pieceCounts(img, r)) {
                    ++atOnce;
                    continue;
                }
                ++played;
                const solver::Grid g = content::gridOf(img, r);
                const int filled = g.filledCount();
                // Between 30 and 75 percent, both ends included, in whole numbers: of the 225
                // cells of a 15x15 piece, 68 to 168 may be filled.
                inBand += filled * 100 >= cells * 30 && filled * 100 <= cells * 75;
                // Strictly more than 90 percent, so 203 or more of 225 cells.
                if (filled * 100 > cells * 90)
                    overFull.push_back(e->fileName + " piece " + std::to_string(x / side) + "," + std::to_string(y / side));
                const int passes = linePasses(g);
                // The last round finds nothing new, so two passes mean that the first round alone
                // found everything.
                twoPasses += passes <= 2;
                passesBySide[side].push_back(passes);
            }
    }
    ASSERT_GT(played, 0);
    // The shares are multiplied out to stay in integers: at most 1 piece in 10 solved at once, at
    // least 9 in 10 played pieces within the band, at most 15 in 100 solved in two passes. With
    // 200 played pieces, up to 30 may take two passes.
    EXPECT_LE(atOnce * 10, pieces) << atOnce << " of " << pieces << " pieces are solved at once";
    EXPECT_GE(inBand * 10, played * 9) << inBand << " of " << played << " played pieces are 30-75% filled";
    // The message is built only when the check fails, and then the list has at least one entry for
    // front to return.
    EXPECT_TRUE(overFull.empty()) << overFull.size() << " played pieces are over 90% filled, first " << overFull.front();
    EXPECT_LE(twoPasses * 100, played * 15) << twoPasses << " of " << played << " are solved in two line passes";
    for (int side : {15, 20}) {
        // Indexing the map makes an empty list for a side that no played piece had; stopping here
        // keeps it from reaching median.
        ASSERT_FALSE(passesBySide[side].empty()) << side;
        EXPECT_GE(median(passesBySide[side]), 4.0) << "pieces of " << side << " cells";
    }
}

TEST(ShippedBigPictures, TitlesSplitIntoTitleAndCaption) {
    const auto& rows = titleMapData();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Korean has its title and caption in two fields of their own, checked at the end of the
        // loop; the other two languages keep both in one string, joined by a hyphen.
        EXPECT_EQ(rows[i].kor, "");
        for (const std::string& t : {rows[i].jp, rows[i].eng}) {
            EXPECT_EQ(std::count(t.begin(), t.end(), '-'), 1) << t;
            // Both parts must have text, so the hyphen is neither first nor last: in "Pond-At
            // dawn" h is 4. With no hyphen h would be npos and h + 1 would wrap to 0, so the count
            // above is what catches that case.
            const size_t h = t.find('-');
            EXPECT_GT(h, 0u) << t;
            EXPECT_LT(h + 1, t.size()) << t;
        }
        EXPECT_FALSE(rows[i].korTitle.empty());
        EXPECT_FALSE(rows[i].korCaption.empty());
    }
}
