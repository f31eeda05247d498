#include <array>
#include <cstdint>
#include <vector>

#include "sheets.h"

namespace tg::fx {
namespace {

constexpr int kN = 5;

// A puppy's face: the tops of its ears, the head with the floppy ears
// hanging at its sides, the eyes left empty around a white blaze, the white
// muzzle with its nose, and two paws. Letters name the colour of a filled
// cell; '.' is empty. The filled cells are exactly the lesson's answer.
constexpr std::array<const char*, kN> kPicture = {
    ".e.e.",
    "ehhhe",
    "e.w.e",
    ".wnw.",
    ".p.p.",
};

std::uint32_t colourOf(char c) {
    switch (c) {
        case 'e': return 0xFF7A4A2Au;  // ears, dark brown
        case 'h': return 0xFFD99A5Bu;  // tan head
        case 'w': return 0xFFF6DDB5u;  // the pale blaze and muzzle
        case 'n': return 0xFF3A2A24u;  // the nose, near black
        case 'p': return 0xFFD99A5Bu;  // tan paws
        default: return 0u;
    }
}

using Line = std::array<int, kN>;  // 1 filled, 0 empty, -1 unknown

std::vector<int> cluesOf(const Line& l) {
    std::vector<int> runs;
    int run = 0;
    for (int v : l) {
        if (v == 1) ++run;
        else if (run) runs.push_back(run), run = 0;
    }
    if (run) runs.push_back(run);
    return runs;
}

Line answerRow(int r) {
    Line l{};
    for (int c = 0; c < kN; ++c) l[c] = kPicture[r][c] != '.';
    return l;
}

Line answerColumn(int c) {
    Line l{};
    for (int r = 0; r < kN; ++r) l[r] = kPicture[r][c] != '.';
    return l;
}

// Every full line with these clues (2^5 candidates: small enough to list).
std::vector<Line> linesFor(const std::vector<int>& clues) {
    std::vector<Line> out;
    for (int mask = 0; mask < (1 << kN); ++mask) {
        Line l{};
        for (int i = 0; i < kN; ++i) l[i] = (mask >> i) & 1;
        if (cluesOf(l) == clues) out.push_back(l);
    }
    return out;
}

// One pass of line logic: keep the candidates that agree with what is known
// and fix every cell on which they all agree. Returns false on contradiction.
bool settle(Line& known, const std::vector<Line>& candidates) {
    Line agreed{};
    bool any = false;
    for (const Line& cand : candidates) {
        bool fits = true;
        for (int i = 0; i < kN; ++i) fits = fits && (known[i] < 0 || known[i] == cand[i]);
        if (!fits) continue;
        if (!any) agreed = cand, any = true;
        else
            for (int i = 0; i < kN; ++i)
                if (agreed[i] != cand[i]) agreed[i] = -1;
    }
    if (!any) return false;
    for (int i = 0; i < kN; ++i)
        if (known[i] < 0) known[i] = agreed[i];
    return true;
}

}  // namespace

Surface paintLessonPicture() {
    Surface s = makeSurface(kN, kN);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int r = 0; r < kN; ++r) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + r * stride);
        for (int c = 0; c < kN; ++c) row[c] = colourOf(kPicture[r][c]);  // opaque, so no premultiply
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

bool lessonPictureIsFair(const char** why) {
    std::array<std::vector<Line>, kN> rowCands, colCands;
    for (int i = 0; i < kN; ++i) {
        rowCands[i] = linesFor(cluesOf(answerRow(i)));
        colCands[i] = linesFor(cluesOf(answerColumn(i)));
    }
    // Uniqueness: try every combination of row candidates against the columns.
    int solutions = 0;
    std::array<std::size_t, kN> pick{};
    for (;;) {
        bool ok = true;
        for (int c = 0; c < kN && ok; ++c) {
            Line col{};
            for (int r = 0; r < kN; ++r) col[r] = rowCands[r][pick[r]][c];
            ok = cluesOf(col) == cluesOf(answerColumn(c));
        }
        solutions += ok;
        int r = 0;
        while (r < kN && ++pick[r] == rowCands[r].size()) pick[r++] = 0;
        if (r == kN) break;
    }
    if (solutions != 1) {
        *why = "the lesson picture does not have exactly one solution";
        return false;
    }
    // Line solvability: alternate row and column passes until nothing changes.
    std::array<Line, kN> grid;
    for (auto& l : grid) l.fill(-1);
    for (bool changed = true; changed;) {
        const auto before = grid;
        for (int r = 0; r < kN; ++r)
            if (!settle(grid[r], rowCands[r])) return *why = "contradiction", false;
        for (int c = 0; c < kN; ++c) {
            Line col{};
            for (int r = 0; r < kN; ++r) col[r] = grid[r][c];
            if (!settle(col, colCands[c])) return *why = "contradiction", false;
            for (int r = 0; r < kN; ++r) grid[r][c] = col[r];
        }
        changed = grid != before;
    }
    for (int r = 0; r < kN; ++r)
        if (grid[r] != answerRow(r)) {
            *why = "the lesson picture needs guessing: line logic stalls";
            return false;
        }
    return true;
}

}  // namespace tg::fx
