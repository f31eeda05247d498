#pragma once
// The records of the two puzzle families: one small puzzle of the catalogue
// (MapEntry) and one big picture of the built-in table (BigMapEntry).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tg {

// A region of the puzzle sheet, in pixels (one pixel is one cell).
struct SheetRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SheetRect&) const = default;
};

struct MapEntry {
    std::string mapMode;
    std::string uniqueMapName;
    std::string pixelCategory;
    SheetRect dataRectangle;
    std::string titleLabel;   // already in the player's language
    bool complete = false;
    std::string grid;         // the region's width as decimal text, e.g. "10"
    double baseColor = 0;
    std::string extraItem2;
};

struct BigMapEntry {
    std::string uniqueMapName;
    std::string fileName;
    int imgW = 0;
    int modeGrid = 0;
    std::vector<int> mapCompleteAlreadyNum;  // solved piece indices, row by row from 0
    bool complete = false;
    std::string titleLabel;
    std::string percent = "0";
    int lock = 0;
    std::string extraItem2;
};

// Lists share their records: a puzzle marked solved through one list shows
// in every other list holding it.
using MapList = std::vector<std::shared_ptr<MapEntry>>;
using BigMapList = std::vector<std::shared_ptr<BigMapEntry>>;

// The 20 big pictures in page order, every row unsolved.
BigMapList makeContainerBigDataPack();

nlohmann::json toJson(const SheetRect& r);
nlohmann::json toJson(const MapEntry& e);
nlohmann::json toJson(const BigMapEntry& e);
nlohmann::json toJson(const MapList& list);
nlohmann::json toJson(const BigMapList& list);

} // namespace tg
