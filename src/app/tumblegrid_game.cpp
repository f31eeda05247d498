/*
 * Creates the root on the first start(), puts it on the runtime's stage and starts it, then passes
 * queries on to it.
 */
#include "app/tumblegrid_game.h"

#include "app/app_root.h"

namespace tg {

void TumblegridGame::start(Runtime& rt)
{
    if (root_) return;
    root_ = std::make_shared<AppRoot>(rt);
    rt.stage().addChild(root_);
    root_->start();
    // An empty path means that no picture was asked for.
    if (!picture_.empty()) root_->pictureAtStart(picture_, pictureSize_);
}

TumblegridGame::~TumblegridGame()
{
    if (root_) root_->removeFromParent();
}

// Needs start() to have run, since that creates root_.
DisplayObject& TumblegridGame::root() { return *root_; }

nlohmann::json TumblegridGame::dump() { return root_ ? root_->dump() : nlohmann::json(nullptr); }

std::optional<Point> TumblegridGame::boardCellCentre(int col, int row)
{
    return root_ ? root_->boardCellCentre(col, row) : std::nullopt;
}

std::unique_ptr<Game> makeTumblegridGame() { return std::make_unique<TumblegridGame>(); }

} // namespace tg
