#pragma once
// Where the clue numbers stand, as pure steps: a column's numbers stack
// upwards from the grid; a row's run leftwards from it and are packed to fit
// the room there — first with airy gaps, then with the board's own gap, each
// in a smaller and smaller font, and only when even the smallest font is too
// wide by the digits' ink rather than their text boxes — so every number
// stays whole and apart from its neighbours.
#include <functional>
#include <vector>

namespace tg {

// The top of a column's number `fromGrid` places away from the grid (0 is the
// last clue, nearest the grid), for numbers `labelHeight` tall in `fontSize`.
double columnClueTop(double fontSize, int fromGrid, double labelHeight);
// The left of a column's number of text width `textWidth`, centred on the column.
double columnClueLeft(double textWidth);
// The font of a column's number: the board's, or smaller for a wide number
// (two digits in a narrow column) so its ink keeps `kColumnClueGap` clear of
// the next column's, never below `smallest`.
inline constexpr double kColumnClueGap = 8;
double columnClueFont(int num, double fontSize, double cellSize, double smallest,
                      const std::function<double(int, double)>& inkWidth);

// How the text of a number measures at a size: its box width, and where its
// ink starts and how wide it is within that box.
struct NumberMeasure {
    std::function<double(int num, double fontSize)> boxWidth;
    std::function<double(int num, double fontSize)> inkLeft;
    std::function<double(int num, double fontSize)> inkWidth;
};

struct RowClueRules {
    double room = 0;        // how far left of the strip the numbers may reach
    int boardGap = 5;       // the board's own gap between numbers (BoardMetrics::rowLabelGap)
    double smallest = 10;   // the font never shrinks below this
    double reach = 0;       // how far they may reach when even the smallest font overruns the room
};

struct RowCluePlan {
    double fontSize = 0;    // every number of the row is set in this size
    bool byInk = false;     // packed by the digits' ink
    int gap = 0;            // between neighbours
    std::vector<double> left; // each number's text box left edge, in clue order, from the grid's left edge
};

// The airy gap where a row has room: "1 4" must never read as 14.
int airyGap(double fontSize);
RowCluePlan packRowClues(const std::vector<int>& clue, double fontSize, const RowClueRules& rules,
                         const NumberMeasure& measure);

} // namespace tg
