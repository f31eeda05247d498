/*
 * Converts the player grid to and from its stored one-letter codes. Writing goes from cells to
 * rows of strings and then to JSON. Reading runs the other way: fromJson checks only the nesting
 * and hands the rows to fromCodes, which checks dimensions and letters. A failed read returns no
 * grid at all, never a partly filled one.
 */
#include "cell_grid.h"

#include <nlohmann/json.hpp>

namespace tg {

std::optional<Cell> cellFromCode(const std::string& code)
{
    // Exactly one character is accepted, in upper case, so "" and "NN" are both refused.
    if (code.size() != 1) return std::nullopt;
    switch (code[0]) {
    case 'N': return Cell::N;
    case 'S': return Cell::S;
    case 'C': return Cell::C;
    case 'F': return Cell::F;
    default: return std::nullopt;
    }
}

Grid::Grid(int width, int height, Cell fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      cells_(static_cast<std::size_t>(width_) * height_, fill)
{
}

std::vector<std::string> Grid::rowStrings() const
{
    std::vector<std::string> out;
    out.reserve(height_);
    for (int r = 0; r < height_; ++r) {
        std::string line(width_, 'N');
        for (int c = 0; c < width_; ++c) line[c] = cellLetter(at(c, r));
        out.push_back(std::move(line));
    }
    return out;
}

CodeRows Grid::toCodes() const
{
    CodeRows out(height_);
    for (int r = 0; r < height_; ++r) {
        out[r].reserve(width_);
        // The 1 is a repeat count: each cell becomes a string holding its letter once.
        for (int c = 0; c < width_; ++c) out[r].emplace_back(1, cellLetter(at(c, r)));
    }
    return out;
}

nlohmann::json Grid::toJson() const
{
    return nlohmann::json(toCodes());
}

namespace {
void setWhy(std::string* why, std::string text)
{
    if (why) *why = std::move(text);
}
} // namespace

std::optional<Grid> Grid::fromCodes(const CodeRows& rows, int width, int height, std::string* why)
{
    // Checked first, so a 0 by 0 grid, which toCodes writes as an empty list, is not read back.
    if (width <= 0 || height <= 0) {
        setWhy(why, "the picture has no cells");
        return std::nullopt;
    }
    if (static_cast<int>(rows.size()) != height) {
        setWhy(why, "grid has " + std::to_string(rows.size()) + " rows, the picture " + std::to_string(height));
        return std::nullopt;
    }
    Grid g(width, height);
    for (int r = 0; r < height; ++r) {
        // Each row is measured before its cells are read, so a ragged grid cannot index past the
        // end of a short row.
        if (static_cast<int>(rows[r].size()) != width) {
            setWhy(why, "row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) + " cells, the picture " +
                            std::to_string(width));
            return std::nullopt;
        }
        for (int c = 0; c < width; ++c) {
            const auto cell = cellFromCode(rows[r][c]);
            if (!cell) {
                // The position is given as column, then row, both counted from 0.
                setWhy(why, "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds an unknown code");
                return std::nullopt;
            }
            g.set(c, r, *cell);
        }
    }
    return g;
}

std::optional<Grid> Grid::fromJson(const nlohmann::json& rows, int width, int height, std::string* why)
{
    if (!rows.is_array()) {
        setWhy(why, "grid is not a list of rows");
        return std::nullopt;
    }
    CodeRows codes;
    codes.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row.is_array()) {
            setWhy(why, "a row is not a list of cells");
            return std::nullopt;
        }
        std::vector<std::string> line;
        line.reserve(row.size());
        for (const auto& cell : row) {
            // A non-text cell cannot be a code; an empty string fails the code check below.
            line.push_back(cell.is_string() ? cell.get<std::string>() : std::string());
        }
        codes.push_back(std::move(line));
    }
    // Sizes were not compared above, so a well-nested list of the wrong shape is refused here,
    // with the reason written to the same why.
    return fromCodes(codes, width, height, why);
}

} // namespace tg
