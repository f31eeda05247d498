#include "board/cell_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/bitmap.h"
#include "platform/stage.h"
#include "ui/colour_vision.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

namespace {

// A cell image drawn with cairo at the cell's own size.
template <class Fn>
std::shared_ptr<BitmapData> drawCellImage(int px, Fn fn)
{
    auto bmp = std::make_shared<BitmapData>(px, px, 0);
    cairo_t* cr = cairo_create(bmp->surface());
    fn(cr, static_cast<double>(px));
    cairo_destroy(cr);
    bmp->markDirty();
    return bmp;
}

void cross(cairo_t* cr, double px, double from, double to, double width)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, px * from, px * from);
    cairo_line_to(cr, px * to, px * to);
    cairo_move_to(cr, px * to, px * from);
    cairo_line_to(cr, px * from, px * to);
    cairo_stroke(cr);
}

} // namespace

CellLayer::CellLayer()
{
    name = "PuzzlebitmapData";
    setMouseEnabled(false); // touches belong to the grid area below
}

CellLayer::~CellLayer() = default;

void CellLayer::buildLooks(std::uint32_t baseColor)
{
    const int px = cellPx_;
    // The ink of marks and refusals is the background colour, solid: the
    // palette's ink on a transparent background.
    const Colour ink = baseColor == 0 ? palette_.markInk : Colour::hex(baseColor & 0xFFFFFF);
    empty_ = drawCellImage(px, [&](cairo_t* cr, double s) {
        if (baseColor == 0) return;
        setSource(cr, Colour::hex(baseColor & 0xFFFFFF, ((baseColor >> 24) & 0xFF) / 255.0));
        cairo_rectangle(cr, 1, 1, s - 1, s - 1);
        cairo_fill(cr);
    });
    plain_ = drawCellImage(px, [&](cairo_t* cr, double s) {
        // Every filled cell looks alike, so the picture stays hidden.
        roundRectPath(cr, {1, 1, s - 1, s - 1}, std::max(1.0, s * 0.08));
        setSource(cr, palette_.plainFill);
        cairo_fill(cr);
    });
    // A mark is a bare cross; a refused fill is a cross boxed in a square, so
    // the two differ in shape, not only in colour.
    mark_ = drawCellImage(px, [&](cairo_t* cr, double s) {
        setSource(cr, ink);
        cross(cr, s, 0.37, 0.67, std::max(1.5, s * 0.04));
    });
    wrong_ = drawCellImage(px, [&](cairo_t* cr, double s) {
        setSource(cr, palette_.wrongFill);
        cairo_rectangle(cr, 1, 1, s - 1, s - 1);
        cairo_fill(cr);
        setSource(cr, ink);
        const double w = std::max(1.5, s * 0.07);
        cairo_set_line_width(cr, w);
        cairo_rectangle(cr, s * 0.16, s * 0.16, s * 0.72, s * 0.72);
        cairo_stroke(cr);
        cross(cr, s, 0.3, 0.74, w);
    });
}

void CellLayer::reset(int cols, int rows, double size, std::uint32_t baseColor, const theme::BoardPalette& palette)
{
    palette_ = palette;
    cols_ = std::max(0, cols);
    rows_ = std::max(0, rows);
    size_ = size;
    cellPx_ = std::max(1, static_cast<int>(size));
    baseColor_ = baseColor;
    const int w = std::max(1, static_cast<int>(size * cols_));
    const int h = std::max(1, static_cast<int>(size * rows_));
    bmp_ = std::make_shared<BitmapData>(w, h, 0);
    buildLooks(baseColor);
    drawn_.assign(static_cast<std::size_t>(cols_) * rows_, Drawn{});
    pending_.clear();
    paintCount_ = 0;
    ++version_;
    // With a coloured background the empty look is not transparent: copy it everywhere.
    if (baseColor != 0) {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                const Rect sq = cellRect({c, r});
                bmp_->copyPixels(*empty_, 0, 0, cellPx_, cellPx_, static_cast<int>(sq.x), static_cast<int>(sq.y));
            }
    }
    invalidate();
}

