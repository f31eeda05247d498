#pragma once
// What the selection screens ask of the root: the category list opens a
// category's pages, the pages open a small puzzle, the big-picture sheet
// opens a piece.
#include <memory>
#include <string>

#include "game/shell.h"

namespace tg {

class BitmapData;
struct MapEntry;
struct BigMapEntry;

class CategoryListHost : public virtual Shell {
public:
    // Slides the pages in with category `index` (0..9).
    virtual void packListToMapSelectFn(int index) = 0;
};

class PuzzlePagesHost : public virtual Shell {
public:
    // Opens the puzzle of the thumbnail in slot `indexOnPage`.
    virtual void SMapSelect(MapEntry& entry, int indexOnPage) = 0;
    // The puzzle sheet the thumbnails are cut from (null while unread).
    virtual std::shared_ptr<BitmapData> SImage() = 0;
    // A burst over a solved thumbnail, at stage coordinates.
    virtual void FireBoom(double x, double y) = 0;
};

// One piece of a big picture as the sheet hands it to the root.
struct BigPiece {
    std::shared_ptr<BitmapData> picture; // its square region, cut out of the picture
    int totalIndex = -1;                 // row by row from the top-left piece, from 0
    int pieceCount = 0;                  // the pieces of the whole picture
    std::string uniqueMapName;           // picture_column_row: keys its saved board
    std::string titleName;               // its position label, "Position (c,r)"
};

class BigSheetHost : public virtual Shell {
public:
    // Opens a piece of `entry` on the board; a piece that is almost empty
    // counts as solved at once instead.
    virtual void BMapSelect(const BigPiece& piece, BigMapEntry& entry) = 0;
    // The fireworks over the sheet when a piece completed its picture.
    virtual void FireClearStart() = 0;
};

} // namespace tg
