/*
 * Runs one open puzzle: it takes a picture and a player grid, applies strokes, hints and undo
 * steps, and re-evaluates the clue strips after changes. autoCheck_ picks between two sets of
 * rules. With it on, completionCheck() locks finished runs and wrong fills cost lives; with it
 * off, noCheckTest() compares painted runs with the clues and the grid is saved for undo. Actions
 * gather their effects in an Outcome, joined by merge(). Once solved_ or gameErrorMode_ is set,
 * painting, hints and undo do nothing until a new load.
 */
#include "board_game.h"

#include <algorithm>
#include <iostream>

namespace tg {

namespace {

// Lists are appended in order, lives are added up and flags are or-ed, so no earlier effect is
// lost. A cell may end up in repaint twice.
void merge(Outcome& into, Outcome&& from)
{
    into.repaint.insert(into.repaint.end(), from.repaint.begin(), from.repaint.end());
    into.fitEvents.insert(into.fitEvents.end(), std::make_move_iterator(from.fitEvents.begin()),
                          std::make_move_iterator(from.fitEvents.end()));
    into.livesLost += from.livesLost;
    into.gameOver = into.gameOver || from.gameOver;
    into.solved = into.solved || from.solved;
    into.checkSent = into.checkSent || from.checkSent;
    into.snapshotTaken = into.snapshotTaken || from.snapshotTaken;
}

// Strip i stands for line i. A line without runs still gets a strip, with no labels, which is how
// markEmptyLines() finds it.
std::vector<ClueStrip> stripsFor(Axis axis, const std::vector<std::vector<ClueRun>>& lines)
{
    std::vector<ClueStrip> strips(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        strips[i].line = LineRef{axis, static_cast<int>(i)};
        strips[i].labels.reserve(lines[i].size());
        for (const ClueRun& run : lines[i]) strips[i].labels.push_back(ClueLabel{run.num, run.start});
    }
    return strips;
}

} // namespace

// The order matters: answer_ is built from picture_, and clues_ from answer_. Grid, history,
// metrics and lives are left to the caller.
void BoardGame::setUp(Picture picture, std::uint32_t baseColor)
{
    picture_ = std::move(picture);
    baseColor_ = baseColor;
    answer_ = Answer(picture_, baseColor_);
    clues_ = computeClues(answer_);
    gameErrorMode_ = false;
    solved_ = false;
    loaded_ = true;
    keyStroke_ = KeyStroke{};
}

LoadReport BoardGame::load(LoadRequest request)
{
    LoadReport report;
    if (!request.picture.valid()) {
        report.rejected = "the puzzle picture has no pixels";
        std::cerr << "tumblegrid: cannot open a puzzle whose picture has no pixels\n";
        clear(false);
        return report;
    }
    // Read before setUp() moves the picture out of the request.
    const int w = request.picture.width, h = request.picture.height;
    setUp(std::move(request.picture), request.baseColor);
    isHowTo_ = false;
    autoCheck_ = request.autoCheck;
    autoFill_ = request.autoFill;

    // A handed-in grid that does not fit the picture would index out of range
    // or carry codes no rule knows: play the puzzle fresh instead. The stored
    // board is the root's and stays as it was.
    std::string why;
    if (auto g = Grid::fromCodes(request.grid, w, h, &why)) {
        grid_ = std::move(*g);
    } else {
        std::cerr << "tumblegrid: " << (request.isSaved ? "saved board" : "board") << " does not fit its puzzle (" << why
                  << "); opening the puzzle fresh\n";
        report.rejected = why;
        grid_ = Grid(w, h);
        // Keeps the lives, hints and toast that belong to the rejected board from being applied
        // below.
        request.isSaved = false;
    }

    history_.clear();
    // This first snapshot is the grid before markEmptyLines() adds its marks.
    if (!autoCheck_) history_.save(grid_);

    metrics_ = metricsFor(w, h);
    lifeHeart_ = metrics_.lives;
    hintLimit_ = metrics_.hints;
    if (request.isSaved) {
        report.restored = true;
        // A board saved with no lives left opens with the lives of its size:
        // there is no heart below the first one to hide.
        if (request.savedLives > 0) lifeHeart_ = std::min(request.savedLives, MaxHearts);
        hintLimit_ = std::max(0, request.savedHints);
        report.toasts.push_back({request.savedCheckFlag ? 3 : 4});
    }

    buildStrips();
    markEmptyLines(report.outcome);

    // The strips were just rebuilt with default flags, so the checks must derive the labels and
    // bars from the restored grid again. They can also report the puzzle as solved right away.
    if (request.isSaved) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (grid_.at(c, r) != Cell::N) report.outcome.repaint.push_back({c, r});
        merge(report.outcome, autoCheck_ ? completionCheck() : noCheckTest());
    }
    return report;
}

