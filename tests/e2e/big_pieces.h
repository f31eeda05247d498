#pragma once
// The pieces of a shipped big picture with their answers, and the driver lines
// that solve one, for end-to-end runs of the big-picture sheet.
#include <string>
#include <vector>

#include "data/map_entry.h"
#include "data/progress.h"
#include "e2e.h"
#include "platform/bitmap.h"

namespace e2e {

// One piece of a shipped big picture, with its answer.
struct Piece {
    int page = 0, index = -1, col = 0, row = 0;
    bool atOnce = false;
    std::vector<std::vector<bool>> filled;  // [row][col]
    std::string name() const { return "BIT_DETAIL_LIST_SCEAN.b" + std::to_string(col) + "/" + std::to_string(row); }
};

inline std::vector<Piece> piecesOf(int page)
{
    std::vector<Piece> out;
    const auto table = tg::makeContainerBigDataPack();
    const tg::BigMapEntry& e = *table[static_cast<std::size_t>(page - 1)];
    const auto image = tg::BitmapData::loadPng(fs::path(TG_SOURCE_DIR) / "assets/img" / e.fileName);
    if (!image) return out;
    const int g = e.modeGrid, cols = image->width() / g, rows = image->height() / g;
    for (int i = 0; i < cols * rows; ++i) {
        Piece p;
        p.page = page;
        p.index = i;
        p.col = i % cols;
        p.row = i / cols;
        p.filled.assign(static_cast<std::size_t>(g), std::vector<bool>(static_cast<std::size_t>(g)));
        for (int y = 0; y < g; ++y)
            for (int x = 0; x < g; ++x) p.filled[y][x] = image->getPixel32(p.col * g + x, p.row * g + y) != 0;
        p.atOnce = tg::checkPossiblePuzzle(g, g, [&](int x, int y) { return image->getPixel32(p.col * g + x, p.row * g + y); });
        out.push_back(std::move(p));
    }
    return out;
}

// A stroke over every run of filled cells, row by row.
inline std::string strokes(const Piece& p)
{
    std::string s;
    for (std::size_t r = 0; r < p.filled.size(); ++r)
        for (std::size_t c = 0; c < p.filled[r].size(); ++c) {
            if (!p.filled[r][c]) continue;
            std::size_t end = c;
            while (end + 1 < p.filled[r].size() && p.filled[r][end + 1]) ++end;
            s += "stroke " + std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(end) + " " +
                 std::to_string(r) + "\n";
            c = end;
        }
    return s;
}

} // namespace e2e
