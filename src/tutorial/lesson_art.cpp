/*
 * Draws the lesson's panels, rule examples, line highlights, prompt bubble, keys card and small
 * buttons with cairo, and holds the clip for a bobbing pointer. The free painters keep no state
 * between calls: boxes, page and language come in as arguments. PointerArrow remembers its
 * direction, which pointTo sets together with the position, and which selfBounds and drawSelf both
 * read, so the bounds and the shape must change together.
 */
#include "tutorial/lesson_art.h"

#include <cmath>
#include <numbers>

#include "tutorial/lesson_rules.h"
#include "tutorial/lesson_texts.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg::lesson {

namespace th = theme;

namespace {

// One cell of the examples, in the board's colours.
void exampleCell(cairo_t* cr, const Rect& c, bool filled)
{
    setSource(cr, filled ? th::cocoa : th::boardPaper);
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_fill(cr);
    setSource(cr, th::lineGridColor.withAlpha(0.8));
    cairo_set_line_width(cr, 1.5);
    // The path is inset by half the stroke width, so the outline stays inside the cell: for a 46
    // cell it runs from 0.75 to 45.25 and the ink covers 0 to 46.
    cairo_rectangle(cr, c.x + 0.75, c.y + 0.75, c.width - 1.5, c.height - 1.5);
    cairo_stroke(cr);
}

// A run of filled cells with its number under it, as a bracket.
void runBracket(cairo_t* cr, double x0, double x1, double y, int number)
{
    setSource(cr, th::honeyDeep);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The bracket is drawn down, across and up, 3 in from each end, so brackets of neighbouring
    // runs do not touch.
    cairo_move_to(cr, x0 + 3, y);
    cairo_line_to(cr, x0 + 3, y + 8);
    cairo_line_to(cr, x1 - 3, y + 8);
    cairo_line_to(cr, x1 - 3, y);
    cairo_stroke(cr);
    drawLabel(cr, std::to_string(number), th::fontCaption, {x0, y + 8, x1 - x0, 22}, th::honeyDeep);
}

} // namespace

void paintExplainCard(cairo_t* cr, const Rect& card, int page)
{
    paintStitchedPanel(cr, card);
    // Pages count from 1 and the dots from 0. The dots sit at the fixed kCardDots, so moving the
    // card means moving that constant too.
    paintPageDots(cr, kCardDots, kPages, page - 1);
}

void paintCoachBar(cairo_t* cr, const Rect& bar, int page)
{
    paintStitchedPanel(cr, bar);
    paintPageDots(cr, kBarDots, kPages, page - 1);
}

void paintRuleExample(cairo_t* cr, const Rect& box, int page)
{
    // Page 2 shows one run of 3; page 3 shows 1 2, the gap marked.
    static constexpr const char* kRows[2] = {".SSS.", "S.SS."};
    static constexpr const char* kClues[2] = {"3", "1 2"};
    // Must come before the lookup: page - 2 indexes tables of two entries.
    if (page != 2 && page != 3) return;
    const char* row = kRows[page - 2];
    const double cell = 46, clueW = 76;
    // Centres clue and cells as one block. In kRuleExample the block is 76 + 5 * 46 = 306 wide,
    // which leaves 182, so left is 44 + 91 = 135 and the first cell starts at 211.
    const double left = box.x + (box.width - clueW - 5 * cell) / 2;
    const Rect clue{left, box.y, clueW - 8, cell};
    setSource(cr, th::clueBand);
    roundRectPath(cr, clue, th::radiusSmall);
    cairo_fill(cr);
    drawLabel(cr, kClues[page - 2], th::fontHeading, clue, th::clueInk);
    const double x0 = left + clueW;
    for (int i = 0; i < 5; ++i) exampleCell(cr, {x0 + i * cell, box.y, cell, cell}, row[i] == 'S');
    if (page == 2) {
        // The bracket ends are cell edges written by hand to match kRows: cells 1 to 3 are filled,
        // so the run spans edges 1 to 4. Change the row and these change with it.
        runBracket(cr, x0 + cell, x0 + 4 * cell, box.y + cell + 4, 3);
        return;
    }
    runBracket(cr, x0, x0 + cell, box.y + cell + 4, 1);
    runBracket(cr, x0 + 2 * cell, x0 + 4 * cell, box.y + cell + 4, 2);
    // The empty square between the runs.
    setSource(cr, th::leafDeep);
    cairo_set_line_width(cr, 3);
    // The middle of cell 1, one and a half cells from the start; the cross reaches 9 each way from
    // it.
    const double gx = x0 + cell * 1.5, gy = box.y + cell / 2;
    cairo_move_to(cr, gx - 9, gy - 9);
    cairo_line_to(cr, gx + 9, gy + 9);
    cairo_move_to(cr, gx + 9, gy - 9);
    cairo_line_to(cr, gx - 9, gy + 9);
    cairo_stroke(cr);
}

