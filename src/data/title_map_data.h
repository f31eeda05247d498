#pragma once
// Titles of the twenty big pictures. Row k-1 belongs to big picture k.
// `jp` and `eng` read "title-caption": the sheet splits them at the one
// hyphen, so neither part holds a hyphen of its own; "\n" breaks a caption.
// `kor` stays empty because the sheet draws the Korean wording as artwork;
// that wording is kept in `korTitle` and `korCaption` for the art tools.
#include <string>
#include <vector>

namespace tg {

struct TitleRow {
    std::string kor;
    std::string jp;
    std::string eng;
    std::string korTitle;
    std::string korCaption;
};

const std::vector<TitleRow>& titleMapData();

}  // namespace tg
