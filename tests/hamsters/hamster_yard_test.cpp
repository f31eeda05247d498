/*
 * Runs a HamsterYard on a FakeRoot and checks where hamsters are placed, how they stack, and how
 * the side bar, mode buttons, refresh and pause behave. Tests that tap or step frames hold the
 * yard in a shared_ptr and add it to the stage first, so that pointer events and frames reach it;
 * others call a yard directly. Taps are a pointerDown and pointerUp at the centre of an object's
 * bounds. Time is moved on by the tests themselves, through root.seconds or single frames, and the
 * root's seed fixes the random places.
 */
#include "hamsters/hamster_yard.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/fake_root.h"
#include "hamsters/yard_placement.h"
#include "ui/art.h"

namespace tg {
namespace {

using testing::FakeRoot;

// Bounds are taken in the yard's own coordinates, the space that yard.area() is compared in. The
// order follows forDisplayCat, so the index in a failure message is the index there.
std::vector<Rect> shownBoxes(const HamsterYard& yard) {
    std::vector<Rect> out;
    for (const auto& h : yard.forDisplayCat) out.push_back(h->getBounds(&yard));
    return out;
}

// Each pair is compared once, as j starts after i. The walls get a slack of 1e-9 for rounding.
// Boxes that merely share an edge must count as apart, or the four boxes that exactly fill the
// placer test's area could not pass.
void expectInsideAndApart(const std::vector<Rect>& boxes, const Rect& area, const std::string& what) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& b = boxes[i];
        EXPECT_GE(b.x, area.x - 1e-9) << what << " #" << i;
        EXPECT_GE(b.y, area.y - 1e-9) << what << " #" << i;
        EXPECT_LE(b.right(), area.right() + 1e-9) << what << " #" << i;
        EXPECT_LE(b.bottom(), area.bottom() + 1e-9) << what << " #" << i;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(b.intersects(boxes[j])) << what << " #" << i << " meets #" << j;
    }
}

// Property: for every count and many seeds the yard's hamsters stand inside
// the lawn and never overlap, on the first display and after a refresh.
TEST(HamsterYardTest, PlacementNeverOverlapsForAnyCountAndSeed) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        FakeRoot root(seed);
        HamsterYard yard(root);
        // One yard goes through all the counts of a seed, so n = 1 is its first display and the
        // later ones replace hamsters already standing there. With 15 kinds that makes 600
        // layouts.
        for (int n = 1; n <= kHamsterKinds; ++n) {
            yard.refreshUpdate(n);
            // An empty list would pass the box checks unnoticed, so the count is settled first.
            ASSERT_EQ(yard.forDisplayCat.size(), static_cast<size_t>(n));
            const std::string what = "seed " + std::to_string(seed) + " n " + std::to_string(n);
            expectInsideAndApart(shownBoxes(yard), yard.area(), what);
            // The yard's own overlap check must agree: it is asked about hamsters already on show,
            // and none may be reported.
            for (const auto& h : yard.forDisplayCat) EXPECT_FALSE(yard.ckeckMc(*h)) << what;
        }
    }
}

TEST(HamsterYardTest, PlacerFindsRoomOrSaysSo) {
    const Rect area{0, 0, 100, 100};
    const YardPlacer placer(area);
    // The fixed seed makes runs repeatable, but standard libraries may turn the same bits into
    // different doubles, so nothing below expects exact places.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    const Random01 random = [&] { return u(rng); };
    // Four 50x50 boxes fill the area exactly: only the grid can seat them all.
    const std::vector<Rect> four(4, Rect{-25, -25, 50, 50});
    std::vector<Rect> placed;
    // Boxes are given relative to the point being placed, so the point is turned back into a box
    // by adding the offset: (25, 75) gives the box from (0, 50) to (50, 100).
    for (const Point& p : placer.place(four, random)) placed.push_back({p.x - 25, p.y - 25, 50, 50});
    expectInsideAndApart(placed, area, "four");
    // A box larger than the area has nowhere to go.
    Point p;
    // The width of 120 alone rules the box out; its height would fit and nothing stands in the
    // way.
    EXPECT_FALSE(placer.placeOne({0, 0, 120, 10}, {}, random, p));
    // Once the area is covered, no spot is free.
    const std::vector<Rect> full{{0, 0, 100, 100}};
    EXPECT_FALSE(placer.placeOne({0, 0, 10, 10}, full, random, p));
}

