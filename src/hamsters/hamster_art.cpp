/*
 * Turns a frame number and a hamster id into a cairo drawing. poseAt picks the act that a frame
 * falls in and computes a pose, a plain set of numbers, from eased time curves. The paint
 * functions pair that pose with the colours and extras of one table row in a Rig, which derives a
 * body matrix and a head matrix from the caller's matrix and paints from back to front.
 * Slow-changing parts can instead be painted once by paintHamsterPart and laid back through a
 * callback, as long as hamsterPartsFit accepts the pose. Nothing is remembered between calls, so
 * the same input draws the same picture.
 */
#include "hamsters/hamster_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/round_rect.h"

namespace tg {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- timing

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Eased step with zero slope at both ends, so motions built on it start and stop without a jerk.
// Input outside 0..1 is clamped first, and the ends come out as exactly 0 and 1. For example x =
// 0.25 gives 0.0625 * 2.5 = 0.156.
double smooth(double x) {
    x = clamp01(x);
    return x * x * (3.0 - 2.0 * x);
}
// 0 before a, 1 after b, eased between.
double ramp(double t, double a, double b) { return smooth((t - a) / (b - a)); }
// A soft hump of height 1 that starts at `start` and lasts `len` seconds.
double bump(double t, double start, double len) {
    // The hump is exactly zero outside its span, so humps can be added together without disturbing
    // each other elsewhere. A blink with start 1.1 and len 0.24 peaks at 1.22 s and is over at
    // 1.34 s.
    const double u = (t - start) / len;
    if (u <= 0.0 || u >= 1.0) return 0.0;
    const double s = std::sin(kPi * u);
    return s * s;
}
// 1 between a and b, easing in and out over the given spans.
double window(double t, double a, double b, double fadeIn, double fadeOut) {
    // Both fades lie inside a..b, so the full value is reached only if fadeIn + fadeOut fits in
    // the span. With a = 5.0, b = 6.9 and fades of 0.5 the result is 1 from 5.5 to 6.4 s and
    // exactly 0 before 5.0 and after 6.9.
    return ramp(t, a, a + fadeIn) * (1.0 - ramp(t, b - fadeOut, b));
}
// A quick two-flick ear twitch lasting 0.6 s.
double twitch(double t, double start) {
    // The fast sine swings the ear through two full cycles while the slow one fades the swing in
    // and out. The result is an angle in radians that takes both signs and stays within 0.32. It
    // is exactly 0 outside the span, which hamsterPartsFit depends on.
    const double u = (t - start) / 0.6;
    if (u <= 0.0 || u >= 1.0) return 0.0;
    return 0.32 * std::sin(4.0 * kPi * u) * std::sin(kPi * u);
}

// The division is done in double, because two integers would drop the fraction of a second. At 24
// frames a second, 12 frames give 0.5 s.
constexpr double frameSeconds(int frames) { return frames / double(HamsterTimeline::fps); }

// All times here are seconds since the idle's first frame. Each gesture returns to zero after its
// own span, so gestures can be moved or added singly, but they should end before the act does or
// the pose will jump at the change of act.
HamsterPose idlePose(double t) {
    constexpr double d = frameSeconds(HamsterTimeline::basicEnd - HamsterTimeline::basicFrame);
    HamsterPose p;
    // Seven calm breaths that fit the idle exactly, so it ends at rest.
    p.breathe = 0.5 * (1.0 - std::cos(2.0 * kPi * 7.0 * t / d));
    // The starts 7.6 and 7.95 make a quick double blink. They are 0.35 s apart and a blink lasts
    // 0.24 s, so the humps do not overlap; the clamp below matters if starts are ever moved closer
    // together.
    for (double at : {1.1, 4.4, 7.6, 7.95, 11.8, 15.1}) p.blink += bump(t, at, 0.24);
    p.blink = clamp01(p.blink);
    // A sum works because the two twitches lie far apart and each is zero outside its own 0.6 s.
    p.earRight = twitch(t, 2.6) + twitch(t, 13.3);
    p.earLeft = twitch(t, 9.8);
    // Looks left, then right, then tilts its head at something curious.
    p.lookX = -0.8 * window(t, 5.0, 6.9, 0.5, 0.5) + 0.8 * window(t, 6.6, 8.7, 0.5, 0.5);
    // The second term leans the head slightly into the glance, by at most 0.05 * 0.8 = 0.04
    // radians. The first is the separate curious tilt, which begins after both glances have ended
    // at 8.7 s.
    p.headTilt = 0.13 * window(t, 9.4, 11.4, 0.45, 0.45) + 0.05 * p.lookX;
    // Five wiggles a second, swinging between -1 and 1, with the window fading them in and out.
    // The sine starts from zero at 12.0 s, the moment the window opens.
    p.noseTwitch = std::sin(2.0 * kPi * 5.0 * (t - 12.0)) * window(t, 12.0, 13.6, 0.3, 0.3);
    // A small happy hop near the end: crouch, up, land.
    p.bob = -5.0 * bump(t, 15.7, 0.45);
    // Positive squash makes the body wide and low, negative makes it tall and thin. The three
    // humps follow the hop: crouch from 15.5 s, stretch from 15.72 s while bob carries the hamster
    // up, and landing from 16.1 s, just before the hop ends at 16.15 s.
    p.squash = 0.25 * bump(t, 15.5, 0.24) - 0.15 * bump(t, 15.72, 0.4) + 0.2 * bump(t, 16.1, 0.26);
    return p;
}

// The times of this act depend on each other: paws rise, the seed appears, chewing fills the
// cheeks, the seed goes and the paws come down. pawPositions reads the same fields to tell eating
// from the heart act, so shifting one span can change where the paws go.
HamsterPose eatPose(double t) {
    HamsterPose p;
    p.pawLift = ramp(t, 0.05, 0.4) * (1.0 - ramp(t, 2.45, 2.8));
    // The seed has shrunk to nothing at 2.55 s, while the paws are on their way down until 2.8 s.
    p.seedScale = ramp(t, 0.1, 0.4) * (1.0 - ramp(t, 2.3, 2.55));
    // The bite grows to 0.85 by 2.35 s and is set back from 2.6 s on. The seed is already gone at
    // 2.55 s, so it is not seen growing whole again. Starting the reset earlier would show that.
    p.seedBite = 0.85 * ramp(t, 0.5, 2.35) * (1.0 - ramp(t, 2.6, 3.0));
    p.seedTilt = 0.12 * std::sin(2.0 * kPi * 1.1 * t) * p.seedScale;
    // Four chews a second. The cosine term runs from 0 to 1 and back and starts at 0 when the
    // window opens at 0.45 s, so the mouth does not snap open.
    p.mouthOpen = window(t, 0.45, 2.6, 0.15, 0.2) * 0.5 * (1.0 - std::cos(2.0 * kPi * 4.0 * (t - 0.45)));
    // The cheeks empty only at 3.0 s, after the paws are back down at 2.8 s. pawPositions needs
    // that: a puffed cheek keeps the paws on the path from the mouth once the seed is gone.
    p.cheekPuff = ramp(t, 0.7, 2.3) * (1.0 - ramp(t, 2.55, 3.0));
    p.eyeHappy = 0.55 * window(t, 0.4, 2.9, 0.25, 0.3);
    p.blush = 0.4 * window(t, 0.5, 2.9, 0.3, 0.3);
    p.bob = 0.8 * p.mouthOpen;
    p.breathe = 0.3 * p.cheekPuff;
    return p;
}

HamsterPose heartPose(double t) {
    HamsterPose p;
    p.eyeHappy = window(t, 0.0, 3.1, 0.25, 0.35);
    p.blush = window(t, 0.1, 3.0, 0.3, 0.4);
    // Two hops, the first 9 units high from 0.25 to 0.65 s and the second 7 units high from 0.8 to
    // 1.18 s. Upward is negative because y grows downwards.
    p.bob = -9.0 * bump(t, 0.25, 0.4) - 7.0 * bump(t, 0.8, 0.38);
    // Each hop gets a crouch before it and a stretch during it, and the last hump is the landing.
    // These starts must move together with the hops in bob, or the body will squash in mid-air.
    p.squash = 0.3 * bump(t, 0.08, 0.2) - 0.2 * bump(t, 0.28, 0.34) + 0.25 * bump(t, 0.62, 0.22) -
               0.15 * bump(t, 0.83, 0.32) + 0.25 * bump(t, 1.15, 0.24);
    p.pawLift = 0.45 * window(t, 0.2, 2.9, 0.3, 0.4);
    // The sway starts at 1.3 s, after the second hop, and its sine begins at zero there, so the
    // head sets off from upright.
    p.headTilt = 0.1 * std::sin(2.0 * kPi * 0.6 * (t - 1.3)) * window(t, 1.3, 3.0, 0.4, 0.5);
    constexpr double baseX[5] = {-20.0, 18.0, -6.0, 24.0, -16.0};
    constexpr double life = 1.45;
    for (int i = 0; i < 5; ++i) {
        // u is the heart's age as a fraction of its life. Starts are 0.38 s apart, so heart 0
        // lives from 0.15 to 1.60 s and heart 4 from 1.67 to 3.12 s. Outside its life a heart
        // keeps its default pose.
        const double u = (t - (0.15 + 0.38 * i)) / life;
        if (u <= 0.0 || u >= 1.0) continue;
        HeartPose& h = p.hearts[i];
        // The offset i * 1.7 gives each heart its own sway phase, so they do not swing in step.
        h.x = baseX[i] + 6.0 * std::sin(2.0 * kPi * 0.9 * u + i * 1.7);
        // The rise is fast at first and slows down: -46 at birth, -92.5 at half life and -108 at
        // the end.
        h.y = -46.0 - 62.0 * (1.0 - (1.0 - u) * (1.0 - u));
        h.size = 0.45 + 0.55 * smooth(u / 0.35);
        // Fades in over the first 12 percent of the life and out from 55 percent on, so the heart
        // is fully invisible at both ends and does not pop in or out.
        h.alpha = smooth(u / 0.12) * (1.0 - smooth((u - 0.55) / 0.45));
    }
    return p;
}

// ---------------------------------------------------------------- colours

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into channels of 0..1. 0xEBA55A becomes 235, 165 and 90 over 255, about 0.92,
// 0.65 and 0.35.
constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
// Linear blend: t = 0 gives a, t = 1 gives b. t is not clamped, so values outside 0..1 leave the
// range between the two colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Perceived brightness, with green weighing most. Callers compare it with 0.35 to find dark fur.
// In the table the 11th row gives 0.25 and the 8th 0.349, just under the limit, so a small change
// to that fur colour would switch its paws to the lighter tone.
double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
void setColour(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

constexpr Rgb kWhite = hex(0xFFFFFF);
constexpr Rgb kEye = hex(0x2A1C18);
constexpr Rgb kNose = hex(0xF2899A);
constexpr Rgb kCheek = hex(0xFF8FA3);
constexpr Rgb kMouth = hex(0x5A3A32);
constexpr Rgb kInnerMouth = hex(0xB8525A);

// One marking may be painted in several places: ears, paws, body, head details and face each test
// for it. Calico, for instance, shows in earFur, bodyFur and headDetails. A new value needs a
// branch wherever it should be seen.
enum class Marking { None, Freckles, CrownStripe, Panda, Blaze, EyeRings, Band, Spots, Tuxedo, Hood, Eyebrows, Patch, Calico };
// An accessory's place in the stacking order is set in paint. The backpack has a part behind the
// body, glasses and leaf umbrella come after the paws, and the others are drawn by accessoryFront
// between face and paws.
enum class Accessory {
    Scarf, Beret, Glasses, Flower, Backpack, ChefHat, Bow, CloverCrown, Headphones, SailorHat, Bandana, BellCollar,
    LeafUmbrella, KnitHat, StarHairpin
};

// mark2 is read for Calico alone, on its right ear and right head patch. accB has no fixed role:
// it outlines the beret, the leaf and the star, but fills the glasses' lenses, the buckles and the
// bell. Check the accessory's method before changing a colour.
struct Look {
    Rgb fur, belly, outline;
    Marking marking;
    Rgb mark, mark2;
    Accessory accessory;
    Rgb accA, accB;
};

// One row per hamster, 1..15 in unlock order.
const Look kLooks[kHamsterKinds] = {
    {hex(0xEBA55A), hex(0xFFF4E2), hex(0x8A5530), Marking::None, {}, {}, Accessory::Scarf, hex(0xE0474C), hex(0xFFF1E0)},
    {hex(0xF4DDB0), hex(0xFFFBF2), hex(0x9A7A55), Marking::Freckles, hex(0xC9936A), {}, Accessory::Beret, hex(0xA8324A), hex(0x7E2237)},
    {hex(0xA8998B), hex(0xF6F1EA), hex(0x5E5048), Marking::CrownStripe, hex(0x5A4C44), {}, Accessory::Glasses, hex(0x7A5530), hex(0xD8EEF5)},
    {hex(0xFCFAF6), hex(0xFFFFFF), hex(0xA89485), Marking::None, {}, {}, Accessory::Flower, hex(0xFF8FB6), hex(0xFFD45C)},
    {hex(0x8E5C3E), hex(0xEBCFB2), hex(0x4E2E1E), Marking::None, {}, {}, Accessory::Backpack, hex(0x5FAE6E), hex(0xF2C94C)},
    {hex(0xFFFDF8), hex(0xFFFFFF), hex(0x4A4244), Marking::Panda, hex(0x3B3537), {}, Accessory::ChefHat, hex(0xFFFFFF), hex(0xE9E2D6)},
    {hex(0xF38B3F), hex(0xFFF3E4), hex(0x94461C), Marking::Blaze, hex(0xFFF3E4), {}, Accessory::Bow, hex(0xFF6FA0), hex(0xFFFFFF)},
    {hex(0x6E5247), hex(0xE9D6C4), hex(0x3A2A24), Marking::EyeRings, hex(0xE6CDB5), {}, Accessory::CloverCrown, hex(0x69B35B), hex(0xFFFFFF)},
    {hex(0x9AA7B8), hex(0xFFFFFF), hex(0x4F5A6A), Marking::Band, hex(0xFFFFFF), {}, Accessory::Headphones, hex(0xFF8A5B), hex(0xF4F1EC)},
    {hex(0xD8955F), hex(0xFFF0DD), hex(0x8A5330), Marking::Spots, hex(0xAD6A3B), {}, Accessory::SailorHat, hex(0xFFFFFF), hex(0x2F4E8C)},
    {hex(0x453D40), hex(0xF2EDE8), hex(0x1F1A1C), Marking::Tuxedo, hex(0xF2EDE8), {}, Accessory::Bandana, hex(0xF6B93B), hex(0xFFFFFF)},
    {hex(0xBBA6C6), hex(0xFBF6FC), hex(0x6A5578), Marking::Hood, hex(0x8F7A9E), {}, Accessory::BellCollar, hex(0xD94B5A), hex(0xF5C542)},
    {hex(0xE2B47A), hex(0xFFFFFF), hex(0x8E6A3E), Marking::Eyebrows, hex(0xFFFFFF), {}, Accessory::LeafUmbrella, hex(0x7CC36B), hex(0x4F9447)},
    {hex(0xE3BBA8), hex(0xFFF6F0), hex(0x91604E), Marking::Patch, hex(0xA7705C), {}, Accessory::KnitHat, hex(0x5BB5B0), hex(0xFFF3D6)},
    {hex(0xFFFAF2), hex(0xFFFFFF), hex(0x8A6A58), Marking::Calico, hex(0xF2A04A), hex(0x5A4540), Accessory::StarHairpin, hex(0xFFD23F), hex(0xD99A1E)},
};

// ---------------------------------------------------------------- rig geometry (scale 1)

constexpr double kBodyY = 24.0, kBodyRx = 36.0, kBodyRy = 25.0;
// The head spans y -47 to 15 and the body -1 to 49, so they overlap by 16 units. That overlap
// keeps them joined when a squash or tilt moves one against the other.
constexpr double kHeadY = -16.0, kHeadRx = 38.0, kHeadRy = 31.0;
// The height the body is scaled about, so a squash presses it towards the ground instead of
// lifting its feet.
constexpr double kGround = 48.0;
constexpr double kEarX = 26.0, kEarY = -40.0, kEarR = 10.5;
constexpr double kEyeX = 15.0, kEyeY = -15.0;
// The visible width. Silhouette outlines are stroked at twice this and the fill then covers the
// inner half, so a 4.4 stroke leaves 2.2 showing.
constexpr double kOutline = 2.2;

// Adds an ellipse to the current path without painting, so several can be filled together. Both
// radii must be non-zero: scaling by zero puts the cairo context into an error state and later
// drawing is lost.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double rot = 0.0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rot);
    cairo_scale(cr, rx, ry);
    // Without this cairo would join the previous point of the path to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring brings back the matrix but keeps the path, since the path is not part of cairo's
    // saved state. A later stroke therefore has an even width instead of one stretched by rx and
    // ry.
    cairo_restore(cr);
}

// Fill the current path, then outline it, keeping nothing.
void fillStroke(cairo_t* cr, Rgb fill, Rgb line, double width, double alpha = 1.0) {
    // The line is centred on the edge, so half its width covers the fill. With alpha below 1 that
    // inner half blends with the fill beneath it.
    setColour(cr, fill, alpha);
    cairo_fill_preserve(cr);
    setColour(cr, line, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// With s = 1 the tip lies 7.5 below the centre and the notch 4 above it. The curves mirror each
// other about cx, so a changed control point needs its twin changed too.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 7.5 * s);
    cairo_curve_to(cr, cx - 10 * s, cy + 1 * s, cx - 9.5 * s, cy - 8.5 * s, cx - 4.5 * s, cy - 8 * s);
    cairo_curve_to(cr, cx - 2 * s, cy - 7.8 * s, cx - 0.5 * s, cy - 6 * s, cx, cy - 4 * s);
    cairo_curve_to(cr, cx + 0.5 * s, cy - 6 * s, cx + 2 * s, cy - 7.8 * s, cx + 4.5 * s, cy - 8 * s);
    cairo_curve_to(cr, cx + 9.5 * s, cy - 8.5 * s, cx + 10 * s, cy + 1 * s, cx, cy + 7.5 * s);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, the first straight up when rot is 0. Even corners use the
        // full radius and odd ones 0.48 of it, which makes five points.
        const double a = rot - kPi / 2 + i * kPi / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.48;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- the painter

struct Rig {
    cairo_t* cr;
    // The rig borrows the look and the pose by reference, so both must outlive it. The callers
    // keep the pose alive until painting has returned.
    const Look& look;
    const HamsterPose& pose;
    // These are complete matrices with the caller's transform already in them. The use functions
    // replace the current matrix rather than add to it, so any translate or rotate made beforehand
    // is dropped and must come after the call.
    cairo_matrix_t base{}, body{}, head{};

    Rig(cairo_t* c, const Look& l, const HamsterPose& p) : cr(c), look(l), pose(p) {
        cairo_get_matrix(cr, &base);
        // Width and height change in opposite directions under a squash: at squash 1 the body is 7
        // percent wider and 7 percent lower. Breathing swells both, the height a little more.
        const double sx = 1.0 + 0.012 * p.breathe + 0.07 * p.squash;
        const double sy = 1.0 + 0.02 * p.breathe - 0.07 * p.squash;
        body = base;
        // The calls work on a point in reverse order: down to the ground line, scaled, back up and
        // shifted by bob. At squash 1 the body's centre at y 24 moves to 48 - 24 * 0.93 = 25.68
        // while y 48 stays put.
        cairo_matrix_translate(&body, 0, p.bob + kGround);
        cairo_matrix_scale(&body, sx, sy);
        cairo_matrix_translate(&body, 0, -kGround);
        // The head rides on top of the body, so it sinks when the body squashes.
        head = base;
        // The head is shifted but not scaled, so the face keeps its proportions. At squash 1 sy is
        // 0.93 and the head sinks by 49 * 0.07 = 3.43 units; at a full breath it rises by 0.98 +
        // 0.6 = 1.58.
        cairo_matrix_translate(&head, 0, p.bob - (kGround + 1.0) * (sy - 1.0) - 0.6 * p.breathe);
        // The tilt turns about y = 10, near the neck. Turning about the origin would slide the
        // chin sideways over the body.
        cairo_matrix_translate(&head, 0, 10);
        cairo_matrix_rotate(&head, p.headTilt);
        cairo_matrix_translate(&head, 0, -10);
    }
    void useBase() { cairo_set_matrix(cr, &base); }
    void useBody() { cairo_set_matrix(cr, &body); }
    void useHead() { cairo_set_matrix(cr, &head); }

    // Left means the viewer's left, the side of negative x. Patch darkens the right ear to go with
    // the patch face paints round the right eye, and Calico's two ear colours match its head
    // patches.
    Rgb earFur(bool left) const {
        switch (look.marking) {
            case Marking::Panda:
            case Marking::Hood: return look.mark;
            case Marking::Patch: return left ? look.fur : look.mark;
            case Marking::Calico: return left ? look.mark : look.mark2;
            default: return look.fur;
        }
    }
    Rgb pawColour() const {
        if (look.marking == Marking::Panda) return look.mark;
        // Dark fur gets a slightly deeper pink. The panda has returned above, since its paws take
        // the colour of its markings.
        return luminance(look.fur) < 0.35 ? hex(0xF0C2B6) : hex(0xF7C9BB);
    }
    // Sideways shift of the face for a glance, in units: lookX 0.8 gives 3.2. Callers scale it by
    // depth, 0.6 for the cheeks and 1.2 for the nose, so a flat drawing seems to turn.
    double lookShift() const { return 4.0 * pose.lookX; }

    // Ear shapes in head space, twitched around their bases.
    void earPath(bool left, double grow) {
        const double side = left ? -1.0 : 1.0;
        // The sign is mirrored so that a positive twitch tips either ear outwards. The ear turns
        // about a point near its base, at x 22 either side and y -34, so it stays attached to the
        // head.
        const double angle = left ? -pose.earLeft : pose.earRight;
        cairo_save(cr);
        cairo_translate(cr, side * (kEarX - 4.0), kEarY + 6.0);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -side * (kEarX - 4.0), -(kEarY + 6.0));
        ellipse(cr, side * kEarX, kEarY, kEarR + grow, kEarR * 0.95 + grow, side * 0.25);
        cairo_restore(cr);
    }
    void innerEar(bool left) {
        // Uses the same side, angle and pivot as earPath. If one changes the other must follow, or
        // the pink will slide out of the ear during a twitch.
        const double side = left ? -1.0 : 1.0;
        const double angle = left ? -pose.earLeft : pose.earRight;
        cairo_save(cr);
        cairo_translate(cr, side * (kEarX - 4.0), kEarY + 6.0);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -side * (kEarX - 4.0), -(kEarY + 6.0));
        ellipse(cr, side * (kEarX + 0.5), kEarY - 1.5, 6.2, 5.6, side * 0.25);
        cairo_restore(cr);
        setColour(cr, mix(hex(0xF6A0A8), earFur(left), 0.15));
        cairo_fill(cr);
    }
    void pouches(double grow) {
        // At full puff the pouches are centred 33 units out with a radius of 14, so they reach x
        // 47 where the bare head ends at 38. hamsterPartBox and the head's shading allow for that
        // reach.
        const double puff = pose.cheekPuff;
        if (puff <= 0.0) return;
        for (double side : {-1.0, 1.0}) ellipse(cr, side * (27.0 + 6.0 * puff), -4.0, 6.0 + 8.0 * puff + grow, 5.0 + 8.0 * puff + grow);
    }
    void headPath(double grow) {
        // Head and pouches overlap in one path. They run in the same direction, so cairo's default
        // winding rule fills them as one shape; a stroke still draws the hidden inner edges, which
        // the fur fill must cover afterwards.
        ellipse(cr, 0, kHeadY, kHeadRx + grow, kHeadRy + grow);
        pouches(grow);
    }

    void ears(bool withInner) {
        useHead();
        for (bool left : {true, false}) {
            earPath(left, 0.0);
            setColour(cr, look.outline);
            cairo_set_line_width(cr, 2 * kOutline);
            // The path is kept for the fill, which hides the inner half of this stroke. That fill
            // then empties the path, as innerEar requires, because it fills whatever the path
            // holds.
            cairo_stroke_preserve(cr);
            setColour(cr, earFur(left));
            cairo_fill(cr);
            if (withInner) innerEar(left);
        }
    }

    // Expects an empty path and leaves the base matrix set. The order of the calls is the stacking
    // order. Both branches below must give the same picture, so a change to one has to be made in
    // the other and in paintPart.
    void paint(bool shadow, const HamsterPartLayer* lay = nullptr) {
        if (shadow) {
            // The shadow stays on the ground and shrinks as the hamster hops.
            useBase();
            // bob is negative in the air, so a hop of 9 units gives 0.75 and a shadow radius of 34
            // * 0.775 = 26.35. The positive bob of chewing clamps to 0 and leaves the shadow at
            // full size.
            const double lift = std::clamp(-pose.bob / 12.0, 0.0, 1.0);
            ellipse(cr, 0, kGround + 1.0, 34.0 * (1.0 - 0.3 * lift), 5.5 * (1.0 - 0.3 * lift));
            cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 0.14 * (1.0 - 0.4 * lift));
            cairo_fill(cr);
        }
        // The pack must come before the body, which then covers its middle. It is drawn directly
        // in both branches and is not among the kept parts.
        if (look.accessory == Accessory::Backpack) backpackBehind();

        if (lay) {
            // The same layers in the same order: every outline under every fill,
            // so the seam between head and body shows no line.
            layPart(*lay, HamsterPart::BodyOutline);
            layPart(*lay, HamsterPart::HeadOutline);
            layPart(*lay, HamsterPart::BodyFur);
            // The chin's shadow moves with the head over the body, so it stays live.
            cairo_save(cr);
            // The chin shadow is nearly as wide as the head, so it is clipped to the body to keep
            // it off the background. The clip stays where it was set even though chinShadow then
            // switches to the head matrix.
            useBody();
            ellipse(cr, 0, kBodyY, kBodyRx, kBodyRy);
            cairo_clip(cr);
            chinShadow();
            cairo_restore(cr);
            layPart(*lay, HamsterPart::HeadFur);
        } else {
            // Ears first: the head covers their lower half.
            ears(true);

            // One outline around body and head together, then the fur.
            cairo_new_path(cr);
            // Cairo stores points already transformed, so one path can hold the body under its
            // matrix and the head under another. Changing the matrix later does not move them.
            useBody();
            ellipse(cr, 0, kBodyY, kBodyRx, kBodyRy);
            useHead();
            headPath(0.0);
            // The line width depends on the matrix at the time of stroking. Going back to the base
            // keeps the outline even while the body is squashed.
            useBase();
            setColour(cr, look.outline);
            cairo_set_line_width(cr, 2 * kOutline);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // The stroke also draws the edges where head and body cross. The fur fill that follows
            // hides them along with the inner half of the line, leaving a single outline round
            // both.
            cairo_stroke_preserve(cr);
            setColour(cr, look.fur);
            cairo_fill_preserve(cr);
            // Fur details are drawn into a group and laid through the outline once:
            // much cheaper than clipping every shape to it, and the same pixels.
            insideShape([this] {
                bodyFur();
                chinShadow();
                headFur();
            });
            // The feet stay outside insideShape because they stick out below the body: they reach
            // y 50.1, while the body's edge at x 16 is at about 46.4.
            feet();
        }
        face();
        if (lay) layPart(*lay, HamsterPart::Accessory);
        else accessoryFront();
        // The paws come after the accessory, so lifted paws pass in front of a scarf or collar.
        // The umbrella has to wait for them, as its stem starts at the right paw.
        paws();
        if (look.accessory == Accessory::Glasses) glasses();
        if (look.accessory == Accessory::LeafUmbrella) leafUmbrella();
        // Hearts come last so that they float in front of any hat.
        hearts();
        useBase();
    }

