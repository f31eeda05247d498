/*
 * Paints onto a cairo context the hamster screens' own pieces: small glyphs, the mode buttons that
 * carry them, a hanging sign and a chevron tab. The glyph helpers get a box and derive their
 * shapes from its size, so they scale with the button. A mode button is made in two layers: the
 * shared round button first, then a glyph centred on the face that roundButtonFace works out for
 * the same state. Painting order matters throughout, as later shapes cover earlier ones.
 */
#include "hamsters/yard_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>


#include "ui/icons.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kPi = std::numbers::pi;

// Only adds to the path; the caller fills it. The new sub-path drops the current point, otherwise
// cairo would draw a line from there to the start of the arc.
void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// A striped sunflower seed, point up, filling `b`.
void seedGlyph(cairo_t* cr, const Rect& b) {
    // In a 100 x 100 box at the origin this gives cx 50, w 56, h 92 and top 4, so the seed runs
    // from y 4 to y 96.
    const double cx = b.x + b.width / 2, w = b.width * 0.56, h = b.height * 0.92, top = b.y + b.height * 0.04;
    // Needed twice, for the fill and for the final outline, because stroking the stripes in
    // between uses up the path.
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + w * 0.62, top + h * 0.3, cx + w * 0.56, top + h, cx, top + h);
        cairo_curve_to(cr, cx - w * 0.56, top + h, cx - w * 0.62, top + h * 0.3, cx, top);
        cairo_close_path(cr);
    };
    outline();
    setSource(cr, th::cocoa);
    // The path is kept so that the same shape can become the clip for the stripes.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setSource(cr, th::paper);
    cairo_set_line_width(cr, w * 0.12);
    // The sign of f mirrors the stripe to the left or right of the centre. Both run down to the
    // seed's full height, and the clip trims what passes the curved edge.
    for (double f : {-0.22, 0.22}) {
        cairo_move_to(cr, cx + f * w * 0.3, top + h * 0.12);
        cairo_curve_to(cr, cx + f * w * 1.2, top + h * 0.45, cx + f * w * 1.2, top + h * 0.8, cx + f * w, top + h);
        cairo_stroke(cr);
    }
    // The clip has to go before the outline: a stroke lies half outside its path, and that half
    // would be cut off.
    cairo_restore(cr);
    setSource(cr, th::cocoa);
    cairo_set_line_width(cr, std::max(1.0, w * 0.06));
    outline();
    cairo_stroke(cr);
}

// A speech bubble with three dots.
void talkGlyph(cairo_t* cr, const Rect& b) {
    const Rect box{b.x + b.width * 0.04, b.y + b.height * 0.12, b.width * 0.92, b.height * 0.62};
    roundRectPath(cr, box, box.height * 0.42);
    // The tail joins the bubble's path, so one call fills and outlines both. It starts 1 unit
    // above the bubble's bottom edge to overlap it without a gap.
    cairo_move_to(cr, box.x + box.width * 0.28, box.bottom() - 1);
    cairo_line_to(cr, box.x + box.width * 0.2, b.y + b.height * 0.94);
    cairo_line_to(cr, box.x + box.width * 0.48, box.bottom() - 1);
    cairo_close_path(cr);
    fillAndOutline(cr, th::sky, th::cocoa, std::max(1.0, b.width * 0.06));
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 0.27, 0.50 and 0.73 of the width, even about the middle. No colour is
        // set here, so the dots take the one fillAndOutline leaves on the context.
        circle(cr, box.x + box.width * (0.27 + 0.23 * i), box.y + box.height / 2, b.width * 0.07);
        cairo_fill(cr);
    }
}

// Two mirrored curves, from the bottom tip up to the notch and back down. In a 100 x 100 box the
// notch is at y 28 and the tip at y 92; the control points on the box's top edge pull the lobes up
// above the notch.
void heartPath(cairo_t* cr, const Rect& b) {
    const double cx = b.x + b.width / 2, top = b.y + b.height * 0.28, w = b.width / 2, bottom = b.y + b.height * 0.92;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom);
    cairo_curve_to(cr, cx - w * 1.1, top + (bottom - top) * 0.45, cx - w * 0.95, b.y, cx, top);
    cairo_curve_to(cr, cx + w * 0.95, b.y, cx + w * 1.1, top + (bottom - top) * 0.45, cx, bottom);
    cairo_close_path(cr);
}

void heartGlyph(cairo_t* cr, const Rect& b) {
    heartPath(cr, b);
    fillAndOutline(cr, th::strawberry, th::strawberry.mix(th::cocoa, 0.45), std::max(1.0, b.width * 0.06));
    // A translucent highlight on the left lobe, painted last so that it lies over the red.
    circle(cr, b.x + b.width * 0.32, b.y + b.height * 0.32, b.width * 0.09);
    setSource(cr, th::white.withAlpha(0.8));
    cairo_fill(cr);
}

} // namespace

