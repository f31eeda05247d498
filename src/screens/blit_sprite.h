#pragma once
// Sprite-sheet players: a picture object that copies one cell of a sheet after
// another onto its own canvas, 50 ms a cell, then sends "complete".
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clock.h"

namespace tg {

struct SheetCell {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SheetCell&) const = default;
};
using CellTable = std::vector<SheetCell>;

// `count` cells of `side` pixels, `columns` to a row, in reading order.
CellTable makeCellTable(int count, int side, int columns);
// The burst sheet: 20 cells of 128 on a 4 x 5 grid.
CellTable containFire();
// The fireworks sheet: 35 cells of 200 on a 5 x 7 grid.
CellTable containFireClear();

class BlitSprite : public Bitmap {
public:
    static constexpr double speed = 0.050; // seconds a cell

    // Starts at once. Of n cells, cells 1 .. n-2 are shown; the player lives (n-1) x 50 ms.
    BlitSprite(Clock& clock, std::shared_ptr<BitmapData> sheet, CellTable cells, int canvasSide);

    const std::shared_ptr<BitmapData>& sheetBmd() const { return sheetBmd_; }
    const CellTable& rects() const { return rects_; }
    // The cell on the canvas now; -1 before the first copy and after the end.
    int shownCell() const { return shown_; }
    bool finished() const { return finished_; }

private:
    void onTick();
    void onDone();
    std::shared_ptr<BitmapData> sheetBmd_;
    CellTable rects_;
    std::shared_ptr<BitmapData> canvas_;
    Timer timer_;
    int shown_ = -1;
    bool finished_ = false;
};

class BlitSpriteTest128 : public BlitSprite {
public:
    BlitSpriteTest128(Clock& clock, std::shared_ptr<BitmapData> sheet, CellTable cells)
        : BlitSprite(clock, std::move(sheet), std::move(cells), 128) {}
};

class BlitSpriteTest : public BlitSprite {
public:
    BlitSpriteTest(Clock& clock, std::shared_ptr<BitmapData> sheet, CellTable cells)
        : BlitSprite(clock, std::move(sheet), std::move(cells), 200) {}
};

} // namespace tg
