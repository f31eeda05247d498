// Partial repaints at any window scale must leave exactly the pixels one full
// repaint of the same final state gives: no faint edges where a repaint area
// met the old picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/stage.h"
#include "platform/text_bubble.h"
#include "platform/text_field.h"
#include "box.h"
#include "scaled_screen.h"

using namespace tg;
using tg::testing_shapes::box;
using tg::testing_screens::firstDifference;
using tg::testing_screens::ScaledScreen;

namespace {

// Each step changes the scene the way screens do: moves at fractional
// positions, fades, text changes, shapes redrawn, objects removed and hidden.
std::vector<std::function<void()>> sceneSteps(Stage& stage) {
    Fonts::init(TG_SOURCE_DIR "/assets/fonts");
    auto backdrop = stage.addChild(box("backdrop", 0, 0, 576, 1024, 0xF4E2C0));
    auto card = stage.addChild(make<Sprite>("card"));
    card->graphics.lineStyle(3, 0x5A3A22);
    card->graphics.beginFill(0xFFF8EE, 0.9);
    card->graphics.drawRoundRect(0, 0, 220, 140, 18);
    card->setPosition(40.3, 100.7);
    auto ball = stage.addChild(make<Sprite>("ball"));
    ball->graphics.beginFill(0x2ACEDD, 0.8);
    ball->graphics.drawCircle(0, 0, 23.5);
    ball->setPosition(300.25, 420.6);
    auto pic = std::make_shared<BitmapData>(4, 4, 0);
    for (int i = 0; i < 16; ++i) pic->setPixel32(i % 4, i / 4, (i % 3) ? 0xFF8A5A44 : 0xFFFFE0A0);
    auto tiles = stage.addChild(make<Sprite>("tiles"));
    tiles->graphics.beginBitmapFill(pic, Matrix{10, 0, 0, 10, 0, 0});
    tiles->graphics.drawRect(0, 0, 40, 40);
    tiles->setPosition(400.4, 600.2);
    TextFormat f;
    f.size = 25;
    auto label = stage.addChild(make<TextField>(f, "12"));
    label->setPosition(120.6, 700.3);
    BubbleStyle style;
    style.text.size = 25;
    style.text.color = 0xFFFFFF;
    style.fill = 0x2ACEDD;
    style.fillAlpha = 0.8;
    style.radius = 10;
    style.inset = 10;
    style.arrow = BubbleStyle::Arrow::None;
    auto bubble = stage.addChild(make<TextBubble>(style));
    bubble->setText("1");
    bubble->setPosition(77.7, 311.1);
    auto ghost = stage.addChild(box("ghost", 333.3, 222.2, 55.5, 44.4, 0x3060E0));
    // Parts kept as pixels, one of them opaque, under things that move.
    auto kept = stage.addChild(make<Container>("kept"));
    kept->addChild(box("keptBox", 0, 0, 120.3, 80.6, 0x88AA44));
    auto keptLabel = kept->addChild(make<TextField>(f, "7 2"));
    keptLabel->setPosition(10.2, 20.7);
    kept->setPosition(200.37, 800.61);
    kept->setCacheAsBitmap(true);
    auto solid = stage.addChild(box("solid", 20.4, 850.3, 90.9, 60.2, 0x445566));
    solid->setCacheAsBitmap(true, true);
    stage.setChildIndex(kept, 1);
    stage.setChildIndex(solid, 1);

    std::vector<std::function<void()>> steps;
    for (int i = 1; i <= 12; ++i) {
        steps.push_back([=] {
            // The stroke bubble runs along a row, its count growing.
            bubble->setPosition(77.7 + 23.9 * i, 311.1 + (i % 3) * 0.37);
            bubble->setText(std::to_string(i));
        });
    }
    steps.push_back([=] { ball->setPosition(310.9, 433.3); });
    steps.push_back([=] { card->setAlpha(0.55); });
    steps.push_back([=] { card->setX(41.1); });
    steps.push_back([=] { label->setText("3 1 4"); });
    steps.push_back([=] { tiles->setScale(1.37); });
    steps.push_back([=] { ghost->removeFromParent(); });
    steps.push_back([=] { ball->setPosition(230.2, 830.8); });
    steps.push_back([=] { keptLabel->setText("7 2 1"); });
    steps.push_back([=] { kept->setPosition(201.0, 801.0); });
    steps.push_back([=] { ball->setPosition(60.5, 880.1); });
    steps.push_back([=] { ball->setVisible(false); });
    steps.push_back([=] { ball->setVisible(true); ball->setPosition(290.1, 401.9); });
    steps.push_back([=] {
        card->graphics.clear();
        card->graphics.lineStyle(2, 0x5A3A22);
        card->graphics.drawRect(0.5, 0.5, 180, 90);
    });
    (void)backdrop;
    return steps;
}

// A band filled on whole device pixels, as the board's guide bars are: its
// repaints take no margin.
struct PixelBand : DisplayObject {
    Rect band;
    std::uint32_t rgb = 0x3377CC;
    Rect selfBounds() const override { return band; }
    bool drawsOnWholePixels() const override { return true; }
    void drawSelf(cairo_t* cr) override {
        double x0 = band.x, y0 = band.y, x1 = band.right(), y1 = band.bottom();
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, std::round(x0), std::round(y0), std::round(x1) - std::round(x0), std::round(y1) - std::round(y0));
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    void set(Rect r, std::uint32_t c) {
        band = r;
        rgb = c;
        invalidate();
    }
};

// Changes deep in a tree, where a render visits only what changed and its
// ancestors: moves, hides and removals below unchanged containers, a
// subtree changed while off the stage, a child leaving its container's old
// bounds (which a later repaint there must not skip).
std::vector<std::function<void()>> deepSteps(Stage& stage) {
    stage.addChild(box("backdrop", 0, 0, 576, 1024, 0xF4E2C0));
    auto screen = stage.addChild(make<Container>("screen"));
    screen->setPosition(12.3, 40.7);
    auto panel = screen->addChild(make<Container>("panel"));
    panel->setPosition(30.45, 60.15);
    auto row = panel->addChild(make<Container>("row"));
    row->setScale(1.13);
    auto a = row->addChild(box("a", 5.5, 5.5, 40.2, 30.1, 0xAA3322));
    auto b = row->addChild(box("b", 60.3, 8.8, 33.3, 33.3, 0x2255AA));
    auto c = row->addChild(box("c", 110.7, 2.2, 25.5, 45.5, 0x22AA55));
    auto side = screen->addChild(make<Container>("side"));
    side->setPosition(300.6, 500.4);
    auto d = side->addChild(box("d", 0, 0, 70.7, 50.5, 0x775599));
    auto bar = row->addChild(make<PixelBand>());
    bar->set({0.3, 50.6, 180.45, 20.35}, 0x3377CC);
    auto topBar = stage.addChild(make<PixelBand>());
    topBar->set({100.2, 700.7, 20.35, 200.45}, 0xCC7733);
    auto cover = stage.addChild(box("cover", 0, 0, 30.3, 30.3, 0x333333));
    cover->setPosition(500.5, 900.5);
    std::vector<std::function<void()>> steps;
    steps.push_back([=] { a->setPosition(7.9, 6.1); });
    for (int i = 1; i <= 4; ++i) {
        // The bars step across the board, one along a row, one down a column.
        steps.push_back([=] {
            bar->set({0.3, 50.6 + 23.47 * i, 180.45, 20.35}, i % 2 ? 0x3377CC : 0x5599EE);
            topBar->setX(24.13 * i);
        });
    }
    steps.push_back([=] { bar->setVisible(false); topBar->set({}, 0); });
    steps.push_back([=] { bar->setVisible(true); topBar->set({100.2, 700.7, 20.35, 200.45}, 0xCC7733); });
    steps.push_back([=] { b->setVisible(false); });
    steps.push_back([=] { row->setX(3.3); c->setY(9.9); });
    steps.push_back([=] { c->removeFromParent(); });
    steps.push_back([=] { b->setVisible(true); d->setAlpha(0.4); });
    // Far out of its container's old bounds, then something else repaints there.
    steps.push_back([=] { d->setPosition(-250.2, 300.3); });
    steps.push_back([=] { cover->setPosition(50.1 + 12.3 + 300.6 - 250.2, 840.8); });
    steps.push_back([=] { side->removeFromParent(); });
    steps.push_back([=] { d->setPosition(10.5, 10.5); d->setAlpha(1.0); });
    steps.push_back([=] { panel->addChild(side); });
    steps.push_back([=] {
        auto late = make<Container>("late");
        late->addChild(box("lateBox", 4.4, 4.4, 20.2, 20.2, 0x994411));
        late->setPosition(150.5, 150.5);
        row->addChild(late);
        a->graphics.clear();
        a->graphics.beginFill(0x118899);
        a->graphics.drawRect(0, 0, 20.6, 60.3);
    });
    steps.push_back([=] { panel->setVisible(false); });
    steps.push_back([=] { a->setX(30.7); panel->setVisible(true); });
    steps.push_back([=] { screen->setPosition(20.9, 44.4); b->setScale(0.77); });
    steps.push_back([=] { bar->removeFromParent(); });

    return steps;
}

// An opaque picture (on no backdrop) with small changes over it, where the
// background is painted only if the picture will not cover it whole. Each
// case ends on the change that shows a fault.
using OpaqueStep = std::function<void(DisplayObject& wall, DisplayObject& spot)>;
struct OpaqueCase { const char* what; std::vector<OpaqueStep> steps; };

std::vector<std::function<void()>> opaqueSteps(Stage& stage, const OpaqueCase& k) {
    auto wall = stage.addChild(make<Container>("wall"));
    wall->addChild(box("brick", 0, 0, 150.5, 120.5, 0x8899AA));
    wall->addChild(box("mortar", 20.2, 20.2, 30.3, 30.3, 0x556677));
    wall->setPosition(380.3, 620.6);
    wall->setCacheAsBitmap(true, true);
    auto spot = stage.addChild(box("spot", 400.4, 640.4, 10.1, 10.1, 0x222222));
    std::vector<std::function<void()>> steps;
    for (const OpaqueStep& step : k.steps) steps.push_back([=] { step(*wall, *spot); });
    return steps;
}

const OpaqueCase kOpaqueCases[] = {
    {"inside", {[](DisplayObject&, DisplayObject& s) { s.setPosition(430.2, 660.3); }}},
    {"under a faded picture",
     {[](DisplayObject& w, DisplayObject&) { w.setAlpha(0.6); },
      [](DisplayObject&, DisplayObject& s) { s.setPosition(430.2, 660.3); }}},
    {"from over its edge back inside",
     {[](DisplayObject&, DisplayObject& s) { s.setPosition(379.3, 700.1); },
      [](DisplayObject&, DisplayObject& s) { s.setPosition(390.6, 700.1); }}},
    {"under a hidden picture",
     {[](DisplayObject& w, DisplayObject&) { w.setVisible(false); },
      [](DisplayObject&, DisplayObject& s) { s.setPosition(430.2, 660.3); }}},
    {"under a turned picture",
     {[](DisplayObject& w, DisplayObject&) { w.setRotation(8); },
      [](DisplayObject&, DisplayObject& s) { s.setPosition(370.2, 640.4); },
      [](DisplayObject&, DisplayObject& s) { s.setPosition(430.2, 660.3); }}},
};

// Each state is drawn twice over, as a window that repaints an unchanged
// area again would, and compared with a full repaint: with `everyStep` each
// state, since a later repaint could hide what an earlier one left behind;
// else the last one only. `tolerance`: see firstDifference.
void expectPartialRepaintsMatchAFullOne(double scale, Stage& stage, std::vector<std::function<void()>>& steps,
                                        bool everyStep = true, int tolerance = 0) {
    ScaledScreen partial(scale);
    stage.render(partial.cr, true);
    int repainted = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        for (int twice = 0; twice < 2; ++twice) {
            repainted += static_cast<int>(stage.render(partial.cr).size());
            stage.addDamage({0, 0, 200, 300});
        }
        stage.render(partial.cr);
        if (!everyStep && i + 1 < steps.size()) continue;
        ScaledScreen whole(scale);
        stage.render(whole.cr, true);
        const std::string diff = firstDifference(partial, whole, tolerance);
        ASSERT_EQ(diff, "") << "scale " << scale << ", after step " << i + 1;
    }
    EXPECT_GT(repainted, static_cast<int>(steps.size()));
}

