#pragma once
// Vector icons, drawn on a 24-unit design grid and scaled to any box, so they
// stay crisp at every size. One colour each; the caller picks it from the theme.
#include <cairo.h>

#include "platform/geometry.h"
#include "ui/theme.h"

namespace tg {

enum class IconId {
    None,
    Back,       // arrow pointing left with a tail
    Home,
    Gear,
    Book,
    Question,
    Play,
    Film,       // intro movie
    HeartFull,
    HeartEmpty,
    Hint,       // light bulb
    Undo,
    Redo,
    Pencil,
    FillSquare, // fill mode
    Cross,      // mark mode, wrong cell
    ArrowLeft,
    ArrowRight,
    Lock,
    Star,
    Music,
    Speaker,
    Check,
    Restart,
    List,
    Save,
    Exit,
    Hamster,    // a small hamster face, for counts of hamsters
    Picture,    // a framed landscape: the player's own pictures
    ArrowUp,
    ArrowDown,
    Move,       // four arrows: a handle that moves what it holds
    Target,     // a crosshair: the drag pointer
    DPad,       // a cross of four keys: the keypad
    Tap,        // a fingertip's ripple: painting by touch
    Contrast,   // a ring with one half filled: the high-contrast board
    Count_      // number of icons, keep last
};

inline constexpr int iconCount = static_cast<int>(IconId::Count_) - 1;
const char* iconName(IconId id);

// Draws the icon centred in `box`, scaled to the shorter side.
void paintIcon(cairo_t* cr, IconId id, const Rect& box, Colour colour);

} // namespace tg
