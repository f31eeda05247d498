/*
 * Measures and draws clue numbers through a shared cache, and paints the strips that hold them.
 * The first request for a number at a given size lays it out and keeps its extents; drawing then
 * adds one surface per device scale and colour to the same entry. A strip paints its bar first,
 * then its labels on top, and picks each label's colour from its dimmed state and from whether a
 * bar is really drawn. The cache has no lock, so every caller must be on the same thread.
 */
#include "board/clue_strip_view.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/color.h"
#include "platform/fonts.h"

namespace tg {

namespace {
constexpr const char* kClueFace = "배달의민족 주아";
} // namespace

Colour clueColour(const ClueLook& l)
{
    namespace th = theme;
    if (l.onBar) {
        if (l.dimmed) return l.tens ? th::clueDoneOnBarTens : th::clueDoneOnBar;
        return l.tens ? th::clueOpenTens : th::clueOpen;
    }
    if (l.dimmed) return l.tens ? th::clueDoneOnPaperTens : th::clueDoneOnPaper;
    return l.tens ? th::clueOnPaperTens : th::clueOnPaper;
}

Colour clueGround(const ClueLook& l)
{
    // The grain is the paper's darkest spot: the least contrast a number meets.
    const Colour paper = over(theme::boardGrain, theme::boardGround);
    return l.onBar ? over(theme::clueBar, paper) : paper;
}

namespace {

// One rendered number: its text extent and, per device scale, its pixels.
struct RenderedNumber {
    double w = 0, h = 0;
    double inkX = 0, inkW = 0;
    // The entry owns these surfaces: the destructor and the eviction in pixelsOf are what release
    // them.
    std::map<std::pair<int, std::uint32_t>, cairo_surface_t*> pixels; // by device scale x 1000 and colour
    ~RenderedNumber()
    {
        for (auto& [k, surf] : pixels) cairo_surface_destroy(surf);
    }
};

constexpr double kPad = 2; // room for antialiasing around the text box

// The caller owns the returned layout and must unref it.
PangoLayout* numberLayout(int num, double fontSize)
{
    PangoLayout* layout = pango_layout_new(Fonts::context());
    const std::string text = std::to_string(num);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, Fonts::familyList(kClueFace, text).c_str());
    // An absolute size is in device units, so the screen's DPI does not alter it; 20 is passed as
    // 20 x 1024 Pango units.
    pango_font_description_set_absolute_size(fd, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Entries are never erased and sit behind unique_ptr, so a returned reference stays valid while
// the map grows.
RenderedNumber& numberOf(int num, double fontSize)
{
    static std::map<std::pair<int, int>, std::unique_ptr<RenderedNumber>> cache;
    // The size is keyed in hundredths, so 17.5 becomes 1750 and tiny floating-point differences do
    // not create a second entry.
    auto& slot = cache[{num, static_cast<int>(std::lround(fontSize * 100))}];
    if (!slot) {
        slot = std::make_unique<RenderedNumber>();
        PangoLayout* layout = numberLayout(num, fontSize);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        slot->w = logical.width;
        slot->h = logical.height;
        // Pango gives both boxes relative to the layout's origin; the subtraction makes the ink
        // offset count from the text box's left edge.
        slot->inkX = ink.x - logical.x;
        slot->inkW = ink.width;
        g_object_unref(layout);
    }
    return *slot;
}

// The surface stays owned by the cache, and a later call for the same number may destroy it, so
// use it at once and do not keep it.
cairo_surface_t* pixelsOf(RenderedNumber& n, int num, double fontSize, double scale, Colour colour)
{
    const std::pair key{static_cast<int>(std::lround(scale * 1000)), colour.argb()};
    if (auto it = n.pixels.find(key); it != n.pixels.end()) return it->second;
    // A window resized again and again would keep every old scale: keep a few
    // (each number shows in up to three colours).
    if (n.pixels.size() >= 12) {
        for (auto& [k, surf] : n.pixels) cairo_surface_destroy(surf);
        n.pixels.clear();
    }
    // Padding is added on both sides before scaling, and a partial last pixel is rounded up: a box
    // 10 wide at scale 1.5 needs (10 + 4) x 1.5 = 21 pixels.
    const int pw = static_cast<int>(std::ceil((n.w + 2 * kPad) * scale));
    const int ph = static_cast<int>(std::ceil((n.h + 2 * kPad) * scale));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, pw), std::max(1, ph));
    cairo_t* cr = cairo_create(surf);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, kPad, kPad);
    PangoLayout* layout = numberLayout(num, fontSize);
    // Must follow the scaling above, so that Pango lays the text out for the final transformation.
    pango_cairo_update_layout(cr, layout);
    setSource(cr, colour);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    n.pixels[key] = surf;
    return surf;
}

} // namespace

