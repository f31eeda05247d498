#pragma once
// The lives row around the full hearts: an empty outline in the slot of every
// life this board has lost, a heart that breaks and fades when a life goes,
// and the short shake of the board that goes with it.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "board/board_layout.h"
#include "platform/display_object.h"

namespace tg {

class Clock;

class LifeSlots : public DisplayObject {
public:
    static constexpr double kBreakSeconds = 0.5;

    LifeSlots(Clock& clock, std::array<Rect, MaxHearts> slots);
    ~LifeSlots() override;

    // `allowed` slots this board gives, `left` of them still full (the
    // outlines show in the slots from `left` up to `allowed`).
    void show(int allowed, int left);
    void hide();
    // The heart in slot `i` breaks apart and fades over kBreakSeconds.
    void breakHeart(int i);
    bool breaking() const { return !breaks_.empty(); }
    int outlines() const { return shown_ ? std::max(0, allowed_ - left_) : 0; }

    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    struct Break {
        int slot;
        double t = 0; // 0 .. 1 through the break
    };
    Clock& clock_;
    std::array<Rect, MaxHearts> slots_;
    std::vector<std::shared_ptr<Break>> breaks_;
    bool shown_ = false;
    int allowed_ = 0, left_ = 0;
};

// Shakes the objects sideways about their current x for `seconds`, a few
// pixels each way, dying out; they end exactly where they started. A shake
// asked for while one runs restarts it from the same homes.
class SideShake {
public:
    static constexpr double kSeconds = 0.32;
    static constexpr double kAmplitude = 5;

    explicit SideShake(Clock& clock) : clock_(clock) {}
    ~SideShake() { stop(); }
    void start(std::vector<DisplayPtr> objects);
    // Puts everything back home at once.
    void stop();
    bool running() const { return !homes_.empty(); }
    // The sideways offset at t in [0, 1] of the shake.
    static double offsetAt(double t);

private:
    Clock& clock_;
    std::vector<std::pair<std::weak_ptr<DisplayObject>, double>> homes_;
};

} // namespace tg
