/*
 * Checks the hamster art at two levels: the pose numbers that poseAt gives over the clip, and the
 * pixels those poses leave in in-memory cairo images. For the pixel tests, paint fetches a pose by
 * frame, paintPose draws it into a Canvas, and inkOf measures the result back in scale-1 units
 * around the anchor, so images of different scales can be held against the same bounds. The tests
 * share no state, only these helpers.
 */
#include "hamsters/hamster_art.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tg {
namespace {

using T = HamsterTimeline;

// Hearts are judged by alpha alone, since a clear heart may sit anywhere at any size. The field
// list is written by hand, so a new field in HamsterPose goes unchecked here until it is added.
bool atRest(const HamsterPose& p) {
    const double fields[] = {p.breathe, p.bob, p.squash, p.headTilt, p.lookX, p.blink, p.eyeHappy,
                             p.earLeft, p.earRight, p.noseTwitch, p.mouthOpen, p.cheekPuff, p.blush,
                             p.pawLift, p.seedScale, p.seedBite, p.seedTilt};
    for (double f : fields)
        if (std::abs(f) > 1e-6) return false;
    for (const HeartPose& h : p.hearts)
        if (h.alpha > 1e-6) return false;
    return true;
}

// An ARGB image of one hamster, painted with its anchor at (ox, oy).
struct Canvas {
    int w, h;
    // The unique_ptr makes Canvas move-only, so the cairo surface has one owner and is destroyed
    // once. A new image surface starts fully clear, which lets the tests read any alpha as paint.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    Canvas(int width, int height)
        : w(width), h(height),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy) {}
    std::uint32_t pixel(int x, int y) const {
        // Cairo may still hold pending drawing, so the surface is flushed before its memory is
        // read directly. The memcpy reads four bytes as one native-endian word with alpha in the
        // top byte and colours premultiplied by it. x and y must lie inside the image.
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        std::uint32_t v;
        std::memcpy(&v, data + y * cairo_image_surface_get_stride(surface.get()) + x * 4, 4);
        return v;
    }
    std::string bytes() const {
        cairo_surface_flush(surface.get());
        // The explicit length keeps the zero bytes of clear pixels from ending the string early.
        return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface.get())),
                size_t(cairo_image_surface_get_stride(surface.get()) * h)};
    }
};

// The canvas is 160 by 200 units with the anchor at (80, 130); at scale 3 that is 480 by 600
// pixels with the anchor at (240, 390). With silhouette set, the pose is ignored.
Canvas paintPose(int id, const HamsterPose& pose, double scale, bool silhouette = false) {
    Canvas c(int(160 * scale), int(200 * scale));
    cairo_t* cr = cairo_create(c.surface.get());
    // The context is moved but not scaled, because the painters take the scale as an argument.
    cairo_translate(cr, 80 * scale, 130 * scale);
    if (silhouette) paintHamsterSilhouette(cr, id, scale);
    else paintHamster(cr, id, pose, scale);
    cairo_destroy(cr);
    return c;
}

Canvas paint(int id, int frame, double scale, bool silhouette = false) {
    return paintPose(id, poseAt(frame), scale, silhouette);
}

// Painted extent in scale-1 units relative to the anchor.
struct Ink { double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9; int count = 0; };
// Right and bottom use the far edge of the pixel: at scale 3 a lone pixel at x = 240 spans 0 to
// 1/3. Nearly clear pixels, alpha 8 or less, are left out. A blank image gives count 0 and
// inverted extents of 1e9 and -1e9, so look at count first.
Ink inkOf(const Canvas& c, double scale) {
    Ink ink;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if ((c.pixel(x, y) >> 24) > 8) {
                ++ink.count;
                ink.left = std::min(ink.left, x / scale - 80);
                ink.right = std::max(ink.right, (x + 1) / scale - 80);
                ink.top = std::min(ink.top, y / scale - 130);
                ink.bottom = std::max(ink.bottom, (y + 1) / scale - 130);
            }
    return ink;
}

