#pragma once
// The widget kit on the display tree: the one button (with its pressed look
// and, for toggles, a selected frame), painted layers, cached paintings,
// state clips and text fields in the theme's faces. Every screen, the board,
// the hamsters and the overlays build from these and paint them with the
// kit's painters (ui/paint.h).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display_object.h"
#include "platform/text_field.h"
#include "ui/icons.h"
#include "ui/paint.h"

namespace tg {

using ButtonPainter = std::function<void(cairo_t*, const Rect&, ButtonState)>;

// A tappable piece painted in its box (in its own coordinates): pressed while
// held, onClick on a click (press and release on it). A toggle has a second
// face for its selected frame: frame 1 shows `face`, frame 2 `selectedFace`.
class Button : public DisplayObject {
public:
    Button(std::string name, Rect box, ButtonPainter face, ButtonPainter selectedFace = nullptr);
    Button(std::string name, double width, double height, ButtonPainter face)
        : Button(std::move(name), Rect{0, 0, width, height}, std::move(face)) {}

    std::function<void()> onClick;

    const Rect& box() const { return box_; }
    double width() const { return box_.width; }
    double height() const { return box_.height; }
    ButtonState state() const { return state_; }
    void setPainter(ButtonPainter face);
    void repaint() { invalidate(); }

    // 1 or 2; a button without a selected face looks the same on both.
    int currentFrame() const { return frame_; }
    void gotoAndStop(int frame);

    Rect selfBounds() const override { return box_; }
    void drawSelf(cairo_t* cr) override;

private:
    void setState(ButtonState s);
    Rect box_;
    ButtonPainter face_, selectedFace_;
    ButtonState state_ = ButtonState::Normal;
    int frame_ = 1;
};

// A pill with a label (and an optional leading icon), `width` wide.
std::shared_ptr<Button> makePillButton(std::string name, double width, std::string label, ButtonKind kind,
                                       IconId icon = IconId::None);
// A round icon button of `diameter`; selected (frame 2) it turns primary.
// Centred, its origin is its middle, so a scale grows it in place.
std::shared_ptr<Button> makeRoundIconButton(std::string name, IconId icon, double diameter,
                                            ButtonKind kind = ButtonKind::Secondary, bool centred = false);

// Paints a fixed box with a kit painter (backdrops, strips, cards). It takes
// no taps of its own unless `solid`, which makes it block what lies below
// (a full-screen cover, a scrim).
class PaintedLayer : public DisplayObject {
public:
    using Painter = std::function<void(cairo_t*, const Rect&)>;
    PaintedLayer(std::string name, Rect box, Painter paint, bool solid = false);
    void setPainter(Painter p);
    Rect selfBounds() const override { return box_; }
    void drawSelf(cairo_t* cr) override;
    bool hitTestLocal(Point p) const override { return solid_ && box_.contains(p.x, p.y); }

private:
    Rect box_;
    Painter paint_;
    bool solid_;
};

// A still picture painted once into a bitmap and shown from it: screens'
// backdrops are costly vector art, and a bitmap copy repaints a damaged area
// in a fraction of the time. It is painted at its first draw, so it shows the
// language of that moment; repaint() paints it again (new frame, new language).
class CachedPainting : public Bitmap {
public:
    CachedPainting(std::string name, Rect box, std::function<void(cairo_t*)> painter);
    // Paints again at the next draw.
    void repaint();
    Rect selfBounds() const override { return {0, 0, box_.width, box_.height}; }
    void drawSelf(cairo_t* cr) override;

private:
    void paintNow();
    bool stale_ = true;
    Rect box_;
    std::function<void(cairo_t*)> painter_;
};

// A clip of `frames` frames that never plays on its own: components use frames
// as states (a switch's on/off, a button's in-progress/finished look).
class StateClip : public Clip {
public:
    explicit StateClip(int frames, std::string name = {});
};

// The parts appended into one string (names, labels such as "2/3").
inline std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (auto p : parts) out.append(p);
    return out;
}

enum class Wrap { None, Words };

// A text field in one of the theme's faces, `width` wide; it is read, not
// tapped (taps go to what lies beneath).
std::shared_ptr<TextField> makeTextField(const std::string& name, const theme::FontSpec& font, Colour colour,
                                         TextAlign align, double width, Wrap wrap = Wrap::None);
// A wrapping label in the display face alone (the root's screens and cards).
std::shared_ptr<TextField> makeLabel(std::string name, const theme::FontSpec& font, Colour colour, double width,
                                     TextAlign align = TextAlign::Center);

// Centres a one-line field vertically in a box (fields lay out from their top).
void placeInBox(TextField& field, const Rect& box);

// The controls of a paged screen: round arrow buttons either side of the
// page label, standing on the tray paintPageTray draws at the same y.
struct PageControls {
    std::shared_ptr<Button> prevBtn, nextBtn;
    std::shared_ptr<TextField> pageTxt;
    double y = 0;
    // "page/pages", centred between the buttons.
    void setPage(int page, int pages) const;
};
// Adds the controls to `screen`, the arrows calling `prev` and `next`.
PageControls addPageControls(DisplayObject& screen, double y, std::function<void()> prev, std::function<void()> next);
void paintPageTray(cairo_t* cr, double y);

// A screen stands in view: on the stage, shown all the way up, and not
// parked off to a side (only such a screen turns its pages on a swipe).
bool standsInView(const DisplayObject& screen);

} // namespace tg
