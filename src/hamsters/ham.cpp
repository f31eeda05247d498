#include "hamsters/ham.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/hamster_host.h"
#include "hamsters/hamster_yard.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/theme.h"

namespace tg {

namespace {

BubbleStyle speechStyle() {
    BubbleStyle s;
    s.text.family = theme::toastFamily; // NanumGothic, plain
    s.text.size = 12;
    s.text.color = 0x333333;
    s.text.bold = false;
    s.text.align = TextAlign::Center;
    s.fill = 0xFFFFFF;
    s.fillAlpha = 0.75;
    s.borderWidth = 0;
    s.radius = 6; // a corner ellipse 12 across
    // Room to breathe around the text, and even lines.
    s.inset = 8;
    s.maxWidth = 100;
    s.balanceLines = true;
    s.arrow = BubbleStyle::Arrow::Down;
    s.arrowSize = 6;
    s.arrowAt = 0.5;
    s.shadow = false;
    return s;
}

template <int K> std::shared_ptr<Ham> makeK(HamsterHost& root) { return std::make_shared<HamK<K>>(root); }

template <int... K> std::shared_ptr<Ham> makeOf(int number, HamsterHost& root, std::integer_sequence<int, K...>) {
    std::shared_ptr<Ham> out;
    ((number == K + 1 ? (out = makeK<K + 1>(root), 0) : 0), ...);
    return out;
}

} // namespace

// Drawn poses kept as pixels for the transform they were drawn at: the last
// frame drawn, and the plain breaths of the idle (a breath with nothing else
// moving looks the same every time round, so each step is drawn once).
struct Ham::ArtCache {
    static constexpr int kBreathSteps = 16;
    struct Slot {
        int key = 0;
        cairo_surface_t* surface = nullptr;
    };
    // A kept part: its pixels and where they start, in art units of the part's space.
    struct Part {
        int key = 0;
        cairo_surface_t* surface = nullptr;
        double x = 0, y = 0;
    };
    ~ArtCache() {
        clear();
        clearParts();
    }
    void clear() {
        for (Slot& s : slots)
            if (s.surface) cairo_surface_destroy(s.surface);
        slots.clear();
    }
    // The transform the slots were drawn at: linear part, sub-pixel phase, art scale.
    struct Transform {
        double xx = 0, yx = 0, xy = 0, yy = 0, fx = 0, fy = 0, scale = 0;
        bool operator==(const Transform&) const = default;
    } transform;
    int left = 0, top = 0, width = 0, height = 0; // device box of the slots, from the whole-pixel origin
    std::vector<Slot> slots; // slots[0] holds the last frame; breath steps follow

    // The rig's parts for most poses, kept at `partScale`
    // pixels per art unit (finer than drawn when that is below one, so laying
    // them in at a sub-pixel hop stays sharp).
    static constexpr int kCheekSteps = 12;
    static constexpr double kPartDetail = 1.5;
    double partScale = 0;
    std::vector<Part> parts; // key: part * 100 + cheek step
    void clearParts() {
        for (Part& s : parts)
            if (s.surface) cairo_surface_destroy(s.surface);
        parts.clear();
    }
    const Part* part(int id, HamsterPart which, double cheekPuff);
    // Lays a kept part in at the current transform (in the part's art units),
    // resampled smoothly so a sub-pixel hop or a tilt keeps its soft edges.
    void lay(cairo_t* cr, const Part& kept) const;

