#pragma once
// The rules of one open puzzle: answer, player grid, clue strips, lives, hints,
// completion and the undo history. Knows nothing of drawing; every action
// reports what changed so the display repaints just that.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "answer.h"
#include "board_metrics.h"
#include "cell_grid.h"
#include "clues.h"
#include "paint_rules.h"
#include "undo_history.h"

namespace tg {

// Uniform in [0, 1): hints pick candidate int(random() * count).
using RandomSource = std::function<double()>;

enum class CellLook { Empty, Colour, PlainFill, Mark, Wrong };

struct ClueLabel {
    int num = 0;
    int start = 0;             // first cell of its run along the line
    bool completeNemo = false; // error checking on: every cell of the run is filled (for good)
    bool solve = false;        // error checking off: a painted run satisfies it
    bool dimmed = false;       // drawn at alpha 0.3
};

struct ClueStrip {
    LineRef line;
    std::vector<ClueLabel> labels; // clue order: the last is nearest the grid
    bool myChildCorrect = false;   // error checking on: all labels complete
    bool isFirstCheck = true;      // error checking on: fit event not sent yet
    bool noHintCheck = false;      // error checking off: runs equal the clues
    bool barVisible = true;
    bool empty() const { return labels.empty(); }
};

// What an action did, for the display and the root.
struct Outcome {
    std::vector<CellPos> repaint;        // cells to repaint with their current look
    std::vector<std::string> fitEvents;  // strips that sent "onFitEvent", in order
    int livesLost = 0;                   // each plays the wrong-fill sound and hides a heart
    bool gameOver = false;               // "gameIngEnd" sent
    bool solved = false;                 // the solved event sent (see BoardGame::solvedEventName)
    bool checkSent = false;              // "check" sent (error checking on)
    bool snapshotTaken = false;
};

struct ToastAsk {
    int index = 0;
    double y = 400.0;
    bool operator==(const ToastAsk&) const = default;
};

struct LoadRequest {
    Picture picture;
    std::uint32_t baseColor = 0;
    bool autoCheck = true;       // sharedSetting.autoCheck at load
    bool autoFill = false;       // sharedSetting.autoFill
    CodeRows grid;               // fresh (all "N") or a restored board
    bool isSaved = false;
    int savedLives = 1;
    bool savedCheckFlag = false;
    int savedHints = 1;
};

struct LoadReport {
    bool restored = false;            // a saved board was taken
    std::string rejected;             // why a handed-in grid was not used (empty when it was)
    std::vector<ToastAsk> toasts;     // toast 3 or 4 on resuming
    Outcome outcome;                  // empty-line marks, and the checks of a restored board
};

struct HintReport {
    bool ignored = false;             // the game is over: nothing spent, nothing shown
    bool refused = false;             // no hint was left
    bool playSound = false;           // "hintSound"
    std::vector<ToastAsk> toasts;     // in the order they are asked for
    std::vector<CellPos> revealed;    // cells filled, in pick order
    Outcome outcome;
};

class BoardGame {
public:
    BoardGame() = default;

    LoadReport load(LoadRequest request);
    // The lesson's puzzle: error checking off, no first snapshot, hints kept as they are.
    LoadReport loadHowTo(Picture picture, CodeRows grid, std::uint32_t baseColor = 0);
    // Leaves the puzzle; keepPicture for a retry of the same picture.
    void clear(bool keepPicture);

    bool loaded() const { return loaded_; }

    // A stroke begins (touch-down): false when grid painting does nothing now.
    // With error checking off, stepping back in the history is branched here,
    // even when the stroke is cancelled later.
    bool beginStroke();
    // Applies the segment with the rules of the current setting, then the checks
    // (and with checking off, a snapshot).
    Outcome applyStroke(CellPos start, CellPos end, bool markMode);

    // One cell at the keypad cursor (the keypad's buttons, its continuous steps,
    // Space and X): a stepped-back history is branched first, then the
    // single-cell rules and the checks, as a stroke of one cell.
    Outcome paintCell(CellPos cell, bool markMode);

