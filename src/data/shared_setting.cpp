/*
 * Writes the settings record as a JSON object and reads it back under the same key names. Reading
 * starts from a record of defaults and overwrites only what can be read, so one bad field leaves
 * the others intact. A new setting has to be added both to toJson and to the reader's table, or it
 * will not survive a save and load.
 */
#include "data/shared_setting.h"

#include <utility>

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

SharedSetting sharedSettingFromJson(const nlohmann::json& value, const RepairNote& note)
{
    SharedSetting s;
    // Looking up keys in a value that is no object finds nothing, so without this check a damaged
    // record would turn into defaults with no note.
    if (!value.is_object()) {
        note("sharedSetting " + shownValue(value) + " is not a record; every setting falls back to its default");
        return s;
    }
    const SharedSetting defaults;
    // Each field is read once, so on failure `out` still holds its default, and that is the number
    // the note reports: a text in puzzlePiece gives 3. A missing key returns without a note.
    const auto field = [&](const char* name, int& out) {
        const auto it = value.find(name);
        if (it == value.end()) return;
        if (const auto n = readInt(*it)) {
            out = *n;
            return;
        }
        note(std::string("sharedSetting.") + name + " " + shownValue(*it) +
             " is not a whole number; it falls back to " + std::to_string(out));
    };
    // The first pair spells out its type because the list's element type cannot be deduced from
    // bare braces.
    for (const auto& [name, out] : {std::pair<const char*, int*>{"score", &s.score}, {"levelCount", &s.levelCount},
                                    {"autoCheck", &s.autoCheck}, {"autoFill", &s.autoFill},
                                    {"puzzlePiece", &s.puzzlePiece}, {"bgSound", &s.bgSound},
                                    {"effectSound", &s.effectSound}, {"reviewVisited", &s.reviewVisited},
                                    {"visited", &s.visited}, {"pageGroup", &s.pageGroup}, {"BIGpage", &s.BIGpage},
                                    {"gameMode", &s.gameMode}, {"catLive", &s.catLive}})
        field(name, *out);
    if (s.levelCount < 0) {
        note("sharedSetting.levelCount " + std::to_string(s.levelCount) + " is below 0; it counts as 0");
        s.levelCount = 0;
    }

    if (const auto it = value.find("pageArr"); it != value.end()) {
        // The puzzle pages index this list by category, so it must hold all ten.
        bool ok = it->is_array() && it->size() == s.pageArr.size();
        // Filled as a scratch copy, so a bad seventh entry cannot leave six stored pages mixed
        // with defaults.
        std::array<int, 10> pages = defaults.pageArr;
        // Testing ok first means a value of the wrong kind or length is never indexed.
        for (std::size_t i = 0; ok && i < pages.size(); ++i) {
            const auto n = readInt((*it)[i]);
            ok = n.has_value();
            if (ok) pages[i] = *n;
        }
        if (ok)
            s.pageArr = pages;
        else
            note("sharedSetting.pageArr " + shownValue(*it) +
                 " is not a list of ten page numbers; every category opens on page 1");
    }
    return s;
}

} // namespace tg
