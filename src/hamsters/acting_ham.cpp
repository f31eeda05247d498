/*
 * Draws hamsters whose pose is worked out from the clip's running time at each draw. The plain one
 * passes seconds() to its stored move and paints the pose that comes back. The pointing one is
 * built without a move and overrides the drawing with its own sequence: pop up, look aside, then
 * point with a stick.
 */
#include "hamsters/acting_ham.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hamsters/hamster_moves.h"

namespace tg {

namespace {

// Both are times from the clip's start, so the look lasts 1.3 seconds, from 0.7 to 2.0.
constexpr double kPopSeconds = 0.7, kLookSeconds = 2.0;

// Rises from 0, overshoots to 1.1 at t = 0.5 and settles at 1. The clamp holds it there for later
// times.
double easeOutBack(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double c = 1.8;
    return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}

} // namespace

ActingHam::ActingHam(int number, Move move, int frames, std::string name)
    : Clip(frames, std::move(name)), number_(number), move_(std::move(move))
{
}

Rect ActingHam::selfBounds() const
{
    const HamsterBox b = hamsterBounds(number_);
    // The top is raised to the heart's where that is higher, and the height is measured from it
    // down to the box's bottom, plus the margin of 4 on both sides.
    const double top = std::min(b.y, kHamsterHeartTop);
    return {b.x - 4, top - 4, b.width + 8, b.y + b.height - top + 8};
}

void ActingHam::drawSelf(cairo_t* cr)
{
    if (move_) paintHamster(cr, number_, move_(seconds()), 1.0);
}

std::shared_ptr<ActingHam> makeTeacherHam(int number)
{
    // Both end frames belong to the range, hence the + 1.
    const int frames = HamsterTimeline::basicEnd - HamsterTimeline::basicFrame + 1;
    return std::make_shared<ActingHam>(number, idleMove, frames, "teacher");
}

PointingHam::PointingHam(int number) : ActingHam(number, nullptr, kFrames, "practicePrompt") {}

Rect PointingHam::selfBounds() const
{
    // The hamster, and the dotted trail its paw sends towards the grid.
    return ActingHam::selfBounds().united({0, -190, 190, 190});
}

void PointingHam::drawSelf(cairo_t* cr)
{
    const double s = seconds();
    HamsterPose pose;
    if (s < kPopSeconds) {
        pose = hopMove(s, kPopSeconds, 10);
    } else if (s < kLookSeconds) {
        pose = sniffMove(s - kPopSeconds);
        // Eases the turn in over 0.4 seconds: at 0.9 s it is half done, with lookX at 0.35.
        const double turn = std::clamp((s - kPopSeconds) / 0.4, 0.0, 1.0);
        pose.lookX = 0.7 * turn;
        pose.headTilt = -0.12 * turn;
    } else {
        pose = pointMove(s - kLookSeconds, kAngle);
    }
    const double pop = easeOutBack(s / kPopSeconds);
    cairo_save(cr);
    // A point at y = 48 lands on 48 * (1 - pop) + 48 * pop = 48, so the feet stay put even during
    // the overshoot.
    cairo_translate(cr, 0, 48 * (1 - pop)); // it grows up from its feet
    cairo_scale(cr, pop, pop);
    paintHamster(cr, number(), pose, 1.0);
    cairo_restore(cr);
    if (s < kLookSeconds) return;
    // The teacher's pointer stick, held in the paw, and three dots that run
    // from its tip on towards the grid.
    const double angle = pose.pointAngle;
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double reach = 14 + 27 * pose.pointPaw; // the paw, stretched out from the shoulder
    // Adding pose.bob keeps the stick's lower end moving with the body.
    const double px = reach * dx + 4, py = 8 + pose.bob + reach * dy;
    const double grow = std::clamp((s - kLookSeconds) / 0.4, 0.0, 1.0);
    const double tipX = px + dx * 64 * grow, tipY = py + dy * 64 * grow;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, tipX, tipY);
    cairo_set_source_rgb(cr, 0.42, 0.27, 0.16);
    cairo_set_line_width(cr, 7);
    // Keeping the path lets the narrower stroke run over the same line, leaving a dark edge of 1.5
    // on each side.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.79, 0.56, 0.36);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, tipX, tipY, 6, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.91, 0.34, 0.35);
    cairo_fill(cr);
    if (grow < 1) return;
    for (int i = 0; i < 3; ++i) {
        // The dots run 0.22 of a cycle apart. Each fades to nothing as its phase nears 1, so its
        // jump back to the tip is not seen.
        const double phase = std::fmod(s * 1.4 - i * 0.22 + 1.0, 1.0);
        const double d = 16 + 60 * phase;
        cairo_arc(cr, tipX + dx * d, tipY + dy * d, 6 - 2.5 * phase, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 0.96, 0.72, 0.24, 1.0 - phase);
        cairo_fill(cr);
    }
}

} // namespace tg