    void layPart(const HamsterPartLayer& lay, HamsterPart part) {
        // Chooses the matrix the kept picture rides on. The backpack's straps belong to the body,
        // while the other accessories follow the head. The choice must agree with the use call
        // inside each accessory's method. This local also hides the matrix member of the same
        // name, which useHead still reads.
        const bool head = part == HamsterPart::HeadOutline || part == HamsterPart::HeadFur ||
                          (part == HamsterPart::Accessory && look.accessory != Accessory::Backpack);
        cairo_save(cr);
        head ? useHead() : useBody();
        // The callback draws in rig units at scale 1, with the pose's matrix already set. The save
        // and restore around it keep its state changes away from the next layer.
        lay(cr, part);
        cairo_restore(cr);
    }

    // One part alone, at rest (the caller keeps it and lays it in at the pose's matrices).
    void paintPart(HamsterPart part) {
        // paintRig sets this join for a whole drawing. This path does not go through paintRig, so
        // without the line the kept outlines could differ from those drawn live.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        switch (part) {
            case HamsterPart::BodyOutline:
                useBody();
                ellipse(cr, 0, kBodyY, kBodyRx, kBodyRy);
                outlineStroke();
                break;
            case HamsterPart::HeadOutline:
                // The ears belong to the head's outline layer, so the fur layer laid over it later
                // covers their lower half, just as in the direct drawing.
                ears(true);
                cairo_new_path(cr);
                useHead();
                headPath(0.0);
                outlineStroke();
                break;
            case HamsterPart::BodyFur:
                useBody();
                ellipse(cr, 0, kBodyY, kBodyRx, kBodyRy);
                setColour(cr, look.fur);
                // Keeps the path, because insideShape takes the current path as its mask and uses
                // it up. With an empty path nothing of the belly or markings would show.
                cairo_fill_preserve(cr);
                insideShape([this] { bodyFur(); });
                feet();
                break;
            case HamsterPart::HeadFur: headFur(); break;
            case HamsterPart::Accessory: accessoryFront(); break;
        }
        useBase();
    }

    void outlineStroke() {
        // Strokes what the caller has added and empties the path, without any fill. The inner half
        // of the line stays visible until the matching fur part is laid over it.
        useBase();
        setColour(cr, look.outline);
        cairo_set_line_width(cr, 2 * kOutline);
        cairo_stroke(cr);
    }

    // Inside the body+head clip.
    void bodyFur() {
        // Shapes here may run past the body, as the panda's 100 unit wide rectangle does, because
        // insideShape cuts them off. Order matters: the panda and band colours go under the belly,
        // the spots and the calico patch over it.
        useBody();
        if (look.marking == Marking::Panda) {
            cairo_rectangle(cr, -50, -10, 100, 36);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        if (look.marking == Marking::Band) {
            cairo_move_to(cr, -50, 16);
            cairo_curve_to(cr, -20, 10, 20, 10, 50, 16);
            cairo_line_to(cr, 50, 60);
            cairo_line_to(cr, -50, 60);
            cairo_close_path(cr);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        ellipse(cr, 0, kBodyY + 6.0, 24.0, 17.5);
        setColour(cr, look.belly);
        cairo_fill(cr);
        if (look.marking == Marking::Spots) {
            ellipse(cr, -26, 30, 6.5, 7.5, 0.3);
            ellipse(cr, 27, 22, 4.5, 5.0);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        if (look.marking == Marking::Calico) {
            ellipse(cr, 24, 32, 13, 10, -0.4);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        // Soft roundness: light from the upper left, a darker rim below.
        shade(0, kBodyY, kBodyRx, kBodyRy, -10, kBodyY - 14);
    }

    // A soft shadow under the chin keeps the head in front of the body.
    void chinShadow() {
        // The ellipse reaches y 18.5 and the head ends at 15, so about 3.5 units of shadow remain
        // visible under the chin once the head fur covers the rest. It uses the head's matrix so
        // that it follows tilts and breaths.
        useHead();
        ellipse(cr, 0, kHeadY + 3.5, kHeadRx - 2.0, kHeadRy);
        setColour(cr, look.outline, 0.16);
        cairo_fill(cr);
    }

    void shade(double cx, double cy, double rx, double ry, double hx, double hy) {
        // The highlight fades from 30 percent white at (hx, hy) to nothing at 1.05 times the
        // larger radius, which for the body is 37.8 units.
        cairo_pattern_t* hi = cairo_pattern_create_radial(hx, hy, 0, hx, hy, std::max(rx, ry) * 1.05);
        cairo_pattern_add_color_stop_rgba(hi, 0, 1, 1, 1, 0.30);
        cairo_pattern_add_color_stop_rgba(hi, 1, 1, 1, 1, 0.0);
        ellipse(cr, cx, cy, rx, ry);
        cairo_set_source(cr, hi);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so ours can be released here.
        // Leaving it out would leak a pattern for each shaded shape.
        cairo_pattern_destroy(hi);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // The gradient lives in the scaled space where the ellipse is a unit circle, so the rim
        // follows its outline. Its centre is raised by 0.15: the bottom edge lies 1.15 away and
        // gets the full 0.22, the top edge lies 0.85 away and gets about 0.08.
        cairo_pattern_t* rim = cairo_pattern_create_radial(0, -0.15, 0.7, 0, -0.15, 1.12);
        const Rgb o = look.outline;
        cairo_pattern_add_color_stop_rgba(rim, 0, o.r, o.g, o.b, 0.0);
        cairo_pattern_add_color_stop_rgba(rim, 1, o.r, o.g, o.b, 0.22);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_set_source(cr, rim);
        cairo_fill(cr);
        cairo_pattern_destroy(rim);
        cairo_restore(cr);
    }

    // Paints `draw` so that it shows only inside the current path (which is consumed).
    template <class F> void insideShape(F draw) {
        // The path is copied in the coordinates of the current matrix, so it must be appended
        // again under that same matrix. The restore after draw ensures this, even though draw
        // switches matrices.
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_new_path(cr);
        // Drawing goes to a temporary surface from here to the pop. Each push needs its pop, so
        // draw must not leave the function early by an exception.
        cairo_push_group(cr);
        cairo_save(cr);
        draw();
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        // draw may have left points behind, and they would widen the mask.
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        cairo_fill(cr);
        // The copy belongs to us, and cairo does not free it.
        cairo_path_destroy(shape);
    }

    void headFur() {
        useHead();
        headPath(0.0);
        setColour(cr, look.fur);
        cairo_fill(cr);
        // The first fill used up the path, so it is built again to serve as the mask for the
        // details.
        headPath(0.0);
        insideShape([this] { headDetails(); });
    }

    void headDetails() {
        useHead();
        // Each feature moves by its own share of the glance. The crown stripe shifts by 0.3 of it
        // at the top and 0.6 at its tip, 0.96 and 1.92 units for a lookX of 0.8, so it bends as if
        // round the skull.
        const double lx = lookShift();
        switch (look.marking) {
            case Marking::CrownStripe:
                cairo_move_to(cr, -4.5 + lx * 0.3, -50);
                cairo_curve_to(cr, -3.5, -38, -1.5 + lx * 0.5, -30, lx * 0.6, -24);
                cairo_curve_to(cr, 1.5 + lx * 0.5, -30, 3.5, -38, 4.5 + lx * 0.3, -50);
                cairo_close_path(cr);
                setColour(cr, look.mark);
                cairo_fill(cr);
                break;
            case Marking::Hood:
                ellipse(cr, 0, -46, 44, 20);
                setColour(cr, look.mark);
                cairo_fill(cr);
                break;
            case Marking::Spots:
                ellipse(cr, -22 + lx * 0.4, -33, 6.5, 5.0, -0.3);
                ellipse(cr, 28 + lx * 0.4, -22, 4.0, 3.5);
                setColour(cr, look.mark);
                cairo_fill(cr);
                break;
            case Marking::Calico:
                ellipse(cr, -22 + lx * 0.4, -36, 17, 13, 0.35);
                setColour(cr, look.mark);
                cairo_fill(cr);
                ellipse(cr, 24 + lx * 0.4, -40, 13, 9, -0.3);
                setColour(cr, look.mark2);
                cairo_fill(cr);
                break;
            default: break;
        }
        // The light muzzle, with the blaze running up from it.
        ellipse(cr, lx, -2.5, 17.0, 11.5);
        // The muzzle is painted after the markings above, so it stays clean where they overlap.
        // The blaze comes after it and ends at y -8, inside the muzzle, so the two merge without a
        // gap.
        setColour(cr, look.belly);
        cairo_fill(cr);
        if (look.marking == Marking::Blaze) {
            cairo_move_to(cr, -3 + lx * 0.3, -50);
            cairo_curve_to(cr, -3.5 + lx * 0.5, -34, -7 + lx, -20, -9 + lx, -8);
            cairo_line_to(cr, 9 + lx, -8);
            cairo_curve_to(cr, 7 + lx, -20, 3.5 + lx * 0.5, -34, 3 + lx * 0.3, -50);
            cairo_close_path(cr);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        // The shaded width grows with the pouches: at full puff 38 + 9 = 47, exactly as far as
        // they reach.
        shade(0, kHeadY, kHeadRx + 9.0 * pose.cheekPuff, kHeadRy, -12, -34);
    }

    void feet() {
        useBody();
        const Rgb paw = pawColour();
        for (double side : {-1.0, 1.0}) {
            // Feet are drawn in body space, so they widen and flatten with a squash but stay near
            // the ground line the body is scaled about.
            ellipse(cr, side * 16.0, kGround - 2.5, 8.0, 4.6);
            fillStroke(cr, paw, look.outline, 1.6);
            setColour(cr, look.outline, 0.55);
            cairo_set_line_width(cr, 1.0);
            for (double dx : {-2.6, 0.0, 2.6}) {
                cairo_move_to(cr, side * 16.0 + dx, kGround - 5.2);
                cairo_line_to(cr, side * 16.0 + dx, kGround - 3.4);
            }
            cairo_stroke(cr);
        }
    }

    void face() {
        // The face is painted afresh for each pose in both branches of paint, because blinks,
        // glances and chewing change it. The order runs from markings through cheeks and eyes to
        // nose and mouth, later ones on top.
        useHead();
        const double lx = lookShift();
        const double puff = pose.cheekPuff;

        // Markings that sit around the eyes.
        if (look.marking == Marking::Panda) {
            for (double side : {-1.0, 1.0}) ellipse(cr, side * kEyeX + lx, kEyeY + 1.0, 8.0, 9.5, -side * 0.45);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        if (look.marking == Marking::EyeRings) {
            for (double side : {-1.0, 1.0}) ellipse(cr, side * kEyeX + lx, kEyeY, 8.2, 8.8);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }
        if (look.marking == Marking::Patch) {
            ellipse(cr, kEyeX + lx, kEyeY - 1.0, 10.0, 9.0, 0.3);
            ellipse(cr, kEyeX + 5 + lx, kEyeY - 8.0, 7.0, 6.0);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }

        // Cheeks, pushed outwards when the pouches fill.
        const double blushA = 0.42 + 0.3 * pose.blush;
        for (double side : {-1.0, 1.0}) ellipse(cr, side * (24.0 + 7.0 * puff) + lx * 0.6, -5.0 + puff, 6.5 + 2.0 * puff, 4.2 + 1.5 * puff);
        setColour(cr, kCheek, blushA);
        cairo_fill(cr);
        if (look.marking == Marking::Freckles) {
            setColour(cr, look.mark, 0.8);
            for (double side : {-1.0, 1.0})
                for (auto [dx, dy] : {std::pair{-2.5, -1.0}, {1.0, -2.2}, {2.8, 0.6}}) {
                    cairo_new_sub_path(cr);
                    // The freckles repeat the cheek's own offset, 24 + 7 * puff and 0.6 of the
                    // glance, so they stay on it. Multiplying dx by side mirrors the group.
                    cairo_arc(cr, side * (24.0 + 7.0 * puff + dx) + lx * 0.6, -5.0 + dy, 0.85, 0, 2 * kPi);
                }
            cairo_fill(cr);
        }
        if (look.marking == Marking::Eyebrows) {
            for (double side : {-1.0, 1.0}) ellipse(cr, side * (kEyeX - 1.0) + lx, kEyeY - 10.0, 4.2, 2.3, side * 0.2);
            setColour(cr, look.mark);
            cairo_fill(cr);
        }

        eyes(lx);

        // Nose and the little "w" mouth.
        const double ny = -6.5 + 0.6 * pose.noseTwitch;
        const double nw = 1.0 + 0.12 * std::abs(pose.noseTwitch);
        // The nose moves 1.2 times as far as the eyes, 3.84 against 3.2 units at lookX 0.8,
        // because it stands out furthest from the face.
        const double nx = lx * 1.2;
        cairo_move_to(cr, nx - 3.2 * nw, ny - 1.2);
        cairo_curve_to(cr, nx - 3.0 * nw, ny - 2.6, nx + 3.0 * nw, ny - 2.6, nx + 3.2 * nw, ny - 1.2);
        cairo_curve_to(cr, nx + 2.6 * nw, ny + 0.8, nx + 0.8, ny + 1.8, nx, ny + 1.9);
        cairo_curve_to(cr, nx - 0.8, ny + 1.8, nx - 2.6 * nw, ny + 0.8, nx - 3.2 * nw, ny - 1.2);
        cairo_close_path(cr);
        fillStroke(cr, kNose, mix(kNose, kMouth, 0.5), 0.8);

        // Below this the opening would be a mere sliver, so it is left out. When fully open it is
        // centred at y 0 with a half height of 3. The mouth line is drawn afterwards and stays on
        // top.
        if (pose.mouthOpen > 0.02) {
            ellipse(cr, nx, -0.8 + 0.8 * pose.mouthOpen, 2.6, 0.6 + 2.4 * pose.mouthOpen);
            setColour(cr, kInnerMouth);
            cairo_fill(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, kMouth);
        cairo_set_line_width(cr, 1.3);
        cairo_move_to(cr, nx, ny + 1.9);
        cairo_line_to(cr, nx, -3.4);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, nx - 2.7, -3.4, 2.7, 0, kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, nx + 2.7, -3.4, 2.7, 0, kPi);
        cairo_stroke(cr);
    }

    void eyes(double lx) {
        const double closed = std::max(pose.blink, pose.eyeHappy);
        // On a tie the happy shape wins. With both values at 0 the flag has no effect, since the
        // eye is then drawn open.
        const bool happy = pose.eyeHappy >= pose.blink;
        // Dark eyes vanish on dark fur, so those hamsters get a light rim. EyeRings is left out
        // because its pale ring already gives contrast; that exempts the 8th row at 0.349 and
        // leaves the 11th at 0.25.
        const bool darkFur = luminance(look.fur) < 0.35 && look.marking != Marking::EyeRings;
        for (double side : {-1.0, 1.0}) {
            const double ex = side * kEyeX + lx, ey = kEyeY;
            if (closed > 0.8) {
                // Shut: a happy arch, or a soft lid line when blinking.
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr, 1.9);
                setColour(cr, darkFur ? hex(0x15100F) : kEye);
                if (happy) {
                    cairo_move_to(cr, ex - 4.8, ey + 1.5);
                    cairo_curve_to(cr, ex - 3.0, ey - 3.5, ex + 3.0, ey - 3.5, ex + 4.8, ey + 1.5);
                } else {
                    cairo_move_to(cr, ex - 4.8, ey + 0.5);
                    cairo_curve_to(cr, ex - 2.5, ey + 3.0, ex + 2.5, ey + 3.0, ex + 4.8, ey + 0.5);
                }
                // The lid line is stroked twice along one path, first wide and dark, then narrow
                // and light, which leaves a light line with a dark edge.
                if (darkFur) {
                    cairo_set_line_width(cr, 3.4);
                    cairo_stroke_preserve(cr);
                    setColour(cr, mix(look.fur, kWhite, 0.45));
                    cairo_set_line_width(cr, 1.6);
                }
                cairo_stroke(cr);
                continue;
            }
            // At 0.8 the eye is still 15 percent open, a half height of 0.885, and beyond that the
            // line drawing takes over. The height therefore never reaches zero, which ellipse
            // could not handle. Half way there, at 0.4, the factor is 0.575.
            const double open = 1.0 - closed / 0.8 * 0.85;
            const double ry = 5.9 * open;
            if (darkFur) {
                ellipse(cr, ex, ey, 6.2, ry + 1.3);
                setColour(cr, mix(look.fur, kWhite, 0.35));
                cairo_fill(cr);
            }
            ellipse(cr, ex, ey, 4.9, ry);
            setColour(cr, kEye);
            cairo_fill(cr);
            // Highlights, squeezed with the lid.
            cairo_save(cr);
            ellipse(cr, ex, ey, 4.9, ry);
            cairo_clip(cr);
            setColour(cr, kWhite);
            // The highlight moves towards the middle as the lid closes but keeps at least 0.35 of
            // its height. The clip trims whatever then sticks out of the eye.
            ellipse(cr, ex + 1.5 - 0.3 * pose.lookX, ey - 2.3 * open, 2.0, 2.0 * std::max(open, 0.35));
            cairo_fill(cr);
            setColour(cr, kWhite, 0.8);
            ellipse(cr, ex - 1.7, ey + 2.4 * open, 0.95, 0.95 * std::max(open, 0.35));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }

    // Paw positions in body space: on the tummy, or up at the mouth.
    void pawPositions(double out[2][2]) {
        // The targets are given in head space and the paws are drawn in body space. Each target
        // goes through the head matrix to the device and back through the inverse of the body
        // matrix, so raised paws stay at the face when the head tilts or sinks.
        cairo_matrix_t inv = body;
        cairo_matrix_invert(&inv);
        for (int i = 0; i < 2; ++i) {
            const double side = i == 0 ? -1.0 : 1.0;
            // The heart pose brings the paws to the cheeks, eating to the mouth.
            double hx = side * 6.5, hy = 0.5;
            // Eating is recognised by any of three fields, not just the seed. After the seed is
            // gone at 2.55 s the puffed cheeks still hold the mouth target, so the sinking paws do
            // not jump sideways to the cheek position.
            if (pose.seedScale <= 0.0 && pose.cheekPuff <= 0.0 && pose.mouthOpen <= 0.0) hx = side * 9.0, hy = 3.0;
            cairo_matrix_transform_point(&head, &hx, &hy);
            cairo_matrix_transform_point(&inv, &hx, &hy);
            const double rx = side * 11.5, ry = 17.0;
            // The lift is eased once more here, so it is not proportional to pawLift: the heart
            // act's 0.45 carries the paws about 0.43 of the way.
            const double t = smooth(pose.pawLift);
            out[i][0] = rx + (hx - rx) * t;
            out[i][1] = ry + (hy - ry) * t;
        }
        // Pointing stretches the right paw out from the shoulder.
        const double p = smooth(pose.pointPaw);
        // Moves the right paw from wherever the lift put it towards a point 27 units from the
        // shoulder. Angle 0 points right to (41, 8), and positive angles turn downwards because y
        // grows that way.
        if (p > 0.0) {
            out[1][0] += (kShoulder[0] + kArm * std::cos(pose.pointAngle) - out[1][0]) * p;
            out[1][1] += (kShoulder[1] + kArm * std::sin(pose.pointAngle) - out[1][1]) * p;
        }
    }
    static constexpr double kShoulder[2] = {14.0, 8.0};
    static constexpr double kArm = 27.0;

    // The pointing arm, from the shoulder to the paw, under the paw itself.
    void pointingArm(const double pawAt[2]) {
        // Expects the body matrix to be set and the paw position to be in body space. The 12.2
        // wide stroke under the 9 wide one leaves a 1.6 outline on each side, the same as round
        // the paw.
        if (pose.pointPaw <= 0.0) return;
        cairo_move_to(cr, kShoulder[0], kShoulder[1]);
        cairo_line_to(cr, pawAt[0], pawAt[1]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, look.outline);
        cairo_set_line_width(cr, 9.0 + 2 * 1.6);
        cairo_stroke_preserve(cr);
        setColour(cr, look.fur);
        cairo_set_line_width(cr, 9.0);
        cairo_stroke(cr);
    }

    void paws() {
        double p[2][2];
        pawPositions(p);
        useBody();
        // The seed sits midway between the paws, 4 units higher, and is painted first so that they
        // overlap and seem to hold it. The test also keeps a zero scale away from cairo.
        if (pose.seedScale > 0.0) seed((p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2 - 4.0);
        const Rgb paw = pawColour();
        pointingArm(p[1]);
        for (int i = 0; i < 2; ++i) {
            const double side = i == 0 ? -1.0 : 1.0;
            // The paws turn inwards as they rise, from 0.3 to 0.8 radians at full lift.
            ellipse(cr, p[i][0], p[i][1], 5.6, 4.6, side * (0.3 + 0.5 * pose.pawLift));
            fillStroke(cr, paw, look.outline, 1.6);
        }
    }

    void seed(double cx, double cy) {
        const double s = pose.seedScale;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, pose.seedTilt);
        cairo_scale(cr, s, s);
        // Nibbled from the top down.
        const double top = -8.0 + 15.0 * pose.seedBite;
        cairo_rectangle(cr, -10, top, 20, 30);
        cairo_clip(cr);
        // Fill, clip and stroke each use up the path, so the outline is rebuilt for each of them.
        auto outline = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -8.5);
            cairo_curve_to(cr, 4.8, -6.0, 5.0, 3.0, 0, 7.5);
            cairo_curve_to(cr, -5.0, 3.0, -4.8, -6.0, 0, -8.5);
            cairo_close_path(cr);
        };
        outline();
        setColour(cr, hex(0x3F3A3B));
        cairo_fill(cr);
        outline();
        cairo_save(cr);
        cairo_clip(cr);
        setColour(cr, hex(0xE9E3D8));
        cairo_set_line_width(cr, 1.2);
        for (double x : {-2.2, 0.0, 2.2}) {
            cairo_move_to(cr, x * 0.7, -8);
            cairo_curve_to(cr, x, -3, x, 2, x * 0.6, 7.5);
        }
        cairo_stroke(cr);
        // Drops the clip to the seed's shape but keeps the bite's clip, so the outline stroked
        // next shows its full width and still ends at the cut.
        cairo_restore(cr);
        outline();
        setColour(cr, hex(0x221E1F));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (pose.seedBite > 0.05) {
            // The pale kernel shows where it has been bitten.
            ellipse(cr, 0, top + 0.4, 3.3, 1.3);
            setColour(cr, hex(0xF5EBD2));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    void hearts() {
        // Hearts use the base matrix, so they rise straight up and do not hop or tilt with the
        // hamster.
        useBase();
        for (const HeartPose& h : pose.hearts) {
            // Skips hearts outside their life and also keeps a zero size from reaching ellipse.
            if (h.alpha <= 0.0 || h.size <= 0.0) continue;
            heartPath(cr, h.x, h.y, h.size);
            fillStroke(cr, hex(0xFF7396), hex(0xD9436A), 1.3, h.alpha);
            ellipse(cr, h.x - 3.6 * h.size, h.y - 4.2 * h.size, 1.8 * h.size, 1.2 * h.size, -0.6);
            setColour(cr, kWhite, 0.75 * h.alpha);
            cairo_fill(cr);
        }
    }

    // ------------------------------------------------------------ accessories

    void accessoryFront() {
        // Called straight from paint or through paintPart for a kept layer. What is drawn here is
        // reused across poses, so it may depend on the pose only through the ear angles, which
        // hamsterPartsFit checks. The glasses follow the glance and the umbrella the paw, so those
        // two are painted live.
        switch (look.accessory) {
            case Accessory::Scarf: scarf(); break;
            case Accessory::Beret: beret(); break;
            case Accessory::Flower: flower(); break;
            case Accessory::Backpack: backpackStraps(); break;
            case Accessory::ChefHat: chefHat(); break;
            case Accessory::Bow: bow(); break;
            case Accessory::CloverCrown: cloverCrown(); break;
            case Accessory::Headphones: headphones(); break;
            case Accessory::SailorHat: sailorHat(); break;
            case Accessory::Bandana: bandana(); break;
            case Accessory::BellCollar: bellCollar(); break;
            case Accessory::KnitHat: knitHat(); break;
            case Accessory::StarHairpin: starHairpin(); break;
            case Accessory::Glasses:
            case Accessory::LeafUmbrella: break;  // drawn in front of the paws
        }
    }

    // f is the share of dark brown mixed in, and 0 leaves the colour as it is. Deriving outlines
    // this way lets one table colour supply both the fill and its line.
    Rgb dark(Rgb c, double f = 0.45) const { return mix(c, hex(0x3A2418), f); }

    // Leaves the band as the current path for the caller to paint. y0 is not its top edge: the
    // ends start 10 units higher, and the band sags towards the middle.
    void neckBand(double y0, double thick) {
        cairo_move_to(cr, -31, y0 - 10);
        cairo_curve_to(cr, -18, y0 + 2, 18, y0 + 2, 31, y0 - 10);
        cairo_line_to(cr, 30, y0 - 10 + thick);
        cairo_curve_to(cr, 17, y0 + 2 + thick, -17, y0 + 2 + thick, -30, y0 - 10 + thick);
        cairo_close_path(cr);
    }

    void scarf() {
        useHead();
        // The tail hangs from the knot on the right.
        cairo_move_to(cr, 12, 13);
        cairo_curve_to(cr, 17, 22, 20, 30, 19, 38);
        cairo_line_to(cr, 29, 36);
        cairo_curve_to(cr, 29, 27, 26, 18, 22, 11);
        cairo_close_path(cr);
        fillStroke(cr, look.accA, dark(look.accA), 1.6);
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 2.2);
        for (double y : {22.0, 29.0}) {
            cairo_move_to(cr, 16 + (y - 20) * 0.2, y);
            cairo_line_to(cr, 27, y - 1.5);
        }
        cairo_stroke(cr);
        setColour(cr, dark(look.accA));
        cairo_set_line_width(cr, 1.2);
        for (double x : {20.5, 23.5, 26.5}) {
            cairo_move_to(cr, x, 36.8 + (x - 19) * -0.2);
            cairo_line_to(cr, x, 40.5 + (x - 19) * -0.2);
        }
        cairo_stroke(cr);
        neckBand(13, 9);
        cairo_save(cr);
        setColour(cr, look.accA);
        cairo_fill_preserve(cr);
        cairo_clip_preserve(cr);
        setColour(cr, look.accB);
        for (double x = -30; x < 32; x += 9) {
            cairo_move_to(cr, x, -5);
            cairo_line_to(cr, x + 3.5, -5);
            cairo_line_to(cr, x + 8.5, 30);
            cairo_line_to(cr, x + 5, 30);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
        setColour(cr, dark(look.accA));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The knot goes on last and covers the place where the hanging tail meets the band.
        ellipse(cr, 17, 13.5, 5.5, 4.5, 0.4);
        fillStroke(cr, look.accA, dark(look.accA), 1.6);
    }

    void beret() {
        // The beret sits over the crown at y -47, the top of the head, and follows the head's
        // tilt.
        useHead();
        ellipse(cr, -9, -47, 27, 10.5, -0.18);
        fillStroke(cr, look.accA, look.accB, 1.8);
        ellipse(cr, -14, -50, 14, 4.2, -0.18);
        setColour(cr, kWhite, 0.22);
        cairo_fill(cr);
        cairo_move_to(cr, -7, -56.5);
        cairo_curve_to(cr, -7, -60, -5, -62, -2.5, -62.5);
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }

    void glasses() {
        useHead();
        const double lx = lookShift();
        for (double side : {-1.0, 1.0}) {
            cairo_new_sub_path(cr);
            // The lenses take the same glance shift as the eyes, so a pupil keeps its place in the
            // frame. A radius of 8.6 leaves room around an open eye of 4.9 by 5.9.
            cairo_arc(cr, side * kEyeX + lx, kEyeY, 8.6, 0, 2 * kPi);
        }
        setColour(cr, look.accB, 0.35);
        cairo_fill_preserve(cr);
        setColour(cr, look.accA);
        cairo_set_line_width(cr, 1.9);
        cairo_stroke(cr);
        cairo_move_to(cr, -kEyeX + 8.6 + lx, kEyeY - 1);
        cairo_curve_to(cr, -3 + lx, kEyeY - 4, 3 + lx, kEyeY - 4, kEyeX - 8.6 + lx, kEyeY - 1);
        cairo_move_to(cr, -kEyeX - 8.6 + lx, kEyeY - 2);
        // The far end of each arm is fixed at the side of the head, x 36.5, while the near end
        // follows the lens. The arms stretch or shorten as the face turns.
        cairo_line_to(cr, -kHeadRx + 1.5, kEyeY - 5);
        cairo_move_to(cr, kEyeX + 8.6 + lx, kEyeY - 2);
        cairo_line_to(cr, kHeadRx - 1.5, kEyeY - 5);
        cairo_stroke(cr);
        setColour(cr, kWhite, 0.85);
        cairo_set_line_width(cr, 1.3);
        for (double side : {-1.0, 1.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, side * kEyeX + lx, kEyeY, 6.4, kPi * 1.1, kPi * 1.35);
        }
        cairo_stroke(cr);
    }

    void flower() {
        useHead();
        const double cx = 27, cy = -33;
        ellipse(cr, cx + 6, cy + 6, 6, 2.6, 0.7);
        fillStroke(cr, hex(0x7CC36B), hex(0x4F8A43), 1.1);
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5 + 0.2;
            ellipse(cr, cx + 5.2 * std::cos(a), cy + 5.2 * std::sin(a), 4.6, 3.6, a);
        }
        fillStroke(cr, look.accA, dark(look.accA, 0.35), 1.2);
        // The stroke above also drew petal edges inside the blossom. Filling the same petals again
        // without a line hides them, so both loops must use the same numbers.
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5 + 0.2;
            ellipse(cr, cx + 5.2 * std::cos(a), cy + 5.2 * std::sin(a), 4.6, 3.6, a);
        }
        setColour(cr, look.accA);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
        fillStroke(cr, look.accB, dark(look.accB, 0.35), 1.1);
    }

    void backpackBehind() {
        useBody();
        // The pack is 86 units wide against the body's 72, so 7 units show on each side once the
        // body is painted over it.
        roundRectPath(cr, -43, -2, 86, 40, 13);
        fillStroke(cr, look.accA, dark(look.accA), 1.8);
        roundRectPath(cr, -43, -2, 86, 14, 10);
        setColour(cr, dark(look.accA, 0.2));
        cairo_fill(cr);
    }

    void backpackStraps() {
        // The straps use the body matrix, unlike the other accessories here, and layPart makes its
        // exception for the backpack to match.
        useBody();
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 21, 2);
            cairo_curve_to(cr, side * 17, 14, side * 19, 28, side * 24, 40);
            cairo_line_to(cr, side * 30, 37);
            cairo_curve_to(cr, side * 26, 26, side * 25, 14, side * 28, 3);
            cairo_close_path(cr);
            fillStroke(cr, dark(look.accA, 0.12), dark(look.accA), 1.5);
            roundRectPath(cr, side * 22.5 - 3.5, 20, 7, 5.5, 1.5);
            fillStroke(cr, look.accB, dark(look.accB, 0.4), 1.1);
        }
    }

    void chefHat() {
        useHead();
        auto top = [&] {
            cairo_new_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -13, -61, 11, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 13, -61, 11, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -66, 13, 0, 2 * kPi);
            cairo_rectangle(cr, -20, -62, 40, 14);
        };
        // Stroke first, then fill the same shape. The fill hides the lines where circles and
        // rectangle cross and leaves 1.8 units of outline outside.
        top();
        setColour(cr, look.outline);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke(cr);
        top();
        setColour(cr, look.accA);
        cairo_fill(cr);
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, -7, -50);
        cairo_curve_to(cr, -8, -56, -6, -60, -4, -63);
        cairo_move_to(cr, 7, -50);
        cairo_curve_to(cr, 8, -56, 6, -60, 4, -63);
        cairo_stroke(cr);
        // The band is drawn last and hides the lower edge of the puffy crown, which ends at y -48
        // within the band's -52 to -43.
        roundRectPath(cr, -21, -52, 42, 9, 3);
        fillStroke(cr, look.accB, look.outline, 1.6);
    }

    void bow() {
        useHead();
        const double kx = 12, ky = -47;
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_rotate(cr, 0.25);
        // s is 1 or -1 and mirrors the loop about the knot. The knot is painted after both loops
        // and covers the point where they meet.
        auto loop = [&](double s) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, s * 6, -13, s * 19, -11, s * 17, 0);
            cairo_curve_to(cr, s * 19, 11, s * 6, 13, 0, 0);
            cairo_close_path(cr);
        };
        // Tails.
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, 1);
            cairo_line_to(cr, s * 7, 14);
            cairo_line_to(cr, s * 3.5, 13);
            cairo_line_to(cr, s * 1.5, 16);
            cairo_close_path(cr);
        }
        fillStroke(cr, dark(look.accA, 0.15), dark(look.accA), 1.4);
        for (double s : {-1.0, 1.0}) {
            loop(s);
            fillStroke(cr, look.accA, dark(look.accA), 1.6);
        }
        setColour(cr, look.accB, 0.9);
        for (auto [x, y] : {std::pair{-10.0, -3.0}, {-7.0, 4.0}, {-14.0, 2.5}, {10.0, -3.0}, {7.0, 4.0}, {14.0, 2.5}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
        }
        cairo_fill(cr);
        ellipse(cr, 0, 0, 4.2, 4.8);
        fillStroke(cr, dark(look.accA, 0.1), dark(look.accA), 1.4);
        cairo_restore(cr);
    }

    void cloverCrown() {
        useHead();
        // A vine over the crown with trefoils along it.
        setColour(cr, dark(look.accA, 0.3));
        cairo_set_line_width(cr, 1.6);
        cairo_new_path(cr);
        cairo_arc(cr, 0, kHeadY + 1, kHeadRx - 3, kPi * 1.12, kPi * 1.88);
        cairo_stroke(cr);
        for (int i = 0; i < 7; ++i) {
            // Seven trefoils spread evenly from 1.14 pi to 1.86 pi, an arc over the top of the
            // head, since angles between pi and 2 pi lie above the centre.
            const double a = kPi * (1.14 + i * 0.12);
            const double cx = (kHeadRx - 3) * std::cos(a), cy = kHeadY + 1 + (kHeadRy - 2) * std::sin(a) * 1.04;
            const double rot = a + kPi / 2;
            for (int k = 0; k < 3; ++k) {
                // For k = 0 this is the angle a itself, so one leaflet of each trefoil points away
                // from the head and the other two follow at 120 degrees.
                const double la = rot - kPi / 2 + k * 2 * kPi / 3;
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + 3.1 * std::cos(la), cy + 3.1 * std::sin(la), 3.0, 0, 2 * kPi);
            }
            fillStroke(cr, i % 2 ? look.accA : mix(look.accA, hex(0xA9DB8E), 0.4), dark(look.accA, 0.4), 1.0);
        }
        // One white clover flower tucked in on the left.
        const double fx = -20, fy = -44;
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            ellipse(cr, fx + 2.6 * std::cos(a), fy + 2.6 * std::sin(a), 2.2, 1.4, a);
        }
        fillStroke(cr, look.accB, hex(0xC9B8C4), 0.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, fx, fy, 1.6, 0, 2 * kPi);
        setColour(cr, hex(0xF3C7DA));
        cairo_fill(cr);
    }

    void headphones() {
        useHead();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, -36, -24);
        cairo_curve_to(cr, -40, -66, 40, -66, 36, -24);
        setColour(cr, dark(look.accA, 0.5));
        cairo_set_line_width(cr, 7.0);
        // The wide dark stroke stays visible for 1.5 units on either side of the light one. The
        // cups drawn next cover the ends of the band at x 36.
        cairo_stroke_preserve(cr);
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
        for (double side : {-1.0, 1.0}) {
            roundRectPath(cr, side * 38 - 7, -31, 14, 22, 6);
            fillStroke(cr, look.accA, dark(look.accA), 1.7);
            roundRectPath(cr, side * 38 - 3.5 + side * 1.5, -27, 7, 14, 3.5);
            setColour(cr, kWhite, 0.35);
            cairo_fill(cr);
        }
        // A music note drifting off one cup.
        setColour(cr, dark(look.accA, 0.3));
        // The note reaches x 53.5, beyond the cups at 45. hamsterBounds has a wider box for this
        // hamster, so moving the note further out means measuring that box again.
        ellipse(cr, 48, -40, 2.4, 1.8, -0.4);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 50.2, -40.8);
        cairo_line_to(cr, 50.2, -49);
        cairo_line_to(cr, 53.5, -47.5);
        cairo_stroke(cr);
    }

    void sailorHat() {
        useHead();
        cairo_save(cr);
        // Everything down to the restore is in the hat's own coordinates, with the origin at the
        // middle of the brim, so the hat moves and tilts as one piece.
        cairo_translate(cr, 3, -47);
        cairo_rotate(cr, 0.14);
        // Ribbon tails at the back.
        for (double dy : {0.0, 4.0}) {
            cairo_move_to(cr, 19, -2 + dy);
            cairo_line_to(cr, 30, 4 + dy * 1.5);
            cairo_line_to(cr, 27, 7 + dy * 1.5);
            cairo_close_path(cr);
        }
        fillStroke(cr, look.accB, dark(look.accB, 0.4), 1.1);
        cairo_move_to(cr, -17, -1);
        cairo_curve_to(cr, -17, -19, 17, -19, 17, -1);
        cairo_close_path(cr);
        fillStroke(cr, look.accA, look.outline, 1.7);
        cairo_rectangle(cr, -17, -6, 34, 5);
        setColour(cr, look.accB);
        cairo_fill(cr);
        // The brim is painted over the crown and hides its flat lower edge.
        ellipse(cr, 0, 0, 25, 6.5);
        fillStroke(cr, look.accA, look.outline, 1.7);
        ellipse(cr, 0, -1.2, 18, 2.8);
        setColour(cr, hex(0xE7E1D8));
        cairo_fill(cr);
        // A small anchor badge.
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, -5, -13);
        cairo_line_to(cr, -5, -8.5);
        cairo_move_to(cr, -7, -12);
        cairo_line_to(cr, -3, -12);
        cairo_move_to(cr, -7.2, -9.8);
        cairo_curve_to(cr, -6.5, -8, -3.5, -8, -2.8, -9.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    void bandana() {
        useHead();
        cairo_save(cr);
        // Clipping to the head, grown by 0.6, lets the cloth be drawn wider than the head and
        // still end at its edge, pouches included.
        headPath(0.6);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -44, -28);
        cairo_curve_to(cr, -26, -40, 26, -40, 44, -28);
        cairo_line_to(cr, 44, -38);
        cairo_curve_to(cr, 26, -50, -26, -50, -44, -38);
        cairo_close_path(cr);
        setColour(cr, look.accA);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        setColour(cr, look.accB, 0.95);
        for (double x = -34; x <= 34; x += 8.5) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, -38.5 + std::abs(x) * 0.12 + (int(x) % 2 ? 1.5 : -1.0), 1.2, 0, 2 * kPi);
        }
        cairo_fill(cr);
        cairo_restore(cr);
        setColour(cr, dark(look.accA, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The knot and its tails on the right, flicking a little with the ear.
        const double flick = 3.0 * pose.earRight;
        cairo_move_to(cr, 34, -33);
        cairo_curve_to(cr, 41, -36 - flick, 46, -34 - flick, 51, -38 - flick);
        cairo_curve_to(cr, 49, -31, 45, -27, 36, -28);
        cairo_close_path(cr);
        cairo_move_to(cr, 34, -31);
        cairo_curve_to(cr, 40, -28, 44, -22 + flick, 48, -19 + flick);
        cairo_curve_to(cr, 42, -17, 37, -21, 33, -27);
        cairo_close_path(cr);
        fillStroke(cr, look.accA, dark(look.accA, 0.5), 1.4);
        // Covers the roots of both tails, so it has to come after them.
        ellipse(cr, 34.5, -31, 4.2, 4.0);
        fillStroke(cr, dark(look.accA, 0.12), dark(look.accA, 0.5), 1.4);
    }

    void bellCollar() {
        useHead();
        neckBand(12, 5);
        fillStroke(cr, look.accA, dark(look.accA), 1.4);
        const double bx = 0, by = 18;
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by - 5.5, 1.8, 0, 2 * kPi);
        setColour(cr, dark(look.accB, 0.3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by, 6, 0, 2 * kPi);
        // The bright inner circle sits up and to the left of the bell's centre, which makes the
        // flat disc look round and agrees with the light used in shade.
        cairo_pattern_t* g = cairo_pattern_create_radial(bx - 2, by - 2.5, 0.5, bx, by, 6.5);
        const Rgb a = mix(look.accB, kWhite, 0.55), b = look.accB, c = dark(look.accB, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(g, 0.6, b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColour(cr, dark(look.accB, 0.55));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_move_to(cr, bx - 5.5, by - 0.5);
        cairo_line_to(cr, bx + 5.5, by - 0.5);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by + 2.5, 1.3, 0, 2 * kPi);
        cairo_fill(cr);
    }

    void leafUmbrella() {
        double p[2][2];
        pawPositions(p);
        // The stem runs from the right paw up to the leaf held over the head.
        double sx = p[1][0], sy = p[1][1];
        // The paw is known in body space, but the stem is drawn in head space so that its upper
        // end stays under the leaf. The point goes to the device and back, the reverse of what
        // pawPositions does, and the stem bends as paw and head move apart.
        cairo_matrix_transform_point(&body, &sx, &sy);
        cairo_matrix_t inv = head;
        cairo_matrix_invert(&inv);
        cairo_matrix_transform_point(&inv, &sx, &sy);
        useHead();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, sx + 1, sy + 4);
        cairo_curve_to(cr, sx + 3, sy - 20, 30, -40, 24, -62);
        setColour(cr, hex(0x4F7A33));
        cairo_set_line_width(cr, 4.2);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0x8DBB5A));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 22, -62);
        cairo_rotate(cr, 0.22);
        auto leaf = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, -33, 6);
            cairo_curve_to(cr, -30, -12, -10, -19, 4, -18);
            cairo_curve_to(cr, 18, -17, 31, -8, 33, 5);
            // Scalloped lower edge.
            for (int i = 0; i < 5; ++i) {
                // Five scallops of 13.2 units span the leaf's 66, from x 33 back to -33, where the
                // outline began. Changing the count or the width alone would leave a gap or an
                // overlap.
                const double x0 = 33 - i * 13.2, x1 = x0 - 13.2;
                cairo_curve_to(cr, x0 - 3, 1, x1 + 3, 1, x1, 6);
            }
            cairo_close_path(cr);
        };
        leaf();
        fillStroke(cr, look.accA, look.accB, 1.8);
        cairo_save(cr);
        leaf();
        cairo_clip(cr);
        ellipse(cr, -10, -10, 16, 5, -0.3);
        setColour(cr, kWhite, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
        setColour(cr, look.accB);
        cairo_set_line_width(cr, 1.3);
        cairo_move_to(cr, 2, -17);
        cairo_line_to(cr, 2, 3);
        for (double x : {-20.0, -9.0, 13.0, 24.0}) {
            cairo_move_to(cr, 2, -12 + std::abs(x) * 0.25);
            cairo_line_to(cr, x, -2 + std::abs(x) * 0.1);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    void knitHat() {
        useHead();
        auto dome = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, -34, -35);
            cairo_curve_to(cr, -36, -66, 36, -66, 34, -35);
            cairo_close_path(cr);
        };
        dome();
        fillStroke(cr, look.accA, dark(look.accA, 0.5), 1.8);
        cairo_save(cr);
        dome();
        cairo_clip(cr);
        cairo_rectangle(cr, -40, -50, 80, 5);
        setColour(cr, look.accB);
        cairo_fill(cr);
        setColour(cr, dark(look.accA, 0.25), 0.6);
        cairo_set_line_width(cr, 0.9);
        // The ribs lean inwards to 0.7 of their spacing at the top, which follows the dome. The
        // clip cuts off what sticks out.
        for (double x = -30; x <= 30; x += 5) {
            cairo_move_to(cr, x * 0.7, -59);
            cairo_line_to(cr, x, -37);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_move_to(cr, -37, -33);
        cairo_curve_to(cr, -20, -44, 20, -44, 37, -33);
        cairo_line_to(cr, 36, -26);
        cairo_curve_to(cr, 20, -37, -20, -37, -36, -26);
        cairo_close_path(cr);
        fillStroke(cr, look.accB, dark(look.accB, 0.45), 1.6);
        setColour(cr, dark(look.accB, 0.3), 0.7);
        cairo_set_line_width(cr, 0.9);
        for (double x = -32; x <= 32; x += 4) {
            // A parabola that follows the band's curve: the ribs start at -38.5 in the middle and
            // at about -33.2 at x 32.
            const double y = -38.5 + x * x * 0.0052;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 6);
        }
        cairo_stroke(cr);
        // Ears poke out through the knit.
        for (bool left : {true, false}) {
            cairo_save(cr);
            earPath(left, 0.0);
            cairo_clip(cr);
            // Two clips in a row intersect, so only the part of the ear above y -43 is painted
            // again over the hat. The rest stays under the knit.
            cairo_rectangle(cr, -60, -80, 120, 37);
            cairo_clip(cr);
            earPath(left, 0.0);
            setColour(cr, earFur(left));
            cairo_fill(cr);
            innerEar(left);
            cairo_restore(cr);
            cairo_save(cr);
            earPath(left, 0.0);
            cairo_rectangle(cr, -60, -80, 120, 37);
            cairo_clip(cr);
            earPath(left, 0.0);
            setColour(cr, look.outline);
            cairo_set_line_width(cr, kOutline);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // Pompom.
        for (int i = 0; i < 10; ++i) {
            const double a = i * kPi / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 2.5 * std::cos(a), -62 + 2.5 * std::sin(a), 5.2, 0, 2 * kPi);
        }
        fillStroke(cr, look.accB, dark(look.accB, 0.45), 1.3);
        // The same ten circles filled again without a line, to hide the rings the stroke drew
        // inside the pompom. The two loops must stay identical.
        for (int i = 0; i < 10; ++i) {
            const double a = i * kPi / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 2.5 * std::cos(a), -62 + 2.5 * std::sin(a), 5.2, 0, 2 * kPi);
        }
        setColour(cr, look.accB);
        cairo_fill(cr);
    }

    void starHairpin() {
        useHead();
        // The slight negative turn leans the pin to the left, and the smaller highlight star
        // shares the angle.
        starPath(cr, -26, -34, 8.2, -0.25);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillStroke(cr, look.accA, look.accB, 1.6);
        starPath(cr, -27, -35.5, 3.2, -0.25);
        setColour(cr, kWhite, 0.55);
        cairo_fill(cr);
        // Twinkles.
        setColour(cr, look.accA);
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        struct Twinkle { double x, y, r; };
        for (const auto& [x, y, r] : {Twinkle{-39.0, -45.0, 2.6}, Twinkle{-16.0, -46.0, 1.8}}) {
            cairo_move_to(cr, x - r, y);
            cairo_line_to(cr, x + r, y);
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x, y + r);
        }
        cairo_stroke(cr);
    }
};

