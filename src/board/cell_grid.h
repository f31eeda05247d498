#pragma once
// The player grid: one cell code per cell, indexed row then column, with the
// one-letter codes that saved boards store ("N" "S" "C" "F").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tg {

// The enum values are the codes' own letters, so a cell converts to its saved
// form without a table.
enum class Cell : char {
    N = 'N', // empty
    S = 'S', // filled
    C = 'C', // marked as not filled
    F = 'F', // refused fill on a background cell (error checking on)
};

std::optional<Cell> cellFromCode(const std::string& code);
inline char cellLetter(Cell c) { return static_cast<char>(c); }

struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};

// Rows of one-letter strings, the shape the root and the saved boards use.
using CodeRows = std::vector<std::vector<std::string>>;

class Grid {
public:
    Grid() = default;
    Grid(int width, int height, Cell fill = Cell::N);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(CellPos p) const { return p.col >= 0 && p.row >= 0 && p.col < width_ && p.row < height_; }

    Cell at(int col, int row) const { return cells_[index(col, row)]; }
    Cell at(CellPos p) const { return at(p.col, p.row); }
    void set(int col, int row, Cell c) { cells_[index(col, row)] = c; }
    void set(CellPos p, Cell c) { set(p.col, p.row, c); }

    // One string per row, e.g. "NNSC…" (the driver's dump).
    std::vector<std::string> rowStrings() const;
    CodeRows toCodes() const;
    nlohmann::json toJson() const;

    // Reads a stored grid. Fails (nullopt, reason in *why) when it is not
    // exactly `height` rows of `width` codes, or holds a code other than N/S/C/F.
    static std::optional<Grid> fromCodes(const CodeRows& rows, int width, int height, std::string* why = nullptr);
    static std::optional<Grid> fromJson(const nlohmann::json& rows, int width, int height, std::string* why = nullptr);

    bool operator==(const Grid&) const = default;

private:
    std::size_t index(int col, int row) const { return static_cast<std::size_t>(row) * width_ + col; }
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

} // namespace tg
