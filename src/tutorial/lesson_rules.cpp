/*
 * Compares the player's marks with the practice answer line by line and turns the result into what
 * the lesson shows next. lineRight does the comparing, the six numbered checks bind it to
 * kCheckedLines, and howToReaction pairs those checks with pages. practiceLines must keep the same
 * pairing, or a page would ask for one line and check another.
 */
#include "tutorial/lesson_rules.h"

namespace tg::lesson {

namespace {

bool filledIn(const Marks& m, int row, int col)
{
    // The range is tested while the numbers are still signed; a short or empty board reads as not
    // filled.
    if (row < 0 || row >= static_cast<int>(m.size())) return false;
    const std::string& r = m[static_cast<std::size_t>(row)];
    return col >= 0 && col < static_cast<int>(r.size()) && r[static_cast<std::size_t>(col)] == 'S';
}

// Has no range check, so both numbers must be 0 to 4.
bool answerFilled(int row, int col) { return kCheckMyMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == 'S'; }

} // namespace

bool lineRight(const Marks& myMap, LineRef line)
{
    for (int i = 0; i < kSide; ++i) {
        const int row = line.axis == Axis::Row ? line.index : i;
        const int col = line.axis == Axis::Row ? i : line.index;
        // A surplus fill fails just as a missing one does: "SSSSX" against row 4's "XSSSX" stops
        // at the first cell.
        if (answerFilled(row, col) != filledIn(myMap, row, col)) return false;
    }
    return true;
}

bool chechLine1(const Marks& myMap) { return lineRight(myMap, kCheckedLines[0]); }
bool chechLine2(const Marks& myMap) { return lineRight(myMap, kCheckedLines[1]); }
bool chechLine3(const Marks& myMap) { return lineRight(myMap, kCheckedLines[2]); }
bool chechLine4(const Marks& myMap) { return lineRight(myMap, kCheckedLines[3]); }
bool chechLine5(const Marks& myMap) { return lineRight(myMap, kCheckedLines[4]); }
bool chechLine6(const Marks& myMap) { return lineRight(myMap, kCheckedLines[5]); }

std::vector<LineRef> practiceLines(int page)
{
    switch (page) {
    case 4: return {kCheckedLines[0]};
    case 5: return {kCheckedLines[1]};
    case 6: return {kCheckedLines[2]};
    case 7: return {kCheckedLines[3]};
    case 8: return {kCheckedLines[4], kCheckedLines[5]};
    default: return {};
    }
}

Reaction howToReaction(int page, const Marks& myMap)
{
    // The steps in their order; each belongs to one page, so one answers at most.
    Reaction r;
    if (chechLine1(myMap) && page == 4) {
        r.showNext = true;
        r.comment = 0;
    }
    if (chechLine2(myMap) && page == 5) {
        r.showNext = true;
        r.comment = 1;
        r.showArrow = true;
    }
    if (chechLine3(myMap) && page == 6) {
        r.showNext = true;
        r.comment = 2;
        r.showArrow = true;
        r.hideArrow2 = true;
    }
    if (chechLine4(myMap) && page == 7) {
        r.showNext = true;
        r.comment = 3;
    }
    // Both lines must be right here, and comment stays -1, so no praise is chosen.
    if (chechLine5(myMap) && chechLine6(myMap) && page == 8) r.nextPageLater = true;
    return r;
}

} // namespace tg::lesson