// The common way in for whole hamsters. With lay set, kept parts replace the live drawing of fur,
// outlines and front accessory.
void paintRig(cairo_t* cr, int id, const HamsterPose& pose, double scale, bool shadow,
              const HamsterPartLayer* lay = nullptr) {
    // A null context or an id outside the table draws nothing, which also guards the index into
    // kLooks below.
    if (!cr || id < 1 || id > kHamsterKinds) return;
    cairo_save(cr);
    // The scale has to be set before the rig is built, because the rig copies the matrix at that
    // moment and returns to it from then on.
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    Rig rig(cr, kLooks[id - 1], pose);
    rig.paint(shadow, lay);
    cairo_restore(cr);
}

}  // namespace

HamsterPose poseAt(int frame) {
    using T = HamsterTimeline;
    // Frames outside the timeline take the nearest end, so callers need not check their range.
    frame = std::clamp(frame, T::setupFrame, T::totalFrames);
    // The tests go up the timeline, each relying on the earlier ones having failed. Each act
    // receives seconds since its own first frame, and whatever lies after the eating act counts as
    // the heart act.
    if (frame < T::basicFrame) return {};
    if (frame <= T::basicEnd) return idlePose(frameSeconds(frame - T::basicFrame));
    if (frame <= T::eatEnd) return eatPose(frameSeconds(frame - T::eatFrame));
    return heartPose(frameSeconds(frame - T::heartFrame));
}

