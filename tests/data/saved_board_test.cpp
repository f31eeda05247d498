/*
 * Checks saved boards: how they are stored, resumed, removed and trimmed at a restart. Most tests
 * start a GameData over a FakeStore, save boards of the small or the big kind, and compare the
 * slot lists in memory with the store's disk. The lists run from oldest to newest, and lives,
 * hints and the check setting pass through members of GameData when a board is resumed. A restart
 * is played by reopen() followed by a new start. The last two tests cover the JSON form and the
 * deep copy on their own.
 */
#include <gtest/gtest.h>

#include "data/deep_copy.h"
#include "data/game_data.h"
#include "fake_store.h"

namespace tg {
namespace {

using testing::FakeStore;

// GameData keeps using the store it is given, so the store must outlive the returned object. The
// catalogue stays empty, as boards are saved under plain names here.
std::unique_ptr<GameData> start(FakeStore& store)
{
    auto data = std::make_unique<GameData>(&store);
    data->sharedStart();
    return data;
}

std::vector<std::string> namesOf(const SlotList& list)
{
    std::vector<std::string> names;
    for (const auto& b : list) names.push_back(b.uniqueMapName);
    return names;
}

// Four different letters in an uneven pattern, so swapped rows or columns would show in a
// comparison.
const PlayerGrid kHalfDone = {{"S", "N", "C"}, {"N", "F", "S"}, {"C", "C", "N"}};

TEST(INITDataPixel, RowsOfEmptyCells)
{
    // Width comes first: (3, 2) gives two rows of three cells.
    const PlayerGrid g = INITDataPixel(3, 2);
    EXPECT_EQ(g, (PlayerGrid{{"N", "N", "N"}, {"N", "N", "N"}}));
    EXPECT_TRUE(INITDataPixel(0, 0).empty());
}

TEST(SaveD, SavingTwiceLeavesTheNewerRecordAtTheEnd)
{
    FakeStore store;
    auto data = start(store);
    data->saveD("a", kHalfDone, 3, 2);
    data->saveD("b", kHalfDone, 1, 1);
    PlayerGrid changed = kHalfDone;
    changed[0][1] = "S";
    // Saving under a known name replaces the old record and moves it to the end, so "a" now
    // follows "b". Position is age here, and the trim at a restart relies on it.
    data->saveD("a", changed, 2, 0);
    EXPECT_EQ(namesOf(data->SLOT_ARRAY), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(data->SLOT_ARRAY.back().dataArray, changed);
    EXPECT_EQ(data->SLOT_ARRAY.back().heartCount, 2);
    EXPECT_EQ(store.disk["SLOT_ARRAY"].size(), 2u);
    EXPECT_EQ(store.disk["SLOT_ARRAY"][1]["dataArray"][0][1], "S");
    EXPECT_TRUE(data->conformPensel("a"));
    EXPECT_FALSE(data->forBigConformPensel("a"));  // the two kinds are kept apart
}

TEST(SaveD, KeepsADeepCopyOfTheLiveBoard)
{
    FakeStore store;
    auto data = start(store);
    PlayerGrid live = kHalfDone;
    data->saveD("a", live, 3, 2);
    live[0][0] = "N";  // the board goes on after saving
    EXPECT_EQ(data->SLOT_ARRAY[0].dataArray, kHalfDone);

    // The second half tests the other direction: the grid handed out must be a copy too, or moves
    // made after resuming would change the record.
    PlayerGrid resumed = data->fetechPlayArray("a");
    resumed[1][1] = "S";  // playing the resumed board leaves the record alone
    EXPECT_EQ(data->SLOT_ARRAY[0].dataArray, kHalfDone);
}

TEST(FetechPlayArray, NewestRecordSetsLivesHintsAndCheck)
{
    FakeStore store;
    auto data = start(store);
    // forBigsaveD() has no argument for this setting and takes it from the member at the time of
    // saving. The first record therefore keeps 1 and the second keeps 0.
    data->isCheckSave = 1;
    data->forBigsaveD("n_b_3_4_0", kHalfDone, 2, 1);
    data->isCheckSave = 0;
    data->forBigsaveD("n_b_3_0_0", INITDataPixel(3, 3), 5, 4);
    data->ForBigfetechPlayArray("n_b_3_0_0");
    EXPECT_EQ(data->isCheckSave, 0);

    // This record's values 2, 1 and 1 all differ from the 5, 4 and 0 left by the fetch before, so
    // they can only come from the record.
    const PlayerGrid grid = data->ForBigfetechPlayArray("n_b_3_4_0");
    EXPECT_EQ(grid, kHalfDone);
    EXPECT_EQ(data->heartCount, 2);
    EXPECT_EQ(data->hintCount, 1);
    EXPECT_EQ(data->isCheckSave, 1);
}

TEST(FetechPlayArray, NoRecordGivesAnEmptyGridAndKeepsCheckAndHints)
{
    FakeStore store;
    auto data = start(store);
    data->saveD("a", kHalfDone, 2, 1);
    data->isCheckSave = 1;
    data->hintCount = 7;
    data->heartCount = 4;
    EXPECT_TRUE(data->fetechPlayArray("missing").empty());
    // A miss is not without effect: lives drop from 4 to 0, while hints and the check setting stay
    // as they were. A caller has to set the lives itself when it starts a fresh board.
    EXPECT_EQ(data->heartCount, 0);
    EXPECT_EQ(data->isCheckSave, 1);
    EXPECT_EQ(data->hintCount, 7);
}

TEST(ArragneSlot, RemovesTheRecordAndStoresTheList)
{
    FakeStore store;
    auto data = start(store);
    data->saveD("a", kHalfDone, 2, 1);
    data->saveD("b", kHalfDone, 2, 1);
    // The same name is saved in the big list as well, to show that removal from one list leaves
    // the other alone.
    data->forBigsaveD("a", kHalfDone, 2, 1);
    data->ArragneSLOT_ARRAY("a");
    EXPECT_FALSE(data->conformPensel("a"));
    EXPECT_TRUE(data->forBigConformPensel("a"));
    EXPECT_TRUE(data->fetechPlayArray("a").empty());  // opening it again starts fresh
    EXPECT_EQ(store.disk["SLOT_ARRAY"].size(), 1u);
    data->ArragneSLOT_BIG_ARRAY("a");
    EXPECT_EQ(store.disk["SLOT_BIG_ARRAY"].size(), 0u);
}

struct TrimCase {
    int small;
    int big;
    std::vector<std::string> smallAfter;
};

TEST(SLOT_ARRAYUpdate, ARestartKeepsTheNewestFivePerKind)
{
    // Seven saved boards lose the two oldest, s0 and s1; exactly five lose none. The last case
    // trims six big boards to five while the two small ones stay, so the limit counts per kind.
    const TrimCase cases[] = {
        {7, 0, {"s2", "s3", "s4", "s5", "s6"}},
        {5, 5, {"s0", "s1", "s2", "s3", "s4"}},
        {2, 6, {"s0", "s1"}},
    };
    for (const auto& c : cases) {
        FakeStore store;
        {
            auto data = start(store);
            for (int i = 0; i < c.small; ++i) data->saveD("s" + std::to_string(i), kHalfDone, 3, 1);
            for (int i = 0; i < c.big; ++i) data->forBigsaveD("b" + std::to_string(i), kHalfDone, 3, 1);
            // all of them resume during the run that saved them
            for (int i = 0; i < c.small; ++i) EXPECT_TRUE(data->conformPensel("s" + std::to_string(i)));
        }
        // The first run's object is gone by now, and the next start reads only what that run
        // flushed.
        store.reopen();
        auto data = start(store);
        EXPECT_EQ(namesOf(data->SLOT_ARRAY), c.smallAfter) << c.small;
        EXPECT_EQ(data->SLOT_BIG_ARRAY.size(), static_cast<std::size_t>(std::min(c.big, 5))) << c.big;
        if (c.big > 5) {
            EXPECT_EQ(data->SLOT_BIG_ARRAY.front().uniqueMapName, "b" + std::to_string(c.big - 5));
        }
        // The trimmed list must also be written back, not just shortened in memory.
        EXPECT_EQ(store.disk["SLOT_ARRAY"].size(), c.smallAfter.size());
        if (c.small > 5) {
            EXPECT_FALSE(data->conformPensel("s0"));
        }
    }
}

TEST(SavedBoard, RoundTripsThroughJson)
{
    // The second record has an empty grid and zeros throughout, which must come back as they are
    // and not be taken for damage.
    const SlotList list = {{"a", kHalfDone, 3, 2, 1}, {"b", {}, 0, 0, 0}};
    std::vector<std::string> repairs;
    const auto back = slotListFromJson(toJson(list), "SLOT_ARRAY", [&](const std::string& l) { repairs.push_back(l); });
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(back, list);
}

TEST(DeepCopyUtil, CloneOfSharedRecordsIsIndependent)
{
    auto e = std::make_shared<MapEntry>();
    e->uniqueMapName = "a";
    // The same entry stands in the list twice. Changing a clone must not reach the original they
    // both came from.
    const MapList list = {e, e};
    MapList copy = DeepCopyUtil::clone(list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0].get(), e.get());
    copy[0]->complete = true;
    EXPECT_FALSE(e->complete);
    EXPECT_EQ(copy[1]->uniqueMapName, "a");
    EXPECT_EQ(DeepCopyUtil::clone(std::shared_ptr<MapEntry>{}), nullptr);
}

} // namespace
} // namespace tg
