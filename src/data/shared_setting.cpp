#include "data/shared_setting.h"


#include "data/json_read.h"

namespace tg {

nlohmann::json toJson(const SharedSetting& s)
{
    return {
        {"score", s.score},
        {"levelCount", s.levelCount},
        {"autoCheck", s.autoCheck},
        {"autoFill", s.autoFill},
        {"puzzlePiece", s.puzzlePiece},
        {"bgSound", s.bgSound},
        {"effectSound", s.effectSound},
        {"reviewVisited", s.reviewVisited},
        {"visited", s.visited},
        {"pageGroup", s.pageGroup},
        {"pageArr", s.pageArr},
        {"BIGpage", s.BIGpage},
        {"gameMode", s.gameMode},
        {"catLive", s.catLive},
    };
}

std::optional<SharedSetting> sharedSettingFromJson(const nlohmann::json& value, std::string& error)
{
    if (!value.is_object()) {
        error = "sharedSetting is not a record";
        return std::nullopt;
    }
    SharedSetting s;
    const auto field = [&](const char* name, int& out) {
        const auto it = value.find(name);
        if (it == value.end()) return true;
        const auto n = readInt(*it);
        if (!n) {
            error = std::string("sharedSetting.") + name + " is not an integer";
            return false;
        }
        out = *n;
        return true;
    };
    if (!field("score", s.score) || !field("levelCount", s.levelCount) ||
        !field("autoCheck", s.autoCheck) || !field("autoFill", s.autoFill) ||
        !field("puzzlePiece", s.puzzlePiece) || !field("bgSound", s.bgSound) ||
        !field("effectSound", s.effectSound) || !field("reviewVisited", s.reviewVisited) ||
        !field("visited", s.visited) || !field("pageGroup", s.pageGroup) ||
        !field("BIGpage", s.BIGpage) || !field("gameMode", s.gameMode) ||
        !field("catLive", s.catLive))
        return std::nullopt;

    if (const auto it = value.find("pageArr"); it != value.end()) {
        // The puzzle pages index this list by category, so it must hold all ten.
        if (!it->is_array() || it->size() != s.pageArr.size()) {
            error = "sharedSetting.pageArr is not a list of ten pages";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < s.pageArr.size(); ++i) {
            const auto n = readInt((*it)[i]);
            if (!n) {
                error = "sharedSetting.pageArr holds a value that is not an integer";
                return std::nullopt;
            }
            s.pageArr[i] = *n;
        }
    }
    return s;
}

} // namespace tg
