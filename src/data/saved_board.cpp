/*
 * Keeps the half-done boards of a list and turns them into JSON and back. Position in the list
 * stands for age: saving appends at the back, lookup walks from the back, and trimming cuts from
 * the front. Saving does not enforce a limit, so trimSlots is a separate step for the caller.
 * Reading checks each record by itself, so one bad record costs only that board.
 */
#include "data/saved_board.h"

#include <algorithm>

#include "data/deep_copy.h"
#include "data/json_read.h"

namespace tg {

PlayerGrid INITDataPixel(int rw, int rh)
{
    // A negative size becomes 0 before the cast, which would otherwise turn -1 into a huge count.
    // INITDataPixel(3, 2) gives two rows of three cells.
    return PlayerGrid(static_cast<std::size_t>(std::max(rh, 0)),
                      std::vector<std::string>(static_cast<std::size_t>(std::max(rw, 0)), "N"));
}

void saveSlot(SlotList& list, const SavedBoard& board)
{
    // Removing first moves a puzzle saved again to the newest end, so trimSlots reaches it last.
    removeSlots(list, board.uniqueMapName);
    list.push_back(DeepCopyUtil::clone(board));
}

const SavedBoard* findNewestSlot(const SlotList& list, const std::string& name)
{
    // The returned pointer leads into the list itself, so it holds only until the list is next
    // changed.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->uniqueMapName == name) return &*it;
    return nullptr;
}

void removeSlots(SlotList& list, const std::string& name)
{
    std::erase_if(list, [&](const SavedBoard& b) { return b.uniqueMapName == name; });
}

void trimSlots(SlotList& list, int keep)
{
    const auto limit = static_cast<std::size_t>(std::max(keep, 0));
    // With 7 records and a limit of 5 the erase ends at the third record, so the two oldest go. A
    // negative keep empties the list.
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

nlohmann::json toJson(const SavedBoard& b)
{
    return {
        {"uniqueMapName", b.uniqueMapName},
        {"dataArray", b.dataArray},
        {"heartCount", b.heartCount},
        {"hintCount", b.hintCount},
        {"autoCheck", b.autoCheck},
    };
}

nlohmann::json toJson(const SlotList& list)
{
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& b : list) out.push_back(toJson(b));
    return out;
}

SlotList slotListFromJson(const nlohmann::json& value, const std::string& key, const RepairNote& note)
{
    return readNamedRecords<SavedBoard>(
        value, key, "no saved board is kept", note,
        [&](const nlohmann::json& rec, const std::string& where, std::string name) -> std::optional<SavedBoard> {
            SavedBoard b;
            b.uniqueMapName = std::move(name);
            // Notes the reason and returns the empty result in one step, so a rejected record
            // yields a single line.
            const auto leftOut = [&](const std::string& why) -> std::optional<SavedBoard> {
                note(where + ": " + why + "; that saved board is left out");
                return std::nullopt;
            };
            const auto rows = rec.find("dataArray");
            if (rows == rec.end() || !rows->is_array()) return leftOut("dataArray is not a list of rows");
            for (const auto& row : *rows) {
                if (!row.is_array()) return leftOut("dataArray is not a list of rows");
                auto& out = b.dataArray.emplace_back();
                for (const auto& cell : row) {
                    if (!cell.is_string()) return leftOut("dataArray holds a cell that is not a text");
                    out.push_back(cell.get<std::string>());
                }
            }
            // A missing field and an unreadable one both end as an empty n, and either rejects the
            // record.
            for (auto [field, out] : {std::pair<const char*, int*>{"heartCount", &b.heartCount},
                                      {"hintCount", &b.hintCount}}) {
                const auto it = rec.find(field);
                const auto n = it == rec.end() ? std::nullopt : readInt(*it);
                if (!n) return leftOut(std::string(field) + " is not a whole number");
                *out = *n;
            }
            const auto check = rec.find("autoCheck");
            const auto flag = check == rec.end() ? std::nullopt : readInt(*check);
            // Unlike the fields above, a bad autoCheck does not cost the board: b.autoCheck simply
            // keeps its initial 0.
            if (flag)
                b.autoCheck = *flag;
            else
                note(where + ": autoCheck " + (check == rec.end() ? std::string("is missing") : shownValue(*check) +
                     " is not a whole number") + "; it counts as 0");
            return b;
        });
}

} // namespace tg