// Follows load() without the saved state, the toasts and the closing checks. autoFill_ keeps its
// value, but fitLine() marks nothing in a lesson.
LoadReport BoardGame::loadHowTo(Picture picture, CodeRows grid, std::uint32_t baseColor)
{
    LoadReport report;
    if (!picture.valid()) {
        report.rejected = "the puzzle picture has no pixels";
        std::cerr << "tumblegrid: cannot open a lesson whose picture has no pixels\n";
        clear(false);
        return report;
    }
    const int w = picture.width, h = picture.height;
    setUp(std::move(picture), baseColor);
    isHowTo_ = true;
    autoCheck_ = false;

    std::string why;
    if (auto g = Grid::fromCodes(grid, w, h, &why)) {
        grid_ = std::move(*g);
    } else {
        std::cerr << "tumblegrid: lesson board does not fit its picture (" << why << "); starting it empty\n";
        report.rejected = why;
        grid_ = Grid(w, h);
    }
    history_.clear(); // the lesson's history starts with its first stroke
    metrics_ = tutorialMetrics(w, h);
    lifeHeart_ = metrics_.lives;
    buildStrips();
    markEmptyLines(report.outcome);
    return report;
}

// With loaded_ false, the actions do nothing until the next load. Strips, grid and history go in
// either case; lives and hints are not touched here.
void BoardGame::clear(bool keepPicture)
{
    loaded_ = false;
    keyStroke_ = KeyStroke{};
    containerDataV_.clear();
    containerDataH_.clear();
    history_.clear();
    grid_ = Grid();
    if (!keepPicture) {
        picture_ = Picture();
        answer_ = Answer();
        clues_ = Clues();
    }
    gameErrorMode_ = false;
    solved_ = false;
}

void BoardGame::buildStrips()
{
    containerDataV_ = stripsFor(Axis::Column, clues_.columns);
    containerDataH_ = stripsFor(Axis::Row, clues_.rows);
}

void BoardGame::markEmptyLines(Outcome& out)
{
    // Turns the whole line to C, whatever code a cell held. Only cells that change are queued, so
    // one that lies in both an empty column and an empty row is queued once.
    const auto markLine = [&](LineRef line) {
        const int n = lineLength(grid_, line);
        for (int i = 0; i < n; ++i) {
            const CellPos p = lineCell(line, i);
            if (grid_.at(p) != Cell::C) {
                grid_.set(p, Cell::C);
                out.repaint.push_back(p);
            }
        }
    };
    for (const auto& s : containerDataV_)
        if (s.empty()) markLine(s.line);
    for (const auto& s : containerDataH_)
        if (s.empty()) markLine(s.line);
}

// Turns the strip's name back into a line and marks its remaining N cells with C; other codes
// stay. The event is recorded first, so it is reported even when nothing gets marked.
void BoardGame::fitLine(const std::string& name, Outcome& out)
{
    out.fitEvents.push_back(name);
    if (isHowTo_) return; // the lesson's lines are never auto-marked
    LineRef line;
    if (!LineRef::fromName(name, line)) return;
    if (line.index >= (line.axis == Axis::Column ? grid_.width() : grid_.height())) return;
    const int n = lineLength(grid_, line);
    for (int i = 0; i < n; ++i) {
        const CellPos p = lineCell(line, i);
        if (grid_.at(p) == Cell::N) {
            grid_.set(p, Cell::C);
            out.repaint.push_back(p);
        }
    }
}

