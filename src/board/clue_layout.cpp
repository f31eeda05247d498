#include "board/clue_layout.h"

#include <algorithm>

namespace tg {

namespace {

// Narrow digits ("1") carry wide side bearings: packed by ink they still
// stand a few pixels apart.
constexpr int kInkGap = 4;
// The nearest number ends this far from the grid.
constexpr double kGridMargin = 5;

double spanOf(const RowCluePlan& plan, const std::vector<int>& clue, const NumberMeasure& m)
{
    double extent = 0;
    for (int num : clue)
        extent += (plan.byInk ? m.inkWidth(num, plan.fontSize) : m.boxWidth(num, plan.fontSize)) + plan.gap;
    return extent;
}

} // namespace

double columnClueTop(double fontSize, int fromGrid, double labelHeight)
{
    // Big numbers stand a little further up and apart; small ones closer.
    if (fontSize > 30) return -(fromGrid * labelHeight * 0.9) - 35;
    if (fontSize > 17) return -(fromGrid * labelHeight * 0.9) - 25;
    return -(fromGrid * labelHeight * 0.8) - 20;
}

double columnClueLeft(double textWidth) { return -(textWidth + 2) / 2 - 1; }

double columnClueFont(int num, double fontSize, double cellSize, double smallest,
                      const std::function<double(int, double)>& inkWidth)
{
    double size = fontSize;
    while (size - 1 >= smallest && inkWidth(num, size) > cellSize - kColumnClueGap) size -= 1;
    return size;
}

int airyGap(double fontSize) { return std::max(8, static_cast<int>(fontSize * 0.45)); }

RowCluePlan packRowClues(const std::vector<int>& clue, double fontSize, const RowClueRules& rules,
                         const NumberMeasure& measure)
{
    // A smaller font keeps each number's own side bearings between its digits
    // and the next number's, so it reads better than numbers packed by ink:
    // shrink first, and pack by ink only when even the smallest font is too wide.
    RowCluePlan plan;
    const auto fits = [&] { return spanOf(plan, clue, measure) <= rules.room; };
    for (plan.fontSize = fontSize;; plan.fontSize -= 1) {
        plan.gap = std::max(rules.boardGap, airyGap(plan.fontSize));
        if (fits()) break;
        // The board's gap, but above the smallest font never less than 0.4 of
        // the font: in a big font "1 1 1" with a few pixels between reads as
        // one hundred and eleven.
        const bool smallest = plan.fontSize - 1 < rules.smallest;
        plan.gap = smallest ? rules.boardGap : std::max(rules.boardGap, static_cast<int>(plan.fontSize * 0.4));
        if (fits() || smallest) break;
    }
    if (!fits()) {
        plan.byInk = true;
        plan.gap = kInkGap;
        for (plan.fontSize = fontSize; !fits() && plan.fontSize - 1 >= rules.smallest;) plan.fontSize -= 1;
    }
    if (!fits() && rules.reach > rules.room) {
        RowClueRules wider = rules;
        wider.room = rules.reach;
        return packRowClues(clue, fontSize, wider, measure);
    }
    plan.left.assign(clue.size(), 0);
    double position = kGridMargin;
    for (int k = static_cast<int>(clue.size()) - 1; k >= 0; --k) {
        const int num = clue[static_cast<std::size_t>(k)];
        const double width = plan.byInk ? measure.inkWidth(num, plan.fontSize) : measure.boxWidth(num, plan.fontSize);
        position -= width + plan.gap;
        const double inkX = plan.byInk ? measure.inkLeft(num, plan.fontSize) : 0;
        plan.left[static_cast<std::size_t>(k)] = position - kGridMargin - inkX;
    }
    return plan;
}

} // namespace tg
