#include <functional>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "fake_store.h"

namespace tg {
namespace {

using testing::FakeStore;
using nlohmann::json;

const std::vector<std::string> kFiveKeys = {"SLOT_ARRAY", "SLOT_BIG_ARRAY", "containerBigDataPack",
                                            "containerDataPack", "sharedSetting"};

MapList catalogueOf(const std::vector<std::string>& names, const std::string& category = "m1")
{
    MapList list;
    int x = 0;
    for (const auto& n : names) {
        auto e = std::make_shared<MapEntry>();
        e->uniqueMapName = n;
        e->pixelCategory = category;
        e->dataRectangle = {x, 0, 5, 5};
        e->grid = "5";
        x += 5;
        list.push_back(e);
    }
    return list;
}

// One start of the game over `store` with the given catalogue.
std::unique_ptr<GameData> start(FakeStore& store, MapList catalogue)
{
    auto data = std::make_unique<GameData>(&store);
    data->containerDataPack = std::move(catalogue);
    data->sharedStart();
    data->dataDivied();
    return data;
}

std::vector<std::string> keysOf(const std::map<std::string, json>& m)
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

bool completeOf(const GameData& d, const std::string& name)
{
    const int i = BisEXIST(name, d.containerDataPack);
    EXPECT_GE(i, 0) << name;
    return i >= 0 && d.containerDataPack[static_cast<std::size_t>(i)]->complete;
}

TEST(SharedStart, FirstRunWritesAllFiveKeysWithDefaults)
{
    FakeStore store;
    auto catalogue = catalogueOf({"a", "b"});
    catalogue[1]->complete = true;  // missionComplete="1" stands on a first run
    auto data = start(store, catalogue);
    EXPECT_TRUE(data->firstRun);
    EXPECT_EQ(store.flushCount, 1);
    EXPECT_EQ(keysOf(store.disk), kFiveKeys);
    EXPECT_EQ(store.disk["sharedSetting"], toJson(SharedSetting{}));
    EXPECT_EQ(store.disk["SLOT_ARRAY"], json::array());
    EXPECT_EQ(store.disk["containerDataPack"][1]["complete"], true);
    EXPECT_EQ(store.disk["containerBigDataPack"].size(), 20u);

    data->sharedFlushSettingFn();
    const SharedSetting& s = data->sharedSetting;
    SharedSetting expected;
    expected.visited = 1;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(store.disk["sharedSetting"]["visited"], 1);
}

TEST(SharedSetting, DefaultsInFieldOrder)
{
    const json j = toJson(SharedSetting{});
    const json expected = {{"score", 0},       {"levelCount", 0}, {"autoCheck", 1},   {"autoFill", 1},
                           {"puzzlePiece", 3}, {"bgSound", 1},    {"effectSound", 1}, {"reviewVisited", 0},
                           {"visited", 0},     {"pageGroup", 1},  {"pageArr", std::vector<int>(10, 1)},
                           {"BIGpage", 1},     {"gameMode", 1},   {"catLive", 0}};
    EXPECT_EQ(j, expected);
}

TEST(SharedStart, LaterRunReadsSettingsAndKeepsProgress)
{
    FakeStore store;
    {
        auto first = start(store, catalogueOf({"a", "b", "c"}));
        first->sharedFlushSettingFn();
        first->sharedFlushLevelCount();
        first->correctStatus(*first->containerDataPack[1]);
    }
    store.reopen();
    auto data = start(store, catalogueOf({"a", "b", "c"}));
    EXPECT_FALSE(data->firstRun);
    EXPECT_EQ(data->sharedSetting.levelCount, 1);
    EXPECT_EQ(data->sharedSetting.visited, 1);
    data->sharedFlushSettingFn();
    EXPECT_EQ(store.disk["sharedSetting"]["visited"], 2);
    EXPECT_FALSE(completeOf(*data, "a"));
    EXPECT_TRUE(completeOf(*data, "b"));
    EXPECT_TRUE(data->containerDataPackMenu[0][1]->complete);
    // the two merges and the two trims each flush
    EXPECT_EQ(store.flushCount, 5);
}

// Stored progress of a first catalogue, then a later start with another one.
struct MergeCase {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> solved;
    std::vector<std::string> after;
    std::vector<std::string> expectSolved;
};

TEST(LoadForSharedUpdate, MergesProgressByName)
{
    const MergeCase cases[] = {
        {"appended puzzles start unsolved", {"a", "b"}, {"a", "b"}, {"a", "b", "c", "d"}, {"a", "b"}},
        {"swapped puzzles keep their own progress", {"a", "b", "c"}, {"a"}, {"c", "b", "a"}, {"a"}},
        {"a removed puzzle's progress is dropped", {"a", "b", "c"}, {"b", "c"}, {"a", "c"}, {"c"}},
        // "c" sits at position 2, beyond the stored list of two: it is new even
        // though the stored list carries its name.
        {"positions beyond the stored list are new", {"c", "a"}, {"c", "a"}, {"a", "b", "c"}, {"a"}},
    };
    for (const auto& c : cases) {
        FakeStore store;
        {
            auto first = start(store, catalogueOf(c.before));
            for (const auto& n : c.solved)
                first->correctStatus(*first->containerDataPack[static_cast<std::size_t>(BisEXIST(n, first->containerDataPack))]);
        }
        store.reopen();
        auto data = start(store, catalogueOf(c.after));
        std::vector<std::string> solved, order;
        for (const auto& e : data->containerDataPack) {
            order.push_back(e->uniqueMapName);
            if (e->complete) solved.push_back(e->uniqueMapName);
        }
        EXPECT_EQ(order, c.after) << c.what;
        EXPECT_EQ(solved, c.expectSolved) << c.what;
        const json& stored = store.disk["containerDataPack"];
        ASSERT_EQ(stored.size(), c.after.size()) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(stored[i]["uniqueMapName"], c.after[i]) << c.what;
    }
}

TEST(LoadForSharedUpdate2, BigPicturesKeepSolvedPieces)
{
    FakeStore store;
    {
        auto first = start(store, {});
        first->correctStatusBIG(*first->containerBigDataPack[2], 0, 64);
        first->correctStatusBIG(*first->containerBigDataPack[2], 5, 64);
        first->containerBigDataPack[19]->complete = true;
        first->sharedFlushBigData();
    }
    // An older table in another order: n_b_20 first.
    json stored = store.disk["containerBigDataPack"];
    std::swap(stored[2], stored[19]);
    store.disk["containerBigDataPack"] = stored;
    store.reopen();
    auto data = start(store, {});
    EXPECT_EQ(data->containerBigDataPack[2]->uniqueMapName, "n_b_3");
    EXPECT_EQ(data->containerBigDataPack[2]->mapCompleteAlreadyNum, (std::vector<int>{0, 5}));
    EXPECT_FALSE(data->containerBigDataPack[2]->complete);
    EXPECT_TRUE(data->containerBigDataPack[19]->complete);
    EXPECT_EQ(data->containerBigDataPack[19]->fileName, "120_06.png");  // rebuilt from the table
    EXPECT_TRUE(data->containerBigDataPack[0]->mapCompleteAlreadyNum.empty());
}

TEST(SharedStart, MissingSettingFieldsComeFromDefaults)
{
    FakeStore store;
    store.memory["sharedSetting"] = {{"levelCount", 42}, {"visited", 3}, {"bgSound", 0}};
    auto data = start(store, catalogueOf({"a"}));
    EXPECT_FALSE(data->firstRun);
    SharedSetting expected;
    expected.levelCount = 42;
    expected.visited = 3;
    expected.bgSound = 0;
    EXPECT_EQ(data->sharedSetting, expected);
    EXPECT_TRUE(store.quarantineReasons.empty());
}

TEST(SharedStart, OtherKeysMissingCountAsEmpty)
{
    FakeStore store;
    store.memory["sharedSetting"] = toJson(SharedSetting{});
    auto catalogue = catalogueOf({"a"});
    catalogue[0]->complete = true;
    auto data = start(store, catalogue);
    EXPECT_FALSE(data->firstRun);
    EXPECT_FALSE(data->containerDataPack[0]->complete);  // no stored record: a new puzzle
    EXPECT_TRUE(data->SLOT_ARRAY.empty());
    EXPECT_EQ(keysOf(store.disk), kFiveKeys);
}

TEST(SharedStart, SettingsAreNotOverwrittenByTheEarlyMergeFlushes)
{
    FakeStore store;
    SharedSetting stored;
    stored.levelCount = 77;
    store.memory["sharedSetting"] = toJson(stored);
    store.memory["SLOT_ARRAY"] = toJson(SlotList{{"a", {{"S"}}, 2, 1, 1}});
    start(store, catalogueOf({"a"}));
    ASSERT_FALSE(store.flushes.empty());
    for (const auto& disk : store.flushes) {
        EXPECT_EQ(disk.at("sharedSetting")["levelCount"], 77);
        EXPECT_EQ(disk.at("SLOT_ARRAY").size(), 1u);
    }
}

struct ShapeCase {
    const char* key;
    json value;
    const char* reasonPart;
};

TEST(SharedStart, WrongShapeIsQuarantinedAndStartsFresh)
{
    const ShapeCase cases[] = {
        {"sharedSetting", json::array({1, 2}), "sharedSetting"},
        {"sharedSetting", {{"levelCount", "ten"}}, "levelCount"},
        {"sharedSetting", {{"pageArr", {1, 2, 3}}}, "pageArr"},
        {"sharedSetting", {{"autoCheck", 1.5}}, "autoCheck"},
        {"containerDataPack", {{"uniqueMapName", "a"}}, "containerDataPack"},
        {"containerDataPack", json::array({{{"uniqueMapName", "a"}, {"complete", "yes"}}}), "complete"},
        {"containerDataPack", json::array({{{"complete", true}}}), "uniqueMapName"},
        {"containerBigDataPack", json::array({{{"uniqueMapName", "n_b_1"}, {"complete", false}}}), "mapCompleteAlreadyNum"},
        {"SLOT_ARRAY", json::array({{{"uniqueMapName", "a"}, {"dataArray", "NNN"}, {"heartCount", 1}, {"hintCount", 1}, {"autoCheck", 0}}}), "dataArray"},
        {"SLOT_BIG_ARRAY", json::array({{{"uniqueMapName", "a"}, {"dataArray", json::array()}, {"hintCount", 1}, {"autoCheck", 0}}}), "heartCount"},
        {"SLOT_BIG_ARRAY", 5, "SLOT_BIG_ARRAY"},
    };
    for (const auto& c : cases) {
        FakeStore store;
        SharedSetting old;
        old.levelCount = 9;
        store.memory["sharedSetting"] = toJson(old);
        store.memory[c.key] = c.value;
        auto data = start(store, catalogueOf({"a"}));
        ASSERT_EQ(store.quarantineReasons.size(), 1u) << c.key << c.value;
        EXPECT_NE(store.quarantineReasons[0].find(c.reasonPart), std::string::npos) << store.quarantineReasons[0];
        EXPECT_TRUE(data->firstRun);
        EXPECT_EQ(data->sharedSetting, SharedSetting{});
        EXPECT_EQ(keysOf(store.disk), kFiveKeys);
        EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], 0);
    }
}

