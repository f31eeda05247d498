#pragma once

#include "cairo_handles.h"

namespace tg::fx {

// Sheet geometry the game's players expect: cell i at
// (size * (i mod columns), size * (i div columns)).
struct SheetLayout {
    int columns;
    int rows;
    int cellSize;
    int cells() const { return columns * rows; }
};

inline constexpr SheetLayout kBurstLayout{4, 5, 128};
inline constexpr SheetLayout kFireworkLayout{5, 7, 200};

// The players show cells 1 .. n-2 only; these map a shown cell to animation
// progress 0..1, so the first shown cell starts the effect and the last shown
// cell has fully faded out.
double progressOfCell(const SheetLayout& layout, int cell);

// A soft sparkle burst over a thumbnail.
Surface paintBurstSheet();
// One firework: a rising spark, then a warm bloom that droops and fades.
Surface paintFireworkSheet();

// The lesson's 5x5 picture: one pixel per cell, transparent where empty.
Surface paintLessonPicture();
// True when the lesson's answer has exactly one solution and line logic alone
// reaches it; `why` gets the reason otherwise.
bool lessonPictureIsFair(const char** why);

}  // namespace tg::fx
