#pragma once
// The lesson's rules, apart from its look: the practice picture's answer, the
// six line checks, and what a finished stroke ("howto") brings on each page.
// Pure logic, tested directly.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tg::lesson {

inline constexpr int kPages = 9;
inline constexpr int kSide = 5;
inline constexpr int kFirstPracticePage = 4;

// The board's marks, row by row, one code a cell ("S" filled).
using Marks = std::vector<std::string>;

// checkMyMap: "S" filled, "X" empty, rows from the top.
inline constexpr std::array<std::string_view, kSide> kCheckMyMap = {
    "XSXSX",
    "SSSSS",
    "SXSXS",
    "XSSSX",
    "XSXSX",
};

enum class Axis { Row, Column };
struct LineRef {
    Axis axis;
    int index; // 0-based
};

// The lines the six checks compare, in order: row 2, column 2, column 4,
// row 3, row 4, column 3 (counted from 1, as the player sees them).
inline constexpr std::array<LineRef, 6> kCheckedLines = {{
    {Axis::Row, 1},
    {Axis::Column, 1},
    {Axis::Column, 3},
    {Axis::Row, 2},
    {Axis::Row, 3},
    {Axis::Column, 2},
}};

// A line is right when each of its cells is filled exactly where the answer
// is; a crossed, empty or missing cell counts as not filled.
bool lineRight(const Marks& myMap, LineRef line);
bool chechLine1(const Marks& myMap); // row 2, clue 5
bool chechLine2(const Marks& myMap); // column 2, clue 2 2
bool chechLine3(const Marks& myMap); // column 4, clue 2 2
bool chechLine4(const Marks& myMap); // row 3, clue 1 1 1
bool chechLine5(const Marks& myMap); // row 4, clue 3
bool chechLine6(const Marks& myMap); // column 3, clue 3

// The lines a practice page asks for (none outside pages 4 to 8).
std::vector<LineRef> practiceLines(int page);

// What one "howto" brings on a page.
struct Reaction {
    bool showNext = false;
    int comment = -1;          // 0..3: which praise replaces the task text
    bool showArrow = false;    // arrowBtn, at the cross button
    bool hideArrow2 = false;   // arrowBtn2, at the fill button
    bool nextPageLater = false; // page 8: the next page follows a second later
};
Reaction howToReaction(int page, const Marks& myMap);

} // namespace tg::lesson