struct FlushCase {
    const char* op;
    std::function<void(GameData&)> run;
    std::function<bool(const std::map<std::string, json>&)> written;
};

TEST(FlushOperations, EachSetsItsValueAndWritesAllFiveKeysOnce)
{
    const FlushCase cases[] = {
        {"sharedFlushSettingFn", [](GameData& d) { d.sharedFlushSettingFn(); },
         [](const auto& disk) { return disk.at("sharedSetting")["visited"] == 1; }},
        {"sharedFlushbigMapsharedFn", [](GameData& d) { d.sharedFlushbigMapsharedFn(7); },
         [](const auto& disk) { return disk.at("sharedSetting")["BIGpage"] == 7; }},
        {"updateSmapShared", [](GameData& d) { d.updateSmapShared({3, 1, 1, 1, 1, 1, 1, 1, 1, 2}); },
         [](const auto& disk) { return disk.at("sharedSetting")["pageArr"] == json({3, 1, 1, 1, 1, 1, 1, 1, 1, 2}); }},
        {"sharedFlushLevelCount", [](GameData& d) { d.sharedFlushLevelCount(); },
         [](const auto& disk) { return disk.at("sharedSetting")["levelCount"] == 1; }},
        {"settingAutoCheck", [](GameData& d) { d.settingAutoCheck(0); },
         [](const auto& disk) { return disk.at("sharedSetting")["autoCheck"] == 0; }},
        {"settingAutoFill", [](GameData& d) { d.settingAutoFill(0); },
         [](const auto& disk) { return disk.at("sharedSetting")["autoFill"] == 0; }},
        {"replayFlushFn", [](GameData& d) { d.replayFlushFn(); },
         [](const auto& disk) { return disk.at("sharedSetting")["reviewVisited"] == 1; }},
        {"saveSharedSetting", [](GameData& d) { d.sharedSetting.effectSound = 0; d.saveSharedSetting(); },
         [](const auto& disk) { return disk.at("sharedSetting")["effectSound"] == 0; }},
        {"sharedFlushSmallData", [](GameData& d) { d.containerDataPack[0]->complete = true; d.sharedFlushSmallData(); },
         [](const auto& disk) { return disk.at("containerDataPack")[0]["complete"] == true; }},
        {"sharedFlushBigData", [](GameData& d) { d.containerBigDataPack[0]->complete = true; d.sharedFlushBigData(); },
         [](const auto& disk) { return disk.at("containerBigDataPack")[0]["complete"] == true; }},
        {"sharedFlushSaveFnData", [](GameData& d) { d.SLOT_ARRAY.push_back({"a", {{"S"}}, 1, 1, 0}); d.sharedFlushSaveFnData(); },
         [](const auto& disk) { return disk.at("SLOT_ARRAY").size() == 1; }},
        {"sharedFlushSaveFnData2", [](GameData& d) { d.SLOT_BIG_ARRAY.push_back({"n_b_1_0_0", {{"S"}}, 1, 1, 0}); d.sharedFlushSaveFnData2(); },
         [](const auto& disk) { return disk.at("SLOT_BIG_ARRAY").size() == 1; }},
    };
    for (const auto& c : cases) {
        FakeStore store;
        auto data = start(store, catalogueOf({"a"}));
        store.flushCount = 0;
        store.memory.clear();  // every key must be assigned again by the flush itself
        c.run(*data);
        EXPECT_EQ(store.flushCount, 1) << c.op;
        EXPECT_EQ(keysOf(store.disk), kFiveKeys) << c.op;
        EXPECT_TRUE(c.written(store.disk)) << c.op;
    }

    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    store.flushCount = 0;
    data->settingGameMode(2);
    EXPECT_EQ(store.flushCount, 0);
}

TEST(FlushOperations, MusicSwitchReachesDiskWithTheNextPageTurn)
{
    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    data->sharedSetting.bgSound = 0;  // the settings panel sets it in memory only
    EXPECT_EQ(store.disk["sharedSetting"]["bgSound"], 1);
    data->updateSmapShared({2, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(store.disk["sharedSetting"]["bgSound"], 0);
}

TEST(FlushOperations, AFailedWriteKeepsTheStateInMemory)
{
    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    store.failFlushes = true;
    data->sharedFlushLevelCount();
    EXPECT_EQ(data->sharedSetting.levelCount, 1);
    EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], 0);
    store.failFlushes = false;
    data->saveSharedSetting();
    EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], 1);
}

TEST(BisEXIST, FirstMatchFromTheFrontOrMinusOne)
{
    const MapList list = catalogueOf({"a", "b", "a"});
    EXPECT_EQ(BisEXIST("a", list), 0);
    EXPECT_EQ(BisEXIST("b", list), 1);
    EXPECT_EQ(BisEXIST("z", list), -1);
    EXPECT_EQ(BisEXIST("a", MapList{}), -1);
}

} // namespace
} // namespace tg
