#include "tutorial/tip_movie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ui/paint.h"
#include "ui/theme.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {


double tipClamp(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before frame a, 1 after frame b, eased in between.
double tipRamp(int f, int a, int b) { return tipClamp(0.5 - 0.5 * std::cos(std::numbers::pi * tipClamp(double(f - a) / (b - a)))); }
double tipLerp(double a, double b, double t) { return a + (b - a) * t; }

void tipGrid(cairo_t* cr, const Rect& at, int cols, int rows, double cell)
{
    setSource(cr, th::boardPaper);
    cairo_rectangle(cr, at.x, at.y, cols * cell, rows * cell);
    cairo_fill(cr);
    setSource(cr, th::lineGridColor.withAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    for (int c = 0; c <= cols; ++c) {
        cairo_move_to(cr, at.x + c * cell, at.y);
        cairo_line_to(cr, at.x + c * cell, at.y + rows * cell);
    }
    for (int r = 0; r <= rows; ++r) {
        cairo_move_to(cr, at.x, at.y + r * cell);
        cairo_line_to(cr, at.x + cols * cell, at.y + r * cell);
    }
    cairo_stroke(cr);
}

// The player's touch: a hamster's paw with its toe beans; pressed, it sinks a little.
void tipPaw(cairo_t* cr, double x, double y, bool pressed, double alpha = 1)
{
    if (alpha <= 0) return;
    // A label drawn before leaves its pen where it ended; the paw starts afresh.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double s = pressed ? 0.9 : 1.0;
    cairo_scale(cr, s, s);
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 6, 18);
    cairo_scale(cr, 15, 13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    fillAndOutline(cr, th::peach, th::cocoa, 2);
    for (int i = 0; i < 4; ++i) {
        const double a = -std::numbers::pi * (0.85 - 0.23 * i);
        cairo_arc(cr, 6 + 17 * std::cos(a), 18 + 16 * std::sin(a), 5, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
    }
    setSource(cr, th::rose);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void strokeBox(cairo_t* cr, const Rect& r, double alpha)
{
    setSource(cr, th::strokeFill.withAlpha(th::strokeFill.a * alpha));
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill_preserve(cr);
    setSource(cr, th::honeyDeep.withAlpha(alpha));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Tip 1: fill three squares by a drag, then slide off onto the numbers: let go there and nothing is painted.
void paintCancel(cairo_t* cr, int f)
{
    constexpr double cell = 44;
    const Rect g{150, 92, 5 * cell, 4 * cell};
    setSource(cr, th::clueBand);
    cairo_rectangle(cr, 64, g.y, g.x - 68, g.height);
    cairo_rectangle(cr, g.x, 40, g.width, g.y - 44);
    cairo_fill(cr);
    // The clues of a small picture (.##.. / #..#. / .###. / ...##), each
    // number set on its own so "1 1" never reads as eleven.
    static const std::vector<int> rowClues[4] = {{2}, {1, 1}, {3}, {2}};
    static const std::vector<int> columnClues[5] = {{1}, {1, 1}, {1, 1}, {3}, {1}};
    constexpr double number = 20;
    for (int c = 0; c < 5; ++c) {
        const auto& clue = columnClues[c];
        for (std::size_t k = 0; k < clue.size(); ++k)
            drawLabel(cr, std::to_string(clue[k]), th::fontCaption,
                      {g.x + c * cell, g.y - 6 - double(clue.size() - k) * number, cell, number}, th::clueInk);
    }
    for (int r = 0; r < 4; ++r) {
        const auto& clue = rowClues[r];
        for (std::size_t k = 0; k < clue.size(); ++k)
            drawLabel(cr, std::to_string(clue[k]), th::fontCaption,
                      {g.x - 10 - double(clue.size() - k) * number, g.y + r * cell, number, cell}, th::clueInk);
    }
    tipGrid(cr, g, 5, 4, cell);
    const double rowY = g.y + 2 * cell;
    const double endCol = tipLerp(1, 3, tipRamp(f, 10, 30));
    const double cellsShown = std::round(endCol);
    const bool released = f >= 50;
    // The paw: in, down on (1, 2), along to (3, 2), then off to the left onto the numbers.
    double px = tipLerp(g.right() + 60, g.x + 1.5 * cell, tipRamp(f, 0, 8));
    if (f >= 8) px = g.x + (endCol + 0.5) * cell;
    if (f >= 32) px = tipLerp(g.x + 3.5 * cell, 100, tipRamp(f, 32, 48));
    if (!released) {
        const double fade = 1 - 0.5 * tipRamp(f, 36, 48);
        strokeBox(cr, {g.x + cell, rowY, cellsShown * cell, cell}, fade);
        if (f >= 8 && f < 32) {
            const Rect bubble{px - 50, rowY - 56, 40, 36};
            setSource(cr, th::strokeCount);
            roundRectPath(cr, bubble, 10);
            cairo_fill(cr);
            drawLabel(cr, std::to_string(static_cast<int>(cellsShown)), th::fontCaption, bubble, th::white);
        }
    } else if (f < 62) {
        // A little puff where it let go: the stroke is gone, nothing painted.
        const double t = tipRamp(f, 50, 62);
        setSource(cr, th::cocoaFaint.withAlpha(1 - t));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            cairo_move_to(cr, px + std::cos(a) * (8 + 10 * t), rowY + cell / 2 + std::sin(a) * (8 + 10 * t));
            cairo_line_to(cr, px + std::cos(a) * (14 + 14 * t), rowY + cell / 2 + std::sin(a) * (14 + 14 * t));
        }
        cairo_stroke(cr);
    }
    const bool pressed = f >= 8 && !released;
    tipPaw(cr, px - 6, rowY + cell / 2 - 10, pressed, released ? 1 - tipRamp(f, 56, 70) : 1);
}

// One round key of the keypad; lit while pressed. `primary` keys are honey.
void tipKey(cairo_t* cr, double cx, double cy, double r, bool lit, IconId icon, double turn = 0, bool primary = false)
{
    cairo_new_path(cr);
    setSource(cr, lit ? th::honeyDeep : (primary ? th::honey : th::paper));
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill_preserve(cr);
    setSource(cr, th::outline.mix(th::cocoaFaint, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    paintIcon(cr, icon, {-r * 0.55, -r * 0.55, r * 1.1, r * 1.1}, th::cocoa);
    cairo_restore(cr);
}

// Tip 2: the keypad, as the board shows it: the arrows walk the red cursor
// right, right, down, and the fill button paints the cell.
void paintKeypad(cairo_t* cr, int f)
{
    constexpr double cell = 30;
    const Rect g{125, 18, 5 * cell, 5 * cell};
    tipGrid(cr, g, 5, 5, cell);
    static constexpr int kPress[4] = {8, 20, 32, 46};  // right, right, down, fill
    int col = 0, row = 0;
    if (f >= kPress[0]) col = 1;
    if (f >= kPress[1]) col = 2;
    if (f >= kPress[2]) row = 1;
    if (f >= kPress[3]) {
        setSource(cr, th::cocoa);
        cairo_rectangle(cr, g.x + 2 * cell + 2, g.y + cell + 2, cell - 4, cell - 4);
        cairo_fill(cr);
    }
    setSource(cr, th::cursorFill);
    cairo_rectangle(cr, g.x + col * cell, g.y + row * cell, cell, cell);
    cairo_fill_preserve(cr);
    setSource(cr, th::cursorBorder);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const auto lit = [f](int i) { return f >= kPress[i] && f < kPress[i] + 6; };
    // The arrows stand as an upside-down T on their pad, the buttons beside them.
    const Rect pad{44, 186, 178, 104};
    setSource(cr, th::creamDeep);
    roundRectPath(cr, pad, th::radiusCard);
    cairo_fill(cr);
    const double step = 54, ax = pad.x + pad.width / 2, ay = pad.y + 76, r = 21;
    const double quarter = std::numbers::pi / 2;
    tipKey(cr, ax, ay - step * 0.9, r, false, IconId::ArrowLeft, quarter);
    tipKey(cr, ax - step, ay, r, false, IconId::ArrowLeft);
    tipKey(cr, ax, ay, r, lit(2), IconId::ArrowRight, quarter);
    tipKey(cr, ax + step, ay, r, lit(0) || lit(1), IconId::ArrowRight);
    const Point fill{286, 246}, mark{350, 246};
    tipKey(cr, fill.x, fill.y, 26, lit(3), IconId::FillSquare, 0, true);
    tipKey(cr, mark.x, mark.y, 22, false, IconId::Cross);
    // The paw goes from key to key.
    const Point at[4] = {{ax + step, ay}, {ax + step, ay}, {ax, ay}, fill};
    int i = 0;
    while (i < 3 && f >= kPress[i + 1] - 5) ++i;
    tipPaw(cr, at[i].x - 6, at[i].y - 12, lit(i));
}

// Tip 3: in the settings, the answer-checking switch goes off.
void paintSwitchTip(cairo_t* cr, int f, Lang lang)
{
    paintIcon(cr, IconId::Gear, {24, 30, 36, 36}, th::honeyDeep);
    drawLabel(cr, words::settings(lang), th::fontFor(th::fontHeading, lang), {70, 26, 300, 44}, th::cocoa,
              TextAlign::Left);
    const Rect row{20, 96, 360, 84};
    const bool on = f < 30;
    paintSettingRow(cr, row, IconId::Check, words::autoCheck(lang), on);
    const Rect sw = settingRowSwitchRect(row);
    const double px = tipLerp(360, sw.x + sw.width / 2, tipRamp(f, 6, 24));
    const double py = tipLerp(280, sw.y + sw.height / 2 - 6, tipRamp(f, 6, 24));
    tipPaw(cr, px - 6, py - 12, f >= 24 && f < 34, 1 - tipRamp(f, 52, 66));
}

} // namespace

TipMovie::TipMovie(Lang lang) : Clip(kFrames, "mc"), lang_(lang)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TipMovie::showTip(int page)
{
    tip_ = std::clamp(page, 1, 3);
    gotoAndPlay(1);
}

void TipMovie::drawSelf(cairo_t* cr)
{
    paintCard(cr, {0, 0, kWidth, kHeight}, {th::cream, th::outline, th::radiusCard, false});
    const int f = currentFrame() - 1;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_clip(cr);
    if (tip_ == 1) paintCancel(cr, f);
    else if (tip_ == 2) paintKeypad(cr, f);
    else paintSwitchTip(cr, f, lang_);
    cairo_restore(cr);
}

} // namespace tg
