#include "board/clue_strip_view.h"

#include <pango/pangocairo.h>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/sprite.h"

namespace tg {

namespace {
constexpr const char* kClueFace = "배달의민족 주아";
constexpr std::uint32_t kOneDigit = 0xFFFFFF;
constexpr std::uint32_t kTwoDigits = 0xFFFF00;
} // namespace

HintText::HintText(int num, double fontSize) : num_(num)
{
    name = "Hint";
    const std::string text = std::to_string(num);
    colour_ = text.size() >= 2 ? kTwoDigits : kOneDigit;
    layout_ = pango_layout_new(Fonts::context());
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, Fonts::familyList(kClueFace).c_str());
    pango_font_description_set_absolute_size(fd, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout_, text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout_, nullptr, &logical);
    w_ = logical.width;
    h_ = logical.height;
}

HintText::~HintText()
{
    if (layout_) g_object_unref(layout_);
}

void HintText::drawSelf(cairo_t* cr)
{
    // A soft dark rim keeps white and yellow numbers readable on the light
    // backdrop once their bar is gone.
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout_);
    setSourceRgb(cr, 0x3B2414, 0.45);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    setSourceRgb(cr, colour_);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout_);
}

ClueStripView::ClueStripView(LineRef line, double size) : line_(line), size_(size)
{
    name = line.name();
}

void ClueStripView::addLabel(std::shared_ptr<HintText> label)
{
    labels_.push_back(label);
    addChild(std::move(label));
}

void ClueStripView::addBar()
{
    if (bar_) return;
    bar_ = std::make_shared<Sprite>("bar");
    const double thick = size_ - 2;
    bar_->graphics.beginFill(0x000000, 0.4);
    if (line_.axis == Axis::Column) {
        bar_->graphics.drawRect(-thick / 2, -kColumnBar, thick, kColumnBar);
    } else {
        bar_->graphics.drawRect(-kRowBar, -thick / 2, kRowBar, thick);
    }
    bar_->graphics.endFill();
    bar_->setVisible(barShown_);
    addChildAt(bar_, 0); // behind the labels
}

void ClueStripView::setBarShown(bool shown)
{
    barShown_ = shown;
    if (bar_) bar_->setVisible(shown);
}

} // namespace tg
