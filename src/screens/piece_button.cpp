#include "screens/piece_button.h"

namespace tg {

namespace {
// Buttons stand at fractional places: each covers half a pixel of its
// neighbours' edges, so no hairline of the picture shows between two tiles.
constexpr double kSeam = 0.5;
} // namespace

MyBtn::MyBtn(int size, double side)
    : Button("", Rect{-kSeam, -kSeam, side + 2 * kSeam, side + 2 * kSeam}, nullptr), _size(size)
{
    setPainter([this](cairo_t* cr, const Rect& r, ButtonState s) { paintPieceTile(cr, r, tile_, s); });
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
