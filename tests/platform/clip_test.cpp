#include <gtest/gtest.h>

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
    c->setFrameScript(4, [](Clip& k) { k.gotoAndStop(2); });
    c->setFrameScript(8, [](Clip& k) { k.stop(); });
    for (int i = 0; i < 6; ++i) stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndPlay("eat");
    EXPECT_EQ(c->currentLabel(), "eat");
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
    EXPECT_EQ(entered, 2);
    screen->setFramesPaused(false);
    stage->tickFrame();
    EXPECT_EQ(c->currentFrame(), 3);
}