// Boxes are x, y, width and height at scale 1: the 6th runs from y -92 down to 56. The rising
// hearts are not covered, as they pass y -92.5 while the first box ends at -63, so a caller that
// draws them must add room.
HamsterBox hamsterBounds(int id) {
    // Measured over every frame of the timeline, one pixel added all round.
    static constexpr HamsterBox kBoxes[kHamsterKinds] = {
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -75.0, 102.0, 131.0},
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -92.0, 102.0, 148.0},
        {-51.0, -71.0, 102.0, 127.0},
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -70.0, 114.0, 126.0},
        {-51.0, -74.0, 102.0, 130.0},
        {-51.0, -63.0, 110.0, 119.0},
        {-51.0, -63.0, 102.0, 119.0},
        {-51.0, -92.0, 114.0, 148.0},
        {-51.0, -81.0, 102.0, 137.0},
        {-51.0, -63.0, 102.0, 119.0},
    };
    // An unknown id gets the shared box instead of reading outside the table.
    if (id < 1 || id > kHamsterKinds) return kHamsterBounds;
    return kBoxes[id - 1];
}

void paintHamster(cairo_t* cr, int id, const HamsterPose& pose, double scale) {
    paintRig(cr, id, pose, scale, true);
}

// A glance moves the muzzle and a twitch turns the ears inside the head, which no single matrix
// can do to a kept picture. Comparing with exactly 0 works because window and twitch return exact
// zeros outside their spans. cheekPuff is not tested: the caller must have kept head parts painted
// for the same puff.
bool hamsterPartsFit(const HamsterPose& pose) {
    return pose.lookX == 0.0 && pose.earLeft == 0.0 && pose.earRight == 0.0;
}