// With 1 life left, a wrong fill gives 0, livesLost 1 and gameOver; gameErrorMode_ then blocks
// further losses.
void BoardGame::loseLife(Outcome& out)
{
    if (gameErrorMode_) return;
    if (lifeHeart_ > 0) --lifeHeart_;
    ++out.livesLost;
    if (lifeHeart_ == 0) {
        out.gameOver = true;
        gameErrorMode_ = true;
    }
}

void BoardGame::reportSolved(Outcome& out)
{
    // A stroke that loses the last life has already ended the game; the root
    // must not get a game over and a solve for the same stroke.
    if (solved_ || gameErrorMode_) return;
    solved_ = true;
    out.solved = true;
}

Outcome BoardGame::completionCheck()
{
    Outcome out;
    if (!loaded_) return out;
    out.checkSent = true;
    for (auto* strips : {&containerDataV_, &containerDataH_}) {
        for (auto& strip : *strips) {
            for (auto& label : strip.labels) {
                // A completed label is not examined again, so it stays complete whatever happens
                // to its cells.
                if (label.completeNemo) continue;
                bool all = true;
                // A run with start 2 and num 3 needs cells 2, 3 and 4 to be S.
                for (int i = label.start; all && i < label.start + label.num; ++i)
                    all = grid_.at(lineCell(strip.line, i)) == Cell::S;
                if (all) label.completeNemo = label.dimmed = true;
            }
        }
    }
    for (auto* strips : {&containerDataV_, &containerDataH_}) {
        for (auto& strip : *strips) {
            // all_of is true for an empty list, so a line without clues counts as correct at once
            // and does not hold up ckeckALL().
            strip.myChildCorrect =
                std::all_of(strip.labels.begin(), strip.labels.end(), [](const ClueLabel& l) { return l.completeNemo; });
            if (!strip.myChildCorrect) continue;
            strip.barVisible = false;
            // The flag is used up only while autoFill_ is on, so a line completed earlier is still
            // marked at the next check after the setting is turned on.
            if (autoFill_ && strip.isFirstCheck) {
                strip.isFirstCheck = false;
                fitLine(strip.line.name(), out);
            }
        }
    }
    if (ckeckALL()) reportSolved(out);
    return out;
}

// Recomputes every strip from the grid, so a label or bar that was satisfied can go back after an
// erase or an undo.
Outcome BoardGame::noCheckTest()
{
    Outcome out;
    if (!loaded_) return out;
    for (auto* strips : {&containerDataV_, &containerDataH_}) {
        for (auto& strip : *strips) {
            currentRuns(grid_, strip.line, runsScratch_);
            // Compare against the strip's own clue list.
            const auto& clueLine =
                strip.line.axis == Axis::Column ? clues_.columns[strip.line.index] : clues_.rows[strip.line.index];
            matchRuns(clueLine, runsScratch_, matchScratch_);
            for (std::size_t k = 0; k < strip.labels.size(); ++k) {
                strip.labels[k].solve = matchScratch_.solve[k];
                strip.labels[k].dimmed = matchScratch_.solved || matchScratch_.solve[k];
            }
            strip.noHintCheck = matchScratch_.solved;
            strip.barVisible = !matchScratch_.solved;
            // No first-time flag here: the fit event is reported again at each check for as long
            // as the line stays solved.
            if (matchScratch_.solved && autoFill_) fitLine(strip.line.name(), out);
        }
    }
    // Together the two checks need the S cells to equal the answer exactly. Another fill with the
    // same runs satisfies the strips but does not solve the puzzle.
    if (crossCheck1() && crossCheck2()) reportSolved(out);
    return out;
}

void BoardGame::afterChange(Outcome& out)
{
    if (autoCheck_) {
        merge(out, completionCheck());
    } else {
        merge(out, noCheckTest());
        // Saved after the checks, so marks that fitLine() added belong to the same undo step as
        // the stroke.
        history_.save(grid_);
        out.snapshotTaken = true;
    }
}

