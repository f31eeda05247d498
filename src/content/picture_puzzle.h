// A player's own picture made into a fair puzzle, or the reason it cannot
// be: the game's side of the content library. The picture comes in small
// already (a few hundred pixels a side); everything here works on it and on
// the grid, so it takes a moment even for a large photo.
#pragma once

#include "content/answer.h"
#include "content/reduce.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg::content {

enum class PictureVerdict {
    Made,
    Blank,        // nothing stands out: one colour, or fully transparent
    LowContrast,  // the subject hardly differs from its background
    Busy,         // noise or a busy scene: no single subject to draw
    NoFairPuzzle, // a subject, but no grid of it reads well and solves by logic
};

struct PicturePuzzle {
    PictureVerdict verdict = PictureVerdict::NoFairPuzzle;
    std::string why;  // in a few words, for stderr
    int size = 0;
    solver::Grid answer;            // unique and line-solvable when made
    std::vector<uint32_t> colours;  // ARGB per cell, 0 where empty
    int changed = 0;                // cells the repair changed
};

// `size` is 10, 15 or 20, or 0 to choose it from the picture's detail.
PicturePuzzle makePicturePuzzle(const Bitmap& picture, int size = 0);

// The size a picture's detail asks for: its subject's outline measured on a
// 20 x 20 reduction, a plain round shape giving 10 and a lacy one 20.
int sizeForDetail(const Cells& cells20);

// The picture fitted into a square of `side` pixels (centred, transparent
// margins), each pixel the mean of the area it covers.
Bitmap squareThumbnail(const Bitmap& picture, int side);

}  // namespace tg::content