void CellLayer::release()
{
    bmp_.reset();
    empty_.reset();
    plain_.reset();
    mark_.reset();
    wrong_.reset();
    drawn_.clear();
    pending_.clear();
    cols_ = rows_ = 0;
    ++version_;
    invalidate();
}

Rect CellLayer::cellRect(CellPos p) const
{
    return {std::floor(p.col * size_), std::floor(p.row * size_), static_cast<double>(cellPx_),
            static_cast<double>(cellPx_)};
}

bool CellLayer::paint(CellPos p, CellLook look, std::uint32_t pixel)
{
    if (!bmp_ || p.col < 0 || p.row < 0 || p.col >= cols_ || p.row >= rows_) return false;
    Drawn& d = drawn_[static_cast<std::size_t>(p.row) * cols_ + p.col];
    const std::uint32_t keyPixel = look == CellLook::Colour ? pixel : 0;
    if (d.look == look && d.pixel == keyPixel) return false;
    d = {look, keyPixel};

    const Rect sq = cellRect(p);
    const int x = static_cast<int>(sq.x), y = static_cast<int>(sq.y);
    switch (look) {
    case CellLook::Empty: bmp_->copyPixels(*empty_, 0, 0, cellPx_, cellPx_, x, y); break;
    case CellLook::PlainFill: bmp_->copyPixels(*plain_, 0, 0, cellPx_, cellPx_, x, y); break;
    case CellLook::Mark: bmp_->copyPixels(*mark_, 0, 0, cellPx_, cellPx_, x, y); break;
    case CellLook::Wrong: bmp_->copyPixels(*wrong_, 0, 0, cellPx_, cellPx_, x, y); break;
    case CellLook::Colour: paintColour(x, y, pixel); break;
    }
    ++paintCount_;
    ++version_;
    pending_.push_back(p);
    return true;
}

void CellLayer::paintColour(int x, int y, std::uint32_t pixel)
{
    bmp_->fillRect(x, y, cellPx_, cellPx_, 0);
    // The picture's own colour, opaque; a fully transparent pixel shows nothing.
    if ((pixel >> 24) == 0) return;
    const Colour c = Colour::hex(pixel & 0xFFFFFF);
    const int e = cellPx_ - 1;
    bmp_->fillRect(x + 1, y + 1, e, e, c.argb());
    // A colour about as light as the paper would look empty: an inner edge
    // of darker ink shows the cell is filled.
    if (contrastRatio(c, palette_.paper) >= kFilledEdgeContrast || e < 4) return;
    const std::uint32_t edge = c.mix(palette_.markInk, 0.45).argb();
    bmp_->fillRect(x + 1, y + 1, e, 1, edge);
    bmp_->fillRect(x + 1, y + e, e, 1, edge);
    bmp_->fillRect(x + 1, y + 1, 1, e, edge);
    bmp_->fillRect(x + e, y + 1, 1, e, edge);
}

void CellLayer::flushDamage()
{
    if (pending_.empty()) return;
    Stage* s = stage();
    if (!s) {
        pending_.clear();
        invalidate();
        return;
    }
    pictureChanged();
    // Only the painted squares changed: tell the stage so, rather than the whole layer.
    const auto sameRow = std::all_of(pending_.begin(), pending_.end(), [&](CellPos p) { return p.row == pending_[0].row; });
    const auto sameCol = std::all_of(pending_.begin(), pending_.end(), [&](CellPos p) { return p.col == pending_[0].col; });
    const Matrix m = globalMatrix();
    if (sameRow || sameCol) {
        Rect box;
        for (CellPos p : pending_) box = box.united(cellRect(p));
        s->addDamage(m.apply(box));
    } else {
        for (CellPos p : pending_) s->addDamage(m.apply(cellRect(p)));
    }
    pending_.clear();
}

Rect CellLayer::selfBounds() const
{
    if (!bmp_) return {};
    return {0, 0, static_cast<double>(bmp_->width()), static_cast<double>(bmp_->height())};
}

void CellLayer::drawSelf(cairo_t* cr)
{
    if (!bmp_ || !bmp_->surface()) return;
    cairo_set_source_surface(cr, bmp_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, bmp_->width(), bmp_->height());
    cairo_fill(cr);
}

} // namespace tg
