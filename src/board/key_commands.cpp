/*
 * Turns a key name and its modifiers into a board command by comparing names; an unknown key gives
 * the default KeyCommand, whose action is None.
 */
#include "key_commands.h"

namespace tg {

KeyCommand keyCommand(std::string_view key, bool shift, bool ctrl)
{
    struct ArrowKey {
        std::string_view name;
        Arrow arrow;
    };
    static constexpr ArrowKey kArrows[] = {
        {"up", Arrow::Up}, {"down", Arrow::Down}, {"left", Arrow::Left}, {"right", Arrow::Right}};
    for (const ArrowKey& a : kArrows)
        if (key == a.name) return {shift ? KeyAction::StrokeMove : KeyAction::Move, a.arrow};
    if (key == "space" || key == "enter") return {KeyAction::Fill};
    if (key == "x") return {KeyAction::Mark};
    // Redo needs both modifiers: z with Ctrl or Shift alone still undoes.
    if (key == "z") return {ctrl && shift ? KeyAction::Redo : KeyAction::Undo};
    if (key == "y") return {KeyAction::Redo};
    if (key == "h") return {KeyAction::Hint};
    return {};
}

} // namespace tg
