#pragma once
// Who the fifteen hamsters are: name, profile card text and favourite things
// in Korean, Japanese and English.
#include "game/conversation_lines.h"

#include <span>

namespace tg {

struct HamsterProfile {
    int id;              // 1..15, the unlock order
    LangText name;
    LangText profile;    // three lines joined by "\n": role in town, character, a small twist
    LangText favourites; // one short line
};

std::span<const HamsterProfile, 15> hamsterProfiles();

// Hamster id 1..15; nullptr for any other id.
const HamsterProfile* hamsterProfile(int id);

}  // namespace tg
