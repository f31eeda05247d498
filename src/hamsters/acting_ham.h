#pragma once
// Hamsters that only act, for the lesson and the cards: no dragging, no
// talk, no host. Each is a clip whose frame (24 a second) picks its pose.
#include <functional>
#include <memory>
#include <string>

#include "hamsters/hamster_art.h"
#include "platform/clip.h"

namespace tg {

class ActingHam : public Clip {
public:
    using Move = std::function<HamsterPose(double seconds)>;
    // Hamster `number` (1..15) plays `move` over `frames` frames, looping.
    ActingHam(int number, Move move, int frames, std::string name = {});

    int number() const { return number_; }
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

protected:
    double seconds() const { return (currentFrame() - 1) / double(HamsterTimeline::fps); }

private:
    int number_;
    Move move_;
};

// The lesson's hamster that talks: the slow idle, over and over.
std::shared_ptr<ActingHam> makeTeacherHam(int number = 1);

// The practice prompt of the lesson: 176 frames in which the hamster pops up,
// looks up at the grid and points at it. It does not stop by itself; its
// last frame is the lesson's to script.
class PointingHam : public ActingHam {
public:
    static constexpr int kFrames = 176;
    static constexpr double kAngle = -0.95; // up and to the right, where the grid is

    explicit PointingHam(int number = 1);
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;
};

} // namespace tg