TEST(HamsterYardTest, SameSeedSamePlaces) {
    // Builds a fresh root and yard per call, so the random sequence starts over from the seed. The
    // result is a flat list of x, y pairs, twelve numbers for six hamsters.
    auto places = [](std::uint64_t seed) {
        FakeRoot root(seed);
        HamsterYard yard(root);
        yard.displayCatPlay(6);
        std::vector<double> out;
        for (const auto& h : yard.forDisplayCat) out.insert(out.end(), {h->x(), h->y()});
        return out;
    };
    // Exact comparison of doubles is meant here: the same seed must repeat the same arithmetic.
    EXPECT_EQ(places(9), places(9));
    EXPECT_NE(places(9), places(10));
}

TEST(HamsterYardTest, StartsWithOpenSideBarDimmedButtonsAndNoHamsters) {
    FakeRoot root;
    HamsterYard yard(root);
    EXPECT_EQ(yard.playMode, "basic");
    EXPECT_EQ(yard.MAXLIMIT, 15);
    ASSERT_EQ(yard.catLive.size(), 15u);
    // Hamster k lives at index k - 1 of catLive; other tests rely on this when they pick a hamster
    // by index.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(yard.catLive[static_cast<size_t>(k - 1)]->number(), k);
    EXPECT_TRUE(yard.forDisplayCat.empty());
    EXPECT_EQ(yard.sideBarmc->y(), 57);
    EXPECT_FALSE(yard.downbtn->visible());
    // The mode starts as "basic", which has no button of its own, so all three are dimmed.
    for (const auto& b : {yard.sideBarmc->btn_1, yard.sideBarmc->btn_2, yard.sideBarmc->btn_3})
        EXPECT_DOUBLE_EQ(b->alpha(), 0.3);
    // The hamsters exist from the start but join the display list only when shown.
    for (const auto& h : yard.catLive) EXPECT_EQ(h->parent(), nullptr);
}

TEST(HamsterYardTest, DisplayStacksHamstersBetweenTheLawnAndTheBar) {
    FakeRoot root;
    HamsterYard yard(root);
    yard.displayCatPlay(5);
    EXPECT_EQ(yard.paraCount, 5);
    ASSERT_EQ(yard.forDisplayCat.size(), 5u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(yard.forDisplayCat[static_cast<size_t>(k - 1)]->number(), k);
    const int n = yard.numChildren();
    // The controls are counted from the end of the child list and the hamsters from index 0, so
    // the check holds whatever the total number of children is.
    EXPECT_EQ(yard.childAt(n - 1), yard.refreahBtn);
    EXPECT_EQ(yard.childAt(n - 2), yard.downbtn);
    EXPECT_EQ(yard.childAt(n - 3), yard.sideBarmc);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(yard.childAt(k), yard.forDisplayCat[static_cast<size_t>(k)]);
    EXPECT_EQ(yard.selectCat, yard.forDisplayCat.back());
    // Counts beyond the fifteen hamsters are kept to them.
    yard.refreshUpdate(40);
    EXPECT_EQ(yard.forDisplayCat.size(), 15u);
    // The lower limit is one: asking for 0 still shows a single hamster.
    yard.refreshUpdate(0);
    EXPECT_EQ(yard.forDisplayCat.size(), 1u);
}

TEST(HamsterYardTest, RefreshPlacesTheSameHamstersAnew) {
    FakeRoot root(21);
    auto yard = std::make_shared<HamsterYard>(root);
    // The yard has to be on the stage for the pointer events below to find the refresh button.
    root.rt.stage().addChild(yard);
    yard->displayCatPlay(4);
    std::vector<Point> before;
    for (const auto& h : yard->forDisplayCat) before.push_back({h->x(), h->y()});
    const Point at = yard->refreahBtn->getBounds().centre();
    root.rt.stage().pointerDown(at.x, at.y);
    root.rt.stage().pointerUp(at.x, at.y);
    ASSERT_EQ(yard->forDisplayCat.size(), 4u);
    EXPECT_EQ(yard->paraCount, 4);
    int moved = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(yard->forDisplayCat[i]->number(), static_cast<int>(i) + 1);
        // Adds 1 for each changed x. Index i means the same hamster before and after, because the
        // number check above it holds the order fixed.
        moved += before[i].x != yard->forDisplayCat[i]->x();
    }
    EXPECT_EQ(moved, 4);
    // A newly unlocked hamster joins on refreshUpdate.
    yard->refreshUpdate(5);
    EXPECT_EQ(yard->forDisplayCat.size(), 5u);
    // Index 4 is hamster 5, which has just joined; index 5 is hamster 6, still off the display
    // list.
    EXPECT_EQ(yard->catLive[4]->parent(), yard.get());
    EXPECT_EQ(yard->catLive[5]->parent(), nullptr);
}

