#pragma once
// What the "My pictures" list asks of the root: the puzzles made from the
// player's pictures (newest first), opening one, and closing the list.
#include <vector>

#include "game/shell.h"

namespace tg {

struct MyPicture;

class MyPicturesHost : public virtual Shell {
public:
    virtual const std::vector<MyPicture>& myPictureList() const = 0;
    // Opens entry `index` of the list on the board.
    virtual void openMyPicture(int index) = 0;
    virtual void closeMyPictures() = 0;
};

} // namespace tg
