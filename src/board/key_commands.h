#pragma once
// What a key of the desktop keyboard asks of the board. The keys are the
// platform's names ("left", "space", "z", …) with the modifiers held.
#include <string_view>

#include "keypad.h"

namespace tg {

enum class KeyAction {
    None,
    Move,       // the cursor steps, as the keypad's arrow does
    StrokeMove, // Shift held: the cursor steps and the keyboard stroke paints what it reaches
    Fill,       // the cursor cell is filled (Space, Enter)
    Mark,       // the cursor cell is marked (X)
    Undo,       // Z, Ctrl+Z
    Redo,       // Y, Ctrl+Y, Ctrl+Shift+Z
    Hint,       // H
};

struct KeyCommand {
    KeyAction action = KeyAction::None;
    Arrow arrow = Arrow::Up; // for Move and StrokeMove
    bool operator==(const KeyCommand&) const = default;
};

KeyCommand keyCommand(std::string_view key, bool shift, bool ctrl);

} // namespace tg
