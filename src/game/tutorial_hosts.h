#pragma once
// What the lesson and the tip pages ask of the root.
#include <string>
#include <vector>

#include "game/shell.h"

namespace tg {

// A box on the stage, in stage coordinates.
struct StageBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// The parts of the lesson's board the lesson points at.
enum class HowToPart {
    Grid,       // the cells
    FillButton, // clickBtn
    MarkButton, // checkBlockBtn
};

class LessonHost : public virtual Shell {
public:
    // Leaves the lesson for the main screen (its close button).
    virtual void erasehowMcPop() = 0;
    // The lesson board's marks (mapDataForViewArray), row by row, one code a
    // cell: "N" empty, "S" filled, "C" crossed. Empty while no board is loaded.
    virtual std::vector<std::string> howToMarks() const = 0;
    // Where a part of the lesson's board stands; an empty box while none is loaded.
    virtual StageBox howToPart(HowToPart part) const = 0;
};

class TipHost : public virtual Shell {
public:
    // Takes the tip pages away (their skip button).
    virtual void tipErase() = 0;
};

} // namespace tg
