#pragma once
// Where the game's text ink falls on the stage, for the layout facts a
// player notices: every label inside its card, no two labels overlapping,
// nothing past the stage edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/stage.h"

namespace tg::testing {

struct DrawnLabel {
    std::string text;
    Rect ink;          // stage coordinates
    std::string card;  // path of the object the label sits on
    Rect cardBox;      // that object's own content, stage coordinates
};

// Every text the shown objects draw, each with the card it belongs to: the
// object that painted it, or for a text field the nearest object above it
// that paints something (the button, thumbnail or panel it is drawn on), or
// else what was drawn last under it.
std::vector<DrawnLabel> drawnLabels(Stage& stage);

// The layout faults among them, one line each (empty when tidy).
std::vector<std::string> layoutFaults(const std::vector<DrawnLabel>& labels);

// `count` labels drawn on the stage, and no layout fault among them.
inline void expectTidyLabels(Stage& stage, std::size_t count, const std::string& scene)
{
    const auto labels = drawnLabels(stage);
    EXPECT_EQ(labels.size(), count) << scene << ": labels drawn";
    for (const auto& fault : layoutFaults(labels)) ADD_FAILURE() << scene << ": " << fault;
}

} // namespace tg::testing
