/*
 * Supplies a display object that leaves its drawing to a stored paint function, and a factory for
 * word-wrapped text fields.
 */
#include "app/widgets.h"

namespace tg {

PaintedLayer::PaintedLayer(std::string n, Rect box, Painter paint, bool solid)
    : DisplayObject(std::move(n)), box_(box), paint_(std::move(paint)), solid_(solid)
{
}

void PaintedLayer::setPainter(Painter p)
{
    paint_ = std::move(p);
    // Asks for a redraw so that the new painter shows.
    invalidate();
}

void PaintedLayer::drawSelf(cairo_t* cr)
{
    // An empty painter draws nothing; calling an empty std::function would throw.
    if (paint_) paint_(cr, box_);
}

std::shared_ptr<TextField> makeLabel(std::string name, const theme::FontSpec& font, Colour colour, double width,
                                     TextAlign align)
{
    TextFormat f;
    f.family = theme::displayFamily;
    f.size = font.size;
    f.bold = font.bold;
    f.color = colour.rgb();
    f.align = align;
    auto t = std::make_shared<TextField>(f);
    t->name = std::move(name);
    t->setWidth(width);
    t->setWordWrap(true);
    // Labels are read, not tapped: taps go to what lies beneath.
    t->setMouseEnabled(false);
    return t;
}

} // namespace tg