HintText::HintText(int num, double fontSize) : num_(num), fontSize_(fontSize)
{
    name = "Hint";
    const RenderedNumber& n = numberOf(num, fontSize);
    w_ = n.w;
    h_ = n.h;
}

Size HintText::measure(int num, double fontSize)
{
    const RenderedNumber& n = numberOf(num, fontSize);
    return {n.w, n.h};
}

std::pair<double, double> HintText::inkSpan(int num, double fontSize)
{
    const RenderedNumber& n = numberOf(num, fontSize);
    return {n.inkX, n.inkW};
}

void HintText::drawAs(cairo_t* cr, const ClueLook& look) const
{
    // Render at the device's scale so the digits stay sharp in a scaled window.
    double sx = 1, sy = 0;
    // Transforming the unit vector (1, 0) ignores translation, and its length gives the horizontal
    // scale even under rotation. The lower limit keeps 1 / scale finite below.
    cairo_user_to_device_distance(cr, &sx, &sy);
    const double scale = std::max(0.05, std::hypot(sx, sy));
    cairo_surface_t* surf = pixelsOf(numberOf(num_, fontSize_), num_, fontSize_, scale, clueColour(look));
    cairo_save(cr);
    // Undoes the padding in label units, before the scale is undone. At scale 2 the text box
    // starts at surface pixel 4, which lands at 4 / 2 - 2 = 0.
    cairo_translate(cr, -kPad, -kPad);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_surface(cr, surf, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

ClueStripView::ClueStripView(LineRef line, double size) : line_(line), size_(size)
{
    name = line.name();
}

void ClueStripView::addLabel(std::shared_ptr<HintText> label)
{
    // The label's box is read now, so position the label before adding it; moving it later does
    // not update the strip's bounds.
    labelBounds_ = labelBounds_.united({label->x(), label->y(), label->TW(), label->textHeight()});
    labels_.push_back(std::move(label));
    invalidate();
}

void ClueStripView::setLabelDimmed(std::size_t k, bool dim)
{
    // An index past the last label is ignored.
    if (k >= labels_.size() || labels_[k]->bgText() == dim) return;
    labels_[k]->setBgText(dim);
    invalidate();
}

void ClueStripView::addBar()
{
    if (barAdded_) return;
    barAdded_ = true;
    // The bar may have been hidden before it arrived; then nothing visible changes and no repaint
    // is needed.
    if (barShown_) invalidate();
}

void ClueStripView::setBarShown(bool shown)
{
    if (barShown_ == shown) return;
    barShown_ = shown;
    if (barAdded_) invalidate();
}

Rect ClueStripView::barRect() const
{
    if (!barAdded_ || !barShown_) return {};
    const double thick = size_ - 2;
    // The bar is centred on the line and ends at coordinate 0 on the grid's side. With size 30 it
    // is 28 thick, from -14 to 14.
    return line_.axis == Axis::Column ? Rect{-thick / 2, -kColumnBar, thick, kColumnBar}
                                      : Rect{-kRowBar, -thick / 2, kRowBar, thick};
}

Rect ClueStripView::selfBounds() const
{
    return barRect().united(labelBounds_);
}

void ClueStripView::drawSelf(cairo_t* cr)
{
    const Rect bar = barRect();
    if (!bar.empty()) {
        setSource(cr, theme::clueBar);
        cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
        cairo_fill(cr);
    }
    for (const auto& l : labels_) {
        cairo_save(cr);
        cairo_translate(cr, l->x(), l->y());
        // Tests the bar's rectangle rather than barShown_, so numbers use the paper colours until
        // the bar arrives as well as while it is hidden.
        l->drawAs(cr, {l->bgText(), !bar.empty(), l->tens()});
        cairo_restore(cr);
    }
}

} // namespace tg
