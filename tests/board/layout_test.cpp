// The board's layout as pure functions: where the grid, its frame, guides,
// hearts and controls stand, and how a row's clue numbers are packed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_layout.h"
#include "board/clue_layout.h"
#include "board/drag_pointer.h"

namespace tg {
namespace {

constexpr double kStageWidth = 576, kStageHeight = 1024;
constexpr double kBackButtonBottom = 33 + 72; // the root's back button

std::vector<std::pair<std::string, Rect>> controlsOf(const BoardLayout& l)
{
    std::vector<std::pair<std::string, Rect>> out{{"fill", l.fillButton}, {"mark", l.markButton},
                                                   {"hint", l.hintButton}, {"undo", l.undoButton},
                                                   {"redo", l.redoButton}};
    for (std::size_t i = 0; i < l.modeButtons.size(); ++i) out.push_back({"mode" + std::to_string(i + 1), l.modeButtons[i]});
    for (std::size_t i = 0; i < l.hearts.size(); ++i) {
        Rect h = l.hearts[i];
        h.x += l.grid.x;
        h.y += l.grid.y;
        out.push_back({"heart" + std::to_string(i), h});
    }
    return out;
}

bool inside(const Rect& r, double w, double h) { return r.x >= 0 && r.y >= 0 && r.right() <= w && r.bottom() <= h; }

Rect moved(Rect r, Point by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

// What the player reads: the grid and the clue bars beside it (stage coordinates).
std::vector<Rect> playArea(const BoardLayout& l)
{
    return {l.grid, {l.grid.x, l.grid.y - kColumnBar, l.grid.width, kColumnBar}, {0, l.grid.y, l.grid.x, l.grid.height}};
}

// The keypad's parts that take taps, in both layouts, on the stage.
std::vector<std::pair<std::string, Rect>> keypadParts(const BoardLayout& l)
{
    const KeypadArt art = keypadArt();
    std::vector<std::pair<std::string, Rect>> out;
    for (const auto& [name, layout] : {std::pair{"keyPad1", keyPad1Layout()}, std::pair{"keyPad2", keyPad2Layout()}}) {
        out.push_back({std::string(name) + " fill", moved(keypadButtonBox(layout, layout.fillCentre), l.keypad)});
        out.push_back({std::string(name) + " mark", moved(keypadButtonBox(layout, layout.markCentre), l.keypad)});
    }
    const char* arrows[] = {"up", "down", "left", "right"};
    for (std::size_t i = 0; i < art.arrows.size(); ++i) out.push_back({arrows[i], moved(art.arrows[i], l.keypad)});
    out.push_back({"ck1", moved(art.ck1, l.keypad)});
    out.push_back({"ck2", moved(art.ck2, l.keypad)});
    return out;
}

TEST(BoardLayout, ControlsStayOnTheStageApartAndClearOfTheGrid)
{
    for (int n : {5, 10, 15, 20}) {
        const BoardLayout l = boardLayout(metricsFor(n, n), kStageWidth);
        const auto controls = controlsOf(l);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, r] = controls[i];
            EXPECT_TRUE(inside(r, kStageWidth, kStageHeight)) << n << " " << name;
            if (name.rfind("heart", 0) != 0) {
                for (const Rect& area : playArea(l)) EXPECT_FALSE(r.intersects(area)) << n << " " << name;
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(r.intersects(controls[j].second)) << n << " " << name << " / " << controls[j].first;
        }
        EXPECT_TRUE(inside(l.grid, kStageWidth, kStageHeight)) << n;
        // The column bars start below the back button; the row bars reach the stage's margin.
        EXPECT_GE(l.grid.y + l.columnGuide.y, kBackButtonBottom) << n;
        EXPECT_DOUBLE_EQ(l.grid.x + l.rowGuide.x, kStageMargin + 1) << n;
        // The frame holds the whole grid.
        EXPECT_LE(l.frame.x, 0);
        EXPECT_LE(l.frame.y, 0);
        EXPECT_GE(l.frame.right(), l.grid.width);
        EXPECT_GE(l.frame.bottom(), l.grid.height);
    }
}

// The grid, its paper frame, the row bars and the room of the row clues keep
// clear of the stage's edges by the margin at every size.
TEST(BoardLayout, NothingComesNearerThanTheMarginToTheStagesEdges)
{
    for (int n : {5, 10, 15, 20}) {
        const BoardLayout l = boardLayout(metricsFor(n, n), kStageWidth);
        const Rect frame{l.grid.x + l.frame.x, l.grid.y + l.frame.y, l.frame.width, l.frame.height};
        for (const auto& [what, r] : {std::pair{"grid", l.grid}, std::pair{"frame", frame}}) {
            EXPECT_GE(r.x, kStageMargin) << n << " " << what;
            EXPECT_LE(r.right(), kStageWidth - kStageMargin) << n << " " << what;
        }
        // A row strip stands a pixel left of the grid; its bar and numbers reach leftwards from there.
        EXPECT_GE(l.grid.x - 1 - kRowBar, kStageMargin) << n;
        EXPECT_GE(l.grid.x - 1 - kRowClueRoom, kStageMargin) << n;
        EXPECT_GE(l.grid.y - kColumnBar, kBackButtonBottom) << n;
    }
}

TEST(BoardLayout, TheKeypadCoversNeitherTheGridNorTheHeartsNorAControl)
{
    for (int n : {5, 10, 15, 20}) {
        const BoardLayout l = boardLayout(metricsFor(n, n), kStageWidth);
        const auto parts = keypadParts(l);
        const auto controls = controlsOf(l);
        const Rect backdrop = moved(keypadArt().bgAr, l.keypad);
        for (const Rect& r : [&] {
                 std::vector<Rect> all{backdrop};
                 for (const auto& p : parts) all.push_back(p.second);
                 return all;
             }()) {
            EXPECT_TRUE(inside(r, kStageWidth, kStageHeight)) << n;
            for (const Rect& area : playArea(l)) EXPECT_FALSE(r.intersects(area)) << n;
            for (const auto& [name, c] : controls) EXPECT_FALSE(r.intersects(c)) << n << " keypad over " << name;
        }
        // Within one layout no two parts overlap (the arrows stand on their
        // backdrop): the first layout shows its two buttons alone, the second all the rest.
        const auto firstLayout = [](const std::string& name) { return name.rfind("keyPad1", 0) == 0; };
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (firstLayout(parts[i].first) != firstLayout(parts[j].first)) continue;
                EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " / " << parts[j].first;
            }
        }
    }
}

