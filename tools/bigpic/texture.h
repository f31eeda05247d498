// Large flat areas (an open sky, a lawn, a lake) would give pieces that are
// one solid block: nothing to solve. Such areas get a light texture of short
// open dashes, the same all over the area so no piece boundary shows.
#pragma once

#include "pixelate.h"

namespace tg::bigpic {

// Cuts dashes into every one-colour area larger than one piece of `side`
// cells that does not already have open cells of its own (stars, rain).
// Returns the number of cells opened.
int textureFlatAreas(Picture& pic, int side);

}  // namespace tg::bigpic
