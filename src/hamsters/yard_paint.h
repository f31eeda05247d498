#pragma once
// Painters for the pieces of the hamster screens that the widget kit does not
// have: the play-mode glyphs, the hanging side-bar sign and its tabs.
#include <cairo.h>

#include <string_view>

#include "platform/geometry.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

enum class ModeGlyph { Seed, Talk, Heart, Refresh };

// The face of a round button painted by paintRoundIconButton in `r`.
Rect roundButtonFace(const Rect& r, ButtonState state);
// A round paper button with a coloured play-mode glyph.
void paintModeButton(cairo_t* cr, const Rect& r, ModeGlyph glyph, ButtonState state);
// The sign board of the side bar with the two ropes it hangs from (`ropeTop`
// to the board's top edge, board.y).
void paintHangingSign(cairo_t* cr, const Rect& board, double ropeTop);
// A small tab with a chevron pointing down (open) or up (close).
void paintChevronTab(cairo_t* cr, const Rect& r, bool pointsDown, ButtonState state);

} // namespace tg
