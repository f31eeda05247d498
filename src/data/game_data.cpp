#include "data/game_data.h"

#include <algorithm>

#include "data/deep_copy.h"
#include "data/json_read.h"
#include "platform/store.h"

namespace tg {

namespace {

constexpr const char* kKeyNames[] = {"sharedSetting", "containerDataPack", "containerBigDataPack",
                                     "SLOT_ARRAY", "SLOT_BIG_ARRAY"};

// A stored list of puzzle records: only the name, the solved flag and, for big
// pictures, the solved pieces are read back; those must have the right kinds.
std::optional<std::vector<StoredProgress>> progressFromJson(const nlohmann::json& value,
                                                            const std::string& key, bool big,
                                                            std::string& error)
{
    return readNamedRecords<StoredProgress>(
        value, key, error,
        [&](const nlohmann::json& rec, const std::string& where, std::string name) -> std::optional<StoredProgress> {
            StoredProgress p;
            p.uniqueMapName = std::move(name);
            const auto complete = rec.find("complete");
            if (complete == rec.end() || !complete->is_boolean()) {
                error = where + ".complete is not a flag";
                return std::nullopt;
            }
            p.complete = complete->get<bool>();
            if (big) {
                const auto pieces = rec.find("mapCompleteAlreadyNum");
                if (pieces == rec.end() || !pieces->is_array()) {
                    error = where + ".mapCompleteAlreadyNum is not a list";
                    return std::nullopt;
                }
                for (const auto& n : *pieces) {
                    const auto index = readInt(n);
                    if (!index) {
                        error = where + ".mapCompleteAlreadyNum holds a value that is not an integer";
                        return std::nullopt;
                    }
                    p.mapCompleteAlreadyNum.push_back(*index);
                }
            }
            return p;
        });
}

} // namespace

GameData::GameData(Store* store) : containerBigDataPack(makeContainerBigDataPack()), myLocalData(store)
{
}

CatalogueResult GameData::processCatalogue(std::string_view text, int gLanguageMode, int sheetWidth,
                                           int sheetHeight, std::ostream* warn)
{
    CatalogueResult result = parseCatalogue(text, gLanguageMode, sheetWidth, sheetHeight, warn);
    if (result.ok)
        containerDataPack.insert(containerDataPack.end(), result.entries.begin(), result.entries.end());
    return result;
}

void GameData::dataDivied()
{
    containerDataPackMenu = tg::dataDivied(containerDataPack);
}

void GameData::flush()
{
    if (!myLocalData) return;
    if (bound_[kSharedSetting]) myLocalData->set(kKeyNames[kSharedSetting], toJson(sharedSetting));
    if (bound_[kDataPack]) myLocalData->set(kKeyNames[kDataPack], toJson(containerDataPack));
    if (bound_[kBigDataPack]) myLocalData->set(kKeyNames[kBigDataPack], toJson(containerBigDataPack));
    if (bound_[kSlot]) myLocalData->set(kKeyNames[kSlot], toJson(SLOT_ARRAY));
    if (bound_[kBigSlot]) myLocalData->set(kKeyNames[kBigSlot], toJson(SLOT_BIG_ARRAY));
    // A failed write is reported by the store itself; play goes on from memory.
    myLocalData->flush();
}

void GameData::firstRunStart()
{
    firstRun = true;
    bound_.fill(true);
    flush();
}

void GameData::sharedStart()
{
    firstRun = false;
    quarantineReason.clear();
    if (!myLocalData || !myLocalData->has(kKeyNames[kSharedSetting])) {
        firstRunStart();
        return;
    }

    // Read and check every stored value before changing anything, so a bad
    // value sends the whole store aside instead of being half merged.
    std::string error;
    const auto read = [&](Key key) { return myLocalData->get(kKeyNames[key]); };
    std::optional<SharedSetting> setting = sharedSettingFromJson(*read(kSharedSetting), error);
    std::optional<std::vector<StoredProgress>> small(std::in_place);
    std::optional<std::vector<StoredProgress>> big(std::in_place);
    std::optional<SlotList> slots(std::in_place);
    std::optional<SlotList> bigSlots(std::in_place);
    if (setting)
        if (auto v = read(kDataPack)) small = progressFromJson(*v, kKeyNames[kDataPack], false, error);
    if (setting && small)
        if (auto v = read(kBigDataPack)) big = progressFromJson(*v, kKeyNames[kBigDataPack], true, error);
    if (setting && small && big)
        if (auto v = read(kSlot)) slots = slotListFromJson(*v, kKeyNames[kSlot], error);
    if (setting && small && big && slots)
        if (auto v = read(kBigSlot)) bigSlots = slotListFromJson(*v, kKeyNames[kBigSlot], error);

    if (!setting || !small || !big || !slots || !bigSlots) {
        quarantineReason = error;
        myLocalData->quarantine(error);
        firstRunStart();
        return;
    }

    loadForSharedUpdate(*small);
    loadForSharedUpdate2(*big);
    SLOT_ARRAY = std::move(*slots);
    SLOT_ARRAYUpdate();
    SLOT_BIG_ARRAY = std::move(*bigSlots);
    SLOT_BIG_ARRAYUpdate();
    sharedSetting = *setting;
    bound_[kSharedSetting] = true;
}

void GameData::loadForSharedUpdate(const std::vector<StoredProgress>& stored)
{
    MapList merged;
    merged.reserve(containerDataPack.size());
    for (std::size_t i = 0; i < containerDataPack.size(); ++i) {
        auto& entry = containerDataPack[i];
        // A position past the end of the stored list is a puzzle new to this
        // catalogue, even if a stored record happens to carry its name.
        const int j = i < stored.size() ? BisEXIST(entry->uniqueMapName, stored) : -1;
        entry->complete = j >= 0 && stored[static_cast<std::size_t>(j)].complete;
        merged.push_back(entry);
    }
    containerDataPack = std::move(merged);
    bound_[kDataPack] = true;
    flush();
}

void GameData::loadForSharedUpdate2(const std::vector<StoredProgress>& stored)
{
    BigMapList merged;
    merged.reserve(containerBigDataPack.size());
    for (std::size_t i = 0; i < containerBigDataPack.size(); ++i) {
        auto& entry = containerBigDataPack[i];
        const int j = i < stored.size() ? BisEXIST(entry->uniqueMapName, stored) : -1;
        if (j >= 0) {
            const auto& rec = stored[static_cast<std::size_t>(j)];
            entry->complete = rec.complete;
            entry->mapCompleteAlreadyNum = rec.mapCompleteAlreadyNum;
        }
        merged.push_back(entry);
    }
    containerBigDataPack = std::move(merged);
    bound_[kBigDataPack] = true;
    flush();
}

void GameData::SLOT_ARRAYUpdate()
{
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
    ++sharedSetting.visited;
    flush();
}

void GameData::sharedFlushbigMapsharedFn(int page)
{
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
    ++sharedSetting.levelCount;
    flush();
}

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
    heartCount = 0;
    const SavedBoard* found = findNewestSlot(list, name);
    if (!found) return {};
    heartCount = found->heartCount;
    isCheckSave = found->autoCheck;
    hintCount = found->hintCount;
    return DeepCopyUtil::clone(found->dataArray);
}

