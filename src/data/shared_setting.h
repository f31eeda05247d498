#pragma once
// The settings-and-progress record kept under the store key "sharedSetting".
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/json_read.h"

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
// written by an older build); a field of the wrong kind or out of range falls
// back to its default, and a value that is not a record to all defaults, each
// with one line through `note`. A negative level counts as 0.
SharedSetting sharedSettingFromJson(const nlohmann::json& value, const RepairNote& note);

// One more, stopping at the largest int rather than wrapping.
inline void addOneSaturating(int& n)
{
    if (n < std::numeric_limits<int>::max()) ++n;
}

} // namespace tg
