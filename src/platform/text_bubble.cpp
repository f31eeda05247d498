/*
 * Draws a rounded box around a child text field, sized from the field's measured text. Setting a
 * text or style runs refit(), which picks the wrap width; the box dimensions are then computed on
 * demand from the field. Painting goes straight to the target, or, once pictures are kept, through
 * image surfaces cached by text and scale. Those surfaces are owned here and must be destroyed
 * whenever their entries are dropped.
 */
#include "platform/text_bubble.h"

#include <cmath>
#include <numbers>

#include <algorithm>

#include "platform/color.h"

namespace tg {

TextBubble::TextBubble(BubbleStyle style) : style_(std::move(style)), field_(std::make_shared<TextField>(style_.text)) {
    addChild(field_);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TextBubble::setStyle(BubbleStyle s) {
    style_ = std::move(s);
    // Kept pictures are looked up by text and scale only, so one drawn in the old style would
    // still match.
    for (Kept& k : kept_) cairo_surface_destroy(k.surface);
    kept_.clear();
    field_->setFormat(style_.text);
    refit();
}

void TextBubble::setText(std::string t) {
    field_->setText(std::move(t));
    refit();
}

void TextBubble::refit() {
    // Measure unwrapped first: only text wider than the maximum wraps.
    field_->setWordWrap(false);
    // Balancing may have left a width from the last text; it would shift an unwrapped centred or
    // right-aligned line.
    field_->setWidth(0);
    if (field_->textWidth() > style_.maxWidth) {
        field_->setWidth(style_.maxWidth);
        field_->setWordWrap(true);
        if (style_.balanceLines) balance();
    }
    invalidate();
}

// Bisects the wrap width. hi keeps the line count found at maxWidth, while lo is assumed too
// narrow. With maxWidth 700 the search spans 350 to 700 and ends after at most ten halvings, about
// 0.34 apart.
void TextBubble::balance() {
    const int lines = field_->numLines();
    double lo = style_.maxWidth / 2, hi = style_.maxWidth;
    field_->setWidth(lo);
    if (field_->numLines() == lines) hi = lo;
    // Half a pixel is as close as a reader can tell.
    while (hi - lo > 0.5) {
        const double mid = (lo + hi) / 2;
        field_->setWidth(mid);
        (field_->numLines() > lines ? lo : hi) = mid;
    }
    // The last width tried may have been one that adds a line, so the known good one is set again.
    field_->setWidth(hi);
}

double TextBubble::fullWidth() const { return field_->textWidth() + 2 * style_.inset; }
double TextBubble::fullHeight() const { return field_->textHeight() + 2 * style_.inset; }

Rect TextBubble::selfBounds() const {
    Rect r{-style_.inset, -style_.inset, fullWidth(), fullHeight()};
    if (style_.arrow == BubbleStyle::Arrow::Down) r.height += style_.arrowSize;
    // The top moves up and the height grows by the same amount, which leaves the bottom edge in
    // place.
    if (style_.arrow == BubbleStyle::Arrow::Up) { r.y -= style_.arrowSize; r.height += style_.arrowSize; }
    if (style_.shadow) r = r.inflated(6);
    return r.inflated(style_.borderWidth);
}

TextBubble::~TextBubble() {
    for (Kept& k : kept_) cairo_surface_destroy(k.surface);
}

void TextBubble::keepPictures() {
    keep_ = true;
    // The text is part of the kept picture, not drawn by the tree.
    field_->setVisible(false);
    invalidate();
}

void TextBubble::drawSelf(cairo_t* cr) {
    if (keep_) {
        paintKept(cr);
        return;
    }
    paintBubble(cr);
}

// The cached picture is made for plain positive scaling. Under rotation, skew or mirroring the
// bubble is drawn directly, and the field by hand because it is hidden from the tree.
void TextBubble::paintKept(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0.0 || m.yx != 0.0 || m.xx <= 0.0 || m.yy <= 0.0) {
        paintBubble(cr);
        cairo_save(cr);
        field_->drawSelf(cr);
        cairo_restore(cr);
        return;
    }
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.text == field_->text() && k.scaleX == m.xx && k.scaleY == m.yy;
    });
    if (it == kept_.end()) {
        // A window resized again and again would keep every old scale: keep a few.
        if (kept_.size() >= 32) {
            for (Kept& k : kept_) cairo_surface_destroy(k.surface);
            kept_.clear();
        }
        const Rect b = selfBounds();
        // Bounds are rounded outwards with a spare pixel on each side for soft edges. At scale
        // 1.5, bounds from -16 to 116 give ox = -25 and w = 174 + 1 + 25 = 200.
        const int ox = static_cast<int>(std::floor(b.x * m.xx)) - 1, oy = static_cast<int>(std::floor(b.y * m.yy)) - 1;
        const int w = static_cast<int>(std::ceil(b.right() * m.xx)) + 1 - ox;
        const int h = static_cast<int>(std::ceil(b.bottom() * m.yy)) + 1 - oy;
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
        cairo_t* pc = cairo_create(surf);
        // The offset is in device pixels, so it has to be applied before the scale.
        cairo_translate(pc, -ox, -oy);
        cairo_scale(pc, m.xx, m.yy);
        paintBubble(pc);
        field_->drawSelf(pc);
        cairo_destroy(pc);
        kept_.push_back({field_->text(), m.xx, m.yy, surf, ox, oy});
        // Clearing or growing the vector invalidates iterators, so the new entry is taken from the
        // end.
        it = kept_.end() - 1;
    }
    // On the pixel nearest the origin: the bubble moves in whole pixels.
    cairo_save(cr);
    // The picture already has the screen's scale; with the identity matrix its pixels map one to
    // one.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, it->surface, std::round(m.x0) + it->ox, std::round(m.y0) + it->oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void TextBubble::paintBubble(cairo_t* cr) {
    const double x = -style_.inset, y = -style_.inset, w = fullWidth(), h = fullHeight();
    // Corners shrink on a small box: radius 10 on a height of 12 becomes 6, so opposite arcs don't
    // overlap.
    const double r = std::min({style_.radius, w / 2, h / 2});
    const double pi = std::numbers::pi;
    const double ax = x + w * style_.arrowAt, as = style_.arrowSize;
    // Traces the outline clockwise from the top left; cairo_arc joins each corner to the previous
    // point with a straight line. The lower arrow therefore runs right to left.
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + r + dx, y + dy);
        if (style_.arrow == BubbleStyle::Arrow::Up) {
            cairo_line_to(cr, ax - as + dx, y + dy);
            cairo_line_to(cr, ax + dx, y - as + dy);
            cairo_line_to(cr, ax + as + dx, y + dy);
        }
        cairo_arc(cr, x + w - r + dx, y + r + dy, r, -pi / 2, 0);
        cairo_arc(cr, x + w - r + dx, y + h - r + dy, r, 0, pi / 2);
        if (style_.arrow == BubbleStyle::Arrow::Down) {
            cairo_line_to(cr, ax + as + dx, y + h + dy);
            cairo_line_to(cr, ax + dx, y + h + as + dy);
            cairo_line_to(cr, ax - as + dx, y + h + dy);
        }
        cairo_arc(cr, x + r + dx, y + h - r + dy, r, pi / 2, pi);
        cairo_arc(cr, x + r + dx, y + r + dy, r, pi, 3 * pi / 2);
        cairo_close_path(cr);
    };
    if (style_.shadow) {
        path(0, 3);
        cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.18);
        cairo_fill(cr);
    }
    path(0, 0);
    setSourceRgb(cr, style_.fill, style_.fillAlpha);
    if (style_.borderWidth > 0) {
        // Preserves the path so the border can stroke the same outline.
        cairo_fill_preserve(cr);
        setSourceRgb(cr, style_.border);
        cairo_set_line_width(cr, style_.borderWidth);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

} // namespace tg
