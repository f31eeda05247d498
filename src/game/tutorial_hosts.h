#pragma once
// What the lesson and the tip pages ask of the root. Today the root stands
// in for both with plain cards (app/overlays.cpp); the real components take
// these hosts.
#include "game/shell.h"

namespace tg {

class LessonHost : public virtual Shell {
public:
    // Leaves the lesson for the main screen (its close button).
    virtual void erasehowMcPop() = 0;
};

class TipHost : public virtual Shell {
public:
    // Takes the tip pages away (their close button).
    virtual void tipErase() = 0;
};

} // namespace tg
