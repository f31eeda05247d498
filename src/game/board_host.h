#pragma once
// What the board asks of the root beyond the stage events it sends
// ("NEMOEND", "NEMOHOWEND", "gameIngEnd", "howto").
#include "game/shell.h"

namespace tg {

class BoardHost : public virtual Shell {
public:
    // Opens the tip pages over the board (a first puzzle).
    virtual void makeTip() = 0;
    // The input mode the player picked: 1 touch, 2 drag pointer, 3 keypad.
    virtual void settingGameMode(int mode) = 0;
};

} // namespace tg