// Repeats the button's layout without painting, so it must stay in step with paintRoundIconButton
// or glyphs drift off centre. The button uses the largest centred square: for a 120 x 100 rect
// that is 100 a side, starting 10 in from the left.
Rect roundButtonFace(const Rect& r, ButtonState state) {
    const double side = std::min(r.width, r.height);
    const Rect sq{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
    const Rect body = shadowedBody(sq);
    // The lip takes its share of the body's height, and the face is the largest circle that fits
    // in what is left.
    const double d = std::min(body.width, body.height - th::buttonLip);
    const double sink = state == ButtonState::Pressed ? th::buttonLip * 0.7 : 0;
    return {sq.x + (sq.width - d) / 2, body.y + sink, d, d};
}

void paintModeButton(cairo_t* cr, const Rect& r, ModeGlyph glyph, ButtonState state) {
    // Refresh has a ready icon in the widget kit, so the button paints it itself; the other modes
    // get an empty button and a glyph on top.
    if (glyph == ModeGlyph::Refresh) {
        paintRoundIconButton(cr, r, IconId::Restart, ButtonKind::Secondary, state);
        return;
    }
    paintRoundIconButton(cr, r, IconId::None, ButtonKind::Secondary, state);
    const Rect face = roundButtonFace(r, state);
    // The glyph takes 56% of the face: on a face 50 wide it is 28, with 11 to spare on each side.
    const double s = face.width * 0.56;
    const Rect g{face.x + (face.width - s) / 2, face.y + (face.height - s) / 2, s, s};
    switch (glyph) {
    case ModeGlyph::Seed: seedGlyph(cr, g); break;
    case ModeGlyph::Talk: talkGlyph(cr, g); break;
    case ModeGlyph::Heart: heartGlyph(cr, g); break;
    // Already handled above; listed so that the switch names each ModeGlyph value.
    case ModeGlyph::Refresh: break;
    }
}

void paintHangingSign(cairo_t* cr, const Rect& board, double ropeTop) {
    // Two ropes from under the awning.
    setSource(cr, th::woodDeep);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The ropes are painted before the board, which then hides their lower ends. They end 8 below
    // its top edge, at the same points where the nail heads go.
    for (double f : {0.25, 0.75}) {
        cairo_move_to(cr, board.x + board.width * f, ropeTop);
        cairo_line_to(cr, board.x + board.width * f, board.y + 8);
        cairo_stroke(cr);
    }
    paintSoftShadow(cr, board, th::radiusCard * 0.8);
    roundRectPath(cr, board, th::radiusCard * 0.8);
    fillAndOutline(cr, th::wood, th::woodDeep, th::outlineWidth);
    // Grain and nail heads make it read as a little wooden sign.
    cairo_set_line_width(cr, 1.5);
    setSource(cr, th::woodDeep.withAlpha(0.35));
    // Each grain line bends 6 up and then 6 down, and stops 8 short of the board's sides.
    for (double f : {0.3, 0.55, 0.8}) {
        cairo_move_to(cr, board.x + 8, board.y + board.height * f);
        cairo_curve_to(cr, board.x + board.width * 0.4, board.y + board.height * f - 6, board.x + board.width * 0.6,
                       board.y + board.height * f + 6, board.right() - 8, board.y + board.height * f);
        cairo_stroke(cr);
    }
    setSource(cr, th::woodDeep);
    for (double f : {0.25, 0.75}) {
        circle(cr, board.x + board.width * f, board.y + 8, 3);
        cairo_fill(cr);
    }
}

void paintChevronTab(cairo_t* cr, const Rect& r, bool pointsDown, ButtonState state) {
    const Rect body = shadowedBody(r);
    // Pressing lowers the top edge by 2 and takes 2 off the height, so the bottom edge stays put:
    // a body at y 10 with height 30 becomes y 12 with height 28, both ending at 40.
    const double sink = state == ButtonState::Pressed ? 2 : 0;
    const Rect face{body.x, body.y + sink, body.width, body.height - sink};
    paintSoftShadow(cr, face, face.height / 2, 0.8);
    roundRectPath(cr, face, std::min(face.height, face.width) / 2);
    fillAndOutline(cr, state == ButtonState::Pressed ? th::honey.mix(th::honeyDeep, 0.3) : th::honey, th::honeyDeep, th::outlineWidth);
    const double cx = face.x + face.width / 2, cy = face.y + face.height / 2, w = face.height * 0.32;
    // Since y grows downwards, a positive dy puts the tip below the two ends. A face 40 high gives
    // w 12.8 and dy 7.04; pointing up just flips the sign.
    const double dy = pointsDown ? w * 0.55 : -w * 0.55;
    cairo_move_to(cr, cx - w, cy - dy);
    cairo_line_to(cr, cx, cy + dy);
    cairo_line_to(cr, cx + w, cy - dy);
    setSource(cr, th::cocoa);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace tg
