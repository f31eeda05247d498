/*
 * Turns rows of text into the pictures, saved grids and load requests that the board tests hand to
 * BoardGame. The same notation serves both sides: one text gives the answer, another the state of
 * the cells. Widths are read from the first row, so all rows of a text must be equally long.
 */
#pragma once
// Small pictures drawn as text: '#' an opaque answer cell, '.' fully transparent.
#include <cstdint>
#include <string>
#include <vector>

#include "board/board_game.h"

namespace tg::testing {

inline constexpr std::uint32_t kInk = 0xFF000000u;

// Pixels are laid down row by row from the top. Empty art gives a picture of 0 by 0.
inline Picture pictureOf(const std::vector<std::string>& art, std::uint32_t ink = kInk)
{
    Picture p;
    p.height = static_cast<int>(art.size());
    p.width = art.empty() ? 0 : static_cast<int>(art[0].size());
    for (const auto& line : art)
        for (char ch : line) p.pixels.push_back(ch == '#' ? ink : 0u);
    return p;
}

// Each letter becomes a code of its own, "SF" giving "S" and "F". Letters are not checked, so a
// test can build an unsound grid.
inline CodeRows codesOf(const std::vector<std::string>& rows)
{
    CodeRows out;
    for (const auto& line : rows) {
        std::vector<std::string> r;
        for (char ch : line) r.emplace_back(1, ch);
        out.push_back(std::move(r));
    }
    return out;
}

inline CodeRows freshCodes(int w, int h) { return Grid(w, h).toCodes(); }

// The rows must hold valid codes, because the result of fromCodes() is dereferenced without a
// look.
inline Grid gridOf(const std::vector<std::string>& rows)
{
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    return *Grid::fromCodes(codesOf(rows), w, h);
}

// Returns the given values in turn, then repeats the last.
struct SeqRandom {
    std::vector<double> values;
    std::size_t i = 0;
    // With {0.2, 0.7} the calls give 0.2, 0.7, 0.7 and so on; with no values, 0.
    double operator()() { return values.empty() ? 0.0 : values[std::min(i++, values.size() - 1)]; }
};

// A puzzle opened for the first time: isSaved is left alone and the grid is untouched, in the
// picture's own size.
inline LoadRequest freshRequest(const std::vector<std::string>& art, bool autoCheck, bool autoFill = false)
{
    LoadRequest r;
    r.picture = pictureOf(art);
    r.autoCheck = autoCheck;
    r.autoFill = autoFill;
    r.grid = freshCodes(r.picture.width, r.picture.height);
    return r;
}

// A 10 by 10 picture with no empty line: a frame with a cross.
inline std::vector<std::string> art10()
{
    return {
        "##########",
        "#...##...#",
        "#...##...#",
        "#...##...#",
        "##########",
        "##########",
        "#...##...#",
        "#...##...#",
        "#...##...#",
        "##########",
    };
}

} // namespace tg::testing