TEST(BoardLayout, ThePointerStaysOnTheStageAndStartsClearOfTheHearts)
{
    const PointerArt art = pointerArt();
    for (int n : {5, 10, 15, 20}) {
        const BoardMetrics m = metricsFor(n, n);
        const BoardLayout l = boardLayout(m, kStageWidth);
        const auto onStage = [&](Point tip, const Rect& part) { return moved(part, {l.grid.x + tip.x, l.grid.y + tip.y}); };
        for (const Point tip : {Point{kPointerMinX, kPointerMin}, Point{kPointerMax, kPointerMin},
                                Point{kPointerMinX, kPointerMax}, Point{kPointerMax, kPointerMax}})
            for (const Rect& part : {art.moveMc, art.clickMc, art.checkMc})
                EXPECT_TRUE(inside(onStage(tip, part), kStageWidth, kStageHeight)) << n << " tip " << tip.x << "," << tip.y;
        for (int i = 0; i < m.lives; ++i) {
            const Rect heart = moved(l.hearts[static_cast<std::size_t>(i)], {l.grid.x, l.grid.y});
            for (const Rect& part : {art.moveMc, art.clickMc, art.checkMc})
                EXPECT_FALSE(onStage(kPointerHome, part).intersects(heart)) << n << " heart " << i;
        }
    }
}

TEST(BoardLayout, ControlsKeepToTheStagesRightEdge)
{
    const BoardLayout narrow = boardLayout(metricsFor(10, 10), kStageWidth);
    const BoardLayout wide = boardLayout(metricsFor(10, 10), kStageWidth + 144);
    EXPECT_DOUBLE_EQ(wide.hintButton.x - narrow.hintButton.x, 144);
    EXPECT_DOUBLE_EQ(wide.modeButtons[2].x - narrow.modeButtons[2].x, 144);
    EXPECT_DOUBLE_EQ(wide.hearts[0].x - narrow.hearts[0].x, 144);
    EXPECT_EQ(wide.grid, narrow.grid);
    EXPECT_EQ(wide.fillButton, narrow.fillButton);
}

// Digits a little narrower in ink than in their boxes, as real faces are.
NumberMeasure fakeMeasure()
{
    const auto digits = [](int num) { return static_cast<double>(std::to_string(num).size()); };
    return {
        [digits](int num, double size) { return 0.6 * size * digits(num) + 4; },
        [](int, double size) { return 0.12 * size; },
        [digits](int num, double size) { return 0.5 * size * digits(num); },
    };
}

