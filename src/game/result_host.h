#pragma once
// What the result screen asks of the root.
#include <string>

#include "game/shell.h"

namespace tg {

class ResultHost : public virtual Shell {
public:
    // The picture is drawn: the root offers the way back (and what a solve brings).
    virtual void displayBack() = 0;
    // The title of the puzzle just finished.
    virtual std::string Map_Title() const = 0;
};

} // namespace tg