bool BoardGame::beginStroke()
{
    endKeyStroke(); // any other action ends a keyboard stroke, with its undo step
    if (!loaded_ || finished()) return false;
    // Snapshots are taken only with checking off, so only then is there a history to branch.
    if (!autoCheck_) history_.branchIfStepped();
    return true;
}

Outcome BoardGame::applyStroke(CellPos start, CellPos end, bool markMode)
{
    Outcome out;
    if (!loaded_ || finished()) return out;
    SegmentResult seg = autoCheck_ ? applySegmentChecked(grid_, answer_, start, end, markMode)
                                   : applySegmentFree(grid_, start, end, markMode);
    out.repaint = std::move(seg.repaint);
    // The life goes before the checks: if it was the last, gameErrorMode_ is already set and
    // reportSolved() stays silent. wrongFill is one flag, so a segment costs at most one life.
    if (seg.wrongFill) loseLife(out);
    afterChange(out);
    return out;
}

Outcome BoardGame::paintCell(CellPos cell, bool markMode)
{
    if (!beginStroke()) return {};
    return applyStroke(cell, cell, markMode);
}

bool BoardGame::beginKeyStroke(StrokeIntent intent)
{
    endKeyStroke();
    if (!beginStroke()) return false;
    // Opened only after beginStroke(), which would otherwise close it again.
    keyStroke_ = KeyStroke{true, intent, false, false};
    return true;
}

Outcome BoardGame::keyStrokeCell(CellPos cell)
{
    Outcome out;
    if (!keyStroke_.open || keyStroke_.stopped || !loaded_ || finished()) return out;
    SegmentResult seg = applyIntent(grid_, answer_, cell, keyStroke_.intent, autoCheck_);
    // A cell that the intent leaves unchanged runs no checks and makes no undo step due.
    if (seg.changed.empty()) return out;
    keyStroke_.changed = true;
    out.repaint = std::move(seg.repaint);
    if (seg.wrongFill) {
        keyStroke_.stopped = true;
        loseLife(out);
    }
    // The clues follow every cell; the undo step waits for the stroke's end.
    merge(out, autoCheck_ ? completionCheck() : noCheckTest());
    return out;
}

// Does nothing when no stroke is open, so other actions can call it first without asking. Five
// changed cells give one snapshot; a stroke that changed none gives none.
Outcome BoardGame::endKeyStroke()
{
    Outcome out;
    if (!keyStroke_.open) return out;
    const bool changed = keyStroke_.changed;
    keyStroke_ = KeyStroke{};
    if (changed && !autoCheck_ && loaded_) {
        history_.save(grid_);
        out.snapshotTaken = true;
    }
    return out;
}

// Lists cells in row order, so the same random numbers on the same grid pick the same cells.
std::vector<CellPos> BoardGame::hintCandidates() const
{
    std::vector<CellPos> out;
    for (int r = 0; r < grid_.height(); ++r)
        for (int c = 0; c < grid_.width(); ++c) {
            const Cell code = grid_.at(c, r);
            if ((code == Cell::N || code == Cell::C) && answer_.filled(c, r)) out.push_back({c, r});
        }
    return out;
}

