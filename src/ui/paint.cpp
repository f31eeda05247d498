/*
 * Draws the widgets of the screens with cairo, and their text with Pango. Text goes through
 * makeLayout(), and single-line labels also through fitInto(), so that measuring and drawing share
 * one layout recipe. Raised pieces are given an outer rectangle with room for the shadow;
 * shadowedBody() cuts it down to the body and pieceGeometry() splits that into a face and the lip
 * under it. The functions that measure or return a rectangle repeat the painters' arithmetic for
 * callers that place things, so the two must change together.
 */
#include "ui/paint.h"
#include "ui/path.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <pango/pangocairo.h>

#include "ui/art.h"
#include "ui/words.h"

namespace tg {
namespace {

using path::pi;
namespace th = theme;

struct GObjectDeleter {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// Hinted metrics would make a label measure differently at each zoom of the
// window; turning them off keeps measuring and drawing in agreement.
LayoutPtr makeLayout(cairo_t* cr, std::string_view text, const th::FontSpec& font, double size) {
    // The default font map belongs to Pango and is not released here; the context made from it is
    // ours.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
    if (cr) pango_cairo_update_context(cr, ctx);
    // The language tag influences which font Pango picks, which shows in Han characters that
    // Japanese and Korean share.
    pango_context_set_language(ctx, pango_language_from_string(guessLangTag(text)));
    LayoutPtr layout(pango_layout_new(ctx));
    g_object_unref(ctx);
    // A string_view need not end in a zero byte, so the length is passed.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    FontDescPtr fd = fontDescription(font, size);
    pango_layout_set_font_description(layout.get(), fd.get());
    return layout;
}

Rect toRect(const PangoRectangle& p) {
    return {p.x / double(PANGO_SCALE), p.y / double(PANGO_SCALE), p.width / double(PANGO_SCALE),
            p.height / double(PANGO_SCALE)};
}

struct Fitted {
    LayoutPtr layout;
    TextFit fit;
    Point origin; // where the layout's top-left goes
};

// Shrinks the text one unit at a time until it fits, and cuts it with an ellipsis if even
// th::minLabelSize is too wide. Alignment comes last, because it needs the final extents.
Fitted fitInto(cairo_t* cr, std::string_view text, const th::FontSpec& font, const Rect& box, TextAlign align) {
    Fitted out;
    double size = font.size;
    for (;;) {
        out.layout = makeLayout(cr, text, font, size);
        PangoRectangle ink, logical;
        pango_layout_get_extents(out.layout.get(), &ink, &logical);
        const Rect lr = toRect(logical);
        // Five per cent of extra height is let through: a box 40 high takes a line of 42. A font
        // that starts at or below the minimum size gets a single try.
        if ((lr.width <= box.width && lr.height <= box.height * 1.05) || size <= th::minLabelSize) break;
        // Clamping makes the last try land exactly on the minimum, which ends the loop.
        size = std::max(th::minLabelSize, size - 1);
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(out.layout.get(), &ink, &logical);
    // Height is not dealt with here: a line still too tall at the minimum size spills evenly over
    // top and bottom. The extents are read again because the ellipsis changes them.
    if (toRect(logical).width > box.width) {
        pango_layout_set_width(out.layout.get(), static_cast<int>(box.width * PANGO_SCALE));
        pango_layout_set_ellipsize(out.layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_get_extents(out.layout.get(), &ink, &logical);
    }
    const Rect lr = toRect(logical);
    const Rect ir = toRect(ink);
    double x = box.x;
    // The logical rectangle need not start at the layout's own origin, so its offset is taken off
    // here and below.
    if (align == TextAlign::Centre) x = box.x + (box.width - lr.width) / 2 - lr.x;
    else if (align == TextAlign::Right) x = box.right() - lr.width - lr.x;
    else x = box.x - lr.x;
    const double y = box.y + (box.height - lr.height) / 2 - lr.y;
    out.origin = {x, y};
    out.fit.size = size;
    out.fit.ellipsized = pango_layout_is_ellipsized(out.layout.get());
    out.fit.ink = {x + ir.x, y + ir.y, ir.width, ir.height};
    return out;
}

// Colours of a pressable piece by kind and state.
struct PieceColours {
    Colour face, lip, edge, ink;
};
// Disabled is settled first and looks the same whatever the kind. A pressed piece keeps its lip
// and edge, and its face takes on some of the lip's colour.
PieceColours pieceColours(ButtonKind kind, ButtonState state) {
    if (state == ButtonState::Disabled) return {th::disabledFace, th::disabledLip, th::disabledLip, th::cocoaFaint};
    PieceColours c = kind == ButtonKind::Primary
                         ? PieceColours{th::honey, th::honeyDeep, th::honeyDeep, th::cocoa}
                         : PieceColours{th::paper, th::outline.mix(th::cocoaFaint, 0.35), th::outline, th::cocoa};
    if (state == ButtonState::Pressed) c.face = c.face.mix(c.lip, 0.25);
    return c;
}

// Face and lip of a button standing in `r`; pressing pushes the face down onto its lip.
struct PieceGeometry {
    Rect body, face, lip;
};
PieceGeometry pieceGeometry(const Rect& r, ButtonState state) {
    PieceGeometry g;
    g.body = shadowedBody(r);
    // A pressed face sinks by 70% of the lip: with a lip of 10 it moves down 7 and 3 stay visible.
    const double sink = state == ButtonState::Pressed ? th::buttonLip * 0.7 : 0;
    // Lip and face are the same size; the lip stands th::buttonLip lower and shows as a strip
    // beneath the face.
    g.lip = {g.body.x, g.body.y + th::buttonLip, g.body.width, g.body.height - th::buttonLip};
    g.face = {g.body.x, g.body.y + sink, g.body.width, g.body.height - th::buttonLip};
    return g;
}

// Painted from back to front: shadow, lip, face, gloss, outline. A disabled piece gets no shadow
// and no gloss, so it looks flat.
void paintPiece(cairo_t* cr, const PieceGeometry& g, double radius, const PieceColours& c, ButtonState state) {
    if (state != ButtonState::Disabled)
        paintSoftShadow(cr, g.lip, radius, state == ButtonState::Pressed ? 0.5 : 1.0);
    setSource(cr, c.lip);
    roundRectPath(cr, g.lip, radius);
    cairo_fill(cr);
    setSource(cr, c.face);
    roundRectPath(cr, g.face, radius);
    cairo_fill(cr);
    // A soft gloss on the top half: the candy look of the pieces.
    if (state != ButtonState::Disabled) {
        const Rect gloss{g.face.x + radius * 0.45, g.face.y + 3, g.face.width - radius * 0.9,
                         std::max(2.0, g.face.height * 0.34)};
        if (gloss.width > 4) {
            setSource(cr, th::white.withAlpha(0.28));
            roundRectPath(cr, gloss, std::min(gloss.height / 2, radius));
            cairo_fill(cr);
        }
    }
    cairo_set_line_width(cr, th::outlineWidth);
    setSource(cr, c.edge);
    // cairo centres a stroke on its path, so the path is moved in by half the line width to keep
    // the outline inside the face; the radius shrinks alike to stay concentric.
    roundRectPath(cr, g.face.inflated(-th::outlineWidth / 2), std::max(0.0, radius - th::outlineWidth / 2));
    cairo_stroke(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { path::circle(cr, cx, cy, r); }

Rect square(const Rect& r) {
    const double s = std::min(r.width, r.height);
    return {r.x + (r.width - s) / 2, r.y + (r.height - s) / 2, s, s};
}

} // namespace

// ---- Text ---------------------------------------------------------------

Size measureText(std::string_view text, const th::FontSpec& font, double wrapWidth) {
    LayoutPtr l = makeLayout(nullptr, text, font, font.size);
    if (wrapWidth > 0) {
        PangoRectangle ink, logical;
        pango_layout_get_extents(l.get(), &ink, &logical);
        // Wrapping is switched on just for text wider than wrapWidth; a wrapWidth of 0 keeps it
        // off altogether.
        if (logical.width > wrapWidth * PANGO_SCALE) {
            pango_layout_set_width(l.get(), static_cast<int>(wrapWidth * PANGO_SCALE));
            // Breaks between words where it can, and inside a word that is wider than a line by
            // itself.
            pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
        }
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(l.get(), &ink, &logical);
    return {logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
}

TextFit fitLabel(std::string_view text, const th::FontSpec& font, const Rect& box, TextAlign align) {
    return fitInto(nullptr, text, font, box, align).fit;
}

TextFit drawLabel(cairo_t* cr, std::string_view text, const th::FontSpec& font, const Rect& box, Colour colour,
                  TextAlign align) {
    if (text.empty() || box.empty()) return {};
    Fitted f = fitInto(cr, text, font, box, align);
    cairo_save(cr);
    cairo_move_to(cr, f.origin.x, f.origin.y);
    setSource(cr, colour);
    pango_cairo_show_layout(cr, f.layout.get());
    cairo_restore(cr);
    return f.fit;
}

// ---- Shapes -------------------------------------------------------------

void roundRectPath(cairo_t* cr, const Rect& r, double radius) {
    // The radius is held between 0 and half the shorter side, so a caller may pass too much: 30 on
    // a 100 x 40 box becomes 20, a pill.
    const double rad = std::max(0.0, std::min(radius, std::min(r.width, r.height) / 2));
    // Starts a fresh subpath, else cairo would draw a line from the previous point to the first
    // arc. The straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - rad, r.y + rad, rad, -pi / 2, 0);
    cairo_arc(cr, r.right() - rad, r.bottom() - rad, rad, 0, pi / 2);
    cairo_arc(cr, r.x + rad, r.bottom() - rad, rad, pi / 2, pi);
    cairo_arc(cr, r.x + rad, r.y + rad, rad, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// A frame too small for its shadow gives a body with a width or height of 0, not a negative one,
// which paintCard() checks before drawing.
Rect shadowedBody(const Rect& f) {
    return {f.x + th::shadowSide, f.y + th::shadowTop, std::max(0.0, f.width - 2 * th::shadowSide),
            std::max(0.0, f.height - th::shadowTop - th::shadowBottom)};
}

void paintSoftShadow(cairo_t* cr, const Rect& body, double radius, double strength) {
    // Widest, faintest layer first; the layers add up to a soft falloff.
    const double drop = th::shadowBottom - th::shadowSide;
    for (int i = th::shadowLayers; i >= 1; --i) {
        // At the outermost layer grow equals th::shadowSide. That layer is shifted down by `drop`,
        // so it ends th::shadowSide beyond the body's sides and th::shadowBottom below it, just
        // filling the room shadowedBody() sets aside there.
        const double grow = th::shadowSide * i / th::shadowLayers;
        Rect s{body.x - grow, body.y + drop - grow, body.width + 2 * grow, body.height + 2 * grow};
        // The strength is shared among the layers, so changing th::shadowLayers alters the
        // smoothness more than the darkness.
        setSource(cr, th::shadow.withAlpha(th::shadow.a * strength / th::shadowLayers * 1.4));
        roundRectPath(cr, s, radius + grow);
        cairo_fill(cr);
    }
}

// ---- Card ---------------------------------------------------------------

void paintCard(cairo_t* cr, const Rect& r, const CardStyle& style) {
    const Rect body = style.shadow ? shadowedBody(r) : r;
    if (body.empty()) return;
    if (style.shadow) paintSoftShadow(cr, body, style.radius);
    setSource(cr, style.face);
    roundRectPath(cr, body, style.radius);
    cairo_fill(cr);
    cairo_set_line_width(cr, th::outlineWidth);
    setSource(cr, style.edge);
    roundRectPath(cr, body.inflated(-th::outlineWidth / 2), std::max(0.0, style.radius - th::outlineWidth / 2));
    cairo_stroke(cr);
}

// ---- Buttons ------------------------------------------------------------

namespace {
constexpr double pillPadding = 26;
constexpr double pillIconGap = 10;
double pillIconSide(const Rect& faceRect) { return faceRect.height * 0.46; }
} // namespace

// Works out the inverse of pillButtonLabelRect(): text plus padding plus shadow room, and the icon
// with its gap. Short labels are widened to twice th::minTouch.
Size measurePillButton(std::string_view label, bool withIcon) {
    const Size t = measureText(label, th::fontButton);
    const double faceH = th::buttonHeight - th::shadowTop - th::shadowBottom - th::buttonLip;
    double w = t.width + 2 * pillPadding + 2 * th::shadowSide;
    // The 0.46 has to match pillIconSide().
    if (withIcon) w += faceH * 0.46 + pillIconGap;
    return {std::max(w, 2 * th::minTouch), th::buttonHeight};
}

// Derived from the face, so the text moves down with a pressed button. An icon takes its side plus
// the gap off the left.
Rect pillButtonLabelRect(const Rect& r, bool withIcon, ButtonState state) {
    const PieceGeometry g = pieceGeometry(r, state);
    Rect lr{g.face.x + pillPadding, g.face.y + 2, g.face.width - 2 * pillPadding, g.face.height - 4};
    if (withIcon) {
        const double s = pillIconSide(g.face) + pillIconGap;
        lr.x += s;
        lr.width -= s;
    }
    lr.width = std::max(0.0, lr.width);
    return lr;
}

void paintPillButton(cairo_t* cr, const Rect& r, std::string_view label, ButtonKind kind, ButtonState state,
                     IconId icon) {
    const PieceGeometry g = pieceGeometry(r, state);
    if (g.face.empty()) return;
    const PieceColours c = pieceColours(kind, state);
    paintPiece(cr, g, g.face.height / 2, c, state);

    const bool withIcon = icon != IconId::None;
    const Rect room = pillButtonLabelRect(r, withIcon, state);
    const double iconSide = withIcon ? pillIconSide(g.face) : 0;
    // Centre icon and text together as one group.
    TextFit fit = fitLabel(label, th::fontButton, room);
    // Ink width is what the eye centres on; it is capped by the room the label has.
    const double textW = label.empty() ? 0 : std::min(room.width, fit.ink.width);
    // A face 300 wide with a 30 icon, a gap of 10 and 100 of text makes a group of 140, which
    // starts 80 from the left. With no label the gap drops out and the icon stands alone in the
    // middle.
    const double groupW = textW + (withIcon ? iconSide + (label.empty() ? 0 : pillIconGap) : 0);
    const double startX = g.face.x + (g.face.width - groupW) / 2;
    if (withIcon)
        paintIcon(cr, icon, {startX, g.face.y + (g.face.height - iconSide) / 2, iconSide, iconSide}, c.ink);
    if (!label.empty()) {
        const double tx = withIcon ? startX + iconSide + pillIconGap : room.x;
        // Beside an icon the text is left-aligned from its computed start and may run to the right
        // end of the room. Without one the whole room is used and the text centred.
        const Rect textBox = withIcon ? Rect{tx, room.y, room.right() - tx, room.height} : room;
        drawLabel(cr, label, th::fontButton, textBox, c.ink, withIcon ? TextAlign::Left : TextAlign::Centre);
    }
}

void paintRoundIconButton(cairo_t* cr, const Rect& r, IconId icon, ButtonKind kind, ButtonState state) {
    const Rect sq = square(r);
    const Rect body = shadowedBody(sq);
    // Face and lip are circles, and the lip stands th::buttonLip lower, so that much height is
    // kept back from the diameter. pieceGeometry() is not used because its face need not be
    // square.
    const double d = std::min(body.width, body.height - th::buttonLip);
    if (d <= 0) return;
    const double x = sq.x + (sq.width - d) / 2;
    // Same sinking as in pieceGeometry(); `body` of the geometry stays unset, as paintPiece() does
    // not read it.
    const double sink = state == ButtonState::Pressed ? th::buttonLip * 0.7 : 0;
    PieceGeometry g;
    g.lip = {x, body.y + th::buttonLip, d, d};
    g.face = {x, body.y + sink, d, d};
    const PieceColours c = pieceColours(kind, state);
    paintPiece(cr, g, d / 2, c, state);
    const double s = d * th::iconInButton;
    paintIcon(cr, icon, {g.face.x + (d - s) / 2, g.face.y + (d - s) / 2, s, s}, c.ink);
}

// ---- Switch -------------------------------------------------------------

void paintSwitch(cairo_t* cr, const Rect& r, bool on) {
    const Rect body = shadowedBody(r);
    // The track keeps a ratio of 1.8 to 1: a body of 90 x 60 gives 90 x 50. The name has an
    // underscore because `th` is the theme namespace.
    double th_ = std::min(body.height, body.width / 1.8);
    const double tw = th_ * 1.8;
    if (th_ <= 0) return;
    const Rect track{body.x + (body.width - tw) / 2, body.y + (body.height - th_) / 2, tw, th_};
    paintSoftShadow(cr, track, th_ / 2, 0.6);
    setSource(cr, on ? th::leaf : th::switchOff);
    roundRectPath(cr, track, th_ / 2);
    cairo_fill(cr);
    // A recessed inner edge so the track reads as a groove.
    cairo_set_line_width(cr, 2);
    setSource(cr, (on ? th::leafDeep : th::cocoaFaint).withAlpha(0.8));
    roundRectPath(cr, track.inflated(-1), th_ / 2 - 1);
    cairo_stroke(cr);

    const double inset = std::max(3.0, th_ * 0.09);
    const double kd = th_ - 2 * inset;
    const double kx = on ? track.right() - inset - kd : track.x + inset;
    const double ky = track.y + inset;
    // The mark sits in the half the knob leaves free.
    const double ms = th_ * 0.42;
    // In a 90 x 50 track the inset is 4.5 and the knob 41 across. The part beside the knob is 40
    // wide and the mark 21, so the mark starts 14 from the left when on and 55 when off.
    const double free = on ? track.x + inset + (tw - kd - 2 * inset - ms) / 2
                           : track.x + inset + kd + (tw - kd - 2 * inset - ms) / 2;
    paintIcon(cr, on ? IconId::Check : IconId::Cross, {free, track.y + (th_ - ms) / 2, ms, ms},
              on ? th::white : th::cocoaSoft);
    // Drawn before the knob and 1.5 lower, so a thin crescent of shadow shows beneath it.
    setSource(cr, th::shadow.withAlpha(0.25));
    circlePath(cr, kx + kd / 2, ky + kd / 2 + 1.5, kd / 2);
    cairo_fill(cr);
    setSource(cr, th::white);
    circlePath(cr, kx + kd / 2, ky + kd / 2, kd / 2);
    cairo_fill(cr);
    setSource(cr, th::outline);
    cairo_set_line_width(cr, 1.5);
    circlePath(cr, kx + kd / 2, ky + kd / 2, kd / 2 - 0.75);
    cairo_stroke(cr);
}

// The height leaves 16 of the row free, stays at or under th::minTouch + 8 and is 0 for a row
// under 16.
Rect settingRowSwitchRect(const Rect& r) {
    const double h = std::clamp(r.height - 16, 0.0, th::minTouch + 8);
    const double w = h * 1.7;
    // Shifted by the difference between top and bottom shadow so that the switch is centred on the
    // card's body and lines up with the disc and label.
    return {r.right() - th::spaceM - w, r.y + (r.height - th::shadowBottom + th::shadowTop - h) / 2, w, h};
}

void paintSettingRow(cairo_t* cr, const Rect& r, IconId icon, std::string_view label, bool on) {
    paintCard(cr, r);
    const Rect body = shadowedBody(r);
    const double disc = std::min(body.height - 20, 56.0);
    const double cx = body.x + th::spaceM + disc / 2, cy = body.y + body.height / 2;
    setSource(cr, th::honeyPale);
    circlePath(cr, cx, cy, disc / 2);
    cairo_fill(cr);
    paintIcon(cr, icon, {cx - disc * 0.3, cy - disc * 0.3, disc * 0.6, disc * 0.6}, th::honeyDeep);
    const Rect sw = settingRowSwitchRect(r);
    const double tx = body.x + th::spaceM + disc + th::spaceM;
    drawLabel(cr, label, th::fontBody, {tx, body.y, sw.x - th::spaceS - tx, body.height}, th::cocoa, TextAlign::Left);
    paintSwitch(cr, sw, on);
}

// ---- Small pieces -------------------------------------------------------

void paintPageDots(cairo_t* cr, const Rect& r, int count, int current) {
    if (count <= 0 || r.empty()) return;
    const double big = std::min(r.height / 2, 7.0), small = big * 0.7;
    // Spacing is 22 unless the row would grow too wide: 12 dots in a width of 200 with radius 7
    // get 186 / 11, about 16.9. The max() avoids a division by zero for one dot.
    double step = std::min(22.0, (r.width - 2 * big) / std::max(1, count - 1));
    if (count == 1) step = 0;
    const double total = step * (count - 1);
    const double x0 = r.x + r.width / 2 - total / 2, cy = r.y + r.height / 2;
    for (int i = 0; i < count; ++i) {
        const bool cur = i == current;
        setSource(cr, cur ? th::honeyDeep : th::cocoaFaint);
        // Tight spacing shrinks the small dots too, so neighbours stay apart. A `current` outside
        // the range highlights none of them.
        circlePath(cr, x0 + i * step, cy, cur ? big : std::min(small, step * 0.35 + 0.5));
        cairo_fill(cr);
    }
}

namespace {
constexpr double badgeHeight = 30;
}

Size measureCounterBadge(std::string_view text) {
    const Size t = measureText(text, th::fontBadge);
    // At least as wide as high, so a short number sits in a circle; longer text gets 8 on each
    // side.
    return {std::max(badgeHeight, t.width + 16), badgeHeight};
}

void paintCounterBadge(cairo_t* cr, const Rect& r, std::string_view text) {
    const double h = std::min(r.height, badgeHeight);
    // The width follows the text within `r`, but does not go below the height, so the ends stay
    // round.
    const double w = std::max(h, std::min(r.width, measureCounterBadge(text).width));
    const Rect b{r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    setSource(cr, th::white);
    roundRectPath(cr, b, h / 2);
    cairo_fill(cr);
    setSource(cr, th::strawberry);
    roundRectPath(cr, b.inflated(-2.5), h / 2 - 2.5);
    cairo_fill(cr);
    drawLabel(cr, text, th::fontBadge, b.inflated(-4), th::white);
}

void paintProgress(cairo_t* cr, const Rect& r, int done, int total, bool withCaption) {
    if (r.empty()) return;
    const double h = r.height;
    setSource(cr, th::creamDeep);
    roundRectPath(cr, r, h / 2);
    cairo_fill(cr);
    // A total of 0 counts as no progress, and `done` above the total as full, so the fill cannot
    // overrun the bar.
    const double share = total > 0 ? std::clamp(double(done) / total, 0.0, 1.0) : 0.0;
    if (share > 0) {
        // The fill is at least as wide as high, so a tiny share still shows as a round dot: 1 of
        // 100 in a 200 x 20 bar would be 1.96 wide and is drawn 16.
        const Rect fill{r.x + 2, r.y + 2, std::max(h - 4, (r.width - 4) * share), h - 4};
        setSource(cr, th::honey);
        roundRectPath(cr, fill, (h - 4) / 2);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1.5);
    setSource(cr, th::outline.mix(th::cocoaFaint, 0.4));
    roundRectPath(cr, r.inflated(-0.75), h / 2 - 0.75);
    cairo_stroke(cr);
    if (withCaption) {
        const std::string cap = std::to_string(done) + "/" + std::to_string(total);
        drawLabel(cr, cap, th::fontCaption, r.inflated(-2), th::cocoa);
    }
}

// ---- Header strip -------------------------------------------------------

HeaderLayout headerLayout(const Rect& r) {
    HeaderLayout l;
    // Plaques are 56 high, or less in a strip lower than 86.
    const double ph = std::min(56.0, r.height - 30);
    const double py = r.y + 10;
    const double catW = 150, levelW = 176, gap = 12;
    l.catPlaque = {r.right() - th::spaceM - catW, py, catW, ph};
    l.levelPlaque = {l.catPlaque.x - gap - levelW, py, levelW, ph};
    // Leaves room for the icon disc on the left and 12 on the right. With ph = 56 the text starts
    // 50.72 in.
    auto textOf = [ph](const Rect& p) {
        const double icon = ph * 0.62 + 10;
        return Rect{p.x + icon + 6, p.y + th::shadowTop, p.width - icon - 18, ph - th::shadowTop - th::shadowBottom};
    };
    l.levelText = textOf(l.levelPlaque);
    l.catText = textOf(l.catPlaque);
    return l;
}

void paintHeaderStrip(cairo_t* cr, const Rect& r, std::string_view levelText, std::string_view catCountText) {
    if (r.empty()) return;
    // An awning of honey and cream stripes with a scalloped edge: the shop front of the town.
    const double stripe = 48;
    const double awning = r.height * 0.42;
    const double scallop = stripe / 2;
    // Rounded up so the last, partly visible stripe is drawn too; the clip below cuts it at the
    // edge. A strip 576 wide takes exactly 12.
    const int n = static_cast<int>(std::ceil(r.width / stripe));
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    for (int i = 0; i < n; ++i) {
        const double x = r.x + i * stripe;
        setSource(cr, i % 2 == 0 ? th::honey : th::honeyPale);
        cairo_rectangle(cr, x, r.y, stripe, awning);
        cairo_fill(cr);
        // Half of the circle lies on the stripe in the same colour, so just its lower half shows
        // as a scallop.
        circlePath(cr, x + scallop, r.y + awning, scallop);
        cairo_fill(cr);
    }
    // Edge line under the awning.
    setSource(cr, th::honeyDeep.withAlpha(0.5));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < n; ++i) {
        const double x = r.x + i * stripe;
        // Keeps cairo from linking each arc to the next with a line, as all of them go into one
        // path and one stroke.
        cairo_new_sub_path(cr);
        // 0 to pi is the lower half, since y grows downwards. The radius is 1 smaller so the
        // 2-wide line stays inside the scallop.
        cairo_arc(cr, x + scallop, r.y + awning, scallop - 1, 0, pi);
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    const HeaderLayout l = headerLayout(r);
    auto plaque = [&](const Rect& p, IconId icon, Colour iconColour, const Rect& textBox, std::string_view text) {
        paintCard(cr, p, {th::paper, th::honeyDeep.withAlpha(0.55), (p.height - th::shadowBottom) / 2, true});
        const Rect body = shadowedBody(p);
        const double d = body.height - 8;
        setSource(cr, th::honeyPale);
        circlePath(cr, body.x + 4 + d / 2, body.y + body.height / 2, d / 2);
        cairo_fill(cr);
        paintIcon(cr, icon, {body.x + 4 + d * 0.18, body.y + 4 + d * 0.18, d * 0.64, d * 0.64}, iconColour);
        if (!text.empty()) drawLabel(cr, text, th::fontBody, textBox, th::cocoa, TextAlign::Centre);
    };
    plaque(l.levelPlaque, IconId::Star, th::honeyDeep, l.levelText, levelText);
    plaque(l.catPlaque, IconId::Hamster, th::woodDeep, l.catText, catCountText);
}

// ---- Dialogs ------------------------------------------------------------

void paintScrim(cairo_t* cr, const Rect& r) {
    setSource(cr, th::scrim);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
}

namespace {
constexpr double ribbonHeight = 64;
constexpr double ribbonOverhang = 26; // how far the ribbon stands above the panel
} // namespace

void paintStitchedPanel(cairo_t* cr, const Rect& panel) {
    paintCard(cr, panel, {th::paper, th::outline, th::radiusDialog, true});
    // Dotted stitch inside the edge: the hand-made touch.
    const Rect body = shadowedBody(panel).inflated(-10);
    // The dash pattern is part of cairo's state and would carry over to later outlines without
    // this save.
    cairo_save(cr);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    setSource(cr, th::outline.mix(th::honey, 0.35));
    roundRectPath(cr, body, th::radiusDialog - 10);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintDialogPanel(cairo_t* cr, const Rect& r, std::string_view title) {
    // The paper starts 26 below the top of `r` so the ribbon can stand above it. That holds
    // without a title as well, so the panel does not move.
    paintStitchedPanel(cr, {r.x, r.y + ribbonOverhang, r.width, r.height - ribbonOverhang});
    if (title.empty()) return;

    // Wide enough for the title plus 80, at least 62% of the panel and at most 40 short of it:
    // between 297.6 and 440 for a width of 480.
    const double rw = std::min(r.width - 40, std::max(r.width * 0.62, measureText(title, th::fontHeading).width + 80));
    const Rect ribbon{r.x + (r.width - rw) / 2, r.y, rw, ribbonHeight};
    // Tails behind the band.
    const double tail = 22;
    setSource(cr, th::honeyDeep);
    for (int side = 0; side < 2; ++side) {
        // A tail is 22 wide and 10 of that is tucked under the band, which is painted afterwards,
        // so 12 stick out on either side.
        const double x = side == 0 ? ribbon.x - tail + 10 : ribbon.right() - 10;
        const double y = ribbon.y + 14;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + tail, y);
        cairo_line_to(cr, x + tail, y + ribbonHeight - 14);
        cairo_line_to(cr, x, y + ribbonHeight - 14);
        cairo_line_to(cr, side == 0 ? x + 8 : x + tail - 8, y + (ribbonHeight - 14) / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    paintSoftShadow(cr, {ribbon.x, ribbon.y, ribbon.width, ribbon.height - th::shadowBottom}, 16);
    setSource(cr, th::honey);
    roundRectPath(cr, {ribbon.x, ribbon.y, ribbon.width, ribbon.height - th::shadowBottom}, 16);
    cairo_fill(cr);
    setSource(cr, th::white.withAlpha(0.25));
    roundRectPath(cr, {ribbon.x + 10, ribbon.y + 4, ribbon.width - 20, 16}, 8);
    cairo_fill(cr);
    drawLabel(cr, title, th::fontHeading,
              {ribbon.x + 20, ribbon.y + 2, ribbon.width - 40, ribbon.height - th::shadowBottom - 4}, th::cocoa);
}

// The space under the ribbon and inside the panel's margins. The ribbon's height is taken off
// whether or not there is a title, and a panel too small gives 0.
Rect dialogContentRect(const Rect& r) {
    const double top = r.y + ribbonHeight + th::spaceM;
    return {r.x + th::spaceL, top, std::max(0.0, r.width - 2 * th::spaceL),
            std::max(0.0, r.bottom() - th::shadowBottom - th::spaceL - top)};
}

// ---- Toast --------------------------------------------------------------

Size measureToast(std::string_view text) {
    // Wraps at th::toastWrap and adds the inset on each side. paintToast() takes the inset off
    // again, so a rectangle of this size makes the lines break in the same places.
    const Size t = measureText(text, th::fontToast, th::toastWrap);
    return {t.width + 2 * th::toastInset, t.height + 2 * th::toastInset};
}

void paintToast(cairo_t* cr, const Rect& r, std::string_view text) {
    setSource(cr, th::toastFace);
    roundRectPath(cr, r, th::toastRadius);
    cairo_fill(cr);
    // Toasts keep their font size and wrap, so fitInto(), which shrinks a label, is not used.
    LayoutPtr l = makeLayout(cr, text, th::fontToast, th::fontToast.size);
    const double w = r.width - 2 * th::toastInset;
    if (w > 0) {
        pango_layout_set_width(l.get(), static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(l.get(), PANGO_ALIGN_CENTER);
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_move_to(cr, r.x + th::toastInset, r.y + th::toastInset);
    setSource(cr, th::toastText);
    pango_cairo_show_layout(cr, l.get());
    cairo_restore(cr);
}

// ---- Selection screens --------------------------------------------------

Rect categoryCountRect(const Rect& r) {
    // Describes the button at rest; paintCategoryButton() adds the sink of a pressed face.
    const Rect body = shadowedBody(r);
    const double emblem = body.height - 28;
    const double x = body.x + 14 + emblem + 12;
    // 32 high, ending 12 above the bottom of the resting face.
    return {x, body.bottom() - th::buttonLip - 44, body.right() - 14 - x, 32};
}

void paintCategoryButton(cairo_t* cr, const Rect& r, int index, Lang lang, std::string_view count, bool finished,
                         ButtonState state) {
    const PieceGeometry g = pieceGeometry(r, state);
    if (g.face.empty()) return;
    PieceColours c = pieceColours(ButtonKind::Secondary, state);
    // These colours replace the ones for the state, so a pressed finished button shows it by its
    // lower face and weaker shadow.
    if (finished) {
        c.face = th::honeyPale;
        c.edge = th::honey;
        c.lip = th::honey;
    }
    paintPiece(cr, g, th::radiusCard, c, state);
    const Rect f = g.face;
    const double emblem = f.height - 28;
    const Rect eb{f.x + 14, f.y + 14, emblem, emblem};
    paintCategoryEmblem(cr, index, eb);
    const double tx = eb.right() + 12;
    const Rect nameBox{tx, f.y + 12, f.right() - 14 - tx, f.height * 0.46};
    drawLabel(cr, categoryName(index, lang), th::fontCardName, nameBox, th::cocoa, TextAlign::Left);
    const Rect countBox = categoryCountRect(r);
    const double sink = f.y - g.body.y;
    const Rect cb{countBox.x, countBox.y + sink, countBox.width, countBox.height};
    if (finished) {
        // Finished look: a star and the word instead of the count.
        const double s = cb.height;
        paintIcon(cr, IconId::Star, {cb.x, cb.y, s, s}, th::honeyDeep);
        drawLabel(cr, words::finished(lang), th::fontBody, {cb.x + s + 6, cb.y, cb.width - s - 6, cb.height},
                  th::honeyDeep, TextAlign::Left);
        // A check seal on the emblem.
        const double sd = emblem * 0.38;
        const double sx = eb.right() - sd * 0.8, sy = eb.bottom() - sd * 0.8;
        setSource(cr, th::white);
        circlePath(cr, sx + sd / 2, sy + sd / 2, sd / 2);
        cairo_fill(cr);
        setSource(cr, th::leafDeep);
        circlePath(cr, sx + sd / 2, sy + sd / 2, sd / 2 - 2.5);
        cairo_fill(cr);
        paintIcon(cr, IconId::Check, {sx + sd * 0.2, sy + sd * 0.2, sd * 0.6, sd * 0.6}, th::white);
    } else if (!count.empty()) {
        drawLabel(cr, count, th::fontBody, cb, th::cocoaSoft, TextAlign::Left);
    }
}

// A fixed 70 x 70 square, centred in a cell 104 wide; cover, frame and caption are placed from it.
Rect thumbnailPictureRect(const Rect& r) { return {r.x + 17, r.y + 5, 70, 70}; }

void paintThumbnailCover(cairo_t* cr, const Rect& r, std::string_view sizeLabel) {
    const Rect pic = thumbnailPictureRect(r).inflated(4);
    // paintCard() takes the shadow room off again, so the card's body ends up exactly on `pic`.
    paintCard(cr, {pic.x - th::shadowSide, pic.y - th::shadowTop, pic.width + 2 * th::shadowSide,
                   pic.height + th::shadowTop + th::shadowBottom},
              {th::paper, th::outline, 12, true});
    // A faint grid hints at the puzzle waiting under the cover.
    const Rect in = pic.inflated(-10);
    cairo_set_line_width(cr, 1);
    setSource(cr, th::lineGridColor.withAlpha(0.22));
    // Four lines each way make 5 x 5 cells. They share one stroke, so the translucent colour is
    // not doubled where lines cross.
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, in.x + in.width * i / 5, in.y);
        cairo_line_to(cr, in.x + in.width * i / 5, in.bottom());
        cairo_move_to(cr, in.x, in.y + in.height * i / 5);
        cairo_line_to(cr, in.right(), in.y + in.height * i / 5);
    }
    cairo_stroke(cr);
    paintIcon(cr, IconId::Question, {pic.x + pic.width / 2 - 15, pic.y + 10, 30, 30}, th::honey);
    if (!sizeLabel.empty())
        drawLabel(cr, sizeLabel, th::fontCaption, {pic.x + 4, pic.bottom() - 30, pic.width - 8, 24}, th::cocoaSoft);
}

void paintThumbnailFrame(cairo_t* cr, const Rect& r, std::string_view title) {
    const Rect pic = thumbnailPictureRect(r).inflated(4);
    // This fill covers the picture's place, so the picture itself has to be drawn after the frame.
    setSource(cr, th::white);
    roundRectPath(cr, pic, 8);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, th::honey);
    roundRectPath(cr, pic.inflated(-1.25), 7);
    cairo_stroke(cr);
    if (!title.empty())
        drawLabel(cr, title, th::fontCaption, {r.x + 2, pic.bottom() + 2, r.width - 4, r.bottom() - pic.bottom() - 2},
                  th::cocoa);
}

void paintPencilMark(cairo_t* cr, const Rect& r) {
    const Rect s = square(r);
    setSource(cr, th::white);
    circlePath(cr, s.x + s.width / 2, s.y + s.height / 2, s.width / 2);
    cairo_fill(cr);
    setSource(cr, th::leaf);
    circlePath(cr, s.x + s.width / 2, s.y + s.height / 2, s.width / 2 - 2.5);
    cairo_fill(cr);
    paintIcon(cr, IconId::Pencil, s.inflated(-s.width * 0.22), th::white);
}

void paintPieceTile(cairo_t* cr, const Rect& r, PieceTile tile, ButtonState state) {
    if (tile == PieceTile::None || r.empty()) return;
    // Tiles lie edge to edge, so everything scales with the side: a 38 px
    // tile of a 12-column sheet and a 115 px one of a 4-column sheet look alike.
    const double side = std::min(r.width, r.height);
    // At a side of 38 this is 1.33 and the lip 2.66; at 115 they are about 4 and 8. The lower
    // limits keep them visible on smaller tiles.
    const double gap = std::max(1.0, side * 0.035);
    const double lip = std::max(2.0, side * 0.07);
    const double radius = std::min(th::radiusSmall, side * 0.2);
    const double sink = state == ButtonState::Pressed ? lip * 0.7 : 0;
    const Rect body = r.inflated(-gap);
    const Rect face{body.x, body.y + sink, body.width, body.height - lip};
    const Rect under{body.x, body.y + lip, body.width, body.height - lip};
    const Colour faceColour = state == ButtonState::Pressed ? th::honeyPale.mix(th::honeyLight, 0.5) : th::honeyPale;
    // The grout between tiles: nothing of the picture may show before its piece is solved.
    setSource(cr, th::honeyLight);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    setSource(cr, th::honey.mix(th::honeyLight, 0.35));
    roundRectPath(cr, under, radius);
    cairo_fill(cr);
    setSource(cr, faceColour);
    roundRectPath(cr, face, radius);
    cairo_fill(cr);
    setSource(cr, th::white.withAlpha(0.45));
    roundRectPath(cr, {face.x + radius * 0.5, face.y + gap, face.width - radius, std::max(1.5, face.height * 0.28)},
                  radius * 0.6);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, side * 0.025));
    setSource(cr, th::honeyLight.mix(th::honey, 0.3));
    roundRectPath(cr, face.inflated(-0.5), radius);
    cairo_stroke(cr);
    const double mark = face.height * 0.42;
    const Rect centre{face.x + (face.width - mark) / 2, face.y + (face.height - mark) / 2, mark, mark};
    if (tile == PieceTile::Bd) {
        paintIcon(cr, IconId::Question, centre, th::honey.withAlpha(0.75));
    } else {
        const double badge = face.height * 0.62;
        paintPencilMark(cr, {face.x + (face.width - badge) / 2, face.y + (face.height - badge) / 2, badge, badge});
    }
}

void paintPictureMissing(cairo_t* cr, const Rect& r, std::string_view text) {
    const double icon = 64;
    const Rect disc{r.x + (r.width - icon) / 2, r.y + r.height / 2 - icon - th::spaceS, icon, icon};
    setSource(cr, th::honeyPale);
    circlePath(cr, disc.x + icon / 2, disc.y + icon / 2, icon / 2);
    cairo_fill(cr);
    paintIcon(cr, IconId::Question, disc.inflated(-icon * 0.22), th::honeyDeep);
    drawLabel(cr, text, th::fontBody, {r.x + th::spaceL, r.y + r.height / 2 + th::spaceS, r.width - 2 * th::spaceL, 40},
              th::cocoaSoft);
}

void paintModeCard(cairo_t* cr, const Rect& r, ModeCard which, Lang lang, ButtonState state) {
    const PieceGeometry g = pieceGeometry(r, state);
    if (g.face.empty()) return;
    PieceColours c = pieceColours(ButtonKind::Secondary, state);
    paintPiece(cr, g, th::radiusCard + 6, c, state);
    const Rect f = g.face;
    // Illustration on the left: a small grid with a heart, or a picture cut into pieces.
    const double ill = std::min(f.height - 40, f.width * 0.4);
    const Rect ib{f.x + 24, f.y + (f.height - ill) / 2, ill, ill};
    setSource(cr, which == ModeCard::Small ? th::honeyPale : th::sky.mix(th::white, 0.3));
    roundRectPath(cr, ib, 18);
    cairo_fill(cr);
    if (which == ModeCard::Small) {
        static const char* heart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
        // 18 are left free on each side: a picture 136 wide gives cells of 20, each drawn 3
        // smaller to leave gaps.
        const double cell = (ill - 36) / 5;
        const double ox = ib.x + 18, oy = ib.y + 18;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const Rect cr_{ox + x * cell + 1.5, oy + y * cell + 1.5, cell - 3, cell - 3};
                setSource(cr, heart[y][x] == '#' ? th::strawberry : th::white);
                roundRectPath(cr, cr_, 3);
                cairo_fill(cr);
            }
        cairo_set_line_width(cr, 2);
        setSource(cr, th::lineGridColor.withAlpha(th::gridThickAlpha));
        cairo_rectangle(cr, ox, oy, cell * 5, cell * 5);
        cairo_stroke(cr);
    } else {
        // Three by three pieces of a little landscape, one piece lifted out.
        const double pad = 16, cell = (ill - 2 * pad) / 3;
        const double ox = ib.x + pad, oy = ib.y + pad;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool lifted = x == 2 && y == 0;
                // The top right piece moves 6 out and 6 up, well inside the margin of 16 around
                // the grid.
                const double lx = lifted ? 6 : 0, ly = lifted ? -6 : 0;
                const Rect pc{ox + x * cell + 2 + lx, oy + y * cell + 2 + ly, cell - 4, cell - 4};
                Colour col = y == 2 ? th::grass : (y == 1 ? (x == 1 ? th::roof : th::leaf) : th::skyDeep);
                if (x == 2 && y == 0) col = th::honey; // the sun piece
                setSource(cr, col);
                roundRectPath(cr, pc, 5);
                cairo_fill(cr);
                if (lifted) {
                    cairo_set_line_width(cr, 2);
                    setSource(cr, th::white);
                    roundRectPath(cr, pc.inflated(-1), 4);
                    cairo_stroke(cr);
                }
            }
    }
    const double tx = ib.right() + 22;
    const Tri& title = which == ModeCard::Small ? words::smallPuzzles : words::bigPictures;
    const Tri& note = which == ModeCard::Small ? words::smallPuzzlesNote : words::bigPicturesNote;
    drawLabel(cr, title(lang), th::fontHeading, {tx, f.y + f.height * 0.18, f.right() - 20 - tx, f.height * 0.36},
              th::cocoa, TextAlign::Left);
    drawLabel(cr, note(lang), th::fontCaption, {tx, f.y + f.height * 0.56, f.right() - 20 - tx, f.height * 0.24},
              th::cocoaSoft, TextAlign::Left);
}

namespace {
constexpr double resultPicture = 290;
constexpr double resultTitle = 64;
} // namespace

Rect resultPictureRect(const Rect& r) {
    // Fixed size whatever `r` is: 290 square, centred, its top 92 below that of `r`.
    return {r.x + (r.width - resultPicture) / 2, r.y + resultTitle + 28, resultPicture, resultPicture};
}

void paintResultFrame(cairo_t* cr, const Rect& r, std::string_view title) {
    const Rect pic = resultPictureRect(r);
    // Starts at half the height of the title plate, so the plate straddles its edge, and ends 28
    // below the picture plus the shadow's room.
    const Rect card{pic.x - 28, r.y + resultTitle / 2, pic.width + 56, pic.bottom() + 28 + th::shadowBottom - (r.y + resultTitle / 2)};
    paintCard(cr, card, {th::paper, th::outline, th::radiusDialog, true});
    setSource(cr, th::white);
    // The white mat reaches 4 beyond the picture. The 3-wide line lies 5.5 out, so it covers 4 to
    // 7 and meets the mat without overlapping. The mat also fills the picture's place, so the
    // picture goes on afterwards.
    cairo_rectangle(cr, pic.x - 4, pic.y - 4, pic.width + 8, pic.height + 8);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    setSource(cr, th::honey);
    cairo_rectangle(cr, pic.x - 5.5, pic.y - 5.5, pic.width + 11, pic.height + 11);
    cairo_stroke(cr);
    // Title plate, a pill over the top edge of the card.
    const double pw = std::min(r.width - 8, std::max(220.0, measureText(title, th::fontHeading).width + 64));
    const Rect plate{r.x + (r.width - pw) / 2, r.y, pw, resultTitle};
    // Painted with an empty label because the title uses the heading font; it is then drawn into
    // the button's own label area.
    paintPillButton(cr, plate, {}, ButtonKind::Primary, ButtonState::Normal);
    drawLabel(cr, title, th::fontHeading, pillButtonLabelRect(plate, false), th::cocoa);
}

// ---- Board chrome -------------------------------------------------------

void paintHeart(cairo_t* cr, const Rect& r, bool full) {
    const Rect s = square(r);
    if (full) {
        paintIcon(cr, IconId::HeartFull, s, th::strawberry);
        // A little shine on the left lobe.
        setSource(cr, th::white.withAlpha(0.55));
        // One unit of the icon grid, so the shine sits at (7.2, 8) of the heart's own coordinates.
        const double k = s.width / 24;
        cairo_save(cr);
        cairo_translate(cr, s.x + 7.2 * k, s.y + 8 * k);
        cairo_scale(cr, 1.0, 0.7);
        circlePath(cr, 0, 0, 2.2 * k);
        // Restored before filling: the path keeps the flattened shape, 2.2 by 1.54 grid units in
        // radius.
        cairo_restore(cr);
        cairo_fill(cr);
    } else {
        paintIcon(cr, IconId::HeartEmpty, s, th::cocoaFaint);
    }
}

void paintHintButton(cairo_t* cr, const Rect& r, int hintsLeft, ButtonState state) {
    const Rect s = square(r);
    const double badge = std::min(badgeHeight, s.width * 0.42);
    // Smaller than the square by a quarter of the badge at the top and right, which lets the badge
    // stick out over that corner.
    const Rect button{s.x, s.y + badge * 0.25, s.width - badge * 0.25, s.height - badge * 0.25};
    // With no hints left the button is shown disabled, whatever state was asked for.
    paintRoundIconButton(cr, button, IconId::Hint,
                         hintsLeft > 0 ? ButtonKind::Primary : ButtonKind::Secondary,
                         hintsLeft > 0 ? state : ButtonState::Disabled);
    const std::string n = std::to_string(std::max(0, hintsLeft));
    const double bw = std::min(s.width / 2, measureCounterBadge(n).width);
    paintCounterBadge(cr, {s.right() - bw, s.y, bw, badge}, n);
}

} // namespace tg
