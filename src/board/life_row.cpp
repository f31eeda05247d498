/*
 * Draws the slots of lost lives with their breaking hearts, and shakes objects sideways. Both run
 * on tweens from 0 to 1 registered with the clock under this as target, so one killTweensOf call
 * ends every break or the shake. A break's progress lives in a shared Break that the tween changes
 * and drawSelf reads; the shake keeps each object's home x in homes_ until stop puts it back.
 */
#include "board/life_row.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/clock.h"
#include "ui/icons.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;

LifeSlots::LifeSlots(Clock& clock, std::array<Rect, MaxHearts> slots) : clock_(clock), slots_(slots)
{
    name = "lifeSlots";
    setMouseEnabled(false);
}

// The tween callbacks capture this, so none may outlive the object.
LifeSlots::~LifeSlots() { clock_.killTweensOf(this); }

void LifeSlots::show(int allowed, int left)
{
    allowed = std::clamp(allowed, 0, MaxHearts);
    // Clamped second, against the already clamped allowed, so left cannot exceed it.
    left = std::clamp(left, 0, allowed);
    if (shown_ && allowed == allowed_ && left == left_) return;
    shown_ = true;
    allowed_ = allowed;
    left_ = left;
    invalidate();
}

void LifeSlots::hide()
{
    clock_.killTweensOf(this);
    breaks_.clear();
    if (!shown_) return;
    shown_ = false;
    invalidate();
}

namespace {
// A tween of `target` from 0 to 1 at an even pace over `seconds`.
TweenSpec evenTween(const void* target, double seconds, std::function<void(double)> set, std::function<void()> done)
{
    TweenSpec spec;
    spec.target = target;
    spec.duration = seconds;
    spec.from = 0;
    spec.to = 1;
    spec.ease = Ease::Linear;
    spec.set = std::move(set);
    spec.onComplete = std::move(done);
    return spec;
}
} // namespace

void LifeSlots::breakHeart(int i)
{
    if (i < 0 || i >= MaxHearts) return;
    auto b = std::make_shared<Break>(Break{i});
    breaks_.push_back(b);
    // The callback holds the break weakly: once hide has cleared breaks_, lock gives null and no
    // progress is written.
    std::weak_ptr<Break> weak = b;
    clock_.tween(evenTween(
        this, kBreakSeconds,
        [this, weak](double t) {
            if (auto k = weak.lock()) k->t = t;
            invalidate();
        },
        [this, weak] {
            std::erase_if(breaks_, [&](const auto& k) { return k == weak.lock(); });
            invalidate();
        }));
    invalidate();
}

Rect LifeSlots::selfBounds() const
{
    Rect r;
    for (const Rect& s : slots_) r = r.united(s.inflated(s.width * 0.6));
    return r;
}

void LifeSlots::drawSelf(cairo_t* cr)
{
    if (!shown_) return;
    for (int i = left_; i < allowed_; ++i) {
        const Rect& s = slots_[static_cast<std::size_t>(i)];
        paintIcon(cr, IconId::HeartEmpty, s, th::strawberry.mix(th::cocoaSoft, 0.35));
    }
    // A lost heart cracks down the middle; its halves tip apart, drop and fade.
    for (const auto& b : breaks_) {
        const Rect& s = slots_[static_cast<std::size_t>(b->slot)];
        // At t = 0.5 ease is 0.75: each half has moved 5.25 aside and 2.5 down and is half faded,
        // so they part fast and fall late.
        const double t = b->t, ease = 1 - (1 - t) * (1 - t);
        const double cx = s.x + s.width / 2, cy = s.y + s.height / 2;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * 7 * ease, cy + 10 * t * t);
            cairo_rotate(cr, side * 0.5 * ease);
            cairo_translate(cr, -cx, -cy);
            // Each half: the heart clipped on one side of a jagged crack.
            cairo_new_path(cr);
            const double top = s.y, bottom = s.bottom(), w = s.width;
            cairo_move_to(cr, cx, top);
            cairo_line_to(cr, cx + 0.08 * w, top + 0.35 * w);
            cairo_line_to(cr, cx - 0.06 * w, top + 0.55 * w);
            cairo_line_to(cr, cx + 0.04 * w, bottom);
            cairo_line_to(cr, side < 0 ? s.x - 2 : s.right() + 2, bottom);
            cairo_line_to(cr, side < 0 ? s.x - 2 : s.right() + 2, top);
            cairo_close_path(cr);
            cairo_clip(cr);
            // Drawn as a group first, so the heart fades as one picture and its overlapping parts
            // do not show through.
            cairo_push_group(cr);
            paintHeart(cr, s, true);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 1 - t);
            cairo_restore(cr);
        }
    }
}

double SideShake::offsetAt(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Three full swings, shrinking to zero: at t = 1/12 the offset is 5 * 11/12, about 4.6, and at
    // t = 1 it is 0.
    return kAmplitude * std::sin(t * 6 * std::numbers::pi) * (1 - t);
}

void SideShake::start(std::vector<DisplayPtr> objects)
{
    // Objects still shaking go home before x is read; otherwise a shifted x would be taken as the
    // new home.
    stop();
    for (const DisplayPtr& o : objects)
        if (o) homes_.push_back({o, o->x()});
    if (homes_.empty()) return;
    clock_.tween(evenTween(
        this, kSeconds,
        [this](double t) {
            const double dx = offsetAt(t);
            for (const auto& [weak, home] : homes_)
                if (auto o = weak.lock()) o->setX(home + dx);
        },
        [this] { stop(); }));
}

void SideShake::stop()
{
    clock_.killTweensOf(this);
    for (const auto& [weak, home] : homes_)
        if (auto o = weak.lock()) o->setX(home);
    homes_.clear();
}

} // namespace tg
