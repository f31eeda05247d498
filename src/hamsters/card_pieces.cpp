/*
 * Builds two display pieces in a shared style: centred, wrapping text that ignores the mouse, and
 * a rounded paper card. The card's painter keeps its own copy of the radius, because it can run
 * long after the factory has returned.
 */
#include "hamsters/card_pieces.h"

#include "ui/paint.h"

namespace tg {

std::shared_ptr<TextField> makeWrappedLabel(const char* name, double size, Colour colour, double width) {
    TextFormat f;
    f.family = theme::displayFamily;
    f.size = size;
    f.color = colour.rgb();
    f.align = TextAlign::Center;
    f.lineSpacing = 4;
    auto t = std::make_shared<TextField>(f);
    t->name = name;
    t->setWidth(width);
    t->setWordWrap(true);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<PaintedLayer> makePaperCard(const char* name, const Rect& box, double radius) {
    return std::make_shared<PaintedLayer>(name, box, [radius](cairo_t* cr, const Rect& r) {
        roundRectPath(cr, r, radius);
        fillAndOutline(cr, theme::paper, theme::outline, theme::outlineWidth);
    }, true);
}

} // namespace tg
