#pragma once
// The fifteen hamster companions as vector art: one shared rig, per-character
// fur, markings and accessory, and the animation poses of the character clip.
//
// Pure cairo, no platform types: the display layer asks poseAt(frame) for the
// frame its clip shows and paints it with paintHamster at any scale.
//
// Anchor: the hamster's origin (0, 0) is the middle of its body, where the
// head meets the tummy; the feet rest on y = +48. At scale 1 the character
// (ears, hats and accessories included) fits kHamsterBounds; rising hearts
// may leave it upwards, up to kHamsterHeartTop. The speech bubble of the
// character clip sits at (-55, -85), just above the ears.
#include <cairo.h>

#include <array>
#include <functional>
#include <string_view>

namespace tg {

inline constexpr int kHamsterKinds = 15;

// The character clip's timeline at 24 frames per second. Frame 1 is the
// set-up frame; each animation starts on its label and ends where the clip's
// frame scripts stop it ("eat" ends by returning to frame 2 and stopping).
struct HamsterTimeline {
    static constexpr int fps = 24;
    static constexpr int setupFrame = 1;
    static constexpr int basicFrame = 2;
    static constexpr int basicEnd = 410;
    static constexpr int eatFrame = 411;
    static constexpr int eatEnd = 484;
    static constexpr int heartFrame = 485;
    static constexpr int heartEnd = 564;
    static constexpr int totalFrames = 564;
};

struct HamsterLabel {
    std::string_view name;
    int frame;
};
inline constexpr std::array<HamsterLabel, 3> kHamsterLabels{{
    {"basic", HamsterTimeline::basicFrame},
    {"eat", HamsterTimeline::eatFrame},
    {"heart", HamsterTimeline::heartFrame},
}};

struct HamsterBox {
    double x, y, width, height;
};
// Everything but the hearts, in every pose, at scale 1, relative to the anchor.
inline constexpr HamsterBox kHamsterBounds{-60.0, -92.0, 124.0, 148.0};
// The same for one hamster (1..15; other ids give kHamsterBounds): most are
// much slimmer than the shared box, which makes room for hats and umbrellas.
HamsterBox hamsterBounds(int id);
// Hearts rise no higher than this (scale 1, relative to the anchor).
inline constexpr double kHamsterHeartTop = -118.0;

struct HeartPose {
    double x = 0.0, y = 0.0;  // centre, scale-1 units from the anchor
    double size = 0.0;        // 1 = full-grown heart
    double alpha = 0.0;       // 0 = not shown
};

// Every field is a continuous function of the frame within one animation;
// all zero is the resting pose (frame 1 and the end of every animation).
struct HamsterPose {
    double breathe = 0.0;    // 0..1 chest rise
    double bob = 0.0;        // vertical hop, scale-1 units (negative is up)
    double squash = 0.0;     // -1..1, positive flattens and widens the body
    double headTilt = 0.0;   // radians, positive leans the head right
    double lookX = 0.0;      // -1..1 face turns left / right
    double blink = 0.0;      // 0 open .. 1 shut
    double eyeHappy = 0.0;   // 0 round eyes .. 1 happy arcs
    double earLeft = 0.0;    // ear twitch, radians
    double earRight = 0.0;
    double noseTwitch = 0.0; // -1..1 sniffing
    double mouthOpen = 0.0;  // 0..1 chewing
    double cheekPuff = 0.0;  // 0..1 pouches full
    double blush = 0.0;      // 0..1 extra pink
    double pawLift = 0.0;    // 0 paws on tummy .. 1 paws at the mouth
    double seedScale = 0.0;  // 0 no seed .. 1 seed held
    double seedBite = 0.0;   // 0 whole .. 1 eaten
    double seedTilt = 0.0;   // radians
    double pointPaw = 0.0;   // 0 right paw at rest .. 1 stretched out, pointing
    double pointAngle = 0.0; // where it points: radians from straight right, negative is up
    std::array<HeartPose, 5> hearts{};
};

// The pose shown on a frame of the character clip (frames outside
// 1..totalFrames are clamped).
HamsterPose poseAt(int frame);

// Paints hamster id (1..15) centred on the current origin. Ids outside 1..15
// paint nothing.
void paintHamster(cairo_t* cr, int id, const HamsterPose& pose, double scale);

// The rig in layers, for drawing an animation fast: the fur and outlines of
// the body and of the head change only with the cheeks, so a caller can keep
// each as pixels and lay them in where the pose's body and head stand, while
// the face, paws, seed and hearts are painted live between them. The worn
// accessory is a part too (it sits above the face and moves with its wearer).
// Only poses without a glance or an ear twitch can be drawn this way.
enum class HamsterPart { BodyOutline, HeadOutline, BodyFur, HeadFur, Accessory };
inline constexpr int kHamsterParts = 5;
bool hamsterPartsFit(const HamsterPose& pose);
// Where a part paints, in its own space (scale 1); the head's room includes
// full cheek pouches and the ears.
HamsterBox hamsterPartBox(HamsterPart part);
// One part at rest with the given cheeks, in its own space at scale 1.
void paintHamsterPart(cairo_t* cr, int id, HamsterPart part, double cheekPuff);
// Called with the current transform in the part's space: paint the kept part there.
using HamsterPartLayer = std::function<void(cairo_t*, HamsterPart)>;
// Paints the whole hamster like paintHamster, laying the parts in through `lay`.
void paintHamsterLayered(cairo_t* cr, int id, const HamsterPose& pose, double scale, const HamsterPartLayer& lay);

// The resting hamster as one flat shape, for locked slots of the book: its
// outline (accessory included) in `rgba`, nothing else.
struct HamsterTint {
    double r = 0.42, g = 0.31, b = 0.24, a = 0.55;
};
void paintHamsterSilhouette(cairo_t* cr, int id, double scale, HamsterTint tint = {});

}  // namespace tg