PlayerGrid GameData::fetechPlayArray(const std::string& name) { return fetch(SLOT_ARRAY, name); }
PlayerGrid GameData::ForBigfetechPlayArray(const std::string& name) { return fetch(SLOT_BIG_ARRAY, name); }

void GameData::ArragneSLOT_ARRAY(const std::string& name)
{
    removeSlots(SLOT_ARRAY, name);
    sharedFlushSaveFnData();
}

void GameData::ArragneSLOT_BIG_ARRAY(const std::string& name)
{
    removeSlots(SLOT_BIG_ARRAY, name);
    sharedFlushSaveFnData2();
}

bool GameData::conformPensel(const std::string& name) const { return BisEXIST(name, SLOT_ARRAY) >= 0; }
bool GameData::forBigConformPensel(const std::string& name) const
{
    return BisEXIST(name, SLOT_BIG_ARRAY) >= 0;
}

int GameData::refreshNowCatNum()
{
    nowCatNum = nowCatNumForLevel(sharedSetting.levelCount);
    return nowCatNum;
}

const PercentArray& GameData::CompletePercent()
{
    percentMcArray = completePercentOf(containerDataPackMenu);
    return percentMcArray;
}

bool GameData::isCompleteSmall() const { return tg::isCompleteSmall(containerDataPack); }
bool GameData::isCompleteBig(int n) const { return tg::isCompleteBig(containerBigDataPack, n); }
bool GameData::isTotalComplete() const { return isCompleteBig(20) && isCompleteSmall(); }

void GameData::correctStatus(MapEntry& entry)
{
    entry.complete = true;
    sharedFlushSmallData();
}

bool GameData::correctStatusBIG(BigMapEntry& entry, int totalIndex, int pieceCount)
{
    entry.mapCompleteAlreadyNum.push_back(totalIndex);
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
