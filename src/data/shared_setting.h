#pragma once
// The settings-and-progress record kept under the store key "sharedSetting".
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tg {

struct SharedSetting {
    int score = 0;
    int levelCount = 0;
    int autoCheck = 1;
    int autoFill = 1;
    int puzzlePiece = 3;
    int bgSound = 1;
    int effectSound = 1;
    int reviewVisited = 0;
    int visited = 0;
    int pageGroup = 1;
    std::array<int, 10> pageArr{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int BIGpage = 1;
    int gameMode = 1;
    int catLive = 0;
    bool operator==(const SharedSetting&) const = default;
};

nlohmann::json toJson(const SharedSetting& s);

// Reads a stored record. Fields the value lacks keep their defaults (a record
// written by an older build); a value that is not an object, or a field of the
// wrong kind, gives nullopt and the reason in `error`.
std::optional<SharedSetting> sharedSettingFromJson(const nlohmann::json& value, std::string& error);

} // namespace tg
