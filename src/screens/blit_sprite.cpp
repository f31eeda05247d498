#include "screens/blit_sprite.h"

#include <algorithm>

namespace tg {

CellTable makeCellTable(int count, int side, int columns) {
    CellTable t;
    t.reserve(count);
    for (int i = 0; i < count; ++i) t.push_back({side * (i % columns), side * (i / columns), side, side});
    return t;
}

CellTable containFire() { return makeCellTable(20, 128, 4); }
CellTable containFireClear() { return makeCellTable(35, 200, 5); }

BlitSprite::BlitSprite(Clock& clock, std::shared_ptr<BitmapData> sheet, CellTable cells, int canvasSide)
    : sheetBmd_(std::move(sheet)), rects_(std::move(cells)),
      canvas_(std::make_shared<BitmapData>(canvasSide, canvasSide, 0)),
      // A repeat count of 0 would tick forever: a table of one cell still ends.
      timer_(clock, speed, std::max(1, static_cast<int>(rects_.size()) - 1)) {
    setBitmapData(canvas_);
    setMouseEnabled(false);
    timer_.onTick = [this] { onTick(); };
    timer_.onComplete = [this] { onDone(); };
    timer_.start();
}

void BlitSprite::onTick() {
    const int t = timer_.currentCount();
    const int n = static_cast<int>(rects_.size());
    if (t >= n - 1 || !canvas_ || !sheetBmd_) return;
    const SheetCell& c = rects_[t];
    // One copy replaces the whole canvas, so it is redrawn once.
    canvas_->copyPixels(*sheetBmd_, c.x, c.y, c.width, c.height, 0, 0);
    shown_ = t;
    invalidate();
}

void BlitSprite::onDone() {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    shown_ = -1;
    if (canvas_) canvas_->dispose();
    canvas_.reset();
    setBitmapData(nullptr);
    // The owner may remove (and so free) us while handling "complete".
    std::shared_ptr<DisplayObject> keep;
    if (!weak_from_this().expired()) keep = shared_from_this();
    dispatchEvent("complete");
}

} // namespace tg