HamsterBox hamsterPartBox(HamsterPart part) {
    switch (part) {
        // Room for the outline and the feet: the body with its line reaches x 38.2 and the feet
        // about y 50.9, within 42 and 54.
        case HamsterPart::BodyOutline:
        case HamsterPart::BodyFur: return {-42.0, -6.0, 84.0, 60.0};
        case HamsterPart::HeadOutline:
        // Wide enough for full pouches, which reach 47 plus 2.2 of outline. Accessories vary too
        // much for a box of their own and get the shared one.
        case HamsterPart::HeadFur: return {-54.0, -62.0, 108.0, 84.0};
        case HamsterPart::Accessory: break;
    }
    return kHamsterBounds;
}

// Paints under the context's current matrix and applies no scale, so a caller that wants a sharp
// enlarged copy scales the context first. An id outside the table or a null context paints
// nothing.
void paintHamsterPart(cairo_t* cr, int id, HamsterPart part, double cheekPuff) {
    if (!cr || id < 1 || id > kHamsterKinds) return;
    HamsterPose rest;
    // The puff is the one pose value a kept part takes in, because it changes the head's outline.
    // Bob, breath, squash and tilt are left at rest, since layPart adds them through the matrices.
    rest.cheekPuff = cheekPuff;
    cairo_save(cr);
    cairo_new_path(cr);
    Rig rig(cr, kLooks[id - 1], rest);
    rig.paintPart(part);
    cairo_restore(cr);
}

// Gives the same picture as paintHamster only for poses that hamsterPartsFit accepts. That is not
// checked here, so the caller has to ask first.
void paintHamsterLayered(cairo_t* cr, int id, const HamsterPose& pose, double scale, const HamsterPartLayer& lay) {
    paintRig(cr, id, pose, scale, true, &lay);
}

void paintHamsterSilhouette(cairo_t* cr, int id, double scale, HamsterTint tint) {
    if (!cr || id < 1 || id > kHamsterKinds) return;
    cairo_push_group(cr);
    // Painted at rest and without the ground shadow, which would otherwise become part of the
    // silhouette.
    paintRig(cr, id, HamsterPose{}, scale, false);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
    // The mask uses only the opacity of the painted hamster, so its colours vanish and the tint
    // shows in its shape, soft edges included. The tint's own alpha multiplies in.
    cairo_mask(cr, shape);
    // cairo_pop_group hands the pattern over to the caller, so it has to be released here.
    cairo_pattern_destroy(shape);
}

}  // namespace tg
