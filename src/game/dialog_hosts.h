#pragma once
// What the pop-up dialog (pause, game over, exit) and the review prompt ask
// of the root. Each closes itself through the root, which removes it.
#include <string_view>
#include <string>

#include "game/shell.h"

namespace tg {

class DialogHost : public virtual Shell {
public:
    virtual void erasePop() = 0;
    virtual void reloadPop() = 0;   // restart the puzzle
    virtual void goListPop() = 0;   // back to the list
    virtual void saveD() = 0;       // the live small board as its puzzle's saved board
    virtual void forBigsaveD() = 0; // the same for a big-picture piece
    // The family of the open puzzle: "S" small, "B" a big-picture piece, "" none.
    virtual std::string_view isMapMODE() const = 0;
    // The app's store identifier (a setting), for "market://details?id=" links.
    virtual std::string storeIdentifier() const = 0;
};

class ReviewHost : public virtual Shell {
public:
    // Closes the prompt; a flag of 1 records that the review was given.
    virtual void replayErase(int flag) = 0;
    virtual std::string storeIdentifier() const = 0;
};

} // namespace tg
