#pragma once
// Snapshots of the player grid for undo and redo (error checking off).
#include <vector>

#include "cell_grid.h"

namespace tg {

class UndoHistory {
public:
    void clear();
    // Appends a copy of the grid and makes it current (saveNowMap).
    void save(const Grid& grid);
    // Branching: once the player has stepped back or forward, the next change
    // discards the snapshots after the one shown.
    void branchIfStepped();
    // Steps; the snapshot to show, or null at either end (nothing to redraw).
    const Grid* back();
    const Grid* next();

    int indexView() const { return indexView_; }
    int size() const { return static_cast<int>(snapshots_.size()); }
    bool isBackKey() const { return isBackKey_; }
    const Grid& snapshot(int i) const { return snapshots_[i]; }

    // Button alphas: 1 when the button can step, 0.1 at the end of the history.
    double undoAlpha() const;
    double redoAlpha() const;

private:
    std::vector<Grid> snapshots_;
    int indexView_ = 0;
    bool isBackKey_ = false;
};

} // namespace tg