    // Starts over for a new transform: one device box for every slot, around `art`.
    void refit(const Transform& t, const cairo_matrix_t& lin, const Rect& art);
    // The slot of `key`: a breath step's own, or the last frame's (slots[0]).
    Slot& slotFor(int key);
    // Draws the pose into the slot (its parts laid in from kept pixels when `layered`).
    void draw(Slot& slot, int key, const cairo_matrix_t& lin, int number, const HamsterPose& pose, double artScale,
              bool layered);
};

void Ham::ArtCache::refit(const Transform& t, const cairo_matrix_t& lin, const Rect& art) {
    clear();
    transform = t;
    double xs[4] = {art.x, art.right(), art.x, art.right()}, ys[4] = {art.y, art.y, art.bottom(), art.bottom()};
    double l = 1e9, tp = 1e9, r = -1e9, b = -1e9;
    for (int i = 0; i < 4; ++i) {
        cairo_matrix_transform_point(&lin, &xs[i], &ys[i]);
        l = std::min(l, xs[i]), tp = std::min(tp, ys[i]), r = std::max(r, xs[i]), b = std::max(b, ys[i]);
    }
    left = static_cast<int>(std::floor(l)) - 1;
    top = static_cast<int>(std::floor(tp)) - 1;
    width = static_cast<int>(std::ceil(r)) + 1 - left;
    height = static_cast<int>(std::ceil(b)) + 1 - top;
    slots.push_back({});
}

Ham::ArtCache::Slot& Ham::ArtCache::slotFor(int key) {
    if (key >= 0) return slots.front();
    for (Slot& s : slots)
        if (s.key == key && s.surface) return s;
    slots.push_back({key, nullptr});
    return slots.back();
}

void Ham::ArtCache::draw(Slot& slot, int key, const cairo_matrix_t& lin, int number, const HamsterPose& pose,
                         double artScale, bool layered) {
    if (!slot.surface) slot.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    slot.key = key;
    cairo_t* pc = cairo_create(slot.surface);
    cairo_set_operator(pc, CAIRO_OPERATOR_CLEAR);
    cairo_paint(pc);
    cairo_set_operator(pc, CAIRO_OPERATOR_OVER);
    cairo_translate(pc, -left, -top);
    cairo_transform(pc, &lin);
    cairo_translate(pc, 0, kArtDrop);
    // Curves flattened to a third of a pixel look the same and rasterise faster.
    cairo_set_tolerance(pc, 0.3);
    if (layered) {
        paintHamsterLayered(pc, number, pose, artScale, [this, number, &pose](cairo_t* at, HamsterPart which) {
            if (const Part* kept = part(number, which, pose.cheekPuff)) lay(at, *kept);
        });
    } else {
        paintHamster(pc, number, pose, artScale);
    }
    cairo_destroy(pc);
}

void Ham::ArtCache::lay(cairo_t* cr, const Part& kept) const {
    const double k = partScale;
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(kept.surface);
    cairo_matrix_t pm;
    cairo_matrix_init_scale(&pm, k, k);
    cairo_matrix_translate(&pm, -kept.x, -kept.y);
    cairo_pattern_set_matrix(pat, &pm);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pat);
    cairo_rectangle(cr, kept.x, kept.y, cairo_image_surface_get_width(kept.surface) / k,
                    cairo_image_surface_get_height(kept.surface) / k);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

namespace {

// The smallest box holding every painted pixel, plus a clear pixel all round,
// so laying it in touches no more pixels than the part covers.
bool paintedBox(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return false;
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1), x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return true;
}

} // namespace

const Ham::ArtCache::Part* Ham::ArtCache::part(int id, HamsterPart which, double cheekPuff) {
    const bool cheeks = which == HamsterPart::HeadOutline || which == HamsterPart::HeadFur;
    const int step = cheeks ? static_cast<int>(std::lround(cheekPuff * kCheekSteps)) : 0;
    const int key = static_cast<int>(which) * 100 + step;
    for (const Part& p : parts)
        if (p.key == key) return p.surface ? &p : nullptr;
    const HamsterBox b = hamsterPartBox(which);
    const double k = partScale;
    const int w = static_cast<int>(std::ceil(b.width * k)) + 2, h = static_cast<int>(std::ceil(b.height * k)) + 2;
    if (w <= 2 || h <= 2 || w > 4096 || h > 4096) return nullptr;
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* pc = cairo_create(full);
    cairo_translate(pc, 1, 1); // a clear pixel all round, so laying it in blends no hard edge
    cairo_scale(pc, k, k);
    cairo_translate(pc, -b.x, -b.y);
    cairo_set_tolerance(pc, 0.3);
    paintHamsterPart(pc, id, which, step / double(kCheekSteps));
    cairo_destroy(pc);
    Part kept{key, nullptr, 0, 0};
    int x0, y0, x1, y1;
    if (paintedBox(full, x0, y0, x1, y1)) {
        kept.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0 + 1, y1 - y0 + 1);
        cairo_t* cc = cairo_create(kept.surface);
        cairo_set_operator(cc, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cc, full, -x0, -y0);
        cairo_paint(cc);
        cairo_destroy(cc);
        kept.x = b.x + (x0 - 1) / k;
        kept.y = b.y + (y0 - 1) / k;
    }
    cairo_surface_destroy(full);
    parts.push_back(kept); // an empty part is remembered too, so it is not painted again
    return parts.back().surface ? &parts.back() : nullptr;
}