class Seams : public ::testing::TestWithParam<double> {};

TEST_P(Seams, PartialRepaintsMatchOneFullRepaint) {
    auto stage = make<Stage>();
    auto steps = sceneSteps(*stage);
    expectPartialRepaintsMatchAFullOne(GetParam(), *stage, steps, false);
}

TEST_P(Seams, ChangesDeepInTheTreeRepaintLikeAFullRepaint) {
    auto stage = make<Stage>();
    auto steps = deepSteps(*stage);
    expectPartialRepaintsMatchAFullOne(GetParam(), *stage, steps);
}

TEST_P(Seams, ChangesOverAnOpaquePictureRepaintLikeAFullRepaint) {
    for (const OpaqueCase& k : kOpaqueCases) {
        SCOPED_TRACE(k.what);
        auto stage = make<Stage>();
        auto steps = opaqueSteps(*stage, k);
        // A shape's edge drawn again under a repaint's clip can round a few
        // units apart from one drawn without (with or without pictures); an
        // area left without its background differs by far more.
        expectPartialRepaintsMatchAFullOne(GetParam(), *stage, steps, false, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowScales, Seams, ::testing::Values(0.5, 0.913, 1.37, 2.0));

TEST(Seams, RepaintAreasAreWholeDevicePixels) {
    auto stage = make<Stage>();
    auto a = stage->addChild(box("a", 10.3, 10.3, 20.2, 20.2));
    ScaledScreen s(0.913);
    stage->render(s.cr, true);
    a->setX(13.7);
    const auto areas = stage->render(s.cr);
    ASSERT_FALSE(areas.empty());
    for (const Rect& r : areas) {
        EXPECT_EQ(r.x, std::floor(r.x));
        EXPECT_EQ(r.y, std::floor(r.y));
        EXPECT_EQ(r.width, std::floor(r.width));
        EXPECT_EQ(r.height, std::floor(r.height));
        // In device pixels: the box at x 13.7 stage px sits near 3 + 12.5 device px.
        EXPECT_LT(r.x, 3 + 13.7 * 0.913);
        EXPECT_GT(r.right(), 3 + (13.7 + 20.2) * 0.913);
        EXPECT_LT(r.right(), 3 + 60 * 0.913);
    }
}

} // namespace
