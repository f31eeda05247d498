/*
 * Supplies the fixed table of big pictures and turns puzzle records of both families into JSON.
 * The list overloads of toJson call the record overloads, and a small puzzle's record in turn
 * calls the one for its sheet region. It only writes JSON; nothing here reads it back.
 */
#include "data/map_entry.h"

#include <array>

namespace tg {

namespace {
struct BigRow {
    const char* name;
    const char* file;
    int imgW;
    int modeGrid;
};
// Stored progress is matched to these rows by name, so a renamed row would lose its link to what
// the player has solved. In every row imgW is a whole multiple of modeGrid, e.g. 105 = 7 x 15.
constexpr std::array<BigRow, 20> kBigRows{{
    {"n_b_1", "80_01.png", 80, 10},   {"n_b_2", "80_02.png", 80, 10},
    {"n_b_3", "80_03.png", 80, 10},   {"n_b_4", "80_04.png", 80, 20},
    {"n_b_5", "90_01.png", 90, 10},   {"n_b_6", "90_02.png", 90, 10},
    {"n_b_7", "90_03.png", 90, 15},   {"n_b_8", "90_04.png", 90, 15},
    {"n_b_9", "100_01.png", 100, 10}, {"n_b_10", "100_02.png", 100, 10},
    {"n_b_11", "100_03.png", 100, 10}, {"n_b_12", "100_04.png", 100, 10},
    {"n_b_13", "105_01.png", 105, 15}, {"n_b_14", "105_02.png", 105, 15},
    {"n_b_15", "120_01.png", 120, 10}, {"n_b_16", "120_02.png", 120, 10},
    {"n_b_17", "120_03.png", 120, 15}, {"n_b_18", "120_04.png", 120, 15},
    {"n_b_19", "120_05.png", 120, 20}, {"n_b_20", "120_06.png", 120, 20},
}};
} // namespace

BigMapList makeContainerBigDataPack()
{
    BigMapList list;
    list.reserve(kBigRows.size());
    for (const BigRow& row : kBigRows) {
        // Fresh records on each call, so two lists built here share no progress; fields not set
        // below keep their header defaults.
        auto e = std::make_shared<BigMapEntry>();
        e->uniqueMapName = row.name;
        e->fileName = row.file;
        e->imgW = row.imgW;
        e->modeGrid = row.modeGrid;
        list.push_back(std::move(e));
    }
    return list;
}

nlohmann::json toJson(const SheetRect& r)
{
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

nlohmann::json toJson(const MapEntry& e)
{
    return {
        {"mapMode", e.mapMode},
        {"uniqueMapName", e.uniqueMapName},
        {"pixelCategory", e.pixelCategory},
        {"dataRectangle", toJson(e.dataRectangle)},
        {"titleLabel", e.titleLabel},
        {"complete", e.complete},
        {"grid", e.grid},
        {"baseColor", e.baseColor},
        {"extraItem2", e.extraItem2},
    };
}

nlohmann::json toJson(const BigMapEntry& e)
{
    return {
        {"uniqueMapName", e.uniqueMapName},
        {"fileName", e.fileName},
        {"imgW", e.imgW},
        {"modeGrid", e.modeGrid},
        {"mapCompleteAlreadyNum", e.mapCompleteAlreadyNum},
        {"complete", e.complete},
        {"titleLabel", e.titleLabel},
        {"percent", e.percent},
        {"lock", e.lock},
        {"extraItem2", e.extraItem2},
    };
}

nlohmann::json toJson(const MapList& list)
{
    // Starting from array() makes an empty list come out as [] rather than null. Every pointer is
    // dereferenced, so the list must hold no null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : list) out.push_back(toJson(*e));
    return out;
}

nlohmann::json toJson(const BigMapList& list)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : list) out.push_back(toJson(*e));
    return out;
}

} // namespace tg