Ham::Ham(int number, HamsterHost& root) : Clip(HamsterTimeline::totalFrames, "ham" + std::to_string(number)),
                                       number_(number), root_(root) {
    using T = HamsterTimeline;
    for (const HamsterLabel& l : kHamsterLabels) addLabel(std::string(l.name), l.frame);
    setFrameScript(T::setupFrame, [](Clip& c) { c.stop(); });
    setFrameScript(T::basicEnd, [](Clip& c) { c.stop(); });
    setFrameScript(T::eatEnd, [](Clip& c) { c.gotoAndStop(T::basicFrame); });
    setFrameScript(T::heartEnd, [](Clip& c) { c.stop(); });
    gotoAndStop(T::setupFrame);

    converSationTxt = std::make_shared<TextBubble>(speechStyle());
    converSationTxt->name = "converSationTxt";
    converSationTxt->setPosition(kBubbleAt.x, kBubbleAt.y);
    addChild(converSationTxt);
    converSationTxt->hide();

    addEventListener("mouseDown", [this](Event&) { startDragFn(); });

    // Each hamster wakes up on its own within three seconds, so they never move in step.
    std::weak_ptr<int> alive = life_;
    root_.runtime().clock().delayedCall(root_.runtime().random() * 3.0, [this, alive] {
        if (alive.lock()) basic();
    });
}

Ham::~Ham() {
    if (releaseListener_ && releaseSource_ && onStage()) releaseSource_->removeEventListener(releaseListener_);
}

void Ham::setArtScale(double s) {
    if (s == artScale_ || s <= 0) return;
    artScale_ = s;
    invalidate();
}

void Ham::basic() { gotoAndPlay("basic"); }
void Ham::eat() { gotoAndPlay("eat"); }
void Ham::heart() { gotoAndPlay("heart"); }

void Ham::DIA() {
    const auto lines = root_.conversationArray();
    conversationCount = static_cast<int>(lines.size());
    if (conversationCount == 0) return; // nothing to say yet
    converSationTxt->show();
    const int i = std::clamp(static_cast<int>(std::floor(root_.runtime().random() * conversationCount)), 0,
                             conversationCount - 1);
    conversation(std::string(lines[static_cast<size_t>(i)].forLanguage(root_.gLanguageMode())));
}

void Ham::conversation(const std::string& text) {
    converSationTxt->show();
    converSationTxt->setText(text);
    // Every line gets its full three seconds: a newer line replaces the pending hide.
    Clock& clock = root_.runtime().clock();
    if (pendingHide_) clock.cancel(pendingHide_);
    std::weak_ptr<int> alive = life_;
    pendingHide_ = clock.delayedCall(kBubbleHide, [this, alive] {
        if (!alive.lock()) return;
        pendingHide_ = 0;
        growHide2();
    });
}

void Ham::growHide2() { converSationTxt->hide(); }

void Ham::startDragFn() {
    Stage* st = stage();
    if (!st || dragging_) return;
    if (raisesOnPress() && parent()) parent()->setChildIndex(shared_from_this(), parent()->numChildren() - 1);
    dragging_ = true;
    startDrag(false);
    // The release may land on whatever lies above the hamster (Ham1 slides under
    // the others), so it is heard on the stage rather than on the hamster alone.
    std::weak_ptr<int> alive = life_;
    releaseSource_ = st;
    releaseListener_ = st->addEventListener("mouseUp", [this, alive](Event&) {
        if (alive.lock()) stopDragFn();
    });
}

void Ham::stopDragFn() {
    if (!dragging_) return;
    endDrag();
    react();
}

void Ham::endDrag() {
    dragging_ = false;
    stopDrag();
    if (releaseListener_ && releaseSource_) releaseSource_->removeEventListener(releaseListener_);
    releaseListener_ = 0;
    releaseSource_ = nullptr;
}

