#include "data/saved_board.h"

#include <algorithm>

#include "data/deep_copy.h"
#include "data/json_read.h"

namespace tg {

PlayerGrid INITDataPixel(int rw, int rh)
{
    return PlayerGrid(static_cast<std::size_t>(std::max(rh, 0)),
                      std::vector<std::string>(static_cast<std::size_t>(std::max(rw, 0)), "N"));
}

void saveSlot(SlotList& list, const SavedBoard& board)
{
    removeSlots(list, board.uniqueMapName);
    list.push_back(DeepCopyUtil::clone(board));
}

const SavedBoard* findNewestSlot(const SlotList& list, const std::string& name)
{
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
    nlohmann::json out = nlohmann::json::array();
    for (const auto& b : list) out.push_back(toJson(b));
    return out;
}

std::optional<SlotList> slotListFromJson(const nlohmann::json& value, const std::string& key,
                                         std::string& error)
{
    return readNamedRecords<SavedBoard>(
        value, key, error,
        [&](const nlohmann::json& rec, const std::string& where, std::string name) -> std::optional<SavedBoard> {
            SavedBoard b;
            b.uniqueMapName = std::move(name);
            const auto rows = rec.find("dataArray");
            if (rows == rec.end() || !rows->is_array()) {
                error = where + ".dataArray is not a list of rows";
                return std::nullopt;
            }
            for (const auto& row : *rows) {
                if (!row.is_array()) {
                    error = where + ".dataArray is not a list of rows";
                    return std::nullopt;
                }
                auto& out = b.dataArray.emplace_back();
                for (const auto& cell : row) {
                    if (!cell.is_string()) {
                        error = where + ".dataArray holds a cell that is not a text";
                        return std::nullopt;
                    }
                    out.push_back(cell.get<std::string>());
                }
            }
            for (auto [field, out] : {std::pair<const char*, int*>{"heartCount", &b.heartCount},
                                      {"hintCount", &b.hintCount},
                                      {"autoCheck", &b.autoCheck}}) {
                const auto it = rec.find(field);
                const auto n = it == rec.end() ? std::nullopt : readInt(*it);
                if (!n) {
                    error = where + "." + field + " is not an integer";
                    return std::nullopt;
                }
                *out = *n;
            }
            return b;
        });
}

} // namespace tg
