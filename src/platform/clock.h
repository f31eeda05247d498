#pragma once
// The one clock of the game. Timers, tweens and delayed calls all run off it.
// The window backend advances it from the frame loop; tests and the headless
// driver advance it by hand, so every timing is testable without sleeping.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tg {

enum class Ease { Linear, CubicInOut, ElasticOut };
double applyEase(Ease ease, double t); // t in [0,1]

using CallId = std::uint64_t;

struct TweenSpec {
    const void* target = nullptr;          // what killTweensOf matches
    double duration = 0.0;                 // seconds
    double from = 0.0;
    double to = 0.0;
    std::function<void(double)> set;       // receives the eased value
    Ease ease = Ease::CubicInOut;
    double delay = 0.0;
    std::function<void()> onUpdate;        // after each step
    std::function<void()> onComplete;      // after the last step
};

class Timer;

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    double now() const { return now_; }

    // Moves time forward, firing delayed calls and timer ticks in time order,
    // then stepping tweens to the new time.
    void advance(double seconds);

    // Runs fn once, `delay` seconds from now (0: on the next advance).
    // `key` names the function for cancelDelayedCalls.
    CallId delayedCall(double delay, std::function<void()> fn, std::string key = {});
    void cancel(CallId id);
    void cancelDelayedCalls(const std::string& key);
    // A delayed call of that key is still to run.
    bool hasDelayedCalls(const std::string& key) const;

    CallId tween(TweenSpec spec);
    void killTweensOf(const void* target);
    bool hasTweensOf(const void* target) const;

    // Seconds until the next thing is due: 0 while a tween runs, nullopt when idle.
    std::optional<double> untilNextDue() const;

    // What is still to run, by kind: whoever drops a part can check it left nothing behind.
    struct Pending {
        std::size_t delayedCalls = 0, tweens = 0, timers = 0;
        bool operator==(const Pending&) const = default;
    };
    Pending pending() const;

private:
    friend class Timer;
    struct Delayed { CallId id; double due; std::function<void()> fn; std::string key; bool dead = false; };
    struct Tween { CallId id; double start; TweenSpec spec; bool dead = false; };

    void stepTweens();
    void registerTimer(Timer* t);
    void unregisterTimer(Timer* t);

    double now_ = 0.0;
    CallId nextId_ = 1;
    std::list<Delayed> delayed_;
    std::list<Tween> tweens_;
    std::vector<Timer*> timers_;
};

// A repeating timer: ticks every `interval` seconds, `repeatCount` times (0 = forever).
class Timer {
public:
    Timer(Clock& clock, double interval, int repeatCount);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTick;
    std::function<void()> onComplete;

    void start();
    void stop();
    void reset(); // stops and sets the tick count back to 0
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    double interval() const { return interval_; }

private:
    friend class Clock;
    Clock& clock_;
    double interval_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double nextDue_ = 0.0;
};

} // namespace tg
