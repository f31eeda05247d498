#pragma once
// The cell layer: one transparent image the size of the grid, into which each
// cell's look is copied when it changes. It remembers what every cell shows,
// so repainting an unchanged cell costs nothing, and it reports only the
// changed squares to the stage as damage.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/board_game.h"
#include "platform/display_object.h"
#include "ui/theme.h"

namespace tg {

class BitmapData;

class CellLayer : public DisplayObject {
public:
    // Picture colours closer to the paper than this (in lightness) get a
    // darker inner edge when filled.
    static constexpr double kFilledEdgeContrast = 1.35;
    CellLayer();
    ~CellLayer() override;

    // A fresh, fully transparent layer for a grid of cols x rows cells of edge `size`.
    void reset(int cols, int rows, double size, std::uint32_t baseColor,
               const theme::BoardPalette& palette = theme::boardNormal);
    // Drops the image (the board is cleared).
    void release();

    // Shows `look` in the cell (with the picture's pixel for the colour look).
    // Does nothing when the cell already shows it; true when it painted.
    bool paint(CellPos p, CellLook look, std::uint32_t pixel);

    // Reports the squares painted since the last flush to the stage: one box
    // when they lie in one row or column (a stroke), else each on its own.
    void flushDamage();

    // Cells written since the last reset.
    int paintCount() const { return paintCount_; }
    // Changes whenever the pixels do (a paint, a reset, a release).
    std::uint64_t version() const { return version_; }
    // The pixels (PuzzlebitmapData), for tests and screenshots.
    const std::shared_ptr<BitmapData>& bitmap() const { return bmp_; }
    int cellPx() const { return cellPx_; }
    // The square of a cell in layer pixels.
    Rect cellRect(CellPos p) const;

    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    struct Drawn {
        CellLook look = CellLook::Empty;
        std::uint32_t pixel = 0;
    };
    void buildLooks(std::uint32_t baseColor);
    void paintColour(int x, int y, std::uint32_t pixel);

    int cols_ = 0, rows_ = 0, cellPx_ = 0;
    double size_ = 0;
    std::uint32_t baseColor_ = 0;
    theme::BoardPalette palette_ = theme::boardNormal;
    std::shared_ptr<BitmapData> bmp_;
    std::shared_ptr<BitmapData> empty_, plain_, mark_, wrong_;
    std::vector<Drawn> drawn_;
    std::vector<CellPos> pending_;
    int paintCount_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace tg
