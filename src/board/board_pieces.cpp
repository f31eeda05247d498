#include "board/board_pieces.h"

#include <cmath>

#include "ui/theme.h"

namespace tg {

CounterLabel::CounterLabel(std::string n)
{
    name = std::move(n);
    setMouseEnabled(false);
}

void CounterLabel::setText(std::string t)
{
    if (t == text_) return;
    text_ = std::move(t);
    size_.reset();
    invalidate();
}

Rect CounterLabel::selfBounds() const
{
    if (!size_) size_ = measureCounterBadge(text_.empty() ? "0" : text_);
    return {-size_->width / 2, 0, size_->width, size_->height};
}

void CounterLabel::drawSelf(cairo_t* cr)
{
    if (text_.empty()) return;
    paintCounterBadge(cr, selfBounds(), text_);
}

HeartView::HeartView(std::string n)
{
    name = std::move(n);
    setMouseEnabled(false);
}

void HeartView::drawSelf(cairo_t* cr) { paintHeart(cr, selfBounds(), true); }

NavMarker::NavMarker()
{
    name = "Nav";
    setMouseEnabled(false);
}

void NavMarker::drawSelf(cairo_t* cr)
{
    // A honey pin pointing down at the revealed cell, with a white spark.
    const double w = kWidth, h = kHeight, r = w / 2;
    cairo_new_path(cr);
    cairo_arc(cr, r, r, r - 1, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, r, h - 1);
    cairo_close_path(cr);
    setSource(cr, theme::honey);
    cairo_fill_preserve(cr);
    setSource(cr, theme::honeyDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setSource(cr, theme::white);
    cairo_arc(cr, r, r, r * 0.38, 0, 2 * M_PI);
    cairo_fill(cr);
}

} // namespace tg
