#pragma once
// Sizes and allowances that depend on the board's width.

namespace tg {

struct BoardMetrics {
    double size = 0.0;      // cell edge in pixels (fractional)
    int fontSize = 16;      // clue font size
    int lives = 0;          // lifeHeart at a fresh load
    int hints = 0;          // hintLimit at a fresh load
    int maxHint = 0;        // cells one hint reveals
    int maxSizeX = 0;       // grid extent in whole pixels
    int maxSizeY = 0;
    double scale = 0.0;     // size / 50: the 50 px cell artwork fitted to a cell
    int cellPx = 0;         // edge of one cell image, size truncated
    int rowLabelGap = 5;    // gap between row clue labels
    int markerLift = 18;    // how far a hint marker settles above its cell
};

inline constexpr double RangemaxSize = 490.0;
inline constexpr int MaxHearts = 8;

// Puzzles are 5, 10, 15 or 20 wide; any other width takes the row of the next
// listed width up (20 for wider), so an odd picture still gets a playable board.
BoardMetrics metricsFor(int width, int height);
// The lesson's board: the same fitting with the smallest board's step and font.
BoardMetrics tutorialMetrics(int width, int height);

} // namespace tg