    // A keyboard stroke (Shift held while the cursor moves): its cells arrive
    // one at a time and each is painted with `intent` as it comes, yet it is one
    // stroke for the rules: it costs at most one life and paints nothing more
    // after a wrong fill, and with checking off it is one undo step, taken when
    // it ends. Beginning one ends any that is open; false when painting does
    // nothing now.
    bool beginKeyStroke(StrokeIntent intent);
    Outcome keyStrokeCell(CellPos cell);
    Outcome endKeyStroke();
    bool keyStrokeOpen() const { return keyStroke_.open; }

    HintReport hint(const RandomSource& random);
    std::vector<CellPos> hintCandidates() const;

    Outcome undo();
    Outcome redo();

    // The checks, also run by a restored load.
    Outcome completionCheck();   // error checking on
    Outcome noCheckTest();       // error checking off

    // Live setting: consulted whenever a strip is satisfied.
    void setAutoFill(bool on) { autoFill_ = on; }
    bool autoFill() const { return autoFill_; }

    CellLook lookOf(CellPos p) const;
    std::uint32_t pixelAt(CellPos p) const { return picture_.pixel(p.col, p.row); }

    const Grid& grid() const { return grid_; }
    const Answer& answer() const { return answer_; }
    const Picture& picture() const { return picture_; }
    const Clues& clues() const { return clues_; }
    const BoardMetrics& metrics() const { return metrics_; }
    const std::vector<ClueStrip>& columnStrips() const { return containerDataV_; }
    const std::vector<ClueStrip>& rowStrips() const { return containerDataH_; }
    const UndoHistory& history() const { return history_; }
    std::uint32_t baseColor() const { return baseColor_; }

    int width() const { return grid_.width(); }   // `row`: cells in one row
    int height() const { return grid_.height(); } // `col`: cells in one column
    int lifeHeart() const { return lifeHeart_; }
    int hintLimit() const { return hintLimit_; }
    bool autoCheck() const { return autoCheck_; }
    bool isHowTo() const { return isHowTo_; }
    bool gameErrorMode() const { return gameErrorMode_; }
    bool solved() const { return solved_; }
    // Painting input stops once the puzzle is solved or lost, so the solved
    // event reaches the root once.
    bool finished() const { return solved_ || gameErrorMode_; }
    const char* solvedEventName() const { return isHowTo_ ? "NEMOHOWEND" : "NEMOEND"; }

    bool crossCheck1() const; // no "S" on a background cell
    bool crossCheck2() const; // every answer cell "S"
    bool ckeckALL() const;    // every strip complete (error checking on)
    bool HintckeckALL() const; // every line equals its clues (error checking off)

private:
    void setUp(Picture picture, std::uint32_t baseColor);
    void buildStrips();
    void markEmptyLines(Outcome& out);
    void fitLine(const std::string& name, Outcome& out);
    void loseLife(Outcome& out);
    void afterChange(Outcome& out); // the checks of the current setting, and the snapshot
    void reportSolved(Outcome& out);
    Outcome showSnapshot(const Grid& snapshot);

    bool loaded_ = false;
    Picture picture_;
    std::uint32_t baseColor_ = 0;
    Answer answer_;
    Clues clues_;
    Grid grid_;
    BoardMetrics metrics_;
    std::vector<ClueStrip> containerDataV_;
    std::vector<ClueStrip> containerDataH_;
    UndoHistory history_;
    int lifeHeart_ = MaxHearts;
    int hintLimit_ = 3;
    bool autoCheck_ = true;
    bool autoFill_ = false;
    bool isHowTo_ = false;
    bool gameErrorMode_ = false;
    bool solved_ = false;
    struct KeyStroke {
        bool open = false;
        StrokeIntent intent = StrokeIntent::Fill;
        bool stopped = false; // a wrong fill ended its painting
        bool changed = false; // a cell changed: the undo step to take at its end
    } keyStroke_;
    std::vector<int> runsScratch_;
    RunMatch matchScratch_;
};

} // namespace tg
