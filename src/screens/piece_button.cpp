#include "screens/piece_button.h"

#include <cmath>

namespace tg {

namespace {
// Buttons stand at fractional places: each covers half a pixel of its
// neighbours' edges, so no hairline of the picture shows between two tiles.
constexpr double kSeam = 0.5;
constexpr double kTileZoom = 2;

Rect buttonBox(double side) { return {-kSeam, -kSeam, side + 2 * kSeam, side + 2 * kSeam}; }

std::shared_ptr<BitmapData> paintedTile(PieceTile tile, double side) {
    const Rect box = buttonBox(side);
    const int px = static_cast<int>(std::ceil(box.width * kTileZoom));
    auto bmp = std::make_shared<BitmapData>(px, px, 0);
    cairo_t* cr = cairo_create(bmp->surface());
    cairo_scale(cr, px / box.width, px / box.height);
    paintPieceTile(cr, {0, 0, box.width, box.height}, tile);
    cairo_destroy(cr);
    bmp->markDirty();
    return bmp;
}
} // namespace

PieceTiles::PieceTiles(double side) : Bd(paintedTile(PieceTile::Bd, side)), Bdp(paintedTile(PieceTile::Bdp, side)) {}

MyBtn::MyBtn(int size, double side, std::shared_ptr<const PieceTiles> tiles)
    : Button("", buttonBox(side), nullptr), _size(size), tiles_(std::move(tiles))
{
    setPainter([this](cairo_t* cr, const Rect& r, ButtonState s) { paintTile(cr, r, s); });
}

void MyBtn::paintTile(cairo_t* cr, const Rect& r, ButtonState s) const
{
    const BitmapData* bmp = !tiles_ || s != ButtonState::Normal ? nullptr
                            : tile_ == PieceTile::Bd            ? tiles_->Bd.get()
                            : tile_ == PieceTile::Bdp           ? tiles_->Bdp.get()
                                                                : nullptr;
    if (!bmp) {
        paintPieceTile(cr, r, tile_, s);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    cairo_scale(cr, r.width / bmp->width(), r.height / bmp->height());
    cairo_set_source_surface(cr, bmp->surface(), 0, 0);
    // Bilinear is plenty for the 2:1 copy and far cheaper than cairo's good filter;
    // padding keeps the tile's edge as solid as its middle.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, bmp->width(), bmp->height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void MyBtn::isComplete(bool complete)
{
    isComplete_ = complete;
    if (complete) setVisible(false);
}

void MyBtn::setPensel(bool saved)
{
    const PieceTile t = saved ? PieceTile::Bdp : PieceTile::Bd;
    if (t == tile_) return;
    tile_ = t;
    repaint();
}

} // namespace tg
