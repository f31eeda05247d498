#pragma once
// Half-done boards saved from the pause dialog, one list per puzzle family.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json_read.h"

namespace tg {

// Rows of one-letter cell codes ("N" empty, "S" filled, "C" marked, "F" refused),
// indexed by row, then column.
using PlayerGrid = std::vector<std::vector<std::string>>;

struct SavedBoard {
    std::string uniqueMapName;
    PlayerGrid dataArray;
    int heartCount = 0;
    int hintCount = 0;
    int autoCheck = 0;
    bool operator==(const SavedBoard&) const = default;
};

// Oldest first, newest last; at most one record per name.
using SlotList = std::vector<SavedBoard>;

inline constexpr int SLOT_ARRAY_Count = 5;
inline constexpr int SLOT_BIG_ARRAY_Count = 5;

// A fresh board of rh rows by rw cells, every cell "N".
PlayerGrid INITDataPixel(int rw, int rh);

// Drops every record named like `board`, then appends a deep copy of it.
void saveSlot(SlotList& list, const SavedBoard& board);
// The newest record with that name, or null.
const SavedBoard* findNewestSlot(const SlotList& list, const std::string& name);
// Removes every record with that name.
void removeSlots(SlotList& list, const std::string& name);
// Keeps only the newest `keep` records.
void trimSlots(SlotList& list, int keep);

nlohmann::json toJson(const SavedBoard& b);
nlohmann::json toJson(const SlotList& list);
// A stored list. A record without readable cells, lives or hints is left out,
// a missing or bad autoCheck counts as 0 (the flag before any fetch), and a
// value that is not a list gives no boards; each with one line through `note`.
SlotList slotListFromJson(const nlohmann::json& value, const std::string& key, const RepairNote& note);

} // namespace tg
