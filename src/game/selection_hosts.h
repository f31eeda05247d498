#pragma once
// What the selection screens ask of the root: the category list opens a
// category's pages, the pages open a small puzzle, the big-picture sheet
// opens a piece.
#include <memory>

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

class BigSheetHost : public virtual Shell {
public:
    // Opens piece `totalIndex` (row by row from 0) of a big picture; a piece
    // that is almost empty counts as solved at once instead.
    virtual void BMapSelect(BigMapEntry& entry, int totalIndex) = 0;
    // The whole picture of a big-picture record (read once, then kept).
    virtual std::shared_ptr<BitmapData> bigPicture(const BigMapEntry& entry) = 0;
    // The fireworks over the sheet when a piece completed its picture.
    virtual void FireClearStart() = 0;
};

} // namespace tg
