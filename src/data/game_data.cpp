/*
 * Holds the game's live state (puzzles, big pictures, settings and saved boards) and keeps it in
 * step with a key-value store. The catalogue is loaded first, then sharedStart merges stored
 * progress into the live entries, and after that each change is made in memory and followed by a
 * flush. A flush writes every key whose bound_ flag is set, not just the part that changed. Stored
 * records that match no live puzzle are put aside and written back with the rest, so their
 * progress survives until the puzzle returns. Without a store the same calls work on memory alone.
 */
#include "data/game_data.h"

#include <algorithm>
#include <set>

#include "data/deep_copy.h"
#include "data/json_read.h"
#include "platform/store.h"

namespace tg {

namespace {

// Indexed by Key, so the order here must match that enum. These names are the stored format: a
// renamed one would no longer find the player's saved value.
constexpr const char* kKeyNames[] = {"sharedSetting", "containerDataPack", "containerBigDataPack",
                                     "SLOT_ARRAY", "SLOT_BIG_ARRAY"};

// A stored list of puzzle records: only the name, the solved flag and, for big
// pictures, the solved pieces are read back. A record whose flag or pieces do
// not read keeps its name and counts as unsolved; a nameless one keeps its
// place and matches no puzzle.
std::vector<StoredProgress> progressFromJson(const nlohmann::json& value, const std::string& key, bool big,
                                             const RepairNote& note)
{
    const char* unsolved = big ? "that picture starts unsolved" : "that puzzle counts as unsolved";
    return readNamedRecords<StoredProgress>(
        value, key, big ? "every big picture starts unsolved" : "every puzzle counts as unsolved", note,
        [&](const nlohmann::json& rec, const std::string& where, std::string name) -> std::optional<StoredProgress> {
            StoredProgress p;
            p.uniqueMapName = std::move(name);
            // The whole record is kept, including fields not read here, so that it can be written
            // back unchanged if no live puzzle has its name.
            p.record = rec;
            const auto complete = rec.find("complete");
            if (complete == rec.end() || !complete->is_boolean()) {
                note(where + ": complete " + (complete == rec.end() ? std::string("is missing") :
                     shownValue(*complete) + " is not a flag") + "; " + unsolved);
                return p;
            }
            std::vector<int> pieces;
            if (big) {
                const auto list = rec.find("mapCompleteAlreadyNum");
                // One bad item rejects the whole list: [0, 3, "x"] gives no pieces at all, not 0
                // and 3.
                bool ok = list != rec.end() && list->is_array();
                for (std::size_t i = 0; ok && i < list->size(); ++i) {
                    const auto index = readInt((*list)[i]);
                    ok = index.has_value();
                    if (ok) pieces.push_back(*index);
                }
                if (!ok) {
                    note(where + ": mapCompleteAlreadyNum " + (list == rec.end() ? std::string("is missing") :
                         shownValue(*list) + " is not a list of piece numbers") + "; " + unsolved);
                    return p;
                }
            }
            // Set only once the pieces have read well. The early returns above therefore leave the
            // record unsolved and without pieces, never solved with a broken list.
            p.complete = complete->get<bool>();
            p.mapCompleteAlreadyNum = std::move(pieces);
            return p;
        },
        StoredProgress{});
}

// Stored records whose names `live` lacks, first of each name, as stored.
template <class List>
std::vector<nlohmann::json> recordsLacking(const List& live, const std::vector<StoredProgress>& stored)
{
    // The set starts with the live names and grows with each record put aside, so one insert test
    // rules out both live names and repeats. With A live and A, B, B stored, only the first B is
    // returned.
    std::set<std::string> names;
    for (const auto& e : live) names.insert(e->uniqueMapName);
    std::vector<nlohmann::json> aside;
    for (const auto& rec : stored)
        if (!rec.uniqueMapName.empty() && names.insert(rec.uniqueMapName).second) aside.push_back(rec.record);
    return aside;
}

// The merge walk of both families: each live entry, in its order, takes its
// progress from the first stored record of its name (`take` gets null when
// there is none). Returns the stored records the live list lacks.
template <class List, class Take>
std::vector<nlohmann::json> mergeStored(List& live, const std::vector<StoredProgress>& stored, Take take)
{
    // By name over the whole stored list, wherever the entry now stands: a
    // catalogue that grows and reorders must not forget what was solved.
    for (auto& entry : live) {
        const int j = BisEXIST(entry->uniqueMapName, stored);
        take(*entry, j >= 0 ? &stored[static_cast<std::size_t>(j)] : nullptr);
    }
    return recordsLacking(live, stored);
}

// Puts the aside records after the live ones in the same array, so the next start reads both kinds
// alike. A puzzle that has come back to the catalogue by then takes up its old progress.
template <class List>
nlohmann::json withAside(const List& live, const std::vector<nlohmann::json>& aside)
{
    nlohmann::json out = toJson(live);
    for (const auto& rec : aside) out.push_back(rec);
    return out;
}

} // namespace

// The big pictures are built in and exist from here on; the small puzzles come later, through
// processCatalogue.
GameData::GameData(Store* store) : containerBigDataPack(makeContainerBigDataPack()), myLocalData(store)
{
}

// Appends to the pack, so a second catalogue adds to the first, and a failed read changes nothing.
// Call it before sharedStart: a puzzle added afterwards misses the merge, and its stored record
// has already been put aside.
CatalogueResult GameData::processCatalogue(std::string_view text, int gLanguageMode, int sheetWidth,
                                           int sheetHeight, std::ostream* warn)
{
    CatalogueResult result = parseCatalogue(text, gLanguageMode, sheetWidth, sheetHeight, warn);
    if (result.ok)
        containerDataPack.insert(containerDataPack.end(), result.entries.begin(), result.entries.end());
    return result;
}

// Fills the menu lists that CompletePercent counts from, so it has to run again after the pack
// gains entries. Solved flags need no new run, since the entries are shared.
void GameData::dataDivied()
{
    containerDataPackMenu = tg::dataDivied(containerDataPack);
}

void GameData::flush()
{
    if (!myLocalData) return;
    // An unbound key is left alone in the store. This lets the merges in sharedStart flush one
    // after another without writing over values that have not been taken in yet.
    if (bound_[kSharedSetting]) myLocalData->set(kKeyNames[kSharedSetting], toJson(sharedSetting));
    if (bound_[kDataPack]) myLocalData->set(kKeyNames[kDataPack], withAside(containerDataPack, smallAside_));
    if (bound_[kBigDataPack])
        myLocalData->set(kKeyNames[kBigDataPack], withAside(containerBigDataPack, bigAside_));
    if (bound_[kSlot]) myLocalData->set(kKeyNames[kSlot], toJson(SLOT_ARRAY));
    if (bound_[kBigSlot]) myLocalData->set(kKeyNames[kBigSlot], toJson(SLOT_BIG_ARRAY));
    // A failed write is reported by the store itself; play goes on from memory.
    myLocalData->flush();
}

void GameData::firstRunStart()
{
    firstRun = true;
    // With nothing stored there is nothing to protect, so all keys are bound and the starting
    // values are written out at once.
    bound_.fill(true);
    flush();
}

std::optional<nlohmann::json> GameData::stored(Key key) const
{
    // Without a store every key reads as missing, which sends sharedStart down the first-run path.
    return myLocalData ? myLocalData->get(kKeyNames[key]) : std::nullopt;
}

void GameData::sharedStart()
{
    firstRun = false;
    smallAside_.clear();
    bigAside_.clear();
    bool anyKey = false;
    // One key with a value is enough to count as a returning player; the keys still missing are
    // then reported and replaced one by one.
    for (int k = 0; k < kKeyCount; ++k) anyKey = anyKey || stored(static_cast<Key>(k)).has_value();
    if (!anyKey) {
        firstRunStart();
        return;
    }

    // Every value is read before anything is merged; each one that does not
    // read well falls back on its own, and the store says which.
    const RepairNote note = [this](const std::string& line) { myLocalData->reportRepair(line); };
    // At least one key was found by now, so myLocalData is not null and note can use it. A missing
    // value becomes an empty object for the settings and an empty array for the lists, the shapes
    // their readers take.
    const auto value = [&](Key key, const char* fallback) {
        if (auto v = stored(key)) return std::move(*v);
        note(std::string(kKeyNames[key]) + " is missing; " + fallback);
        return key == kSharedSetting ? nlohmann::json::object() : nlohmann::json::array();
    };
    const SharedSetting setting =
        sharedSettingFromJson(value(kSharedSetting, "every setting starts from its default"), note);
    const auto small = progressFromJson(value(kDataPack, "every puzzle counts as unsolved"), kKeyNames[kDataPack],
                                        false, note);
    const auto big = progressFromJson(value(kBigDataPack, "every big picture starts unsolved"),
                                      kKeyNames[kBigDataPack], true, note);
    SlotList slots = slotListFromJson(value(kSlot, "no saved board is kept"), kKeyNames[kSlot], note);
    SlotList bigSlots = slotListFromJson(value(kBigSlot, "no saved board is kept"), kKeyNames[kBigSlot], note);

    // Each of these four updates binds its own key and then flushes. The lists must be in place
    // before their update call, or the old contents would be written.
    loadForSharedUpdate(small);
    loadForSharedUpdate2(big);
    SLOT_ARRAY = std::move(slots);
    SLOT_ARRAYUpdate();
    SLOT_BIG_ARRAY = std::move(bigSlots);
    SLOT_BIG_ARRAYUpdate();
    // Settings come last and are bound without a flush, so the flushes above cannot store the
    // defaults over the player's values. What was loaded goes out with the next flush.
    sharedSetting = setting;
    bound_[kSharedSetting] = true;
}

void GameData::loadForSharedUpdate(const std::vector<StoredProgress>& stored)
{
    smallAside_ = mergeStored(containerDataPack, stored, [](MapEntry& entry, const StoredProgress* rec) {
        // No stored record means unsolved, whatever the entry held before; the big pictures below
        // treat that case differently.
        entry.complete = rec && rec->complete;
    });
    bound_[kDataPack] = true;
    flush();
}

void GameData::loadForSharedUpdate2(const std::vector<StoredProgress>& stored)
{
    // A picture with no stored record keeps its built-in values.
    bigAside_ = mergeStored(containerBigDataPack, stored, [](BigMapEntry& entry, const StoredProgress* rec) {
        if (!rec) return;
        entry.complete = rec->complete;
        entry.mapCompleteAlreadyNum = rec->mapCompleteAlreadyNum;
    });
    bound_[kBigDataPack] = true;
    flush();
}

void GameData::SLOT_ARRAYUpdate()
{
    // Trimmed before the flush, so the shortened list is what gets stored.
    trimSlots(SLOT_ARRAY, SLOT_ARRAY_Count);
    bound_[kSlot] = true;
    flush();
}

void GameData::SLOT_BIG_ARRAYUpdate()
{
    trimSlots(SLOT_BIG_ARRAY, SLOT_BIG_ARRAY_Count);
    bound_[kBigSlot] = true;
    flush();
}

void GameData::sharedFlushSettingFn()
{
    addOneSaturating(sharedSetting.visited);
    flush();
}

void GameData::sharedFlushbigMapsharedFn(int page)
{
    // Like the other setters here, this changes the value in memory and then writes all bound
    // keys.
    sharedSetting.BIGpage = page;
    flush();
}

void GameData::updateSmapShared(const std::array<int, 10>& list)
{
    sharedSetting.pageArr = list;
    flush();
}

void GameData::sharedFlushLevelCount()
{
    addOneSaturating(sharedSetting.levelCount);
    flush();
}

// The separate names mark what the caller changed; each does the same full flush.
void GameData::sharedFlushSmallData() { flush(); }
void GameData::sharedFlushBigData() { flush(); }

void GameData::settingAutoCheck(int value)
{
    sharedSetting.autoCheck = value;
    flush();
}

void GameData::settingAutoFill(int value)
{
    sharedSetting.autoFill = value;
    flush();
}

// For callers that have already changed sharedSetting themselves.
void GameData::saveSharedSetting() { flush(); }

void GameData::replayFlushFn()
{
    sharedSetting.reviewVisited = 1;
    flush();
}

void GameData::sharedFlushSaveFnData() { flush(); }
void GameData::sharedFlushSaveFnData2() { flush(); }
void GameData::settingGameMode(int /*mode*/) {}

void GameData::saveD(const std::string& name, const PlayerGrid& live, int lives, int hints)
{
    // The auto-check flag is not a parameter: it comes from isCheckSave, which must be right
    // before the call. fetch puts it back when the board is loaded.
    saveSlot(SLOT_ARRAY, SavedBoard{name, live, lives, hints, isCheckSave});
    sharedFlushSaveFnData();
}

void GameData::forBigsaveD(const std::string& name, const PlayerGrid& live, int lives, int hints)
{
    saveSlot(SLOT_BIG_ARRAY, SavedBoard{name, live, lives, hints, isCheckSave});
    sharedFlushSaveFnData2();
}

PlayerGrid GameData::fetch(const SlotList& list, const std::string& name)
{
    // Cleared first, so heartCount is 0 with an empty grid when no board is found. isCheckSave and
    // hintCount keep their earlier values in that case.
    heartCount = 0;
    const SavedBoard* found = findNewestSlot(list, name);
    if (!found) return {};
    heartCount = found->heartCount;
    isCheckSave = found->autoCheck;
    hintCount = found->hintCount;
    // A deep copy, so play on the returned grid does not alter the saved board until it is saved
    // again.
    return DeepCopyUtil::clone(found->dataArray);
}

PlayerGrid GameData::fetechPlayArray(const std::string& name) { return fetch(SLOT_ARRAY, name); }
PlayerGrid GameData::ForBigfetechPlayArray(const std::string& name) { return fetch(SLOT_BIG_ARRAY, name); }

void GameData::ArragneSLOT_ARRAY(const std::string& name)
{
    // Drops the saved boards of this name and stores the shorter list at once.
    removeSlots(SLOT_ARRAY, name);
    sharedFlushSaveFnData();
}

void GameData::ArragneSLOT_BIG_ARRAY(const std::string& name)
{
    removeSlots(SLOT_BIG_ARRAY, name);
    sharedFlushSaveFnData2();
}

// Only asks whether a board is saved; unlike fetch, it leaves heartCount, hintCount and
// isCheckSave alone.
bool GameData::conformPensel(const std::string& name) const { return BisEXIST(name, SLOT_ARRAY) >= 0; }
bool GameData::forBigConformPensel(const std::string& name) const
{
    return BisEXIST(name, SLOT_BIG_ARRAY) >= 0;
}

int GameData::refreshNowCatNum()
{
    // Worked out from levelCount on request, so nowCatNum is stale after a level is counted until
    // this is called.
    nowCatNum = nowCatNumForLevel(sharedSetting.levelCount);
    return nowCatNum;
}

const PercentArray& GameData::CompletePercent()
{
    // Recounted on every call into one member, so a reference from an earlier call shows the new
    // figures too.
    percentMcArray = completePercentOf(containerDataPackMenu);
    return percentMcArray;
}

bool GameData::isCompleteSmall() const { return tg::isCompleteSmall(containerDataPack); }
bool GameData::isCompleteBig(int n) const { return tg::isCompleteBig(containerBigDataPack, n); }
bool GameData::isTotalComplete() const { return isCompleteBig(20) && isCompleteSmall(); }

// The flush writes from the pack, so entry must be one of its records, not a copy, for the solved
// flag to be stored.
void GameData::correctStatus(MapEntry& entry)
{
    entry.complete = true;
    sharedFlushSmallData();
}

bool GameData::correctStatusBIG(BigMapEntry& entry, int totalIndex, int pieceCount)
{
    entry.mapCompleteAlreadyNum.push_back(totalIndex);
    // Looks for every index from 0 to pieceCount - 1 instead of comparing counts, because a piece
    // solved twice is listed twice. With 4 pieces, 0, 0, 2, 3 has four items but lacks 1, so the
    // picture is not complete. A pieceCount of 0 is never complete.
    bool all = pieceCount > 0;
    for (int i = 0; all && i < pieceCount; ++i)
        all = std::find(entry.mapCompleteAlreadyNum.begin(), entry.mapCompleteAlreadyNum.end(), i) !=
              entry.mapCompleteAlreadyNum.end();
    entry.complete = all;
    isSelectPackBooelan = all;
    sharedFlushBigData();
    return all;
}

} // namespace tg
