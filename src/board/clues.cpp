/*
 * Turns lines of cells into run lengths and compares them. computeClues scans the answer by
 * columns and by rows and keeps where each run starts; currentRuns reduces a line of the player's
 * grid to lengths alone, and matchRuns pairs those with the clues. The overloads with an out
 * parameter overwrite it, so a caller can reuse its storage.
 */
#include "clues.h"

#include <charconv>

namespace tg {

std::string LineRef::name() const
{
    std::string out(1, axis == Axis::Column ? 'V' : 'H');
    out += std::to_string(index);
    return out;
}

// The whole tail must be a non-negative number: "V12" gives column 12, while "V", "V1x" and "V-1"
// fail and leave out untouched. The index is not checked against a grid's size.
bool LineRef::fromName(const std::string& name, LineRef& out)
{
    if (name.size() < 2 || (name[0] != 'V' && name[0] != 'H')) return false;
    int n = 0;
    const char* first = name.data() + 1;
    const char* last = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last || n < 0) return false;
    out = LineRef{name[0] == 'V' ? Axis::Column : Axis::Row, n};
    return true;
}

namespace {

template <typename Filled>
void linesOf(int count, int length, Filled filled, std::vector<std::vector<ClueRun>>& out)
{
    out.assign(count, {});
    for (int line = 0; line < count; ++line) {
        auto& runs = out[line];
        int len = 0;
        for (int i = 0; i < length; ++i) {
            if (filled(line, i)) {
                ++len;
            } else if (len > 0) {
                // i is the first cell after the run, so cells 2 to 4 are closed at i = 5 as length
                // 3, start 2.
                runs.push_back({len, i - len});
                len = 0;
            }
        }
        // Closes a run that touches the line's end. A line with no filled cells keeps an empty
        // list, not a clue of 0.
        if (len > 0) runs.push_back({len, length - len});
    }
}

} // namespace

Clues computeClues(const Answer& answer)
{
    Clues c;
    linesOf(answer.width(), answer.height(), [&](int col, int i) { return answer.filled(col, i); }, c.columns);
    linesOf(answer.height(), answer.width(), [&](int row, int i) { return answer.filled(i, row); }, c.rows);
    return c;
}

std::vector<CellPos> runCells(LineRef line, const ClueRun& run)
{
    std::vector<CellPos> cells;
    cells.reserve(run.num);
    for (int i = run.start; i < run.start + run.num; ++i) cells.push_back(lineCell(line, i));
    return cells;
}

void currentRuns(const Grid& grid, LineRef line, std::vector<int>& out)
{
    out.clear();
    const int n = lineLength(grid, line);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (grid.at(lineCell(line, i)) == Cell::S) {
            ++count;
        } else if (count > 0) {
            out.push_back(count);
            count = 0;
        }
    }
    if (count > 0) out.push_back(count);
}

std::vector<int> currentRuns(const Grid& grid, LineRef line)
{
    std::vector<int> out;
    currentRuns(grid, line, out);
    return out;
}

void matchRuns(const std::vector<ClueRun>& clues, const std::vector<int>& runs, RunMatch& out)
{
    out.solve.assign(clues.size(), false);
    std::size_t cursor = 0;
    for (int run : runs) {
        // With clues 1 2 1 and runs 2 1, the 2 takes the second clue and the 1 takes the third;
        // the first clue stays open.
        for (std::size_t k = cursor; k < clues.size(); ++k) {
            if (clues[k].num == run) {
                out.solve[k] = true;
                cursor = k + 1;
                break;
            }
        }
    }
    // Judged apart from the marks above; an empty line with no clues counts as solved.
    out.solved = runs.size() == clues.size();
    for (std::size_t k = 0; out.solved && k < clues.size(); ++k)
        if (clues[k].num != runs[k]) out.solved = false;
}

RunMatch matchRuns(const std::vector<ClueRun>& clues, const std::vector<int>& runs)
{
    RunMatch m;
    matchRuns(clues, runs, m);
    return m;
}

} // namespace tg
