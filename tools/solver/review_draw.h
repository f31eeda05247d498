// Drawing for the review tools (contact sheets, quiz sheets): a puzzle's
// region as its answer or its picture, and text in any of the game's three
// languages.
#pragma once

#include "cairo_ptr.h"
#include "puzzle_io.h"

#include <string>

namespace tg::content {

// Draws `s` with its top left at (x, y) in `font` (a Pango description such
// as "Sans 11") and the current source colour; lines longer than
// `maxWidth` (when > 0) are ellipsised. Returns the height drawn.
double drawText(cairo_t* cr, double x, double y, const std::string& s, const char* font, double maxWidth = 0);

// The region of `img` as a square of `side` pixels on white with a thin
// grey frame: filled cells in `ink`, or in their own colour when ink is 0.
void drawRegion(cairo_t* cr, const Image& img, const Rect& r, double x, double y, double side, uint32_t ink);

// Writes the surface as a PNG; false with a message on stderr naming `tool`.
bool writePng(cairo_surface_t* s, const std::string& path, const char* tool);

// Releases the font caches Pango and cairo keep, so leak checkers see a
// clean exit.
void releaseFontCaches();

}  // namespace tg::content
