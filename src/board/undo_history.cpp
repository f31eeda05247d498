/*
 * Keeps whole grid copies and an index to the one shown. Stepping only moves the index, so
 * branchIfStepped has to run before save, or the snapshots stepped back over would stay in the
 * history.
 */
#include "undo_history.h"

namespace tg {

void UndoHistory::clear()
{
    snapshots_.clear();
    indexView_ = 0;
    isBackKey_ = false;
}

void UndoHistory::save(const Grid& grid)
{
    snapshots_.push_back(grid); // Grid is a value type: the copy is independent
    indexView_ = size() - 1;
}

void UndoHistory::branchIfStepped()
{
    if (!isBackKey_) return;
    if (indexView_ + 1 < size()) snapshots_.resize(indexView_ + 1);
    isBackKey_ = false;
}

const Grid* UndoHistory::back()
{
    isBackKey_ = true;
    if (indexView_ - 1 < 0 || snapshots_.empty()) {
        indexView_ = 0;
        return nullptr;
    }
    --indexView_;
    // Points into the vector, so it must not be kept across a save, clear or branch.
    return &snapshots_[indexView_];
}

const Grid* UndoHistory::next()
{
    isBackKey_ = true;
    if (indexView_ + 1 >= size()) {
        indexView_ = snapshots_.empty() ? 0 : size() - 1;
        return nullptr;
    }
    ++indexView_;
    return &snapshots_[indexView_];
}

double UndoHistory::undoAlpha() const
{
    return indexView_ > 0 ? 1.0 : 0.1;
}

double UndoHistory::redoAlpha() const
{
    return indexView_ + 1 < size() ? 1.0 : 0.1;
}

} // namespace tg
