#pragma once
// Small building blocks the screens share: a button painted by the widget kit
// that shows its pressed state, a two-frame clip that stays on the frame it is
// sent to, and text fields in the theme's faces.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/sprite.h"
#include "platform/text_field.h"
#include "ui/paint.h"

namespace tg {

using ButtonPainter = std::function<void(cairo_t*, const Rect&, ButtonState)>;

class PaintedButton : public Sprite {
public:
    PaintedButton(std::string name, Rect box, ButtonPainter painter);
    // Runs on a click (press and release on the button).
    ListenerId onTap(std::function<void()> fn);
    void setPainter(ButtonPainter painter);
    void repaint();
    const Rect& box() const { return box_; }
    ButtonState state() const { return state_; }

private:
    void setState(ButtonState s);
    Rect box_;
    ButtonPainter painter_;
    ButtonState state_ = ButtonState::Normal;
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

// A clip of `frames` frames that never plays on its own: screens use frames
// as states (a switch's on/off, a button's in-progress/finished look).
class StateClip : public Clip {
public:
    explicit StateClip(int frames, std::string name = {});
};

// The parts appended into one string (names, labels such as "2/3").
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts) out.append(p);
    return out;
}

// A text field in one of the theme's faces.
std::shared_ptr<TextField> makeTextField(const std::string& name, const theme::FontSpec& font, Colour colour,
                                         TextAlign align, double width);

// Centres a one-line field vertically in a box (fields lay out from their top).
void placeInBox(TextField& field, const Rect& box);

} // namespace tg