HintReport BoardGame::hint(const RandomSource& random)
{
    HintReport report;
    endKeyStroke();
    if (!loaded_ || finished()) {
        report.ignored = true;
        return report;
    }
    // Counted down before the test: with 1 left this gives 0 and the hint goes ahead; the next
    // call gives -1, is set back to 0 and refused.
    --hintLimit_;
    if (hintLimit_ < 0) {
        hintLimit_ = 0;
        report.refused = true;
        report.toasts.push_back({14, 100.0});
        return report;
    }
    if (hintLimit_ == 1) report.toasts.push_back({13, 100.0});
    report.playSound = true;

    auto candidates = hintCandidates();
    const auto maxHint = static_cast<std::size_t>(std::max(0, metrics_.maxHint));
    // With maxHint 3, three candidates reveal nothing, while four leave one over. This also keeps
    // the list from running empty in the loop below.
    if (candidates.size() <= maxHint) {
        // Revealing would finish the puzzle for the player; the hint is still spent.
        report.toasts.push_back({3});
        return report;
    }
    if (!autoCheck_) history_.branchIfStepped();
    for (std::size_t k = 0; k < maxHint; ++k) {
        const double r = random ? random() : 0.0;
        // With 10 candidates, 0.37 gives index 3. The clamp below covers a source that returns
        // 1.0, which would give 10.
        auto idx = static_cast<std::size_t>(std::max(0.0, r) * static_cast<double>(candidates.size()));
        idx = std::min(idx, candidates.size() - 1);
        const CellPos p = candidates[idx];
        // Removed so that one hint cannot pick the same cell twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(idx));
        grid_.set(p, Cell::S);
        report.revealed.push_back(p);
        report.outcome.repaint.push_back(p);
    }
    afterChange(report.outcome);
    return report;
}

// Writes and queues only the cells that differ. The snapshot must have the size of grid_.
Outcome BoardGame::showSnapshot(const Grid& snapshot)
{
    Outcome out;
    for (int r = 0; r < grid_.height(); ++r)
        for (int c = 0; c < grid_.width(); ++c)
            if (grid_.at(c, r) != snapshot.at(c, r)) {
                grid_.set(c, r, snapshot.at(c, r));
                out.repaint.push_back({c, r});
            }
    // Called directly instead of through afterChange(), so stepping through the history does not
    // save a new step.
    merge(out, noCheckTest());
    return out;
}

Outcome BoardGame::undo()
{
    // An open keyboard stroke is saved first, so its cells form a step of their own before the
    // history moves.
    endKeyStroke();
    if (!loaded_ || finished() || autoCheck_) return {};
    const Grid* shown = history_.back();
    if (!shown) return {};
    const Grid copy = *shown; // the checks may not touch the history, but stay safe
    return showSnapshot(copy);
}

Outcome BoardGame::redo()
{
    endKeyStroke();
    if (!loaded_ || finished() || autoCheck_) return {};
    const Grid* shown = history_.next();
    if (!shown) return {};
    const Grid copy = *shown;
    return showSnapshot(copy);
}

CellLook BoardGame::lookOf(CellPos p) const
{
    switch (grid_.at(p)) {
    case Cell::N: return CellLook::Empty;
    case Cell::S: return autoCheck_ ? CellLook::Colour : CellLook::PlainFill;
    case Cell::C: return CellLook::Mark;
    case Cell::F: return CellLook::Wrong;
    }
    return CellLook::Empty;
}

// Cells still missing do not matter here; crossCheck2() looks for those.
bool BoardGame::crossCheck1() const
{
    for (int r = 0; r < grid_.height(); ++r)
        for (int c = 0; c < grid_.width(); ++c)
            if (grid_.at(c, r) == Cell::S && !answer_.filled(c, r)) return false;
    return true;
}

bool BoardGame::crossCheck2() const
{
    for (int r = 0; r < grid_.height(); ++r)
        for (int c = 0; c < grid_.width(); ++c)
            if (answer_.filled(c, r) && grid_.at(c, r) != Cell::S) return false;
    return true;
}

// Reads the flags left by the last completionCheck(), not the grid itself.
bool BoardGame::ckeckALL() const
{
    const auto done = [](const ClueStrip& s) { return s.myChildCorrect; };
    return std::all_of(containerDataV_.begin(), containerDataV_.end(), done) &&
           std::all_of(containerDataH_.begin(), containerDataH_.end(), done);
}

// Reads what the last noCheckTest() stored, so it lags behind a grid changed since then.
bool BoardGame::HintckeckALL() const
{
    const auto done = [](const ClueStrip& s) { return s.noHintCheck; };
    return std::all_of(containerDataV_.begin(), containerDataV_.end(), done) &&
           std::all_of(containerDataH_.begin(), containerDataH_.end(), done);
}

} // namespace tg