void Ham::react() {
    auto* yard = dynamic_cast<HamsterYard*>(parent());
    if (!yard) return;
    const std::string& mode = yard->playMode;
    if (mode == "eat") eat();
    else if (mode == "dia") DIA();
    else if (mode == "heart") heart();
}

void Ham::removedFromStageHandler() {
    stop();
    if (dragging_) endDrag(); // taken off mid-drag: no drop, so no reaction
}

Rect Ham::artBox(bool withHearts) const {
    const HamsterBox b = hamsterBounds(number_);
    const double s = artScale_;
    Rect r{b.x * s, b.y * s + kArtDrop, b.width * s, b.height * s};
    if (withHearts) {
        const double top = kHamsterHeartTop * s + kArtDrop;
        r = r.united({-44 * s, top, 88 * s, r.y - top + 1});
    }
    return r;
}

Rect Ham::selfBounds() const { return artBox(currentFrame() >= HamsterTimeline::heartFrame); }

int Ham::drawnFrame() const {
    using T = HamsterTimeline;
    const int f = currentFrame();
    if (f <= T::basicFrame || f >= T::basicEnd) return f;
    const int offset = f - T::basicFrame;
    return f - ((offset + number_) & 1);
}


namespace {

// Only the chest moves: the pose is one of the idle's plain breaths.
bool breathingOnly(const HamsterPose& p) {
    const double others[] = {p.bob, p.squash, p.headTilt, p.lookX, p.blink, p.eyeHappy, p.earLeft, p.earRight,
                             p.noseTwitch, p.mouthOpen, p.cheekPuff, p.blush, p.pawLift, p.seedScale, p.seedBite,
                             p.seedTilt};
    for (double v : others)
        if (std::abs(v) > 1e-6) return false;
    for (const HeartPose& h : p.hearts)
        if (h.alpha > 0) return false;
    return true;
}

} // namespace

void Ham::drawSelf(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const int frame = drawnFrame();
    HamsterPose pose = poseAt(frame);
    int key = frame; // a timeline frame, or a breath step below zero
    if (breathingOnly(pose)) {
        const int step = static_cast<int>(std::lround(pose.breathe * ArtCache::kBreathSteps));
        pose.breathe = step / double(ArtCache::kBreathSteps);
        key = -1 - step;
    }
    if (!cache_) cache_ = std::make_unique<ArtCache>();
    ArtCache& c = *cache_;
    // Breaths, blinks, hops, eating and hearts bend only body and head: their
    // fur and outlines are laid in from kept pixels, and only the face, paws,
    // seed and hearts are drawn. A glance or an ear twitch reshapes the head: drawn whole.
    const bool layered = hamsterPartsFit(pose);
    if (layered) {
        pose.cheekPuff = std::lround(pose.cheekPuff * ArtCache::kCheekSteps) / double(ArtCache::kCheekSteps);
        const double device = artScale_ * std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
        // Finer than drawn on small screens only; at a pixel per art unit resampling stays sharp.
        const double partScale = std::max(device, std::min(device * ArtCache::kPartDetail, 1.0));
        if (partScale != c.partScale) {
            c.clearParts();
            c.partScale = partScale;
        }
    }
    const double fx = m.x0 - std::floor(m.x0), fy = m.y0 - std::floor(m.y0);
    const ArtCache::Transform t{m.xx, m.yx, m.xy, m.yy, fx, fy, artScale_};
    cairo_matrix_t lin = m;
    lin.x0 = fx;
    lin.y0 = fy;
    // One box for every slot: the art with room for rising hearts.
    if (!(t == c.transform) || c.slots.empty()) c.refit(t, lin, artBox(true));
    if (c.width <= 0 || c.height <= 0 || c.width > 4096 || c.height > 4096) return;
    ArtCache::Slot& slot = c.slotFor(key);
    if (!slot.surface || slot.key != key) c.draw(slot, key, lin, number_, pose, artScale_, layered);
    // Whole-pixel placement: the kept pixels land exactly where they were drawn.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, slot.surface, std::floor(m.x0) + c.left, std::floor(m.y0) + c.top);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool Ham::hitTestLocal(Point p) const { return artBox(false).contains(p.x, p.y); }

std::shared_ptr<Ham> makeHam(int number, HamsterHost& root) {
    return makeOf(number, root, std::make_integer_sequence<int, kHamsterKinds>{});
}

} // namespace tg
