#pragma once
// One hamster companion of the yard: a 564-frame clip (24 fps) whose frames
// are poses of the shared rig, with a speech bubble, dragging and the drop
// reactions of the yard's play mode. Ham1..Ham15 differ in their art and in
// one thing: all but Ham1 come to the top of the yard when pressed.
#include <memory>
#include <string>

#include "hamsters/hamster_art.h"
#include "platform/clip.h"
#include "platform/text_bubble.h"

namespace tg {

class HamsterHost;

class Ham : public Clip {
public:
    // Where the speech bubble's text starts, from the hamster's origin.
    static constexpr Point kBubbleAt{-55, -85};
    // The art's anchor (middle of the body) below the origin at art scale 1,
    // so that the bubble above stands over the head rather than the face.
    static constexpr double kArtDrop = 4;
    static constexpr double kBubbleHide = 3.0; // seconds a line stays

    Ham(int number, HamsterHost& root);
    ~Ham() override;

    int number() const { return number_; }
    // True for every hamster but the first: a press brings it to the top.
    bool raisesOnPress() const { return number_ != 1; }

    // The art's size; the bubble keeps its own size whatever this is.
    double artScale() const { return artScale_; }
    void setArtScale(double s);

    std::shared_ptr<TextBubble> converSationTxt;
    int conversationCount = 0;

    void basic();
    void eat();
    void heart();
    void DIA();
    void conversation(const std::string& text);
    void growHide2();
    void startDragFn();
    void stopDragFn();
    void removedFromStageHandler();
    bool dragging() const { return dragging_; }

    // The drawn hamster (hearts included while they rise), in local coordinates.
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;
    // Only the body and its accessory take presses, not the air around it.
    bool hitTestLocal(Point p) const override;

    // The timeline frame whose pose is drawn now. The slow idle is drawn at
    // half rate, odd and even hamsters on alternate frames, so a full yard
    // repaints only half of its idling hamsters each frame.
    int drawnFrame() const;

private:
    struct ArtCache;
    Rect artBox(bool withHearts) const;
    void react();
    void endDrag(); // stops following the pointer and stops listening for the release

    int number_;
    HamsterHost& root_;
    double artScale_ = 1.0;
    bool dragging_ = false;
    std::uint64_t pendingHide_ = 0;
    std::uint64_t releaseListener_ = 0;
    DisplayObject* releaseSource_ = nullptr;
    // Delayed calls hold a weak handle to this, so a hamster that is gone ignores them.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    // The last drawn pose as pixels, reused while neither pose nor transform change.
    std::unique_ptr<ArtCache> cache_;
};

template <int K> class HamK final : public Ham {
    static_assert(K >= 1 && K <= kHamsterKinds);

public:
    explicit HamK(HamsterHost& root) : Ham(K, root) {}
};

using Ham1 = HamK<1>;
using Ham2 = HamK<2>;
using Ham3 = HamK<3>;
using Ham4 = HamK<4>;
using Ham5 = HamK<5>;
using Ham6 = HamK<6>;
using Ham7 = HamK<7>;
using Ham8 = HamK<8>;
using Ham9 = HamK<9>;
using Ham10 = HamK<10>;
using Ham11 = HamK<11>;
using Ham12 = HamK<12>;
using Ham13 = HamK<13>;
using Ham14 = HamK<14>;
using Ham15 = HamK<15>;

// An object of class Ham<number> (1..15); nullptr for any other number.
std::shared_ptr<Ham> makeHam(int number, HamsterHost& root);

} // namespace tg
