/*
 * Works out which cells a stroke covers and rewrites their codes in the caller's grid, reporting
 * what changed. Segments go through segmentCells first, then follow either the checked rules,
 * which consult the answer, or the free rules, which never see it. Keyboard strokes arrive one
 * cell at a time at applyIntent, with an intent that intentOf and keyStrokeIntent derived
 * beforehand. Nothing is remembered between calls.
 */
#include "paint_rules.h"

#include <algorithm>

namespace tg {

std::vector<CellPos> segmentCells(const Grid& grid, CellPos start, CellPos end)
{
    std::vector<CellPos> cells;
    if (grid.width() <= 0 || grid.height() <= 0) return cells;
    const auto clampCol = [&](int c) { return std::clamp(c, 0, grid.width() - 1); };
    const auto clampRow = [&](int r) { return std::clamp(r, 0, grid.height() - 1); };
    // Clamping precedes the comparisons: on a grid 5 wide, a drag from column 3 to 9 ends at
    // column 4, and two ends past the same edge can become a single cell.
    start = {clampCol(start.col), clampRow(start.row)};
    end = {clampCol(end.col), clampRow(end.row)};
    if (start == end) {
        cells.push_back(start);
    } else if (start.row == end.row) {
        const int lo = std::min(start.col, end.col), hi = std::max(start.col, end.col);
        for (int c = lo; c <= hi; ++c) cells.push_back({c, start.row});
    } else {
        // A diagonal pair loses the end's column: column 1, row 1 to column 3, row 4 covers rows 1
        // to 4 of column 1.
        const int lo = std::min(start.row, end.row), hi = std::max(start.row, end.row);
        for (int r = lo; r <= hi; ++r) cells.push_back({start.col, r});
    }
    return cells;
}

namespace {

// True for an empty list, so callers return early when there are no cells.
bool all(const Grid& grid, const std::vector<CellPos>& cells, Cell code)
{
    return std::all_of(cells.begin(), cells.end(), [&](CellPos p) { return grid.at(p) == code; });
}

// Skips a cell that already has the code, which keeps out.changed to real differences.
void change(Grid& grid, SegmentResult& out, CellPos p, Cell to)
{
    if (grid.at(p) == to) return;
    grid.set(p, to);
    out.changed.push_back(p);
}

// With checking on a blank cell takes a mark, its fill, or a refusal that
// costs a life.
void paintBlankChecked(Grid& grid, const Answer& answer, SegmentResult& out, CellPos p, bool markMode)
{
    if (markMode) {
        change(grid, out, p, Cell::C);
    } else if (answer.filled(p)) {
        change(grid, out, p, Cell::S);
    } else {
        change(grid, out, p, Cell::F);
        out.wrongFill = true;
    }
}

} // namespace

SegmentResult applySegmentChecked(Grid& grid, const Answer& answer, CellPos start, CellPos end, bool markMode)
{
    SegmentResult out;
    const auto cells = segmentCells(grid, start, end);
    if (cells.empty()) return out;

    if (cells.size() == 1) {
        const CellPos p = cells.front();
        const Cell now = grid.at(p);
        if (now == Cell::N) {
            paintBlankChecked(grid, answer, out, p, markMode);
        } else if (now == Cell::C && markMode) {
            // A tap in mark mode lifts a mark; fills and refusals stay in either mode.
            change(grid, out, p, Cell::N);
        }
        out.repaint = out.changed;
        return out;
    }

    // One blank among the marks fails this test, so C C N becomes C C C, and only the next mark
    // stroke lifts all three.
    if (markMode && all(grid, cells, Cell::C)) {
        for (CellPos p : cells) change(grid, out, p, Cell::N);
        out.repaint = out.changed;
        return out;
    }
    for (CellPos p : cells) {
        if (grid.at(p) != Cell::N) continue; // marks, fills and refusals all stay
        // Filling N S N N whose third cell is background gives S S F N: the fourth is never
        // reached.
        paintBlankChecked(grid, answer, out, p, markMode);
        if (out.wrongFill) break; // one stroke costs at most one life
    }
    out.repaint = out.changed;
    return out;
}

SegmentResult applySegmentFree(Grid& grid, CellPos start, CellPos end, bool markMode)
{
    SegmentResult out;
    const auto cells = segmentCells(grid, start, end);
    if (cells.empty()) return out;
    // Set before painting, so repaint can hold cells that changed does not.
    out.repaint = cells;

    if (cells.size() == 1) {
        const CellPos p = cells.front();
        Cell to = grid.at(p);
        switch (grid.at(p)) {
        case Cell::N: to = markMode ? Cell::C : Cell::S; break;
        case Cell::S: to = markMode ? Cell::C : Cell::N; break;
        case Cell::C: to = markMode ? Cell::N : Cell::S; break;
        case Cell::F: to = markMode ? Cell::C : Cell::S; break;
        }
        change(grid, out, p, to);
        return out;
    }

    // Both tests must run before the loop: once the first cell is emptied, the range would no
    // longer count as all filled.
    const bool allFilled = all(grid, cells, Cell::S);
    const bool allMarked = all(grid, cells, Cell::C);
    for (CellPos p : cells) {
        if (markMode) {
            change(grid, out, p, allMarked ? Cell::N : Cell::C);
        } else if (allFilled) {
            change(grid, out, p, Cell::N);
        } else if (grid.at(p) != Cell::C) {
            // Marks survive a fill stroke, though a single tap replaces one: S C N becomes S C S.
            change(grid, out, p, Cell::S);
        }
    }
    return out;
}

StrokeIntent intentOf(Cell before, Cell after, bool markMode)
{
    // A paint that altered nothing, such as a checked fill on a filled cell, counts as the mode's
    // plain action.
    if (before == after) return markMode ? StrokeIntent::Mark : StrokeIntent::Fill;
    if (after == Cell::S || after == Cell::F) return StrokeIntent::Fill;
    if (after == Cell::C) return StrokeIntent::Mark;
    return before == Cell::C ? StrokeIntent::Unmark : StrokeIntent::Erase;
}

StrokeIntent keyStrokeIntent(std::optional<StrokeIntent> last, bool markMode)
{
    const auto marks = [](StrokeIntent i) { return i == StrokeIntent::Mark || i == StrokeIntent::Unmark; };
    // Unmark belongs to mark mode and Erase to fill mode, so a last Erase is repeated in fill mode
    // but gives Mark in mark mode.
    if (last && marks(*last) == markMode) return *last;
    return markMode ? StrokeIntent::Mark : StrokeIntent::Fill;
}

SegmentResult applyIntent(Grid& grid, const Answer& answer, CellPos p, StrokeIntent intent, bool checked)
{
    SegmentResult out;
    if (!grid.contains(p)) return out;
    const Cell now = grid.at(p);
    switch (intent) {
    case StrokeIntent::Fill:
        // With checking on, a refused cell stays F; with it off, it is filled like a blank.
        if (now == Cell::N && checked) paintBlankChecked(grid, answer, out, p, false);
        else if ((now == Cell::N || now == Cell::F) && !checked) change(grid, out, p, Cell::S);
        break;
    case StrokeIntent::Erase:
        if (now == Cell::S && !checked) change(grid, out, p, Cell::N);
        break;
    case StrokeIntent::Mark:
        if (now == Cell::N || (!checked && now != Cell::C)) change(grid, out, p, Cell::C);
        break;
    case StrokeIntent::Unmark:
        if (now == Cell::C) change(grid, out, p, Cell::N);
        break;
    }
    out.repaint = out.changed;
    return out;
}

} // namespace tg
