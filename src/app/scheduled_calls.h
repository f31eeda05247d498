#pragma once
// Delayed calls on the one clock, named for the object that owns them and
// cancelled together when it goes: a part of the root never runs after its
// end, and a new call of the same name can cancel the pending one.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/clock.h"

namespace tg {

class ScheduledCalls {
public:
    ScheduledCalls(Clock& clock, std::string owner) : clock_(clock), owner_(std::move(owner)) {}
    ~ScheduledCalls()
    {
        for (const std::string& op : ops_) clock_.cancelDelayedCalls(key(op));
    }
    ScheduledCalls(const ScheduledCalls&) = delete;
    ScheduledCalls& operator=(const ScheduledCalls&) = delete;

    // Runs fn `delay` seconds from now, under the name `op`.
    void after(double delay, const std::string& op, std::function<void()> fn)
    {
        ops_.insert(op);
        clock_.delayedCall(delay, std::move(fn), key(op));
    }
    // Cancels the pending calls named `op`.
    void cancel(const std::string& op) { clock_.cancelDelayedCalls(key(op)); }
    // A call named `op` is still to run.
    bool pending(const std::string& op) const { return clock_.hasDelayedCalls(key(op)); }

private:
    std::string key(const std::string& op) const
    {
        return owner_ + "::" + op + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    }
    Clock& clock_;
    std::string owner_;
    std::set<std::string> ops_;
};

} // namespace tg
