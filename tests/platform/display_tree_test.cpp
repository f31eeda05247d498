/*
 * Exercises the display tree through its public calls: adding, moving and finding children,
 * converting points between local and global coordinates, measuring bounds, and repainting. Boxes
 * come from a shared helper whose first two numbers are a position in the parent. The painting
 * tests draw onto an in-memory cairo surface: a full render first settles the stage, then a change
 * is made and the next render is checked for what it redrew. A counting object shows when a cached
 * group is painted again.
 */
#include <gtest/gtest.h>

#include "box.h"
#include "platform/sprite.h"
#include "platform/stage.h"

using namespace tg;
using tg::testing_shapes::box;

TEST(DisplayTree, AddRemoveReorderAndFindByName) {
    auto root = make<Container>("root");
    auto a = root->addChild(box("a", 0, 0, 10, 10));
    auto b = root->addChild(box("b", 0, 0, 10, 10));
    // Inserting at 0 pushes the others up, so the order is now c, a, b.
    auto c = root->addChildAt(box("c", 0, 0, 10, 10), 0);
    EXPECT_EQ(root->childIndex(c.get()), 0);
    EXPECT_EQ(root->childIndex(b.get()), 2);
    // The index is the final place: c leaves 0 and the order becomes a, b, c.
    root->setChildIndex(c, 2);
    EXPECT_EQ(root->childAt(2), c);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    // Adding a child that has a parent moves it.
    auto other = make<Container>("other");
    other->addChild(a);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(root->numChildren(), 2);
    b->removeFromParent();
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 1);
}

TEST(DisplayTree, FindByDottedPath) {
    auto root = make<Container>("root");
    auto scr = root->addChild(make<Container>("mainScean"));
    auto btn = scr->addChild(box("startBtn", 5, 5, 10, 10));
    EXPECT_EQ(root->findByPath("mainScean.startBtn"), btn);
    EXPECT_EQ(root->findByPath("mainScean.nope"), nullptr);
    // An empty path finds nothing; it does not stand for the root itself.
    EXPECT_EQ(root->findByPath(""), nullptr);
}

TEST(DisplayTree, LocalGlobalRoundTripThroughScaleAndRotation) {
    auto root = make<Container>();
    auto p = root->addChild(make<Container>());
    p->setPosition(100, 50);
    p->setScale(2);
    auto c = p->addChild(make<Container>());
    c->setPosition(10, 0);
    c->setRotation(90);
    // Worked from the inside out: turning (5, 0) by 90 degrees gives (0, 5), c's position makes it
    // (10, 5), p's scale (20, 10) and p's position (120, 60).
    const Point g = c->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 100 + 2 * 10, 1e-9);
    EXPECT_NEAR(g.y, 50 + 2 * 5, 1e-9);
    const Point back = c->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, BoundsCoverChildrenAndIntersectionTest) {
    auto root = make<Container>();
    auto g = root->addChild(make<Container>());
    g->addChild(box("a", 0, 0, 10, 10));
    g->addChild(box("b", 30, 20, 10, 10));
    g->setPosition(100, 100);
    // Bounds are in the parent's coordinates: the boxes together span 0..40 by 0..30, moved by the
    // group's (100, 100).
    const Rect r = g->getBounds();
    EXPECT_DOUBLE_EQ(r.x, 100);
    EXPECT_DOUBLE_EQ(r.y, 100);
    EXPECT_DOUBLE_EQ(r.width, 40);
    EXPECT_DOUBLE_EQ(r.height, 30);
    // Reaches from 135 to 155 and 125 to 145, so it overlaps the group's corner at (140, 130) by 5
    // each way.
    auto near = root->addChild(box("n", 135, 125, 20, 20));
    auto far = root->addChild(box("f", 300, 300, 5, 5));
    EXPECT_TRUE(g->hitTestObject(*near));
    EXPECT_FALSE(g->hitTestObject(*far));
}

TEST(DisplayTree, HiddenChildrenDoNotCountInBounds) {
    auto g = make<Container>();
    g->addChild(box("a", 0, 0, 10, 10));
    auto b = g->addChild(box("b", 100, 100, 10, 10));
    b->setVisible(false);
    EXPECT_DOUBLE_EQ(g->getBounds().width, 10);
}

TEST(DisplayTree, RenderRepaintsOnlyWhatChanged) {
    auto stage = make<Stage>();
    auto a = stage->addChild(box("a", 0, 0, 10, 10));
    stage->addChild(box("b", 200, 200, 10, 10));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 576, 1024);
    cairo_t* cr = cairo_create(s);
    stage->render(cr, true);
    EXPECT_FALSE(stage->needsRender());
    a->setX(20);
    ASSERT_TRUE(stage->needsRender());
    const auto areas = stage->render(cr);
    // Without this check an empty list would pass the loop below untested. The move spans x 0 to
    // 30, while b starts at 200.
    ASSERT_FALSE(areas.empty());
    for (const Rect& r : areas) EXPECT_LT(r.right(), 100) << "repainted far from the moved box";
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

namespace {
// Counts how often it is drawn.
struct Counted : DisplayObject {
    int draws = 0;
    Rect selfBounds() const override { return {0, 0, 40, 30}; }
    void drawSelf(cairo_t* cr) override {
        ++draws;
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
        cairo_rectangle(cr, 0, 0, 40, 30);
        cairo_fill(cr);
    }
};
} // namespace

TEST(DisplayTree, ACachedPictureIsDrawnOnceUntilItsSubtreeChanges) {
    auto stage = make<Stage>();
    auto group = stage->addChild(make<Container>("group"));
    auto counted = group->addChild(make<Counted>());
    auto label = group->addChild(box("label", 50, 0, 10, 10, 0xFF0000));
    group->setCacheAsBitmap(true);
    group->setPosition(10.5, 20.25);
    auto mover = stage->addChild(box("mover", 0, 0, 5, 5));
    // The 576 x 1024 stage at scale 0.913, rounded up to whole pixels: 525.9 by 934.9.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 526, 935);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 0.913, 0.913);
    stage->render(cr, true);
    EXPECT_EQ(counted->draws, 1);
    // Repaints across it copy the picture.
    for (int i = 1; i <= 3; ++i) {
        // At y 22 and x 12, 24 and 36 the mover lies over the group, so these repaints have to
        // include part of the cached picture.
        mover->setPosition(12.0 * i, 22.0);
        stage->render(cr);
    }
    stage->render(cr, true);
    EXPECT_EQ(counted->draws, 1);
    // A change inside the group, or a move to another place within a pixel, draws it afresh.
    label->setX(52);
    stage->render(cr);
    EXPECT_EQ(counted->draws, 2);
    // Half a unit is about 0.46 of a device pixel at this scale, so the old picture no longer
    // lines up with the pixel grid.
    group->setX(11.0);
    stage->render(cr);
    EXPECT_EQ(counted->draws, 3);
    counted->invalidate();
    stage->render(cr);
    EXPECT_EQ(counted->draws, 4);
    group->setCacheAsBitmap(false);
    stage->render(cr, true);
    stage->render(cr, true);
    EXPECT_EQ(counted->draws, 6) << "without the cache every repaint draws";
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
