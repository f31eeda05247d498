/*
 * Checks Clock, which moves only when advance() is given a number of seconds, so no test waits in
 * real time. Delayed calls, Timer objects and tweens all hang on the same clock, and their
 * callbacks run inside advance(). The tests count those callbacks or record their values, using
 * steps chosen to fall between or beyond the due times. The easing curves are checked separately
 * as plain functions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/clock.h"

using namespace tg;

TEST(Clock, DelayedCallsFireInTimeOrderAndOnlyOnce) {
    Clock c;
    std::vector<int> order;
    // Queued out of order on purpose: the call due at 0.2 must run before this one. The last
    // advance would expose a call that fired twice.
    c.delayedCall(0.5, [&] { order.push_back(2); });
    c.delayedCall(0.2, [&] { order.push_back(1); });
    c.delayedCall(1.0, [&] { order.push_back(3); });
    c.advance(0.6);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    c.advance(1.0);
    c.advance(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Clock, CancelDelayedCallsOfOneFunctionLeavesOthers) {
    Clock c;
    int a = 0, b = 0;
    c.delayedCall(0.1, [&] { ++a; }, "growHide");
    // Two calls share one key, and cancelling the key must remove both.
    c.delayedCall(0.2, [&] { ++a; }, "growHide");
    const CallId keep = c.delayedCall(0.1, [&] { ++b; }, "other");
    (void)keep;
    EXPECT_TRUE(c.hasDelayedCalls("growHide"));
    c.cancelDelayedCalls("growHide");
    EXPECT_FALSE(c.hasDelayedCalls("growHide"));
    EXPECT_TRUE(c.hasDelayedCalls("other"));
    c.advance(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(c.hasDelayedCalls("other")) << "a call that has run is no longer pending";
}

TEST(Clock, CallScheduledFromACallbackRunsLaterNotInTheSameAdvanceIfNotDue) {
    Clock c;
    int n = 0;
    // The inner call is due 0.5 seconds after the outer one has run. The first advance of 0.2
    // can't reach it, while another 0.5 does.
    c.delayedCall(0.1, [&] { c.delayedCall(0.5, [&] { ++n; }); });
    c.advance(0.2);
    EXPECT_EQ(n, 0);
    c.advance(0.5);
    EXPECT_EQ(n, 1);
}

TEST(Clock, TimerTicksCountTimesThenCompletes) {
    Clock c;
    Timer t(c, 0.25, 3);
    int ticks = 0, done = 0;
    t.onTick = [&] { ++ticks; };
    t.onComplete = [&] { ++done; };
    t.start();
    c.advance(0.3);
    EXPECT_EQ(ticks, 1);
    // By 1.3 seconds an interval of 0.25 would fit five ticks, but the count of 3 ends the timer
    // and onComplete runs once.
    c.advance(1.0); // a long frame still delivers every tick
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
}

TEST(Clock, TimerStoppedInItsOwnTickDoesNotTickAgain) {
    Clock c;
    Timer t(c, 0.1, 0);
    int ticks = 0;
    // An advance of 1.0 has room for about ten ticks of 0.1. The stop must take effect within that
    // same advance.
    t.onTick = [&] { if (++ticks == 2) t.stop(); };
    t.start();
    c.advance(1.0);
    EXPECT_EQ(ticks, 2);
}

// t is the progress from 0 to 1, and expected is the eased progress, which may go beyond 1.
struct EaseCase {
    Ease ease;
    double t, expected;
};
class EaseTable : public ::testing::TestWithParam<EaseCase> {};
TEST_P(EaseTable, Values) {
    const auto& p = GetParam();
    EXPECT_NEAR(applyEase(p.ease, p.t), p.expected, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Clock, EaseTable,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3, 0.3}, EaseCase{Ease::CubicInOut, 0.0, 0.0},
                                           EaseCase{Ease::CubicInOut, 0.25, 0.0625},
                                           EaseCase{Ease::CubicInOut, 0.5, 0.5},
                                           EaseCase{Ease::CubicInOut, 0.75, 0.9375},
                                           EaseCase{Ease::CubicInOut, 1.0, 1.0},
                                           EaseCase{Ease::ElasticOut, 0.0, 0.0},
                                           EaseCase{Ease::ElasticOut, 1.0, 1.0},
                                           // Inside, 2^(-10t) * sin((t - 0.075) * 2pi / 0.3) + 1,
                                           // at points where the sine is a round number:
                                           EaseCase{Ease::ElasticOut, 0.1, 0.5 * 0.5 + 1},         // sin(pi/6)
                                           EaseCase{Ease::ElasticOut, 0.25, 1 - 0.5 / std::sqrt(32.0)}, // sin(7pi/6)
                                           EaseCase{Ease::ElasticOut, 0.4, 0.5 / 16 + 1}),          // sin(13pi/6)
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Clock, ElasticOutOvershoots) {
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, applyEase(Ease::ElasticOut, i / 100.0));
    EXPECT_GT(peak, 1.0);
}

TEST(Clock, TweenStepsEndsExactlyAndCallsBack) {
    Clock c;
    double x = 900;
    int steps = 0, ends = 0;
    TweenSpec s;
    // The address is only the key by which hasTweensOf and killTweensOf find the tween; the value
    // itself is written through set.
    s.target = &x;
    s.duration = 0.5;
    s.from = 900;
    s.to = 0;
    s.set = [&](double v) { x = v; };
    s.onUpdate = [&] { ++steps; };
    s.onComplete = [&] { ++ends; };
    c.tween(s);
    EXPECT_TRUE(c.hasTweensOf(&x));
    c.advance(0.25);
    EXPECT_NEAR(x, 450, 1e-6); // cubic in-out is half-way at half time
    // The total of 0.55 passes the duration of 0.5, so the last step must land on the end value
    // exactly and not run past it.
    c.advance(0.3);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(steps, 2);
    EXPECT_FALSE(c.hasTweensOf(&x));
    EXPECT_FALSE(c.untilNextDue().has_value());
}

TEST(Clock, KillTweensOfStopsOnlyThatTarget) {
    Clock c;
    double a = 0, b = 0;
    int ended = 0;
    // The spec keeps references to v and ended, so both must outlive the clock's use of it.
    auto spec = [&](double& v) {
        TweenSpec s;
        s.target = &v;
        s.duration = 1;
        s.to = 10;
        s.ease = Ease::Linear;
        s.set = [&v](double x) { v = x; };
        s.onComplete = [&] { ++ended; };
        return s;
    };
    c.tween(spec(a));
    c.tween(spec(b));
    c.advance(0.5);
    c.killTweensOf(&a);
    c.advance(1);
    // The killed tween leaves its variable at 5, half of the way to 10, and its onComplete doesn't
    // run, so ended counts only b.
    EXPECT_NEAR(a, 5, 1e-9);
    EXPECT_DOUBLE_EQ(b, 10);
    EXPECT_EQ(ended, 1);
}

TEST(Clock, TweenDelayHoldsTheStartValueUntilItBegins) {
    Clock c;
    double v = -1;
    TweenSpec s;
    s.duration = 1;
    s.delay = 0.5;
    s.from = 2;
    s.to = 4;
    s.ease = Ease::Linear;
    s.set = [&](double x) { v = x; };
    c.tween(s);
    c.advance(0.25);
    // During the delay the variable may be untouched or already hold the start value; both are
    // accepted.
    EXPECT_TRUE(v == -1 || v == 2);
    c.advance(0.75);
    // After 1.0 seconds, less the delay of 0.5, half of the duration is over: 2 + 0.5 * (4 - 2) =
    // 3.
    EXPECT_NEAR(v, 3, 1e-9);
}

TEST(Clock, UntilNextDueReportsTheNearestTimer) {
    Clock c;
    EXPECT_FALSE(c.untilNextDue());
    c.delayedCall(2.0, [] {});
    Timer t(c, 0.5, 1);
    t.start();
    ASSERT_TRUE(c.untilNextDue());
    // The timer's 0.5 comes before the delayed call's 2.0.
    EXPECT_NEAR(*c.untilNextDue(), 0.5, 1e-9);
}
