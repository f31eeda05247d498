/*
 * Turns elapsed seconds into rig poses, either by replaying a stretch of the character clip or by
 * computing pose fields from sines and eased ramps. The functions keep no state between calls, so
 * times may be asked for in any order. Fields a computed move leaves alone stay at zero, the
 * resting pose.
 */
#include "hamsters/hamster_moves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg {

namespace {

constexpr double kFps = HamsterTimeline::fps;

// Flat at both ends, so a ramp starts and stops without a jerk: 0.25 gives 0.15625. The clamp lets
// callers pass times before or after the ramp.
double smoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// The clip's frames from `first` to `last`, played at its rate and looped, `rest` seconds apart.
HamsterPose loopOf(double t, int first, int last, double rest)
{
    const double span = (last - first + 1) / kFps + rest;
    const double u = std::fmod(std::max(0.0, t), span);
    // During the rest the count runs past the end and min holds the last frame: in heartMove u =
    // 3.5 gives 485 + 84, cut to 564.
    return poseAt(std::min(last, first + static_cast<int>(u * kFps)));
}

} // namespace

HamsterPose idleMove(double t)
{
    return loopOf(t, HamsterTimeline::basicFrame, HamsterTimeline::basicEnd, 0);
}

HamsterPose heartMove(double t)
{
    return loopOf(t, HamsterTimeline::heartFrame, HamsterTimeline::heartEnd, 0.5);
}

HamsterPose walkMove(double t, double facing)
{
    HamsterPose p;
    const double step = std::fmod(std::max(0.0, t) * 2.0, 1.0); // two steps a second
    p.bob = -5.0 * std::sin(std::numbers::pi * step);
    p.squash = 0.18 * std::cos(2 * std::numbers::pi * step);
    p.lookX = 0.65 * std::clamp(facing, -1.0, 1.0);
    p.headTilt = 0.05 * std::sin(2 * std::numbers::pi * step) + 0.04 * facing;
    p.breathe = 0.5;
    p.blink = std::fmod(t, 2.7) > 2.55 ? 1.0 : 0.0;
    return p;
}

HamsterPose hopMove(double t, double period, double height)
{
    HamsterPose p;
    const double u = std::fmod(std::max(0.0, t), period) / period;
    // Crouch, spring, land: the body squashes before and after the air.
    const double air = smoothStep((u - 0.2) / 0.15) * (1.0 - smoothStep((u - 0.65) / 0.15));
    // In the air from u = 0.2 to 0.8, highest at 0.5, where the default height gives a bob of -14.
    p.bob = -height * std::sin(std::numbers::pi * std::clamp((u - 0.2) / 0.6, 0.0, 1.0)) * (air > 0 ? 1.0 : 0.0);
    p.squash = 0.28 * (std::exp(-std::pow((u - 0.12) / 0.07, 2)) + std::exp(-std::pow((u - 0.88) / 0.07, 2))) -
               0.12 * air;
    p.eyeHappy = 0.8;
    p.blush = 0.5;
    p.pawLift = 0.35 * air;
    return p;
}

HamsterPose sniffMove(double t)
{
    HamsterPose p;
    p.noseTwitch = std::sin(2 * std::numbers::pi * 5.0 * t);
    p.headTilt = 0.12 * std::sin(2 * std::numbers::pi * 0.5 * t);
    p.lookX = 0.3 * std::sin(2 * std::numbers::pi * 0.35 * t);
    p.earLeft = 0.1 * std::max(0.0, std::sin(2 * std::numbers::pi * 0.8 * t));
    p.breathe = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 1.2 * t);
    return p;
}

HamsterPose pointMove(double t, double angle, double raise)
{
    HamsterPose p;
    // raise is a divisor, so it must not be zero; halfway through it up is 0.5.
    const double up = smoothStep(t / raise);
    p.pointPaw = up;
    // Little taps of the paw towards what it shows, once it is up.
    p.pointAngle = angle + 0.12 * std::sin(2 * std::numbers::pi * 1.6 * std::max(0.0, t - raise)) * up;
    p.lookX = 0.7 * up * std::cos(angle);
    p.headTilt = 0.1 * up * (std::cos(angle) > 0 ? 1 : -1);
    p.eyeHappy = 0.3 * up;
    p.breathe = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 0.6 * t);
    // The added second puts the first blink at t = 1.95, after the default raise has ended.
    p.blink = std::fmod(t + 1.0, 3.1) > 2.95 ? 1.0 : 0.0;
    return p;
}

} // namespace tg
