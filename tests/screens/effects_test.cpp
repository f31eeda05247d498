/*
 * Checks the fire celebrations against a clock that the tests advance by hand, so starts, frames
 * and ends can be pinned to hundredths of a second. The sheet tests cover the cell tables, the
 * picture sizes and the frame player; the later ones drive FireEffects on a layer that hangs on a
 * real stage. Synthetic sheets give every cell its own colour, which lets a test read the current
 * cell back from the canvas.
 */
#include "screens/fire_effects.h"

#include <set>

#include <gtest/gtest.h>

#include "category_fixture.h"

namespace tg {
namespace {

using testing::FakeRoot;

// A sheet whose cell i is filled with colour i + 1, so a canvas tells which cell it shows.
std::shared_ptr<BitmapData> numberedSheet(const CellTable& cells) {
    // The furthest right and bottom edges in the table set the size, so the sheet fits whatever
    // grid the table describes.
    int w = 0, h = 0;
    for (const auto& c : cells) { w = std::max(w, c.x + c.width); h = std::max(h, c.y + c.height); }
    auto sheet = std::make_shared<BitmapData>(w, h, 0);
    // Numbering from 1 with full alpha keeps cell 0 (0xFF000001) distinct from the 0 of an
    // untouched canvas.
    for (std::size_t i = 0; i < cells.size(); ++i)
        sheet->fillRect(cells[i].x, cells[i].y, cells[i].width, cells[i].height, 0xFF000000u | std::uint32_t(i + 1));
    return sheet;
}

// Reads the centre pixel and undoes the numbering: 0xFF000006 means cell 5. A transparent canvas
// gives -1 and a released one -2, so neither can pass for a cell.
int cellOnCanvas(const BlitSprite& p) {
    const auto& bmp = p.bitmapData();
    if (!bmp) return -2;
    const std::uint32_t v = bmp->getPixel32(bmp->width() / 2, bmp->height() / 2);
    return v ? int(v & 0xFFFFFF) - 1 : -1;
}

TEST(SpriteSheets, CellTablesFollowTheSheetGrids) {
    const CellTable fire = containFire(), clear = containFireClear();
    ASSERT_EQ(fire.size(), 20u);
    ASSERT_EQ(clear.size(), 35u);
    // Cells run along a row first. Fire has 4 columns of 128, so cell 19 is column 3, row 4, at
    // (384, 512); clear has 5 columns of 200, so cell 34 is column 4, row 6.
    EXPECT_EQ(fire[5].x, 128);
    EXPECT_EQ(fire[5].y, 128);
    EXPECT_EQ(fire[19].x, 384);
    EXPECT_EQ(fire[19].y, 512);
    EXPECT_EQ(clear[7].x, 400);
    EXPECT_EQ(clear[7].y, 200);
    EXPECT_EQ(clear[34].x, 800);
    EXPECT_EQ(clear[34].y, 1200);
    EXPECT_EQ(clear[34].width, 200);
}

TEST(SpriteSheets, ShippedSheetsHoldTheirGrids) {
    auto fire = BitmapData::loadPng(std::filesystem::path(TG_SOURCE_DIR) / "assets/img/fire.png");
    auto clear = BitmapData::loadPng(std::filesystem::path(TG_SOURCE_DIR) / "assets/img/fireclear.png");
    ASSERT_TRUE(fire && clear);
    EXPECT_EQ(fire->width(), 4 * 128);
    EXPECT_EQ(fire->height(), 5 * 128);
    EXPECT_EQ(clear->width(), 5 * 200);
    EXPECT_EQ(clear->height(), 7 * 200);
}

TEST(SpriteSheets, PlayerShowsCellsOneToNMinusTwoThenCompletes) {
    struct Case { int cells; int side; double life; };
    for (const Case c : {Case{20, 128, 0.95}, Case{35, 200, 1.70}}) {
        Clock clock;
        const CellTable table = makeCellTable(c.cells, c.side, c.cells == 20 ? 4 : 5);
        auto p = std::make_shared<BlitSprite>(clock, numberedSheet(table), table, c.side);
        int completes = 0;
        p->addEventListener("complete", [&](Event&) { ++completes; });
        EXPECT_EQ(p->bitmapData()->width(), c.side);
        EXPECT_EQ(cellOnCanvas(*p), -1) << "empty for the first 50 ms";
        std::vector<int> seen;
        // For 20 cells this makes 19 steps of 0.05 s: steps 1 to 18 show cells 1 to 18, and step
        // 19 finishes at 0.95 s. Cells 0 and 19 are not shown.
        for (int step = 1; step < c.cells; ++step) {
            clock.advance(BlitSprite::speed);
            // The finishing step leaves no canvas to sample; reading it would add a -2 to the
            // list.
            if (!p->finished()) seen.push_back(cellOnCanvas(*p));
        }
        std::vector<int> want;
        for (int i = 1; i <= c.cells - 2; ++i) want.push_back(i);
        EXPECT_EQ(seen, want);
        EXPECT_NEAR(clock.now(), c.life, 1e-9);
        EXPECT_TRUE(p->finished());
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(p->bitmapData(), nullptr) << "the canvas is released";
        clock.advance(1);
        EXPECT_EQ(completes, 1);
    }
}

// Members are destroyed in reverse order, so fx goes while the root and layer it was given still
// exist. Keep it declared last.
struct Effects {
    Effects() {
        layer = make<Container>("root");
        root.rt.stage().addChild(layer);
        fx = std::make_unique<FireEffects>(root, *layer, numberedSheet(containFire()),
                                           numberedSheet(containFireClear()));
    }
    FakeRoot root;
    std::shared_ptr<Container> layer;
    std::unique_ptr<FireEffects> fx;
};

TEST(FireEffects, BurstStandsLeftOfThePointAndGoesAway) {
    Effects e;
    // Gives the burst something to lie above; on an empty layer, back() would say nothing about
    // the order.
    e.layer->addChild(make<Container>("screen"));
    e.fx->FireBoom(300, 400);
    EXPECT_EQ(e.root.soundNames(), std::vector<std::string>{"airSound"});
    ASSERT_EQ(e.fx->playing(), 1);
    auto p = std::dynamic_pointer_cast<BlitSpriteTest128>(e.layer->children().back());
    ASSERT_TRUE(p) << "on top of the scene";
    EXPECT_DOUBLE_EQ(p->x(), 280);
    EXPECT_DOUBLE_EQ(p->y(), 400);
    EXPECT_DOUBLE_EQ(p->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(p->getBounds(e.layer.get()).width, 128 * 1.2);
    e.root.rt.clock().advance(0.94);
    EXPECT_EQ(e.fx->playing(), 1);
    e.root.rt.clock().advance(0.02);
    EXPECT_EQ(e.fx->playing(), 0);
}

TEST(FireEffects, FireworksLaunchSixAndEndAtTwoPointNine) {
    Effects e;
    e.fx->FireClearStart();
    EXPECT_EQ(e.root.soundNames(), std::vector<std::string>{"firesound"});
    std::vector<int> inAir;
    // Launches fall at 0.2, 0.4 and so on up to 1.2 s. The first firework lasts until 1.9 s, so
    // the count climbs without a drop.
    for (int k = 1; k <= 6; ++k) {
        e.root.rt.clock().advance(0.2);
        inAir.push_back(e.fx->playing());
    }
    EXPECT_EQ(inAir, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (const auto& c : e.layer->children()) {
        EXPECT_GE(c->x(), 50);
        EXPECT_LT(c->x(), 450);
        EXPECT_GE(c->y(), 100);
        EXPECT_LT(c->y(), 600);
        EXPECT_TRUE(std::dynamic_pointer_cast<BlitSpriteTest>(c));
    }
    // The sixth firework starts at 1.2 s and lives 1.70 s, to 2.9. The fifth ended at 2.7, so
    // exactly one is left at 2.89.
    e.root.rt.clock().advance(2.9 - 1.2 - 0.01);
    EXPECT_EQ(e.fx->playing(), 1);
    e.root.rt.clock().advance(0.02);
    EXPECT_EQ(e.fx->playing(), 0);
    e.root.rt.clock().advance(1);
    EXPECT_EQ(e.fx->playing(), 0) << "no seventh launch";
}

TEST(FireEffects, TapsGoThroughTheCelebrations) {
    Effects e;
    auto below = make<Button>("below", Rect{0, 0, 576, 1024}, nullptr);
    int taps = 0;
    below->onClick = [&taps] { ++taps; };
    e.layer->addChild(below);
    e.fx->FireBoom(300, 400);
    e.fx->FireClearStart();
    // Late enough for the launches at 0.2 to 0.8 s, yet before the burst ends at 0.95 s.
    e.root.rt.clock().advance(0.9);
    ASSERT_EQ(e.fx->playing(), 5);  // the burst and four fireworks
    for (const auto& c : e.layer->children()) {
        if (c == below) continue;
        const Point mid = c->getBounds().centre();
        EXPECT_EQ(e.root.rt.stage().hitTarget(mid.x, mid.y), below);
    }
    e.root.rt.stage().pointerDown(300, 450);
    e.root.rt.stage().pointerUp(300, 450);
    EXPECT_EQ(taps, 1);
}

TEST(FireEffects, RestartingAShowStartsTheCountOver) {
    Effects e;
    // Counts launches by address. The pointers are compared, not followed, so entries may outlive
    // their sprites.
    std::set<const DisplayObject*> seen;
    auto look = [&] { for (const auto& c : e.layer->children()) seen.insert(c.get()); };
    e.fx->FireClearStart();
    e.root.rt.clock().advance(0.5); // two launched, at 0.2 and 0.4
    look();
    ASSERT_EQ(seen.size(), 2u);
    e.fx->FireClearStart();
    for (int k = 0; k < 6; ++k) {
        e.root.rt.clock().advance(0.2);
        look();
    }
    EXPECT_EQ(seen.size(), 8u) << "six more after the restart";
    EXPECT_EQ(e.fx->playing(), 8) << "the early ones are still in the air at 1.7 s";
    e.root.rt.clock().advance(0.5); // 2.2 s: the early ones ended at 1.9 and 2.1
    EXPECT_EQ(e.fx->playing(), 6);
    e.root.rt.clock().advance(2);
    look();
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(e.fx->playing(), 0);
}

} // namespace
} // namespace tg
