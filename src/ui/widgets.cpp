/*
 * Builds the interactive and painted pieces that screens are assembled from, along with helpers
 * that lay out text and page controls. Buttons and layers hold a painter callback and run it on
 * every draw, so changing the painter, state or frame only has to invalidate. CachedPainting
 * instead runs its painter into a bitmap and reuses those pixels until repaint() marks them stale.
 * The page controls share one set of constants, which keeps the arrows, the page label and the
 * tray behind them aligned when given the same y.
 */
#include "ui/widgets.h"

#include <cmath>

namespace tg {

Button::Button(std::string name, Rect box, ButtonPainter face, ButtonPainter selectedFace)
    : DisplayObject(std::move(name)), box_(box), face_(std::move(face)), selectedFace_(std::move(selectedFace))
{
    // Children (labels, icons) belong to the button's face: taps on them are the button's.
    setMouseChildren(false);
    addEventListener("mouseDown", [this](Event&) { setState(ButtonState::Pressed); });
    addEventListener("mouseUp", [this](Event&) { setState(ButtonState::Normal); });
    // Leaving the button ends the pressed look, which would otherwise stay if the release happened
    // elsewhere.
    addEventListener("mouseOut", [this](Event&) { setState(ButtonState::Normal); });
    addEventListener("click", [this](Event&) {
        if (onClick) onClick();
    });
}

void Button::setPainter(ButtonPainter face)
{
    face_ = std::move(face);
    invalidate();
}

void Button::gotoAndStop(int frame)
{
    // Every frame from 2 up means the selected look and anything lower the plain one, so 5 becomes
    // 2 and 0 becomes 1.
    frame = frame >= 2 ? 2 : 1;
    if (frame == frame_) return;
    frame_ = frame;
    invalidate();
}

void Button::setState(ButtonState s)
{
    if (s == state_) return;
    state_ = s;
    invalidate();
}

void Button::drawSelf(cairo_t* cr)
{
    // A button without a selected face keeps its plain one on frame 2.
    const ButtonPainter& p = frame_ == 2 && selectedFace_ ? selectedFace_ : face_;
    if (p) p(cr, box_, state_);
}

std::shared_ptr<Button> makePillButton(std::string name, double width, std::string label, ButtonKind kind,
                                       IconId icon)
{
    // The closure owns the label text, because paintPillButton takes only a view and runs long
    // after this call returns.
    return std::make_shared<Button>(std::move(name), width, theme::buttonHeight,
                                    [label = std::move(label), kind, icon](cairo_t* cr, const Rect& r, ButtonState s) {
                                        paintPillButton(cr, r, label, kind, s, icon);
                                    });
}

std::shared_ptr<Button> makeRoundIconButton(std::string name, IconId icon, double diameter, ButtonKind kind,
                                            bool centred)
{
    // When centred, the box straddles the origin, so the button's position is its middle: a
    // diameter of 72 starts the box at -36.
    const double at = centred ? -diameter / 2 : 0;
    return std::make_shared<Button>(
        std::move(name), Rect{at, at, diameter, diameter},
        [icon, kind](cairo_t* cr, const Rect& r, ButtonState s) { paintRoundIconButton(cr, r, icon, kind, s); },
        [icon](cairo_t* cr, const Rect& r, ButtonState s) {
            paintRoundIconButton(cr, r, icon, ButtonKind::Primary, s);
        });
}

PaintedLayer::PaintedLayer(std::string n, Rect box, Painter paint, bool solid)
    : DisplayObject(std::move(n)), box_(box), paint_(std::move(paint)), solid_(solid)
{
}

void PaintedLayer::setPainter(Painter p)
{
    paint_ = std::move(p);
    invalidate();
}

void PaintedLayer::drawSelf(cairo_t* cr)
{
    if (paint_) paint_(cr, box_);
}

CachedPainting::CachedPainting(std::string name, Rect box, std::function<void(cairo_t*)> painter)
    : box_(box), painter_(std::move(painter))
{
    this->name = std::move(name);
    setPosition(box_.x, box_.y);
    // Rounded up so a fractional box loses no edge: a width of 10.2 gets 11 pixels.
    setBitmapData(std::make_shared<BitmapData>(static_cast<int>(std::ceil(box_.width)),
                                               static_cast<int>(std::ceil(box_.height)), 0));
}

void CachedPainting::repaint()
{
    // Painting waits for the next draw, so several calls before it cost one run of the painter.
    stale_ = true;
    invalidate();
}

void CachedPainting::drawSelf(cairo_t* cr)
{
    if (stale_) paintNow();
    Bitmap::drawSelf(cr);
}

void CachedPainting::paintNow()
{
    // Cleared before painting, so a repaint() made by the painter itself still counts for the next
    // draw.
    stale_ = false;
    const auto& bmp = bitmapData();
    if (!bmp) return;
    cairo_t* cr = cairo_create(bmp->surface());
    // Wipes the previous picture, as translucent paint would otherwise build up over it; OVER is
    // restored before the painter runs.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Moves the box's corner to pixel (0, 0), letting the painter use the same coordinates as
    // `box_`.
    cairo_translate(cr, -box_.x, -box_.y);
    if (painter_) painter_(cr);
    cairo_destroy(cr);
    bmp->markDirty();
}

StateClip::StateClip(int frames, std::string name) : Clip(frames, std::move(name)) { stop(); }

std::shared_ptr<TextField> makeTextField(const std::string& name, const theme::FontSpec& font, Colour colour,
                                         TextAlign align, double width, Wrap wrap)
{
    TextFormat f;
    f.family = font.families;
    f.size = font.size;
    f.bold = font.bold;
    f.color = colour.rgb();
    f.align = align;
    auto t = std::make_shared<TextField>(f);
    t->name = name;
    t->setWidth(width);
    if (wrap == Wrap::Words) t->setWordWrap(true);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<TextField> makeLabel(std::string name, const theme::FontSpec& font, Colour colour, double width,
                                     TextAlign align)
{
    // Only the size and weight come from `font`; the family is always displayFamily.
    return makeTextField(name, {theme::displayFamily, font.size, font.bold}, colour, align, width, Wrap::Words);
}

void placeInBox(TextField& field, const Rect& box)
{
    field.setX(box.x);
    field.setWidth(box.width);
    // Measured after the width is set, since wrapping changes the height. A 35-high text in a
    // 65-high box starts 15 down; a taller text sticks out equally above and below.
    field.setY(box.y + (box.height - field.textHeight()) / 2);
}

namespace {
constexpr double kPageButtonInset = 108;
constexpr double kPageLabelWidth = 200;
} // namespace

void PageControls::setPage(int page, int pages) const
{
    pageTxt->setText(joined({std::to_string(page), "/", std::to_string(pages)}));
    // Placed again after each text change because centring depends on the measured height. The
    // label starts at (576 - 200) / 2 = 188, and its box leaves out the shadow strip under the
    // buttons.
    placeInBox(*pageTxt, {(theme::stageWidth - kPageLabelWidth) / 2, y, kPageLabelWidth,
                          theme::iconButtonSize - theme::shadowBottom});
}

PageControls addPageControls(DisplayObject& screen, double y, std::function<void()> prev, std::function<void()> next)
{
    namespace th = theme;
    PageControls c;
    c.y = y;
    c.prevBtn = makeRoundIconButton("prevBtn", IconId::ArrowLeft, th::iconButtonSize);
    c.nextBtn = makeRoundIconButton("nextBtn", IconId::ArrowRight, th::iconButtonSize);
    c.prevBtn->setPosition(kPageButtonInset, y);
    // Mirrors the left arrow: 576 - 108 - 72 = 396, which leaves 108 to the right of the button.
    c.nextBtn->setPosition(th::stageWidth - kPageButtonInset - th::iconButtonSize, y);
    c.pageTxt = makeTextField("pageTxt", th::fontHeading, th::cocoa, TextAlign::Center, kPageLabelWidth);
    // Needs both `c.y` and `c.pageTxt`, so it comes after they are set.
    c.setPage(1, 1);
    c.prevBtn->onClick = std::move(prev);
    c.nextBtn->onClick = std::move(next);
    screen.addChild(c.prevBtn);
    screen.addChild(c.nextBtn);
    screen.addChild(c.pageTxt);
    return c;
}

void paintPageTray(cairo_t* cr, double y)
{
    namespace th = theme;
    const double inset = kPageButtonInset - 12;
    // The inset of 96 puts the tray's ends 12 beyond the arrows, and its 88 height leaves 8 above
    // and below the 72-high buttons.
    paintCard(cr, {inset, y - 8, th::stageWidth - 2 * inset, 88}, {th::honeyPale, th::outline, 44, true});
}

bool standsInView(const DisplayObject& screen)
{
    if (!screen.onStage()) return false;
    for (const DisplayObject* o = &screen; o; o = o->parent())
        if (!o->visible()) return false;
    const Point p = screen.localToGlobal({0, 0});
    // Only the horizontal place counts: a screen whose origin is 288 or more to either side is out
    // of view, so during a slide the answer flips halfway.
    return std::abs(p.x) < theme::stageWidth / 2;
}

} // namespace tg
