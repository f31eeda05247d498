/*
 * Checks how the stage turns pointer and key calls into events. Tests put objects on a new stage,
 * call pointerDown, pointerMove, pointerUp, keyDown or hitTarget directly, and read the result
 * from a log, a counter or an object's position. No test renders, so hit testing has to be correct
 * from the tree alone. Clicks go to the object hit and bubble to its parent, and one test changes
 * the tree while its listeners are running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "box.h"
#include "platform/sprite.h"
#include "platform/stage.h"

using namespace tg;
using tg::testing_shapes::box;

namespace {

struct Fixture : ::testing::Test {
    std::shared_ptr<Stage> stage = make<Stage>();
    std::vector<std::string> log;
    void record(const DisplayPtr& o, const std::string& type) {
        // Entries read name:type, such as btn:click, so one log shows both who heard an event and
        // in which order.
        o->addEventListener(type, [this, o, type](Event&) { log.push_back(o->name + ":" + type); });
    }
};
} // namespace

using Input = Fixture;

TEST_F(Input, TopMostVisibleEnabledObjectIsHit) {
    auto under = stage->addChild(box("under", 0, 0, 100, 100));
    auto over = stage->addChild(box("over", 0, 0, 100, 100));
    EXPECT_EQ(stage->hitTarget(50, 50), over);
    over->setVisible(false);
    EXPECT_EQ(stage->hitTarget(50, 50), under);
    over->setVisible(true);
    over->setMouseEnabled(false);
    // A box that takes no mouse input lets the hit through to what lies beneath it.
    EXPECT_EQ(stage->hitTarget(50, 50), under);
    auto group = stage->addChild(make<Container>("group"));
    auto inner = group->addChild(box("inner", 0, 0, 100, 100));
    EXPECT_EQ(stage->hitTarget(50, 50), inner);
    group->setMouseChildren(false);
    // With its children closed to the mouse, the group itself is hit where a child would have
    // been.
    EXPECT_EQ(stage->hitTarget(50, 50), group);
    // Empty space gives the stage, not null.
    EXPECT_EQ(stage->hitTarget(300, 300).get(), stage.get());
}

// Hit testing skips subtrees by where they can be hit; each change deep in
// the tree must move that at once, with no repaint in between.
TEST_F(Input, HitsFollowChangesDeepInTheTreeBeforeAnyRepaint) {
    auto screen = stage->addChild(make<Container>("screen"));
    screen->setX(600); // parked off the stage, as screens wait
    auto panel = screen->addChild(make<Container>("panel"));
    panel->setPosition(10, 10);
    auto button = panel->addChild(box("button", 0, 0, 50, 50));
    auto other = stage->addChild(make<Container>("other"));
    other->setPosition(400, 0);
    // hit is who must be found at (x, y) after the change. A null there stands for the box made
    // inside the steps, which has no variable and is checked by name.
    struct Step { const char* what; std::function<void()> change; double x, y; DisplayObject* hit; };
    // The steps build on one another and must keep their order. Positions add up down the tree:
    // with other at 400, panel at 10 and button at 100, the button starts at 510, so 515 hits it
    // and 115 no longer does.
    const std::vector<Step> steps = {
        {"parked", [] {}, 615, 15, button.get()},
        {"screen slides in", [&] { screen->setX(0); }, 15, 15, button.get()},
        {"left its old place", [] {}, 615, 15, stage.get()},
        {"moved deep down", [&] { button->setPosition(100, 100); }, 115, 115, button.get()},
        {"redrawn larger", [&] { button->graphics.drawRect(0, 0, 200, 200); }, 300, 300, button.get()},
        {"moved to another parent", [&] { other->addChild(panel); }, 515, 115, button.get()},
        {"not where it was", [] {}, 115, 115, stage.get()},
        {"a new child", [&] { panel->addChild(box("late", -300, 0, 20, 20)); }, 115, 15, nullptr},
        {"parent hidden", [&] { other->setVisible(false); }, 515, 115, stage.get()},
        {"shown again", [&] { other->setVisible(true); }, 515, 115, button.get()},
        {"removed", [&] { panel->removeChild(button); }, 515, 115, stage.get()},
        // Shrunk to nothing, it is hit nowhere (its inverse would map every point to its origin).
        {"scaled to nothing", [&] { panel->addChild(button); button->setScale(0); }, 100, 100, stage.get()},
    };
    for (const Step& s : steps) {
        s.change();
        const DisplayPtr hit = stage->hitTarget(s.x, s.y);
        if (s.hit) EXPECT_EQ(hit.get(), s.hit) << s.what;
        else EXPECT_EQ(hit->name, "late") << s.what;
    }
}

TEST_F(Input, DownUpClickWithLocalCoordinatesAndBubbling) {
    auto parent = stage->addChild(make<Container>("parent"));
    parent->setPosition(100, 100);
    auto btn = parent->addChild(box("btn", 10, 10, 50, 50));
    double lx = -1, ly = -1;
    btn->on<PointerEvent>("mouseDown", [&](PointerEvent& e) {
        lx = e.localX;
        ly = e.localY;
    });
    record(btn, "click");
    record(parent, "click");
    // The button's corner is at (110, 110) on the stage, which makes this (10, 20) in its own
    // coordinates. Releasing one pixel away is still a click.
    stage->pointerDown(120, 130);
    stage->pointerUp(121, 131);
    EXPECT_DOUBLE_EQ(lx, 10);
    EXPECT_DOUBLE_EQ(ly, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"btn:click", "parent:click"}));
}

TEST_F(Input, ReleaseElsewhereIsNoClickOnTheButton) {
    auto btn = stage->addChild(box("btn", 0, 0, 50, 50));
    record(btn, "click");
    stage->pointerDown(10, 10);
    stage->pointerMove(300, 300);
    stage->pointerUp(300, 300);
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, OverAndOutFollowThePointer) {
    auto a = stage->addChild(box("a", 0, 0, 50, 50));
    record(a, "mouseOver");
    record(a, "mouseOut");
    stage->pointerMove(10, 10);
    // Still on the same box, so no second mouseOver.
    stage->pointerMove(20, 20);
    stage->pointerMove(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver", "a:mouseOut"}));
}

TEST_F(Input, DispatchSurvivesListenersRemovingThemselvesOthersAndTheirObject) {
    auto a = stage->addChild(box("a", 0, 0, 50, 50));
    // Declared ahead of the listener that captures it by reference; it gets its value before the
    // event is sent.
    ListenerId second = 0;
    ListenerId first = a->addEventListener("mouseDown", [&](Event&) {
        log.push_back("first");
        a->removeEventListener(first);
        a->removeEventListener(second); // removed before its turn: must not run
    });
    second = a->addEventListener("mouseDown", [&](Event&) { log.push_back("second"); });
    // Once this has run nothing in the test holds the box, so dispatch must keep it alive until
    // the event is finished, and the release below must cope with a pressed object that is gone.
    a->addEventListener("mouseDown", [&](Event&) {
        log.push_back("third");
        a->removeFromParent();
        a.reset(); // the last outside reference goes too
    });
    stage->pointerDown(10, 10);
    stage->pointerUp(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST_F(Input, StageEventsReachListenersByName) {
    int n = 0;
    stage->addEventListener("InitStart", [&](Event&) { ++n; });
    stage->dispatch("InitStart");
    stage->dispatch("other");
    EXPECT_EQ(n, 1);
}

TEST_F(Input, DragMovesTheObjectWithinBounds) {
    auto h = stage->addChild(box("ham", 100, 100, 40, 40));
    // The limits apply to the box's position, not its far edge: x may reach 300 although the box
    // is 40 wide.
    h->addEventListener("mouseDown", [&](Event&) { h->startDrag(false, Rect{0, 0, 300, 300}); });
    // The release may land off the object: listen on the stage, as a yard would.
    stage->addEventListener("mouseUp", [&](Event&) { h->stopDrag(); });
    stage->pointerDown(110, 110);
    // The box was gripped 10 in from its corner and keeps that offset: 160 - 10 = 150 and 130 - 10
    // = 120.
    stage->pointerMove(160, 130);
    EXPECT_DOUBLE_EQ(h->x(), 150);
    EXPECT_DOUBLE_EQ(h->y(), 120);
    // This would be 890 after the offset, and is cut back to the limit of 300.
    stage->pointerMove(900, 130);
    EXPECT_DOUBLE_EQ(h->x(), 300);
    stage->pointerUp(900, 130);
    stage->pointerMove(10, 10);
    EXPECT_DOUBLE_EQ(h->x(), 300) << "dragging ends on release";
}

TEST_F(Input, HorizontalFlingIsASwipeOfPlusOrMinusOne) {
    std::vector<int> swipes;
    stage->on<SwipeEvent>("swipe", [&](SwipeEvent& e) { swipes.push_back(e.offsetX); });
    // A press and a release are enough; no move is needed between them. The sideways distances are
    // -200, +200, 30 and 90, the last with 200 downwards.
    stage->pointerDown(400, 500);
    stage->pointerUp(200, 510); // leftwards
    stage->pointerDown(100, 500);
    stage->pointerUp(300, 490); // rightwards
    stage->pointerDown(100, 500);
    stage->pointerUp(130, 500); // too short
    stage->pointerDown(100, 500);
    stage->pointerUp(190, 700); // mostly vertical
    EXPECT_EQ(swipes, (std::vector<int>{-1, 1}));
}

TEST_F(Input, BackKeyCanBeConsumed) {
    // keyDown tells whether a listener consumed the key, so with no listener it is false.
    EXPECT_FALSE(stage->keyDown("back"));
    stage->on<KeyEvent>("keyDown", [](KeyEvent& e) {
        if (e.key == "back") e.consumed = true;
    });
    EXPECT_TRUE(stage->keyDown("back"));
    EXPECT_FALSE(stage->keyDown("left"));
}
