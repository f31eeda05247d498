/*
 * Runs delayed calls, timers and tweens on a time that moves only through advance(). Within one
 * advance, due calls and ticks fire in time order, with now() set to the moment of the one firing;
 * then the time jumps to its target and the running tweens take a single step. Cancelled and
 * finished calls and tweens are merely marked dead, and their entries are erased once the loops
 * are through, so callbacks may schedule or cancel freely. Timers belong to their creators; the
 * clock holds plain pointers, which a timer adds on start and removes on destruction.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg {

// CubicInOut joins two mirrored halves: 0.25 gives 0.0625 and 0.75 gives 0.9375. ElasticOut
// overshoots, reaching about 1.35 at t = 0.15, so setters must cope with values beyond the end.
// Its formula gives about 1.0005 at t = 1, hence the exact return at both ends.
double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::CubicInOut:
        if (t < 0.5) return 4.0 * t * t * t;
        { double f = 2.0 * t - 2.0; return 0.5 * f * f * f + 1.0; }
    case Ease::ElasticOut: {
        if (t == 0.0 || t == 1.0) return t;
        const double p = 0.3;
        return std::pow(2.0, -10.0 * t) * std::sin((t - p / 4.0) * (2.0 * std::numbers::pi) / p) + 1.0;
    }
    }
    return t;
}

Clock::~Clock() {
    for (Timer* t : timers_) t->running_ = false;
}

CallId Clock::delayedCall(double delay, std::function<void()> fn, std::string key) {
    CallId id = nextId_++;
    delayed_.push_back({id, now_ + std::max(0.0, delay), std::move(fn), std::move(key)});
    return id;
}

// Calls and tweens draw their ids from one counter, so an id matches at most one entry across both
// lists.
void Clock::cancel(CallId id) {
    for (auto& d : delayed_) if (d.id == id) d.dead = true;
    for (auto& t : tweens_) if (t.id == id) t.dead = true;
}

void Clock::cancelDelayedCalls(const std::string& key) {
    for (auto& d : delayed_) if (d.key == key) d.dead = true;
}

bool Clock::hasDelayedCalls(const std::string& key) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) { return !d.dead && d.key == key; });
}

CallId Clock::tween(TweenSpec spec) {
    CallId id = nextId_++;
    // Braced initialisers are evaluated left to right, so the delay is read before the spec is
    // moved away.
    tweens_.push_back({id, now_ + std::max(0.0, spec.delay), std::move(spec)});
    return id;
}

void Clock::killTweensOf(const void* target) {
    for (auto& t : tweens_) if (t.spec.target == target) t.dead = true;
}

bool Clock::hasTweensOf(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.dead && t.spec.target == target; });
}

// A running tween started in the past, so its distance is raised to 0 and the caller does not
// sleep. One starting at 2.0 while now is 0.5 counts as 1.5.
std::optional<double> Clock::untilNextDue() const {
    std::optional<double> best;
    auto consider = [&](double due) {
        double d = std::max(0.0, due - now_);
        if (!best || d < *best) best = d;
    };
    for (const auto& t : tweens_) if (!t.dead) consider(t.start);
    for (const auto& d : delayed_) if (!d.dead) consider(d.due);
    for (const Timer* t : timers_) if (t->running_) consider(t->nextDue_);
    return best;
}

Clock::Pending Clock::pending() const {
    Pending p;
    for (const auto& d : delayed_) p.delayedCalls += !d.dead;
    for (const auto& t : tweens_) p.tweens += !t.dead;
    for (const Timer* t : timers_) p.timers += t->running_;
    return p;
}

// Stopped timers stay in the list, so a restart must not add them a second time.
void Clock::registerTimer(Timer* t) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void Clock::unregisterTimer(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Clock::advance(double seconds) {
    const double target = now_ + std::max(0.0, seconds);
    // Fire due calls and ticks one at a time in time order; a callback may add,
    // cancel or destroy others, so everything is looked up afresh each round.
    for (;;) {
        Delayed* call = nullptr;
        for (auto& d : delayed_)
            if (!d.dead && d.due <= target && (!call || d.due < call->due)) call = &d;
        Timer* timer = nullptr;
        // The 1e-9 absorbs rounding in the summed intervals: three steps of 0.1 give
        // 0.30000000000000004, which would otherwise miss a target of 0.3.
        for (Timer* t : timers_)
            if (t->running_ && t->nextDue_ <= target + 1e-9 && (!timer || t->nextDue_ < timer->nextDue_)) timer = t;
        if (!call && !timer) break;
        // On a tie the delayed call goes first. Calls due at the same moment run in the order they
        // were made, as the search above replaces its choice only for an earlier one.
        if (timer && (!call || timer->nextDue_ < call->due)) {
            // Time stops at the event, so what a callback schedules counts from there: in
            // advance(0.2), a tick at 0.1 that asks for a call 0.05 later still gets it at 0.15.
            now_ = std::max(now_, timer->nextDue_);
            timer->count_++;
            const bool last = timer->repeatCount_ > 0 && timer->count_ >= timer->repeatCount_;
            if (last) timer->running_ = false;
            else timer->nextDue_ += timer->interval_;
            // The tick handler may destroy the timer: copy what we need first.
            auto onTick = timer->onTick;
            auto onComplete = last ? timer->onComplete : std::function<void()>{};
            if (onTick) onTick();
            if (onComplete) onComplete();
        } else {
            now_ = std::max(now_, call->due);
            // Marked before it runs, so hasDelayedCalls() no longer counts it inside its own
            // callback.
            call->dead = true;
            auto fn = std::move(call->fn);
            if (fn) fn();
        }
    }
    delayed_.remove_if([](const Delayed& d) { return d.dead; });
    now_ = target;
    stepTweens();
}

void Clock::stepTweens() {
    // Snapshot the ids: a step callback may start or kill tweens.
    std::vector<CallId> ids;
    ids.reserve(tweens_.size());
    for (const auto& t : tweens_) ids.push_back(t.id);
    // A tween started by one of these callbacks is not in the snapshot and takes its first step on
    // the next advance.
    for (CallId id : ids) {
        auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
        if (it == tweens_.end() || it->dead || it->start > now_) continue;
        const TweenSpec& s = it->spec;
        // A zero duration counts as finished at the first step. Otherwise a tween of 2 seconds
        // started at 1.0 is at t = 0.5 when now is 2.0.
        const double t = s.duration <= 0.0 ? 1.0 : (now_ - it->start) / s.duration;
        const double k = applyEase(s.ease, std::min(t, 1.0));
        const double v = s.from + (s.to - s.from) * k;
        const bool done = t >= 1.0;
        if (done) it->dead = true;
        // The callbacks are copied first, so a kill from set or onUpdate during the last step does
        // not hold back onComplete.
        auto set = s.set;
        auto onUpdate = s.onUpdate;
        auto onComplete = done ? s.onComplete : std::function<void()>{};
        // The last step passes the exact end value, free of rounding from the interpolation.
        if (set) set(done ? s.to : v);
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
    }
    tweens_.remove_if([](const Tween& t) { return t.dead; });
}

Timer::Timer(Clock& clock, double interval, int repeatCount)
    : clock_(clock), interval_(interval), repeatCount_(repeatCount) {}

Timer::~Timer() { clock_.unregisterTimer(this); }

// The first tick comes a full interval from now, even after a stop in mid-interval. The count
// survives stop(), so a timer that used up its repeats needs reset() before it can start again.
void Timer::start() {
    if (running_) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) return;
    running_ = true;
    nextDue_ = clock_.now() + interval_;
    clock_.registerTimer(this);
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
    running_ = false;
    count_ = 0;
}

} // namespace tg
