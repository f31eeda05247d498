/*
 * Draws a scene, measures how full each piece is, and adds motifs or cuts until a round finds no
 * new place for one. Each round starts from a blank canvas and replays the spots gathered so far,
 * so the lists of spots are the only thing carried over. freeSquare supplies the places, and
 * fitBand makes the last adjustment by changing thresholds instead of drawing.
 */
#include "dressing.h"

#include <algorithm>
#include <cstdlib>

namespace tg::bigpic {

FreeSquare freeSquare(const Picture& pic, int col, int row, int side, uint32_t colour) {
    const int x0 = col * side, y0 = row * side;
    // A cell is open when it and its eight neighbours pass the test. Neighbours in the next piece
    // count too, while those beyond the picture's edge are ignored.
    auto open = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx < 0 || yy < 0 || xx >= pic.width || yy >= pic.height) continue;
                if (colour ? pic.at(xx, yy) != colour : pic.filled(xx, yy)) return false;
            }
        return true;
    };
    // Largest square ending at each cell, the usual running table.
    std::vector<int> best(size_t(side * side), 0);
    FreeSquare out;
    long outDist = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // A closed cell keeps 0 in the table, so no square can grow across it.
            if (!open(x0 + x, y0 + y)) continue;
            // The square ending here is one larger than the smallest of those ending to the left,
            // above and diagonally: 2, 3 and 2 give 3.
            int v = 1;
            if (x > 0 && y > 0)
                v = 1 + std::min({best[size_t(y * side + x - 1)], best[size_t((y - 1) * side + x)],
                                  best[size_t((y - 1) * side + x - 1)]});
            best[size_t(y * side + x)] = v;
            // Distance (doubled) from the square's middle to the piece's.
            const long dx = 2 * (x - v + 1) + v - side, dy = 2 * (y - v + 1) + v - side;
            // With side 10, a square of 4 ending at x = 6 starts at 3, so dx is 2 * 3 + 4 - 10 =
            // 0, the exact middle. Doubling keeps half cells in whole numbers.
            const long dist = dx * dx + dy * dy;
            if (v > out.side || (v == out.side && dist < outDist)) {
                out = {x0 + x - v + 1, y0 + y - v + 1, v};
                outDist = dist;
            }
        }
    return out;
}

namespace {

int piecePercent(const Picture& pic, int col, int row, int side) {
    int filled = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) filled += pic.filled(col * side + x, row * side + y);
    // The division rounds down: with side 15, 56 of 225 cells give 24, not 25.
    return filled * 100 / (side * side);
}

// Nearly empty pieces pass as well as 30 to 75, so 24 is accepted while 27 and 76 are not.
bool inBand(int percent) { return percent < 25 || (percent >= 30 && percent <= 75); }

// Pieces outside the band, reduced again at other thresholds where that helps.
Picture fitBand(Canvas& canvas, Picture pic, int side, int& changed) {
    const int w = pic.width, h = pic.height;
    std::vector<float> thresholds(size_t(w) * size_t(h), 0.5f);
    for (int row = 0; row < h / side; ++row)
        for (int col = 0; col < w / side; ++col) {
            const int before = piecePercent(pic, col, row, side);
            if (inBand(before)) continue;
            for (float t : kThresholds) {
                // The trial builds on the thresholds already accepted, so earlier pieces keep
                // theirs when the whole picture is reduced again.
                std::vector<float> trial = thresholds;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) trial[size_t(row * side + y) * size_t(w) + size_t(col * side + x)] = t;
                Picture p = pixelate(canvas, trial);
                const int after = piecePercent(p, col, row, side);
                // inBand alone would accept a piece that fell below 25, so that is ruled out
                // first. If no threshold works, the piece stays as it was.
                if (after < 25 || !inBand(after)) continue;
                thresholds = std::move(trial);
                pic = std::move(p);
                ++changed;
                break;
            }
        }
    return pic;
}

}  // namespace

Picture renderScene(const Scene& sc, RenderReport* report) {
    std::vector<Spot> spots, cuts;
    // The side of a piece in cells, which must not be zero. Cells past the last whole piece are
    // not measured: width 47 with side 15 gives 3 pieces and leaves 2 columns out.
    const int side = sc.modeGrid;
    // Only a real open stretch by default: a motif squeezed into a gap would
    // be a speck, which reads as noise.
    const int minDress = sc.dressMin ? sc.dressMin : (side + 1) / 2;
    // Rounds 0 to 9 may add spots; round 10 only draws and returns, which bounds the loop.
    for (int round = 0;; ++round) {
        Canvas canvas(sc.width, sc.height, 8);
        sc.draw(canvas);
        // Spots are replayed in list order with the k they were given, so each motif is asked for
        // again with the same values. Cuts come last and so go over the dressing.
        for (const Spot& s : spots) sc.dress(canvas, s.x, s.y, s.size, s.k);
        for (const Spot& s : cuts) sc.cut(canvas, s.x, s.y, s.size, s.k);
        Picture pic = pixelate(canvas);
        bool added = false;
        const double cell = canvas.cell();
        // The motif is centred on the whole free square even when it is made smaller: with side
        // 15, a square of 12 gets a motif of 10.
        auto spotAt = [&](const FreeSquare& f, std::vector<Spot>& list) {
            // A motif no bigger than most of a piece keeps to the scene's scale.
            const int s = std::min(f.side, side * 7 / 10);
            const Spot spot{(f.x + f.side / 2.0) * cell, (f.y + f.side / 2.0) * cell, s * cell, int(list.size())};
            // The same spot again means the scene drew nothing there: leave it open.
            for (const Spot& o : list)
                if (o.x == spot.x && o.y == spot.y && o.size == spot.size) return;
            list.push_back(spot);
            added = true;
        };
        for (int row = 0; row < sc.height / side && round < 10; ++row)
            for (int col = 0; col < sc.width / side; ++col) {
                int filled = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) filled += pic.filled(col * side + x, row * side + y);
                // Multiplying out avoids rounding: with side 15 the limit is 8550, so 85 filled
                // cells are dressed and 86 are not.
                if (sc.dress && filled * 100 < kDressBelowPercent * side * side) {
                    const FreeSquare f = freeSquare(pic, col, row, side);
                    if (f.side >= minDress) spotAt(f, spots);
                } else if (sc.cut && filled * 100 > kCutAbovePercent * side * side) {
                    // The full alpha byte matches how painted cells are stored, and it keeps the
                    // argument non-zero even for black, which would otherwise select the search
                    // for unfilled cells.
                    const FreeSquare f = freeSquare(pic, col, row, side, 0xFF000000u | sc.cutInto);
                    if (f.side >= (sc.cutMin ? sc.cutMin : 3)) spotAt(f, cuts);
                }
            }
        // Nothing new was found, so this canvas already shows every spot in the lists and can be
        // reduced again as it is.
        if (!added) {
            int changed = 0;
            pic = fitBand(canvas, std::move(pic), side, changed);
            if (report) *report = {spots, cuts, changed};
            return pic;
        }
    }
}

}  // namespace tg::bigpic