// The character's frame scripts stand on the 410th, 484th and 564th frames;
// the three animations the yard asks for by name lie end to end up to them,
// the first right after the set-up frame, and the last one ends the clip.
TEST(HamsterTimelineTest, LabelsAndEndsMatchTheClipLayout) {
    const struct {
        const char* label;
        int end;
    } animations[] = {{"basic", 410}, {"eat", 484}, {"heart", 564}};
    const int ends[] = {T::basicEnd, T::eatEnd, T::heartEnd};
    // Each start is derived from the end before it, so after 410 the next label must stand on 411,
    // and after 484 on 485. A new label needs a row in both arrays above.
    int start = T::setupFrame + 1;
    for (std::size_t i = 0; i < kHamsterLabels.size(); ++i) {
        EXPECT_EQ(kHamsterLabels[i].name, animations[i].label);
        EXPECT_EQ(kHamsterLabels[i].frame, start) << animations[i].label;
        EXPECT_EQ(ends[i], animations[i].end) << animations[i].label;
        start = ends[i] + 1;
    }
    EXPECT_EQ(T::totalFrames, T::heartEnd);
    EXPECT_EQ(T::fps, 24) << "the art is timed at the stage's frame rate";
}

// Every animation starts and ends on the resting pose, so a stop or a jump
// back to frame 2 never makes the hamster snap.
TEST(HamsterTimelineTest, AnimationsStartAndEndAtRest) {
    for (int frame : {1, T::basicFrame, T::basicEnd, T::eatFrame, T::eatEnd, T::heartFrame, T::heartEnd}) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(atRest(poseAt(frame)));
    }
    // Out-of-range frames clamp instead of reading garbage.
    EXPECT_TRUE(atRest(poseAt(-5)));
    EXPECT_TRUE(atRest(poseAt(10000)));
}

TEST(HamsterTimelineTest, EachAnimationDoesItsThing) {
    // These flags gather over a whole animation with |=, as it is enough that the thing happens on
    // some frame.
    bool blinked = false, earTwitched = false, seedHeld = false, cheeksFull = false, heartShown = false;
    double highestHeart = 0;
    for (int f = T::basicFrame; f <= T::basicEnd; ++f) {
        const HamsterPose p = poseAt(f);
        blinked |= p.blink > 0.9;
        earTwitched |= std::abs(p.earLeft) + std::abs(p.earRight) > 0.1;
        EXPECT_EQ(p.seedScale, 0.0) << f;
    }
    for (int f = T::eatFrame; f <= T::eatEnd; ++f) {
        const HamsterPose p = poseAt(f);
        // Both conditions must hold on the same frame: a full-size seed and a fully lifted paw.
        seedHeld |= p.seedScale > 0.99 && p.pawLift > 0.99;
        cheeksFull |= p.cheekPuff > 0.9;
    }
    for (int f = T::heartFrame; f <= T::heartEnd; ++f)
        for (const HeartPose& h : poseAt(f).hearts)
            if (h.alpha > 0.01) {
                heartShown = true;
                // Y grows downwards, so the minimum is the highest point. A heart at y = -60 with
                // size 1.5 reaches up to -72.
                highestHeart = std::min(highestHeart, h.y - 8 * h.size);
            }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(earTwitched);
    EXPECT_TRUE(seedHeld);
    EXPECT_TRUE(cheeksFull);
    EXPECT_TRUE(heartShown);
    EXPECT_GE(highestHeart, kHamsterHeartTop);
}

// Smooth, not jittery: no field jumps far between two neighbouring frames.
TEST(HamsterTimelineTest, NeighbouringFramesChangeLittle) {
    // The pointer to member lets one loop compare different fields. Fields without a row, such as
    // blink and the ears, have no limit here.
    struct Limit { const char* name; double HamsterPose::*field; double maxStep; };
    const Limit limits[] = {
        {"breathe", &HamsterPose::breathe, 0.1},   {"bob", &HamsterPose::bob, 3.5},
        {"squash", &HamsterPose::squash, 0.25},    {"lookX", &HamsterPose::lookX, 0.25},
        {"headTilt", &HamsterPose::headTilt, 0.05}, {"cheekPuff", &HamsterPose::cheekPuff, 0.2},
        {"pawLift", &HamsterPose::pawLift, 0.25},  {"seedScale", &HamsterPose::seedScale, 0.25},
    };
    // Stops one short of heartEnd because f + 1 is read too; the last pair is 563 and 564.
    for (int f = T::basicFrame; f < T::heartEnd; ++f) {
        if (f == T::basicEnd || f == T::eatEnd) continue; // a new animation starts after these
        const HamsterPose a = poseAt(f), b = poseAt(f + 1);
        for (const Limit& l : limits) EXPECT_LE(std::abs(a.*l.field - b.*l.field), l.maxStep) << l.name << " @" << f;
    }
}