void paintLineHighlight(cairo_t* cr, const std::vector<Rect>& lines)
{
    // All tints go down before the first frame, so where two lines cross, as on page 8, the second
    // tint does not cover the first line's frame.
    for (const Rect& line : lines) {
        const Rect r = line.inflated(3);
        setSource(cr, th::honey.withAlpha(0.16));
        roundRectPath(cr, r, th::radiusSmall);
        cairo_fill(cr);
    }
    // The dash pattern would otherwise carry over into whatever is painted next.
    cairo_save(cr);
    const double dash[] = {12, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 4);
    setSource(cr, th::honeyDeep);
    for (const Rect& line : lines) {
        roundRectPath(cr, line.inflated(3), th::radiusSmall);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void paintPromptBubble(cairo_t* cr, const Rect& box)
{
    setSource(cr, th::honey);
    roundRectPath(cr, box, box.height / 2);
    // The tail joins the pill in one path, so one fill and one stroke serve both. Its tip lies 2
    // left of the box and 22 below it, outside the given rectangle.
    cairo_move_to(cr, box.x + 22, box.bottom() - 6);
    cairo_line_to(cr, box.x - 2, box.bottom() + 22);
    cairo_line_to(cr, box.x + 46, box.bottom() - 4);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    setSource(cr, th::honeyDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintKeysCard(cairo_t* cr, const Rect& card, Lang lang)
{
    paintScrim(cr, {0, 0, th::stageWidth, th::stageHeight});
    paintDialogPanel(cr, card, kKeysTitle.forLanguage(lang).data());
    const th::FontSpec keyFont = th::fontFor(th::fontCaption, lang);
    const th::FontSpec actionFont = th::fontFor({th::displayFamilies, 20, false}, lang);
    double y = card.y + kKeyRowsTop;
    // On kKeysCard the key boxes run from 76 to 272 and the actions from 286 to 500, leaving them
    // 214.
    const double keyX = card.x + 36, keyW = 196, actX = keyX + keyW + 14, actW = card.right() - 36 - actX;
    for (const KeyRow& row : kKeyRows) {
        const Rect keyBox{keyX, y, keyW, 40};
        setSource(cr, th::creamDeep);
        roundRectPath(cr, keyBox, th::radiusSmall);
        cairo_fill(cr);
        drawLabel(cr, row.keys, keyFont, keyBox.inflated(-6), th::cocoa);
        drawLabel(cr, row.action.forLanguage(lang), actionFont, {actX, y, actW, 40}, th::cocoa, TextAlign::Left);
        y += kKeyRowStep;
    }
}

void paintSmallPill(cairo_t* cr, const Rect& r, const char* label, bool primary, bool pressed, Lang lang)
{
    const ButtonState state = pressed ? ButtonState::Pressed : ButtonState::Normal;
    // The face gets an empty label because the text is drawn separately below at size 24; both
    // calls take the same state.
    paintPillButton(cr, r, "", primary ? ButtonKind::Primary : ButtonKind::Secondary, state);
    drawLabel(cr, label, th::fontFor({th::displayFamilies, 24, false}, lang), pillButtonLabelRect(r, false, state),
              th::cocoa);
}

// ------------------------------------------------------------------ the pointer

PointerArrow::PointerArrow(std::string n) : Clip(kFrames, std::move(n))
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void PointerArrow::pointTo(const Rect& target, Points way)
{
    way_ = way;
    // The tip overlaps the target slightly. For a target at 372, 926 sized 164 by 64, Up puts it
    // at 454, 984 and Left at 534, 955.
    if (way == Points::Up)
        setPosition(target.x + target.width / 2, target.bottom() - 6);
    else
        setPosition(target.right() - 2, target.y + target.height / 2 - 3);
    invalidate();
}

Rect PointerArrow::selfBounds() const
{
    // Leaves room for the 48 long arrow, its 6 of bob and half the 3 wide outline: 55.5 in all,
    // within the 56 beyond the tip.
    return way_ == Points::Up ? Rect{-24, -4, 48, 60} : Rect{-4, -24, 60, 48};
}

void PointerArrow::drawSelf(cairo_t* cr)
{
    // The tip stands at the origin; the arrow bobs towards it and back.
    const double bob = 6 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (currentFrame() - 1) / kFrames));
    cairo_save(cr);
    // Rotating before translating turns the bob as well: the body then lies to the right of the
    // tip and the arrow moves sideways.
    if (way_ == Points::Left) cairo_rotate(cr, -std::numbers::pi / 2);
    cairo_translate(cr, 0, bob);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 20, 22);
    cairo_line_to(cr, 8, 22);
    cairo_line_to(cr, 8, 48);
    cairo_line_to(cr, -8, 48);
    cairo_line_to(cr, -8, 22);
    cairo_line_to(cr, -20, 22);
    cairo_close_path(cr);
    setSource(cr, th::strawberry);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    setSource(cr, th::white);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace tg::lesson
