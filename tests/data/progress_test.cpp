/*
 * Checks how progress is counted and recorded, from hamsters per level to solved puzzles and big
 * pictures. The counting tests build entries in memory and call dataDivied() before reading
 * percentages, while the two correctStatus tests run a GameData over a FakeStore and read its disk
 * to see that a solve was flushed. Catalogue lists hold shared pointers, so an entry marked
 * through one list shows as solved in the others that hold it.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/progress.h"
#include "fake_store.h"

namespace tg {
namespace {

using testing::FakeStore;

// The table follows level / 100 + 1, capped at 15: level 950 gives 10, level 1400 gives 15, and
// 99999 stays at 15.
TEST(NowCatNum, OneHamsterPerHundredLevelsUpToFifteen)
{
    const std::pair<int, int> cases[] = {{0, 1},     {99, 1},    {100, 2},   {199, 2},   {950, 10},
                                         {999, 10},  {1000, 11}, {1399, 14}, {1400, 15}, {1401, 15},
                                         {99999, 15}};
    for (const auto& [level, cats] : cases) EXPECT_EQ(nowCatNumForLevel(level), cats) << level;
}

// A hamster is announced only on the level where the count goes up, so 100 gives 2 and 1400 gives
// 15. Level 0 announces none although one hamster is already there, and 1500 gives 0 because the
// count is full.
TEST(NewHamsterForLevel, OnlyExactHundredsUpTo1400)
{
    const std::pair<int, int> cases[] = {{0, 0},     {99, 0},  {100, 2},   {101, 0}, {150, 0},
                                         {200, 3},   {1300, 14}, {1400, 15}, {1500, 0}, {2800, 0}};
    for (const auto& [level, hamster] : cases) EXPECT_EQ(newHamsterForLevel(level), hamster) << level;
}

// The first `solved` entries are complete and the rest are not. Each call makes new objects, so
// lists from two calls share nothing.
MapList entries(int count, const std::string& category, int solved)
{
    MapList list;
    for (int i = 0; i < count; ++i) {
        auto e = std::make_shared<MapEntry>();
        e->uniqueMapName = category + "_" + std::to_string(i);
        e->pixelCategory = category;
        e->complete = i < solved;
        list.push_back(e);
    }
    return list;
}

TEST(CompletePercent, DoneOverTotalPerCategory)
{
    GameData data;
    // Category m10 must land in slot 9 and not be mixed up with m1. The two entries without a
    // category show in none of the slots checked, and m3, which has no puzzles, reads 0/0.
    for (const auto& part : {entries(40, "m1", 0), entries(40, "m2", 40), entries(3, "m10", 2), entries(2, "", 0)})
        data.containerDataPack.insert(data.containerDataPack.end(), part.begin(), part.end());
    data.dataDivied();
    const PercentArray& p = data.CompletePercent();
    EXPECT_EQ(p[0], "0/40");
    EXPECT_EQ(p[1], "40/40");
    EXPECT_EQ(p[2], "0/0");
    EXPECT_EQ(p[9], "2/3");
    EXPECT_EQ(data.percentMcArray, p);
}

TEST(TotalComplete, EverySmallPuzzleAndEveryBigPicture)
{
    GameData data;
    EXPECT_TRUE(data.isCompleteSmall());  // an empty catalogue counts as solved
    EXPECT_FALSE(data.isTotalComplete());
    for (auto& b : data.containerBigDataPack) b->complete = true;
    EXPECT_TRUE(data.isCompleteBig(20));
    EXPECT_TRUE(data.isTotalComplete());

    // a puzzle of no category still has to be solved
    data.containerDataPack = entries(1, "m1", 1);
    // The pack receives a copy of this pointer, not of the entry, so setting complete through
    // `loose` further down solves the puzzle in the catalogue as well.
    const auto loose = entries(1, "", 0);
    data.containerDataPack.push_back(loose[0]);
    data.dataDivied();
    // The percentage is already full while the loose puzzle is unsolved, so the percentages alone
    // cannot decide whether the game is complete.
    EXPECT_EQ(data.CompletePercent()[0], "1/1");
    EXPECT_FALSE(data.isTotalComplete());
    loose[0]->complete = true;
    EXPECT_TRUE(data.isTotalComplete());

    // Index 19 is the twentieth picture. A check of the first 19 does not reach it, a check of 20
    // does.
    data.containerBigDataPack[19]->complete = false;
    EXPECT_TRUE(data.isCompleteBig(19));
    EXPECT_FALSE(data.isCompleteBig(20));
    EXPECT_FALSE(data.isTotalComplete());
}

TEST(RefreshNowCatNum, FollowsTheStoredLevel)
{
    GameData data;
    data.sharedSetting.levelCount = 950;
    EXPECT_EQ(data.refreshNowCatNum(), 10);
    EXPECT_EQ(data.nowCatNum, 10);
}

std::vector<std::uint32_t> pieceWithColoured(int side, int coloured)
{
    std::vector<std::uint32_t> px(static_cast<std::size_t>(side * side), 0);
    // A step of 3 shares no factor with 100 or 400 cells, so the positions never repeat while
    // coloured <= side * side. A side divisible by 3 would hit the same cells again and colour too
    // few.
    for (int i = 0; i < coloured; ++i) px[static_cast<std::size_t>(i * 3 % (side * side))] = 0xFF336699u;
    return px;
}

TEST(CheckPossiblePuzzle, UnderAQuarterColouredIsSolvedAtOnce)
{
    // The quarter itself is not enough: of 100 cells 24 coloured ones count as solved and 25 do
    // not, and of 400 the border lies between 99 and 100.
    const std::tuple<int, int, bool> cases[] = {
        {10, 0, true}, {10, 24, true}, {10, 25, false}, {10, 100, false}, {20, 99, true}, {20, 100, false}};
    for (const auto& [side, coloured, expected] : cases)
        EXPECT_EQ(checkPossiblePuzzle(pieceWithColoured(side, coloured), side, side), expected)
            << side << " " << coloured;

    // alpha counts: a fully transparent colour value is not 0
    std::vector<std::uint32_t> px(100, 0x00FFFFFFu);
    EXPECT_FALSE(checkPossiblePuzzle(px, 10, 10));
    EXPECT_FALSE(checkPossiblePuzzle(std::vector<std::uint32_t>{}, 0, 0));
    EXPECT_FALSE(checkPossiblePuzzle(std::vector<std::uint32_t>(10, 0), 10, 10));  // too few pixels given
}

TEST(CorrectStatus, MarksSolvedAndStores)
{
    FakeStore store;
    GameData data(&store);
    data.containerDataPack = entries(2, "m1", 0);
    data.sharedStart();
    data.dataDivied();
    data.correctStatus(*data.containerDataPack[1]);
    // Read through the menu list although the solve went in through the pack, as both point to the
    // same entry.
    EXPECT_TRUE(data.containerDataPackMenu[0][1]->complete);
    EXPECT_EQ(store.disk["containerDataPack"][1]["complete"], true);
    EXPECT_EQ(data.CompletePercent()[0], "1/2");
}

TEST(CorrectStatusBIG, LastPieceCompletesThePicture)
{
    FakeStore store;
    GameData data(&store);
    data.sharedStart();
    BigMapEntry& pic = *data.containerBigDataPack[0];  // 80 x 80 in pieces of 10: 64 pieces
    // Pieces go in from 63 down to 1, so completion cannot depend on piece order or on the highest
    // number. Piece 0 is the 64th and the only call that returns true.
    for (int i = 0; i < 63; ++i) EXPECT_FALSE(data.correctStatusBIG(pic, 63 - i, 64));
    EXPECT_FALSE(pic.complete);
    EXPECT_FALSE(data.isSelectPackBooelan);
    EXPECT_TRUE(data.correctStatusBIG(pic, 0, 64));
    EXPECT_TRUE(pic.complete);
    EXPECT_TRUE(data.isSelectPackBooelan);
    EXPECT_EQ(store.disk["containerBigDataPack"][0]["complete"], true);
    EXPECT_EQ(store.disk["containerBigDataPack"][0]["mapCompleteAlreadyNum"].size(), 64u);
}

} // namespace
} // namespace tg