TEST(RowClues, PackedByGapsThenASmallerFontThenInk)
{
    const NumberMeasure m = fakeMeasure();
    const struct {
        const char* what;
        std::vector<int> clue;
        double room;
        bool byInk;
        int gap;
        double fontSize;
    } cases[] = {
        {"room to spare", {3, 1}, 88, false, airyGap(18), 18},
        // The board's gap of 5 would do, but numbers stay 0.4 of the font apart.
        {"a readable gap", {1, 1, 1, 1}, 88, false, 7, 18},
        // Five boxes of 0.6 x size + 4 with gaps of 5 first fit at 14 px.
        {"a smaller font, boxes apart", {1, 1, 1, 1, 1}, 88, false, 5, 14},
        // Eight do not fit even at 10 px; by ink (half the size each, gaps of 4) they do at 14.
        {"by ink", {1, 1, 1, 1, 1, 1, 1, 1}, 88, true, 4, 14},
        {"two digits", {12, 3}, 88, false, airyGap(18), 18},
    };
    for (const auto& c : cases) {
        const RowCluePlan p = packRowClues(c.clue, 18, {c.room, 5, 10}, m);
        EXPECT_EQ(p.byInk, c.byInk) << c.what;
        EXPECT_EQ(p.gap, c.gap) << c.what;
        EXPECT_DOUBLE_EQ(p.fontSize, c.fontSize) << c.what;
        ASSERT_EQ(p.left.size(), c.clue.size()) << c.what;
        // Left to right in clue order, apart, and clear of the grid.
        double previous = 0; // the grid's left edge
        for (std::size_t k = c.clue.size(); k-- > 0;) {
            const double inkLeft = p.left[k] + m.inkLeft(c.clue[k], p.fontSize);
            const double inkRight = inkLeft + m.inkWidth(c.clue[k], p.fontSize);
            EXPECT_LT(inkRight, previous) << c.what << " #" << k;
            EXPECT_GE(inkLeft, -c.room) << c.what << " #" << k;
            previous = inkLeft;
        }
    }
}

// A line that overruns its room even in the smallest font may use the reach
// beyond it; one that fits never does.
TEST(RowClues, OnlyALineTooLongForTheRoomUsesTheReach)
{
    const NumberMeasure m = fakeMeasure();
    const auto leftmostInk = [&](const std::vector<int>& clue, const RowCluePlan& p) {
        return p.left.front() + m.inkLeft(clue.front(), p.fontSize);
    };
    const std::vector<int> six(6, 1), two{1, 1};
    const RowCluePlan longLine = packRowClues(six, 18, {40, 5, 10, 60}, m);
    EXPECT_LT(leftmostInk(six, longLine), -40);
    EXPECT_GE(leftmostInk(six, longLine), -60);
    EXPECT_DOUBLE_EQ(longLine.fontSize, 12);
    const RowCluePlan shortLine = packRowClues(two, 18, {40, 5, 10, 60}, m);
    EXPECT_GE(leftmostInk(two, shortLine), -40);
}

// In a big font the board's few pixels would run "1 1 1" together: the gap
// stays 0.4 of the font and the font shrinks instead (boxes of 0.6 x size + 4).
TEST(RowClues, ABigFontKeepsItsNumbersApart)
{
    const RowCluePlan p = packRowClues({1, 1, 1}, 36, {72, 5, 10}, fakeMeasure());
    EXPECT_FALSE(p.byInk);
    EXPECT_DOUBLE_EQ(p.fontSize, 20);
    EXPECT_EQ(p.gap, 8);
}

// Side by side, two-digit column numbers keep a gap between their ink: a
// number too wide for its column takes a smaller font, a narrow one keeps the board's.
TEST(ColumnClues, AWideNumberShrinksToKeepClearOfItsNeighbours)
{
    const auto ink = [](int num, double size) { return (num >= 10 ? 1.0 : 0.5) * size; };
    EXPECT_DOUBLE_EQ(columnClueFont(7, 20, 24, 10, ink), 20);
    const double two = columnClueFont(18, 20, 24, 10, ink);
    EXPECT_LE(ink(18, two), 24 - kColumnClueGap);
    EXPECT_DOUBLE_EQ(two, 16);
    EXPECT_DOUBLE_EQ(columnClueFont(18, 20, 12, 10, ink), 10) << "never below the smallest";
}

TEST(RowClues, AFontNeverShrinksBelowTheSmallest)
{
    const RowCluePlan p = packRowClues(std::vector<int>(40, 8), 18, {88, 5, 10}, fakeMeasure());
    EXPECT_DOUBLE_EQ(p.fontSize, 10);
    EXPECT_TRUE(p.byInk);
}

TEST(ColumnClues, StackUpwardsWithinTheBar)
{
    // The longest column clue of each board, in its font and a label height near the face's.
    for (const auto& [n, font] : {std::pair{5, 32}, std::pair{10, 18}, std::pair{15, 16}, std::pair{20, 16}}) {
        const double h = font * 1.2;
        double below = 0;
        for (int i = 0; i < (n + 1) / 2; ++i) {
            const double top = columnClueTop(font, i, h);
            EXPECT_LT(top, below) << n << " #" << i;
            EXPECT_GE(top, -kColumnBar) << n << " #" << i;
            below = top;
        }
    }
    EXPECT_DOUBLE_EQ(columnClueLeft(20) + (20 + 2) / 2.0, -1) << "centred on the column";
}

} // namespace
} // namespace tg
