#pragma once
// The shipped catalogue's puzzles with their answers, for scripts that solve them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "e2e.h"
#include "platform/bitmap.h"

namespace e2e {

struct FirstPuzzle {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> filled, empty;  // (col, row)
};

// The first puzzle of category m1 in the shipped catalogue, with its answer.
inline const FirstPuzzle& firstPuzzle()
{
    static const FirstPuzzle p = [] {
        FirstPuzzle out;
        const fs::path assets = fs::path(TG_SOURCE_DIR) / "assets";
        auto sheet = tg::BitmapData::loadPng(assets / "img/thema.png");
        if (!sheet) return out;
        const auto cat = tg::parseCatalogue(readFile(assets / "xml/picross.xml"), 0, sheet->width(), sheet->height());
        for (const auto& e : cat.entries) {
            if (e->pixelCategory != "m1") continue;
            out.name = e->uniqueMapName;
            out.width = e->dataRectangle.width;
            out.height = e->dataRectangle.height;
            for (int r = 0; r < out.height; ++r)
                for (int c = 0; c < out.width; ++c)
                    (sheet->getPixel32(e->dataRectangle.x + c, e->dataRectangle.y + r) != 0 ? out.filled : out.empty)
                        .emplace_back(c, r);
            break;
        }
        return out;
    }();
    return p;
}

// `cell` lines for the first `count` cells of the list.
inline std::string cells(const std::vector<std::pair<int, int>>& list, size_t count = SIZE_MAX)
{
    std::string s;
    for (size_t i = 0; i < list.size() && i < count; ++i)
        s += "cell " + std::to_string(list[i].first) + " " + std::to_string(list[i].second) + "\n";
    return s;
}

// From the main screen to the first puzzle of the first category.
inline const char* kMainToFirstPuzzle = R"(tap mainScean.startBtn
wait 0.6
tap select_SCEAN.normalBtn
wait 0.6
tap SMALL_LIST_SCEAN.list0
wait 0.6
tap Detail_LIST_SCEAN.m0
wait 0.3
)";

// From a start to the first puzzle: the first start of a store cuts its intro
// movie short. Below level 1 the board opens the tip pages with every puzzle;
// `closeTips` skips them.
inline std::string toFirstPuzzle(bool firstStart, bool closeTips)
{
    return std::string(firstStart ? kPastTheIntro : "wait 3\n") + kMainToFirstPuzzle +
           (closeTips ? "tap tipMc.skipbtn\nwait 0.1\n" : "");
}

} // namespace e2e