TEST(HamsterArtTest, FifteenDifferentHamstersInsideTheirBounds) {
    std::set<std::string> looks;
    for (int id = 1; id <= kHamsterKinds; ++id) {
        SCOPED_TRACE(id);
        looks.insert(paint(id, 1, 1.0).bytes());
        // Hats, umbrellas and hops stay inside the box in every pose; only hearts leave it.
        for (int frame = 1; frame <= T::totalFrames; frame += 9) {
            HamsterPose pose = poseAt(frame);
            for (HeartPose& h : pose.hearts) h.alpha = 0;
            const Ink ink = inkOf(paintPose(id, pose, 1.0), 1.0);
            // A blank image would pass the four box checks below with its inverted extents, so the
            // ink count is settled first.
            ASSERT_GT(ink.count, 4000) << frame;
            // The box shared by all kinds and the hamster's own box must both hold the paint.
            for (const HamsterBox& box : {kHamsterBounds, hamsterBounds(id)}) {
                EXPECT_GE(ink.left, box.x) << frame;
                EXPECT_LE(ink.right, box.x + box.width) << frame;
                EXPECT_GE(ink.top, box.y) << frame;
                EXPECT_LE(ink.bottom, box.y + box.height) << frame;
            }
        }
    }
    // Equal images collapse into one set entry, so two hamsters that look alike would leave 14.
    EXPECT_EQ(looks.size(), 15u);
}

TEST(HamsterArtTest, UnknownIdsPaintNothing) {
    // 0 and 16 lie just outside the valid ids 1 to 15; their bounds fall back to the shared box.
    EXPECT_EQ(hamsterBounds(0).height, kHamsterBounds.height);
    EXPECT_EQ(hamsterBounds(16).width, kHamsterBounds.width);
    for (int id : {0, -1, 16}) EXPECT_EQ(inkOf(paint(id, 1, 1.0), 1.0).count, 0) << id;
    for (int id : {0, 16}) EXPECT_EQ(inkOf(paint(id, 1, 1.0, true), 1.0).count, 0) << id;
}

// Vector art at twice the scale covers four times the pixels and stays sharp:
// most edge pixels are either clear or solid, not a smear.
TEST(HamsterArtTest, ScalesWithoutBlur) {
    const Ink one = inkOf(paint(7, 1, 1.0), 1.0);
    const Canvas big = paint(7, 1, 3.0);
    const Ink three = inkOf(big, 3.0);
    // count is in real pixels, unlike the extents, so three times the scale means about nine times
    // the count: 5000 pixels should become 42000 to 48000.
    EXPECT_NEAR(three.count / double(one.count), 9.0, 0.6);
    int partial = 0, solid = 0;
    for (int y = 0; y < big.h; ++y)
        for (int x = 0; x < big.w; ++x) {
            const std::uint32_t a = big.pixel(x, y) >> 24;
            if (a == 255) ++solid;
            else if (a > 8) ++partial;
        }
    EXPECT_LT(partial, solid / 5);
}

TEST(HamsterArtTest, SilhouetteIsOneFlatColour) {
    // paintPose passes no tint to the silhouette painter, so the expected alpha comes from a
    // default HamsterTint.
    const HamsterTint tint;
    const Canvas c = paint(6, 1, 1.0, true);
    int painted = 0;
    std::set<std::uint32_t> opaqueColours;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const std::uint32_t p = c.pixel(x, y);
            if ((p >> 24) == 0) continue;
            ++painted;
            // Catches body parts blended over each other: at a tint alpha of 0.5, two layers would
            // reach 0.75, about 191, over the limit of 128.5. The 1 allows for rounding.
            EXPECT_LE(double(p >> 24), tint.a * 255 + 1);
            // Edge pixels have less alpha and so other premultiplied colour values; only pixels at
            // the full tint alpha can be compared as words.
            if ((p >> 24) == std::uint32_t(std::lround(tint.a * 255))) opaqueColours.insert(p);
        }
    EXPECT_GT(painted, 4000);
    EXPECT_EQ(opaqueColours.size(), 1u);
}

} // namespace
} // namespace tg