TEST(HamsterYardTest, OrderRangePicksWithoutRepeats) {
    FakeRoot root(4);
    HamsterYard yard(root);
    // Set before the display call, where the limit of 6 wins over the 15 asked for.
    yard.MAXLIMIT = 6;
    yard.displayCatPlay(15);
    ASSERT_EQ(yard.forDisplayCat.size(), 6u);
    std::set<int> numbers;
    for (const auto& h : yard.forDisplayCat) numbers.insert(h->number());
    // A set drops duplicates, so six entries for six hamsters means none was picked twice. The
    // nine not picked stay in catHolderArr, since 15 - 6 = 9.
    EXPECT_EQ(numbers.size(), 6u);
    EXPECT_EQ(yard.catHolderArr.size(), 9u);
}

TEST(HamsterYardTest, SideBarSlidesAndOpeningShowsToast22EveryTime) {
    FakeRoot root;
    auto yard = std::make_shared<HamsterYard>(root);
    root.rt.stage().addChild(yard);
    Stage& st = root.rt.stage();
    auto tapOn = [&](const DisplayObject& o) {
        const Point c = o.getBounds().centre();
        st.pointerDown(c.x, c.y);
        st.pointerUp(c.x, c.y);
    };
    // The second round shows that closing and opening leave the yard able to do both again, and
    // that the toast is not limited to the first opening.
    for (int round = 0; round < 2; ++round) {
        // Two buttons share a name: the one on the side bar closes it, and the yard's own opens it
        // again. The latter appears at once, before the slide has finished.
        tapOn(*yard->sideBarmc->downbtn);
        EXPECT_TRUE(yard->downbtn->visible());
        root.seconds(0.25);
        // After 0.25 s the bar must be strictly between its two ends, which proves that it slides
        // and does not jump; by 0.55 s it has arrived.
        EXPECT_LT(yard->sideBarmc->y(), 57);
        EXPECT_GT(yard->sideBarmc->y(), -280);
        root.seconds(0.3);
        EXPECT_DOUBLE_EQ(yard->sideBarmc->y(), -280);
        EXPECT_LE(yard->sideBarmc->getBounds().bottom(), 0); // out of view above the top edge
        // Closing adds no toast, so the count still equals the number of openings so far: 0 in the
        // first round, 1 in the second.
        EXPECT_EQ(root.toasts.size(), static_cast<size_t>(round));

        tapOn(*yard->downbtn);
        EXPECT_FALSE(yard->downbtn->visible());
        root.seconds(0.55);
        EXPECT_DOUBLE_EQ(yard->sideBarmc->y(), 57);
        // Stops the test on a wrong count, so that back() below is not called on an empty list.
        ASSERT_EQ(root.toasts.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(root.toasts.back().index, 22);
        EXPECT_DOUBLE_EQ(root.toasts.back().y, 350);
    }
}

// The root may drop a yard while its side bar slides or its hamsters wait to
// wake up: what it left on the clock finds nobody, runs out, and the clock is
// back to what it held before the yard came.
TEST(HamsterYardTest, ADroppedYardLeavesNothingBehindOnTheClock) {
    FakeRoot root;
    Clock& clock = root.rt.clock();
    // The root may keep work of its own on the clock, so later counts are compared with this one
    // and not with zero.
    const Clock::Pending before = clock.pending();
    {
        // The yard is not added to the stage, so this pointer is the test's only hold on it and is
        // released at the end of the block.
        auto yard = std::make_shared<HamsterYard>(root);
        yard->displayCatPlay(3);
        yard->catLive[0]->conversation("bye");
        yard->menuHideFn();
        root.seconds(0.1);
        const Clock::Pending busy = clock.pending();
        // A lower bound, because the number of wake-ups left after 0.1 s may vary; the bubble's
        // hide accounts for the one required call.
        EXPECT_GE(busy.delayedCalls, before.delayedCalls + 1) << "the bubble's hide, and wake-ups still to come";
        EXPECT_EQ(busy.tweens, before.tweens + 1) << "the side bar's slide";
    }
    // Long enough for the wake-ups, over within 3.1 s, and for the bubble's hide to run out after
    // the yard is gone.
    root.seconds(5);
    const Clock::Pending after = clock.pending();
    EXPECT_EQ(after.delayedCalls, before.delayedCalls);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.timers, before.timers);
}

