/*
 * Paints the board's small pieces with cairo and the shared theme colours. The display objects
 * report their bounds in selfBounds and paint inside the same geometry in drawSelf, so the two
 * must change together. They turn the mouse off for themselves, leaving touches to other objects.
 * The free functions at the end hold no state: they build a bubble style or paint a toggle or dot
 * into the box they are given.
 */
#include "board/board_pieces.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // The cached size belongs to the old text; dropping it makes the next selfBounds measure
    // again.
    size_.reset();
    invalidate();
}

Rect CounterLabel::selfBounds() const
{
    // An empty counter is measured as "0", so it still has bounds although drawSelf paints
    // nothing. The box is centred on x = 0 with its top at y = 0, so a longer number grows equally
    // to both sides.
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
    // Cairo's angles grow clockwise on screen, so this runs from 144 degrees at the lower left
    // over the top to 36 degrees at the lower right. The open part below is closed by the two
    // straight edges through the point at (13, 33).
    cairo_arc(cr, r, r, r - 1, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, r, h - 1);
    cairo_close_path(cr);
    fillAndOutline(cr, theme::honey, theme::honeyDeep, 2);
    setSource(cr, theme::white);
    cairo_arc(cr, r, r, r * 0.38, 0, 2 * M_PI);
    cairo_fill(cr);
}

PointerTip::PointerTip(double radius, Point handle) : radius_(radius), handle_(handle)
{
    name = "tip";
    setMouseEnabled(false);
}

namespace {
constexpr double kTipHalo = 6, kTipLine = 2.5, kStemHalo = 7, kStemLine = 3;
}

Rect PointerTip::selfBounds() const
{
    // The handle may lie on either side of the tip, hence the min and fabs. With radius 13 and a
    // handle at (-44, 60), ring and stem span (-44, -13) to (13, 60), and the padding makes that
    // (-50, -19) to (19, 66). The padding must stay at least half the widest stroke, here 3.5, or
    // the halo would be cut off.
    const Rect ring{-radius_, -radius_, 2 * radius_, 2 * radius_};
    const Rect stem{std::min(0.0, handle_.x), std::min(0.0, handle_.y), std::fabs(handle_.x), std::fabs(handle_.y)};
    return ring.united(stem).inflated(kTipHalo);
}

void PointerTip::drawSelf(cairo_t* cr)
{
    // The stem leaves the ring towards the handle; the handle's button covers its far end.
    const double len = std::hypot(handle_.x, handle_.y);
    // Unit vector from the tip to the handle; a handle on the tip itself gives (0, 0) rather than
    // a division by zero. For (-44, 60) the stem starts near (-7.7, 10.5), on the ring.
    const double ux = len > 0 ? handle_.x / len : 0, uy = len > 0 ? handle_.y / len : 0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide halo goes first, so the thinner line lands on top with a rim on both sides.
    for (const auto& [colour, width] : {std::pair{theme::pointerHalo, kStemHalo}, std::pair{theme::pointerRing, kStemLine}}) {
        cairo_move_to(cr, ux * radius_, uy * radius_);
        cairo_line_to(cr, handle_.x, handle_.y);
        setSource(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // The ring leaves the cell it reads in plain view.
    for (const auto& [colour, width] : {std::pair{theme::pointerHalo, kTipHalo}, std::pair{theme::pointerRing, kTipLine}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, radius_, 0, 2 * M_PI);
        setSource(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

BubbleStyle countBubbleStyle(double textSize, double alpha)
{
    BubbleStyle style;
    style.text.family = "배달의민족 주아";
    style.text.size = textSize;
    style.text.color = theme::white.rgb();
    style.fill = theme::countBubble.rgb();
    style.fillAlpha = alpha;
    style.radius = 10;
    style.inset = 10;
    style.maxWidth = 80;
    style.arrow = BubbleStyle::Arrow::None;
    return style;
}

void paintToggleChip(cairo_t* cr, const Rect& r, std::string_view label, bool on, ButtonState state)
{
    // One pixel in from the box, so the outline has room. A 116 by 32 chip gets a 114 by 30 body
    // with fully round ends of radius 15.
    const Rect body = r.inflated(-1);
    if (body.empty()) return;
    const double radius = body.height / 2;
    Colour face = on ? theme::honey : theme::paper;
    if (state == ButtonState::Pressed) face = face.mix(theme::honeyDeep, 0.35);
    paintSoftShadow(cr, body, radius, 0.5);
    roundRectPath(cr, body, radius);
    fillAndOutline(cr, face, on ? theme::honeyDeep : theme::outline, theme::outlineWidth);

    const double side = body.height - 2 * theme::spaceS;
    const Rect box{body.x + theme::spaceS, body.y + theme::spaceS, side, side};
    roundRectPath(cr, box, theme::spaceXS);
    fillAndOutline(cr, theme::white, on ? theme::honeyDeep : theme::cocoaFaint, theme::outlineWidth);
    if (on) paintIcon(cr, IconId::Check, box.inflated(-1), theme::cocoa);

    const double textLeft = box.right() + theme::spaceXS;
    // The label ends half a radius before the right edge, clear of the rounded end.
    drawLabel(cr, label, theme::fontCaption, {textLeft, body.y, body.right() - radius / 2 - textLeft, body.height},
              theme::cocoa);
}

void paintModeDot(cairo_t* cr, const Rect& r)
{
    // The pixel taken off leaves room for the outline: a 16 px box gives a radius of 7. A box of 2
    // px or less draws nothing.
    const double rad = std::min(r.width, r.height) / 2 - 1;
    if (rad <= 0) return;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.centre().x, r.centre().y, rad, 0, 2 * M_PI);
    fillAndOutline(cr, theme::honey, theme::white, theme::outlineWidth);
}

} // namespace tg
