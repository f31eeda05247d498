// The twenty big pictures the game ships and their titles: sizes follow the
// game's table, and every piece the player opens has exactly one solution
// that line logic alone reaches.
#include "data/map_entry.h"
#include "data/title_map_data.h"
#include "puzzle_io.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::string kAssets = std::string(TG_SOURCE_DIR) + "/assets";

std::string fairness(const solver::Grid& g) {
    solver::Report r = solver::analyse(g);
    if (r.verdict != solver::Verdict::Unique) return solver::verdictName(r.verdict);
    if (!r.lineSolvable) return "needs guessing";
    return "";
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
        EXPECT_EQ(e->imgW % e->modeGrid, 0);
        EXPECT_EQ(img.height % e->modeGrid, 0);
        EXPECT_GE(img.height, img.width);
        EXPECT_LE(img.height * 4, img.width * 5) << "at most 1.25 times as tall as wide";
        int bad = 0;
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
        int played = 0;
        for (int y = 0; y + side <= img.height; y += side)
            for (int x = 0; x + side <= img.width; x += side) {
                content::Rect r{x, y, side, side};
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

TEST(ShippedBigPictures, TitlesSplitIntoTitleAndCaption) {
    const auto& rows = titleMapData();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i].kor, "");
        for (const std::string& t : {rows[i].jp, rows[i].eng}) {
            EXPECT_EQ(std::count(t.begin(), t.end(), '-'), 1) << t;
            const size_t h = t.find('-');
            EXPECT_GT(h, 0u) << t;
            EXPECT_LT(h + 1, t.size()) << t;
        }
        EXPECT_FALSE(rows[i].korTitle.empty());
        EXPECT_FALSE(rows[i].korCaption.empty());
    }
}