TEST(HamsterYardTest, ModeButtonsSetTheModeAndTheirOpacity) {
    struct Case { int button; const char* mode; double a1, a2, a3; };
    const Case cases[] = {{1, "eat", 1, 0.3, 0.3}, {2, "dia", 0.3, 1, 0.3}, {3, "heart", 0.3, 0.3, 1}};
    FakeRoot root;
    auto yard = std::make_shared<HamsterYard>(root);
    root.rt.stage().addChild(yard);
    // All cases use the same yard, so each tap after the first also shows that the button chosen
    // before is dimmed again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto& b = c.button == 1 ? yard->sideBarmc->btn_1 : c.button == 2 ? yard->sideBarmc->btn_2 : yard->sideBarmc->btn_3;
        const Point at = b->getBounds().centre();
        root.rt.stage().pointerDown(at.x, at.y);
        root.rt.stage().pointerUp(at.x, at.y);
        EXPECT_EQ(yard->playMode, c.mode);
        EXPECT_DOUBLE_EQ(yard->sideBarmc->btn_1->alpha(), c.a1);
        EXPECT_DOUBLE_EQ(yard->sideBarmc->btn_2->alpha(), c.a2);
        EXPECT_DOUBLE_EQ(yard->sideBarmc->btn_3->alpha(), c.a3);
    }
}

TEST(HamsterYardTest, EmptyPartsOfTheYardLetTapsThrough) {
    FakeRoot root;
    auto yard = std::make_shared<HamsterYard>(root);
    root.rt.stage().addChild(yard);
    yard->displayCatPlay(1);
    // The middle of the sky holds nothing of the yard.
    EXPECT_EQ(root.rt.stage().hitTarget(200, 300).get(), &root.rt.stage());
    // The counterpart of the check above: a yard that ignored taps altogether would pass the first
    // one but fail here.
    const Point c = yard->catLive[0]->getBounds().centre();
    EXPECT_EQ(root.rt.stage().hitTarget(c.x, c.y), yard->catLive[0]);
}

TEST(HamsterYardTest, PausedYardHoldsEveryHamsterFrameAndResumes) {
    FakeRoot root;
    auto yard = std::make_shared<HamsterYard>(root);
    root.rt.stage().addChild(yard);
    yard->displayCatPlay(3);
    // A wake-up during the counted frames could start another animation and upset the frame
    // numbers compared below.
    root.seconds(3.1); // past every hamster's wake-up
    for (const auto& h : yard->forDisplayCat) h->eat();
    root.rt.frame(1.0 / 24.0);
    // Without this, the check that a paused stage is not animating could pass on a yard that was
    // never moving.
    ASSERT_TRUE(root.rt.stage().animating());

    yard->setPaused(true);
    EXPECT_TRUE(yard->paused());
    std::vector<int> held;
    for (const auto& h : yard->forDisplayCat) held.push_back(h->currentFrame());
    EXPECT_FALSE(root.rt.stage().animating()); // nothing asks the loop for frames
    // Thirty frames at 1/24 s are 1.25 s, ample time for a hamster that was not held to move on.
    for (int i = 0; i < 30; ++i) root.rt.frame(1.0 / 24.0);
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(yard->forDisplayCat[i]->currentFrame(), held[i]) << i;
    // A reaction started while paused waits on its first frame.
    yard->forDisplayCat[0]->heart();
    // heart() moves the playhead to another animation even while paused, so the held frame is read
    // again before testing that it stays put.
    held[0] = yard->forDisplayCat[0]->currentFrame();
    root.rt.frame(1.0 / 24.0);
    EXPECT_EQ(yard->forDisplayCat[0]->currentFrame(), held[0]);

    yard->setPaused(false);
    EXPECT_FALSE(yard->paused());
    EXPECT_TRUE(root.rt.stage().animating());
    root.rt.frame(1.0 / 24.0);
    // One tick of 1/24 s is one frame of the clip, so each hamster moves on by exactly one: the
    // first in its hearts, the others from where eating stopped.
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(yard->forDisplayCat[i]->currentFrame(), held[i] + 1) << i;
}

} // namespace
} // namespace tg
