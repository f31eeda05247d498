/*
 * Checks what a start of the game makes of the store and what later operations write back to it.
 * The tests seed a FakeStore or let a first run fill it, call reopen() to stand for a restart,
 * then start again and compare GameData with the store's disk. A flush writes five keys together,
 * so the start has to read stored values before it first writes, and much here guards that order.
 * Progress is matched by name and not by position, and a damaged value falls back alone with one
 * repair line. Helpers build small catalogues and reduce a started game to JSON for comparison.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "fake_store.h"

namespace tg {
namespace {

using testing::FakeStore;
using nlohmann::json;

// Kept in the order std::map sorts its keys, with capitals before small letters, because keysOf()
// is compared with this list position by position. A new key must go in at its sorted place.
const std::vector<std::string> kFiveKeys = {"SLOT_ARRAY", "SLOT_BIG_ARRAY", "containerBigDataPack",
                                            "containerDataPack", "sharedSetting"};

// The rectangles lie side by side, 5 wide at x = 0, 5, 10 and so on, so no two entries share one.
// The entries are new at each call, and starts that use separate calls do not share solved flags.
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
    // The catalogue has to be in place before sharedStart(), which merges stored progress into it.
    // dataDivied() comes last and fills the menu lists from the merged pack.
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
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The check of i in the return then keeps -1 from being used as an index.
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
    // A first run has nothing to merge or trim, so all five keys go out in a single flush.
    EXPECT_EQ(store.flushCount, 1);
    EXPECT_EQ(keysOf(store.disk), kFiveKeys);
    // The visit is not counted by the start itself: disk still holds the plain defaults here, and
    // only sharedFlushSettingFn() below raises visited to 1.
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

// The defaults as the store writes them, compared as text: a JSON value
// compares equal whatever its key order and takes 1.0 for 1, the text does
// not. Our JSON records keep their keys in name order, so the fields stand
// by name here, not in the record's order.
TEST(SharedSetting, DefaultsAsTheStoreWritesThem)
{
    EXPECT_EQ(toJson(SharedSetting{}).dump(),
              R"({"BIGpage":1,"autoCheck":1,"autoFill":1,"bgSound":1,"catLive":0,"effectSound":1,"gameMode":1,)"
              R"("levelCount":0,"pageArr":[1,1,1,1,1,1,1,1,1,1],"pageGroup":1,"puzzlePiece":3,"reviewVisited":0,)"
              R"("score":0,"visited":0})");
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
    // This also sets flushCount back to 0, so the count at the end of the test covers the second
    // run alone.
    store.reopen();
    auto data = start(store, catalogueOf({"a", "b", "c"}));
    EXPECT_FALSE(data->firstRun);
    EXPECT_EQ(data->sharedSetting.levelCount, 1);
    EXPECT_EQ(data->sharedSetting.visited, 1);
    // This is the fifth flush of the run, after the four made by the start. It raises visited from
    // the stored 1 to 2, which shows that the counter goes on from disk and not from the default.
    data->sharedFlushSettingFn();
    EXPECT_EQ(store.disk["sharedSetting"]["visited"], 2);
    EXPECT_FALSE(completeOf(*data, "a"));
    EXPECT_TRUE(completeOf(*data, "b"));
    EXPECT_TRUE(data->containerDataPackMenu[0][1]->complete);
    // the two merges and the two trims each flush
    EXPECT_EQ(store.flushCount, 5);
}

// Stored progress of a first catalogue, then a later start with another one,
// then a third start with the first catalogue again.
struct MergeCase {
    const char* what;
    // Order matters in these lists: the names become catalogue positions, and several cases move a
    // name to another position on purpose.
    std::vector<std::string> before;
    std::vector<std::string> solved;
    std::vector<std::string> after;
    std::vector<std::string> expectSolved;
    std::vector<std::string> expectSolvedBack;  // with the first catalogue again
};

// The names come in catalogue order, not in the order they were solved. That is why the case that
// solves "c" and then "a" expects "a", "c" once the catalogue reads a, b, c.
std::vector<std::string> solvedNames(const GameData& d)
{
    std::vector<std::string> solved;
    for (const auto& e : d.containerDataPack)
        if (e->complete) solved.push_back(e->uniqueMapName);
    return solved;
}

TEST(LoadForSharedUpdate, MergesProgressByName)
{
    const MergeCase cases[] = {
        {"appended puzzles start unsolved", {"a", "b"}, {"a", "b"}, {"a", "b", "c", "d"}, {"a", "b"}, {"a", "b"}},
        {"swapped puzzles keep their own progress", {"a", "b", "c"}, {"a"}, {"c", "b", "a"}, {"a"}, {"a"}},
        // A damaged or shrunk catalogue must not wipe what was solved.
        {"a removed puzzle's progress stays on disk unseen", {"a", "b", "c"}, {"b", "c"}, {"a", "c"}, {"c"},
         {"b", "c"}},
        {"every puzzle gone, every solve kept", {"a", "b"}, {"a", "b"}, {"x"}, {}, {"a", "b"}},
        // "c" sits at position 2, beyond the stored list of two: its stored
        // record is found by name all the same.
        {"a name past the stored list's length keeps its progress", {"c", "a"}, {"c", "a"}, {"a", "b", "c"},
         {"a", "c"}, {"c", "a"}},
        // Grown and reordered: "b" moves from position 1 to 3 of a list twice as long.
        {"a grown and reordered catalogue loses no solve", {"a", "b"}, {"b"}, {"c", "a", "d", "b"}, {"b"},
         {"b"}},
    };
    for (const auto& c : cases) {
        FakeStore store;
        {
            auto first = start(store, catalogueOf(c.before));
            // Names in `solved` must also be in `before`; a name that is not there gives -1, which
            // the cast would turn into a huge index.
            for (const auto& n : c.solved)
                first->correctStatus(*first->containerDataPack[static_cast<std::size_t>(BisEXIST(n, first->containerDataPack))]);
        }
        store.reopen();
        auto data = start(store, catalogueOf(c.after));
        std::vector<std::string> order;
        for (const auto& e : data->containerDataPack) order.push_back(e->uniqueMapName);
        // The catalogue alone decides which puzzles are shown and in what order. Stored records
        // add progress to it but never entries.
        EXPECT_EQ(order, c.after) << c.what;
        EXPECT_EQ(solvedNames(*data), c.expectSolved) << c.what;
        EXPECT_TRUE(store.repairs.empty()) << c.what;
        const json& stored = store.disk["containerDataPack"];
        // The stored list may be longer than the catalogue, because records of vanished puzzles
        // are kept. With catalogue {"x"} after {"a", "b"}, "x" is written first and the solves of
        // "a" and "b" must still be on disk for the third start.
        ASSERT_GE(stored.size(), c.after.size()) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(stored[i]["uniqueMapName"], c.after[i]) << c.what;

        store.reopen();
        // Coming back to the first catalogue proves that the second start really kept the hidden
        // records. In the removed-puzzle case "b" is solved again here although the run between
        // did not show it.
        auto back = start(store, catalogueOf(c.before));
        EXPECT_EQ(solvedNames(*back), c.expectSolvedBack) << c.what;
    }
}

TEST(LoadForSharedUpdate2, BigPicturesKeepSolvedPieces)
{
    // Tables of older builds: the same pictures in another order, and a
    // shorter one whose records both stand before the pictures' places now.
    const struct {
        const char* what;
        // Takes the stored table of this build and returns it as an older build would have left
        // it. In the shorter table the record of picture 19 is at position 0 and that of picture 2
        // at position 1, so matching by position would give progress to the wrong pictures.
        std::function<json(json)> older;
    } cases[] = {
        {"reordered", [](json s) { std::swap(s[2], s[19]); return s; }},
        {"shorter and reordered", [](json s) { return json::array({s[19], s[2]}); }},
    };
    for (const auto& c : cases) {
        FakeStore store;
        {
            auto first = start(store, {});
            first->correctStatusBIG(*first->containerBigDataPack[2], 0, 64);
            first->correctStatusBIG(*first->containerBigDataPack[2], 5, 64);
            // Set directly on the entry, with no piece recorded, so the complete flag has to
            // survive by itself and cannot be derived from the piece list. The flush on the next
            // line is what brings it to disk.
            first->containerBigDataPack[19]->complete = true;
            first->sharedFlushBigData();
        }
        // The change goes into disk and not memory, because reopen() copies disk over memory and
        // would undo it there.
        store.disk["containerBigDataPack"] = c.older(store.disk["containerBigDataPack"]);
        store.reopen();
        auto data = start(store, {});
        EXPECT_EQ(data->containerBigDataPack[2]->uniqueMapName, "n_b_3") << c.what;
        EXPECT_EQ(data->containerBigDataPack[2]->mapCompleteAlreadyNum, (std::vector<int>{0, 5})) << c.what;
        EXPECT_FALSE(data->containerBigDataPack[2]->complete) << c.what;
        EXPECT_TRUE(data->containerBigDataPack[19]->complete) << c.what;
        EXPECT_EQ(data->containerBigDataPack[19]->fileName, "120_06.png") << c.what;  // rebuilt from the table
        EXPECT_TRUE(data->containerBigDataPack[0]->mapCompleteAlreadyNum.empty()) << c.what;
    }
}

TEST(SharedStart, MissingSettingFieldsComeFromDefaults)
{
    FakeStore store;
    // Three settings are present and the others are absent. Having this key is enough for the
    // start not to count as a first run.
    store.memory["sharedSetting"] = {{"levelCount", 42}, {"visited", 3}, {"bgSound", 0}};
    auto data = start(store, catalogueOf({"a"}));
    EXPECT_FALSE(data->firstRun);
    SharedSetting expected;
    expected.levelCount = 42;
    expected.visited = 3;
    expected.bgSound = 0;
    EXPECT_EQ(data->sharedSetting, expected);
    // A record of an older build is not a fault (the keys it lacks are).
    for (const auto& line : store.repairs) EXPECT_EQ(line.find("sharedSetting"), std::string::npos) << line;
}

TEST(SharedStart, OtherKeysMissingCountAsEmpty)
{
    FakeStore store;
    store.memory["sharedSetting"] = toJson(SharedSetting{});
    auto catalogue = catalogueOf({"a"});
    // On a first run a flag preset in the catalogue stands. Here the settings exist but no puzzle
    // record does, so it is a later run and the flag is cleared.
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
    // The returned game is dropped at once, as only the flushes made during the start are of
    // interest.
    start(store, catalogueOf({"a"}));
    // Without this the loop below would pass with nothing to look at.
    ASSERT_FALSE(store.flushes.empty());
    // FakeStore keeps a copy of disk after each successful flush, so a value lost for a moment is
    // seen even if a later flush restores it. A start that wrote before reading settings and
    // boards would show levelCount 0 or an empty list in the first copy.
    for (const auto& disk : store.flushes) {
        EXPECT_EQ(disk.at("sharedSetting")["levelCount"], 77);
        EXPECT_EQ(disk.at("SLOT_ARRAY").size(), 1u);
    }
}

// What a start makes of a store: settings, solves, pieces and saved boards.
json summaryOf(const GameData& d)
{
    json solved = json::array();
    for (const auto& e : d.containerDataPack)
        if (e->complete) solved.push_back(e->uniqueMapName);
    // Starts as an object so that a game without solved pieces gives {} and not null, which is
    // what the case that clears the pieces compares with.
    json pieces = json::object();
    for (const auto& b : d.containerBigDataPack)
        if (b->complete || !b->mapCompleteAlreadyNum.empty())
            pieces[b->uniqueMapName] = {{"complete", b->complete}, {"pieces", b->mapCompleteAlreadyNum}};
    return {{"setting", toJson(d.sharedSetting)}, {"solved", solved}, {"pieces", pieces},
            {"slots", toJson(d.SLOT_ARRAY)}, {"bigSlots", toJson(d.SLOT_BIG_ARRAY)}};
}

struct RepairCase {
    const char* what;
    std::function<void(std::map<std::string, json>&)> spoil;  // one bad value in the stored keys
    const char* says;                                         // part of the one repair line
    std::function<void(json&)> fallsBack;                     // the summary with that value's default
};

// One wrongly shaped value falls back on its own: everything else that was
// stored survives, the store says which value on one line, and the repaired
// state reads back cleanly at the next start.
TEST(SharedStart, OneBadValueFallsBackAloneAndEverythingElseSurvives)
{
    // A function and not a list, because starting a game marks the entries it is given. A shared
    // list would carry solves from one case into the next.
    const auto catalogue = [] { return catalogueOf({"a", "b", "c", "d"}); };
    FakeStore good;
    {
        auto first = start(good, catalogue());
        first->sharedFlushSettingFn();
        // Changed in memory only; the page update on the next line flushes all keys and takes it
        // to disk.
        first->sharedSetting.levelCount = 9;
        first->updateSmapShared({2, 3, 1, 1, 1, 1, 1, 1, 1, 1});
        first->correctStatus(*first->containerDataPack[0]);
        first->correctStatus(*first->containerDataPack[1]);
        first->correctStatusBIG(*first->containerBigDataPack[2], 0, 64);
        first->correctStatusBIG(*first->containerBigDataPack[2], 5, 64);
        // Boards saved from here on carry autoCheck 1. Its fallback is 0, so the case that removes
        // the field can tell a default from the stored value.
        first->isCheckSave = 1;
        first->saveD("c", {{"S", "C"}, {"N", "N"}}, 2, 1);
        first->saveD("d", {{"N", "S"}, {"N", "N"}}, 3, 0);
        first->forBigsaveD("n_b_4_0_0", {{"S"}}, 1, 1);
    }
    good.reopen();
    // The baseline comes from a restart and not from the first run, so good.disk is already merged
    // and trimmed. The cases then differ from it by their one spoilt value.
    const json baseline = summaryOf(*start(good, catalogue()));
    ASSERT_TRUE(good.repairs.empty());

    // A discarded value is what nlohmann::json gives for text it could not parse, so it stands for
    // a key whose content is not JSON.
    const auto notJson = json(json::value_t::discarded);
    // Some faults cost one field and some the whole record. A missing autoCheck becomes 0, while
    // unreadable lives drop the entire board; nine pages reset the full array of ten to ones. The
    // large levelCount of 10^12 is above the int limit of 2147483647 and must fall back to 0, not
    // be cut down to some other number. {{"a", true}} builds a JSON object, as an inner pair
    // starting with a string is read as a key and its value.
    const RepairCase cases[] = {
        {"pageArr of nine pages", [](auto& k) { k["sharedSetting"]["pageArr"] = std::vector<int>(9, 2); }, "pageArr",
         [](json& s) { s["setting"]["pageArr"] = std::vector<int>(10, 1); }},
        {"levelCount as a text", [](auto& k) { k["sharedSetting"]["levelCount"] = "250"; }, "levelCount",
         [](json& s) { s["setting"]["levelCount"] = 0; }},
        {"levelCount beyond an int", [](auto& k) { k["sharedSetting"]["levelCount"] = 1000000000000LL; },
         "levelCount", [](json& s) { s["setting"]["levelCount"] = 0; }},
        {"a negative levelCount", [](auto& k) { k["sharedSetting"]["levelCount"] = -5; }, "below 0",
         [](json& s) { s["setting"]["levelCount"] = 0; }},
        {"sharedSetting not JSON", [&](auto& k) { k["sharedSetting"] = notJson; }, "not JSON",
         [](json& s) { s["setting"] = toJson(SharedSetting{}); }},
        {"sharedSetting missing", [](auto& k) { k.erase("sharedSetting"); }, "sharedSetting is missing",
         [](json& s) { s["setting"] = toJson(SharedSetting{}); }},
        {"complete stored as 1", [](auto& k) { k["containerDataPack"][0]["complete"] = 1; }, "complete",
         [](json& s) { s["solved"] = {"b"}; }},
        {"a record without a name", [](auto& k) { k["containerDataPack"][1] = 5; }, "no name",
         [](json& s) { s["solved"] = {"a"}; }},
        {"containerDataPack not a list", [](auto& k) { k["containerDataPack"] = {{"a", true}}; }, "not a list",
         [](json& s) { s["solved"] = json::array(); }},
        {"a big picture without mapCompleteAlreadyNum",
         [](auto& k) { k["containerBigDataPack"][2].erase("mapCompleteAlreadyNum"); }, "mapCompleteAlreadyNum",
         [](json& s) { s["pieces"] = json::object(); }},
        {"a saved board without autoCheck", [](auto& k) { k["SLOT_ARRAY"][0].erase("autoCheck"); }, "autoCheck",
         [](json& s) { s["slots"][0]["autoCheck"] = 0; }},
        {"a saved board with unreadable lives", [](auto& k) { k["SLOT_ARRAY"][1]["heartCount"] = "x"; },
         "heartCount", [](json& s) { s["slots"].erase(1); }},
        {"SLOT_BIG_ARRAY not JSON", [&](auto& k) { k["SLOT_BIG_ARRAY"] = notJson; }, "not JSON",
         [](json& s) { s["bigSlots"] = json::array(); }},
    };
    for (const auto& c : cases) {
        FakeStore store;
        store.memory = good.disk;
        c.spoil(store.memory);
        auto data = start(store, catalogue());
        // This holds even where the sharedSetting key is erased: the other keys are still there,
        // so the run must not be treated as a first one and overwrite them.
        EXPECT_FALSE(data->firstRun) << c.what;
        // Exactly one line means that the fault was reported and that no sound value was reported
        // along with it. It is an ASSERT because the next line reads repairs[0].
        ASSERT_EQ(store.repairs.size(), 1u) << c.what << ": " << ::testing::PrintToString(store.repairs);
        EXPECT_NE(store.repairs[0].find(c.says), std::string::npos) << c.what << ": " << store.repairs[0];
        json expected = baseline;
        c.fallsBack(expected);
        EXPECT_EQ(summaryOf(*data), expected) << c.what;

        // Any flush writes all five keys, so saving the settings also puts the repaired lists on
        // disk.
        data->saveSharedSetting();
        // reopen() empties the repair lines, so the last check counts only what the second start
        // reports.
        store.reopen();
        EXPECT_EQ(summaryOf(*start(store, catalogue())), expected) << c.what;
        EXPECT_TRUE(store.repairs.empty()) << c.what << ": " << ::testing::PrintToString(store.repairs);
    }
}

// run performs one operation on a started game, and written looks for its effect in disk, not in
// memory. An operation that sets its value but does not flush therefore fails.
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
        // The start has already flushed, so the counter is set back to measure the operation
        // alone.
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
    // Changing the game mode is the exception among the setters tested here: it leaves the writing
    // to a later flush.
    data->settingGameMode(2);
    EXPECT_EQ(store.flushCount, 0);
}

TEST(FlushOperations, MusicSwitchReachesDiskWithTheNextPageTurn)
{
    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    data->sharedSetting.bgSound = 0;  // the settings panel sets it in memory only
    // Still the default 1 from the first start, which shows that the assignment above has not
    // reached disk by itself.
    EXPECT_EQ(store.disk["sharedSetting"]["bgSound"], 1);
    data->updateSmapShared({2, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(store.disk["sharedSetting"]["bgSound"], 0);
}

TEST(FlushOperations, AFailedWriteKeepsTheStateInMemory)
{
    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    // From here on flush() returns false and leaves disk as it was, though the attempt is still
    // counted.
    store.failFlushes = true;
    data->sharedFlushLevelCount();
    EXPECT_EQ(data->sharedSetting.levelCount, 1);
    EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], 0);
    store.failFlushes = false;
    // Nothing is repeated for the failed write: the new level is still in memory, and the next
    // successful flush takes it along with the rest.
    data->saveSharedSetting();
    EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], 1);
}

TEST(FlushOperations, CountersStopAtTheLargestIntRatherThanWrap)
{
    FakeStore store;
    auto data = start(store, catalogueOf({"a"}));
    data->sharedSetting.levelCount = std::numeric_limits<int>::max();
    // One below the limit, so of the two calls below the first reaches the largest int and the
    // second must stay there. levelCount starts at the limit and must not move at all.
    data->sharedSetting.visited = std::numeric_limits<int>::max() - 1;
    data->sharedFlushLevelCount();
    data->sharedFlushSettingFn();
    data->sharedFlushSettingFn();
    EXPECT_EQ(store.disk["sharedSetting"]["levelCount"], std::numeric_limits<int>::max());
    EXPECT_EQ(store.disk["sharedSetting"]["visited"], std::numeric_limits<int>::max());
}

TEST(BisEXIST, FirstMatchFromTheFrontOrMinusOne)
{
    // "a" stands at 0 and 2, so a search from the back would give 2. The merges look names up as
    // well, which makes -1 for an unknown name part of what callers must handle.
    const MapList list = catalogueOf({"a", "b", "a"});
    EXPECT_EQ(BisEXIST("a", list), 0);
    EXPECT_EQ(BisEXIST("b", list), 1);
    EXPECT_EQ(BisEXIST("z", list), -1);
    EXPECT_EQ(BisEXIST("a", MapList{}), -1);
}

} // namespace
} // namespace tg
