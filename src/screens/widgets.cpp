/*
 * Building blocks for the screens: a button drawn by a supplied painter, a bitmap that caches a
 * painting, a clip that rests on a frame, and two text field helpers. The button records its
 * painting anew on each change of state, while the cached painting is only marked stale and
 * redrawn at the next draw.
 */
#include "screens/widgets.h"

#include <cmath>

namespace tg {

PaintedButton::PaintedButton(std::string name, Rect box, ButtonPainter painter)
    : Sprite(std::move(name)), box_(box), painter_(std::move(painter)) {
    // Children (labels, icons) belong to the button's face: taps on them are the button's.
    setMouseChildren(false);
    addEventListener("mouseDown", [this](Event&) { setState(ButtonState::Pressed); });
    addEventListener("mouseUp", [this](Event&) { setState(ButtonState::Normal); });
    // Without this, a press dragged off the button would leave it looking pressed.
    addEventListener("mouseOut", [this](Event&) { setState(ButtonState::Normal); });
    repaint();
}

ListenerId PaintedButton::onTap(std::function<void()> fn) {
    return addEventListener("click", [fn = std::move(fn)](Event&) { fn(); });
}

void PaintedButton::setPainter(ButtonPainter painter) {
    painter_ = std::move(painter);
    repaint();
}

void PaintedButton::setState(ButtonState s) {
    // Skips the repaint when nothing changes, as when the pointer leaves a button that was not
    // pressed.
    if (s == state_) return;
    state_ = s;
    repaint();
}

void PaintedButton::repaint() {
    graphics.clear();
    if (!painter_) return;
    // The painter, box and state are copied, so the recorded painting does not depend on later
    // changes to the fields.
    graphics.paint(box_, [p = painter_, b = box_, s = state_](cairo_t* cr) { p(cr, b, s); });
}

CachedPainting::CachedPainting(std::string name, Rect box, std::function<void(cairo_t*)> painter)
    : box_(box), painter_(std::move(painter)) {
    this->name = std::move(name);
    setPosition(box_.x, box_.y);
    // Rounded up so that a fractional edge is not cut off: 480.5 becomes 481 pixels.
    setBitmapData(std::make_shared<BitmapData>(static_cast<int>(std::ceil(box_.width)),
                                               static_cast<int>(std::ceil(box_.height)), 0));
}

// Several calls before the next draw cost a single painting.
void CachedPainting::repaint() {
    stale_ = true;
    invalidate();
}

void CachedPainting::drawSelf(cairo_t* cr) {
    if (stale_) paintNow();
    Bitmap::drawSelf(cr);
}

void CachedPainting::paintNow() {
    // Cleared before the painter runs, so a repaint() made from inside it still counts for the
    // next draw.
    stale_ = false;
    const auto& bmp = bitmapData();
    if (!bmp) return;
    cairo_t* cr = cairo_create(bmp->surface());
    // Wipes the old pixels first; otherwise translucent parts would build up with each repaint.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Lets the painter use the same coordinates as the box: with a box at (40, 250), drawing at
    // that point lands on pixel (0, 0).
    cairo_translate(cr, -box_.x, -box_.y);
    if (painter_) painter_(cr);
    cairo_destroy(cr);
    bmp->markDirty();
}

StateClip::StateClip(int frames, std::string name) : Clip(frames, std::move(name)) {
    stop();
}

std::shared_ptr<TextField> makeTextField(const std::string& name, const theme::FontSpec& font, Colour colour,
                                         TextAlign align, double width) {
    TextFormat f;
    f.family = font.families;
    f.size = font.size;
    f.bold = font.bold;
    f.color = colour.rgb();
    f.align = align;
    auto t = make<TextField>(f);
    t->name = name;
    t->setWidth(width);
    t->setMouseEnabled(false);
    return t;
}

// Set the text and font first, as the centring uses the text height at this moment: 24 high in a
// box of 64 starts 20 below its top.
void placeInBox(TextField& field, const Rect& box) {
    field.setX(box.x);
    field.setWidth(box.width);
    field.setY(box.y + (box.height - field.textHeight()) / 2);
}

} // namespace tg
