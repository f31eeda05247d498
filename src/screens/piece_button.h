#pragma once
// MyBtn: the cover over one unsolved piece of a big picture. It knows which
// square of the picture it covers and the names the piece goes by (its saved
// board's key, its position label, the driver's "b<column>/<row>"). Solving
// hides it for good; a saved board shows the pencil tile.
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "ui/widgets.h"

namespace tg {

// The plain and the pencil tile of one page, painted once at the buttons'
// size (twice over, to stay sharp when the window zooms) and copied by every
// button: a page holds up to 144 of them.
struct PieceTiles {
    explicit PieceTiles(double side);
    std::shared_ptr<BitmapData> Bd, Bdp;
};

class MyBtn : public Button {
public:
    // `size`: the piece side in picture pixels; `side`: the button's side on
    // screen; `tiles`, when given, the page's painted tiles of that side.
    explicit MyBtn(int size = 20, double side = 20, std::shared_ptr<const PieceTiles> tiles = nullptr);

    // The piece's region of the picture, at POS, _size square.
    Rect PixelRect() const { return {POS.x, POS.y, static_cast<double>(_size), static_cast<double>(_size)}; }

    bool isComplete() const { return isComplete_; }
    // True hides the button for good; false changes only the flag.
    void isComplete(bool complete);
    // The pencil tile (Bdp) while a board is saved for the piece, else the plain one (Bd).
    void setPensel(bool saved);
    PieceTile tile() const { return tile_; }

    int _size;
    Point POS;            // top-left corner in picture pixels
    int totalIndex = 0;   // row by row from the top-left piece, from 0
    std::string uniqueMapName;
    std::string titleName;

private:
    void paintTile(cairo_t* cr, const Rect& r, ButtonState s) const;
    std::shared_ptr<const PieceTiles> tiles_;
    bool isComplete_ = false;
    PieceTile tile_ = PieceTile::None;
};

} // namespace tg
