/*
 * Drives Clip objects frame by frame, mostly by adding them to a Stage and calling tickFrame, and
 * checks which frame they show and whether they still play. Frame handlers and scripts run during
 * a tick or a goto and may move or stop the clip themselves. The later tests check the other
 * direction: whether the stage's animating() follows what its clips and containers want.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/clip.h"
#include "platform/stage.h"

using namespace tg;

TEST(Clip, FramesCountFromOneAndPlayAtTheStageRate) {
    auto stage = make<Stage>();
    auto c = stage->addChild(make<Clip>(3, "c"));
    EXPECT_EQ(c->currentFrame(), 1);
    std::vector<int> seen;
    c->onFrame = [&](Clip&, int f) { seen.push_back(f); };
    for (int i = 0; i < 4; ++i) stage->tickFrame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1})) << "the first tick sets up frame 1, then it loops";
}

TEST(Clip, FrameScriptsStopAndJumpByLabel) {
    auto stage = make<Stage>();
    auto c = stage->addChild(make<Clip>(10));
    c->addLabel("eat", 6);
    // The first four ticks show frames 1 to 4; this script then sends the clip back to 2 and stops
    // it, so ticks five and six change nothing.
    c->setFrameScript(4, [](Clip& k) { k.gotoAndStop(2); });
    c->setFrameScript(8, [](Clip& k) { k.stop(); });
    for (int i = 0; i < 6; ++i) stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndPlay("eat");
    EXPECT_EQ(c->currentLabel(), "eat");
    // Five ticks from frame 6 would carry the clip beyond 8, so ending on 8 proves that the script
    // there stopped it.
    for (int i = 0; i < 5; ++i) stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 8);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndStop("missing"); // an unknown label changes nothing
    EXPECT_EQ(c->currentFrame(), 8);
}

TEST(Clip, GotoClampsAndSetUpRunsForTheFrameShown) {
    Clip c(2);
    std::vector<int> setUp;
    c.onFrame = [&](Clip&, int f) { setUp.push_back(f); };
    // With two frames, 5 is cut to 2 and 0 is raised to 1. No stage is involved, so the handler
    // must run inside the goto call itself.
    c.gotoAndStop(5);
    c.gotoAndStop(0);
    EXPECT_EQ(setUp, (std::vector<int>{2, 1}));
    EXPECT_FALSE(c.wantsFrames());
}

TEST(Clip, APausedSubtreeHoldsItsFramesAndDoesNotKeepTheStageAwake) {
    auto stage = make<Stage>();
    auto screen = stage->addChild(make<Container>("screen"));
    auto c = screen->addChild(make<Clip>(10));
    int entered = 0;
    screen->addEventListener("enterFrame", [&](Event&) { ++entered; });
    stage->tickFrame();
    stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_TRUE(stage->animating());
    screen->setFramesPaused(true);
    EXPECT_FALSE(stage->animating());
    stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    // The paused container gets no enterFrame either: the count stays at the two ticks before the
    // pause.
    EXPECT_EQ(entered, 2);
    screen->setFramesPaused(false);
    stage->tickFrame();
    // The clip goes on from frame 2 to 3; the tick missed while paused isn't made up.
    EXPECT_EQ(c->currentFrame(), 3);
}

// The stage keeps its answer to "does anything animate" until something it
// depends on changes: each way a clip starts or stops wanting frames must
// reach it at once, with no repaint or tick in between.
TEST(Clip, TheStageSeesAtOnceWhenAClipStartsOrStopsPlaying) {
    // playing is the clip's state before the change, and animating is the answer expected from the
    // stage right after it.
    struct Case { const char* what; bool playing; std::function<void(Stage&, Clip&)> change; bool animating; };
    const std::vector<Case> cases = {
        {"gotoAndPlay", false, [](Stage&, Clip& c) { c.gotoAndPlay(2); }, true},
        {"play", false, [](Stage&, Clip& c) { c.play(); }, true},
        {"gotoAndStop", true, [](Stage&, Clip& c) { c.gotoAndStop(3); }, false},
        {"nextFrame", true, [](Stage&, Clip& c) { c.nextFrame(); }, false},
        {"removed", true, [](Stage&, Clip& c) { c.removeFromParent(); }, false},
        {"a new clip added", false, [](Stage& s, Clip&) { s.addChild(make<Clip>(4)); }, true},
        {"a one-frame clip's set-up", false,
         [](Stage& s, Clip&) { s.addChild(make<Clip>(1))->gotoAndStop(1); }, false},
    };
    for (const Case& k : cases) {
        auto stage = make<Stage>();
        auto c = stage->addChild(make<Clip>(4));
        // The first tick only sets up frame 1, so each change meets a clip that is already under
        // way.
        stage->tickFrame();
        if (!k.playing) c->stop();
        // Asking here also makes the stage form an answer before the change, which is what could
        // be out of date afterwards.
        ASSERT_EQ(stage->animating(), k.playing) << k.what;
        k.change(*stage, *c);
        EXPECT_EQ(stage->animating(), k.animating) << k.what;
    }
}
