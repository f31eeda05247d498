#pragma once
// Everything the game remembers: the catalogue records, the settings-and-progress
// record, the saved boards, and the store they live in. AppRoot owns one GameData
// and calls these operations by name; the display side (texts, pencil marks,
// thumbnails) stays with the caller.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/map_entry.h"
#include "data/progress.h"
#include "data/saved_board.h"
#include "data/shared_setting.h"

#include <nlohmann/json.hpp>

namespace tg {

class Store;

inline constexpr const char* kStoreName = "Tumblegrid0718";
inline constexpr const char* kCatalogueFile = "xml/picross.xml";

// The position of the first record named `name`, scanning from the front, or -1.
template <class List>
int BisEXIST(const std::string& name, const List& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        if constexpr (requires { item->uniqueMapName; }) {
            if (item->uniqueMapName == name) return static_cast<int>(i);
        } else {
            if (item.uniqueMapName == name) return static_cast<int>(i);
        }
    }
    return -1;
}

// The fields of a stored puzzle record that a later run reads back, and the
// record as stored, which stays on disk while the catalogue lacks its name.
struct StoredProgress {
    std::string uniqueMapName;
    bool complete = false;
    std::vector<int> mapCompleteAlreadyNum;  // big pictures only
    nlohmann::json record;
};

class GameData {
public:
    explicit GameData(Store* store = nullptr);

    // The store the records are flushed to (null: memory only).
    void setStore(Store* store) { myLocalData = store; }
    Store* store() const { return myLocalData; }

    // --- catalogue ---------------------------------------------------------
    // Parses the catalogue text and appends its entries to containerDataPack.
    // On failure nothing is appended and the result carries the reason.
    CatalogueResult processCatalogue(std::string_view text, int gLanguageMode, int sheetWidth,
                                     int sheetHeight, std::ostream* warn = nullptr);
    // Fills containerDataPackMenu from containerDataPack (run after sharedStart).
    void dataDivied();

    // --- start --------------------------------------------------------------
    // First run (the store holds none of the five keys): writes all five.
    // Later run: merges the stored progress into the catalogue, trims the saved
    // boards and takes the stored settings. Every stored value is repaired
    // rather than rejected: what reads well is kept, a field or record that does
    // not falls back to its default, and the store reports each such fallback.
    void sharedStart();
    void loadForSharedUpdate(const std::vector<StoredProgress>& stored);
    void loadForSharedUpdate2(const std::vector<StoredProgress>& stored);
    void SLOT_ARRAYUpdate();
    void SLOT_BIG_ARRAYUpdate();

    // --- flushes (each sets its value, then writes all five keys at once; a
    // batching store holds them until the end of the turn) ----
    void sharedFlushSettingFn();
    void sharedFlushbigMapsharedFn(int page);
    void updateSmapShared(const std::array<int, 10>& list);
    void sharedFlushLevelCount();
    void sharedFlushSmallData();
    void sharedFlushBigData();
    void settingAutoCheck(int value);
    void settingAutoFill(int value);
    void saveSharedSetting();
    void replayFlushFn();
    void sharedFlushSaveFnData();
    void sharedFlushSaveFnData2();
    void settingGameMode(int mode);  // the board reports its input mode; nothing is stored

    // --- saved boards ----------------------------------------------------------
    // Save the live board under `name` (a deep copy), with isCheckSave as its autoCheck.
    void saveD(const std::string& name, const PlayerGrid& live, int lives, int hints);
    void forBigsaveD(const std::string& name, const PlayerGrid& live, int lives, int hints);
    // The newest saved board of that name: sets heartCount (0 when none), and
    // isCheckSave and hintCount when found; returns its cells or an empty grid.
    PlayerGrid fetechPlayArray(const std::string& name);
    PlayerGrid ForBigfetechPlayArray(const std::string& name);
    void ArragneSLOT_ARRAY(const std::string& name);
    void ArragneSLOT_BIG_ARRAY(const std::string& name);
    bool conformPensel(const std::string& name) const;
    bool forBigConformPensel(const std::string& name) const;

    // --- progress -------------------------------------------------------------------
    // nowCatNum from the level.
    int refreshNowCatNum();
    // percentMcArray from the category lists.
    const PercentArray& CompletePercent();
    bool isCompleteSmall() const;
    bool isCompleteBig(int n) const;
    // What totalCompleteOpen asks: every small puzzle and all 20 big pictures solved.
    bool isTotalComplete() const;

    // --- finishing a puzzle ---------------------------------------------------------
    // Marks a small puzzle solved and stores the catalogue.
    void correctStatus(MapEntry& entry);
    // Marks piece `totalIndex` of a picture with `pieceCount` pieces solved, sets the
    // picture's complete flag (every piece index now solved), stores the table, and
    // returns that flag (also kept in isSelectPackBooelan).
    bool correctStatusBIG(BigMapEntry& entry, int totalIndex, int pieceCount);

    // --- state (public, read by the screens) ---------------------------------------
    SharedSetting sharedSetting;
    MapList containerDataPack;
    CategoryLists containerDataPackMenu;  // index k-1 is containerDataPackMenu<k>
    BigMapList containerBigDataPack;
    SlotList SLOT_ARRAY;
    SlotList SLOT_BIG_ARRAY;
    int heartCount = 0;
    int hintCount = 0;
    int isCheckSave = 0;
    int nowCatNum = 1;
    PercentArray percentMcArray;
    bool isSelectPackBooelan = false;

    // How the last sharedStart went.
    bool firstRun = false;

private:
    enum Key { kSharedSetting, kDataPack, kBigDataPack, kSlot, kBigSlot, kKeyCount };
    // Assigns every key bound to its live value, then writes them in one flush.
    void flush();
    void firstRunStart();
    PlayerGrid fetch(const SlotList& list, const std::string& name);
    std::optional<nlohmann::json> stored(Key key) const;

    // Stored puzzle records whose names this catalogue (or the built-in big
    // table) lacks: never shown, written back after the live records, so they
    // come back when the catalogue holds those names again.
    std::vector<nlohmann::json> smallAside_;
    std::vector<nlohmann::json> bigAside_;

    Store* myLocalData = nullptr;
    // A key is bound once it refers to the live value; only bound keys are
    // assigned on a flush, so a merge flushed early in start-up never
    // overwrites stored values not yet read.
    std::array<bool, kKeyCount> bound_{};
};

} // namespace tg
