#pragma once
// A category of small puzzles on a sheet of its own, for the screens' tests
// (on the shared fake root).
#include <memory>
#include <string>

#include "data/map_entry.h"
#include "platform/bitmap.h"
#include "ui/widgets.h"
#include "support/fake_root.h"

namespace tg::testing {

// A category of `n` puzzles of side `side`, laid left to right on a sheet
// whose pixel (x, y) of puzzle i is coloured when (x + y + i) is even.
struct Fixture {
    MapList list;
    std::shared_ptr<BitmapData> sheet;
};
inline Fixture makeCategory(int n, int side = 5, int sheetColumns = 16) {
    Fixture f;
    const int rows = (n + sheetColumns - 1) / sheetColumns;
    f.sheet = std::make_shared<BitmapData>(side * sheetColumns, side * std::max(rows, 1), 0);
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<MapEntry>();
        e->uniqueMapName = joined({"p", std::to_string(i)});
        e->titleLabel = joined({"Puzzle ", std::to_string(i)});
        e->grid = std::to_string(side);
        e->dataRectangle = {side * (i % sheetColumns), side * (i / sheetColumns), side, side};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((x + y + i) % 2 == 0)
                    f.sheet->setPixel32(e->dataRectangle.x + x, e->dataRectangle.y + y, 0xFF000000u | (0x40 * (i % 4)) << 16 | 0x8040);
        f.list.push_back(e);
    }
    return f;
}

} // namespace tg::testing
