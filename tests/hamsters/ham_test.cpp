/*
 * Checks single hamsters and a yard of them on a headless stage whose clock the tests advance by
 * hand. The fixture fills a yard and waits until the idle animations are over, so that a test
 * starts from resting hamsters. Taps and drags then enter through the stage, and their effect is
 * read from frame numbers, positions and speech bubbles; the yard's play mode decides what a
 * release sets off. The last tests turn to drawing: one compares a hamster rendered by the stage
 * with the same pose painted directly, the other checks which idle frames are drawn.
 */
#include "hamsters/ham.h"

#include <gtest/gtest.h>

#include "support/fake_root.h"
#include "hamsters/hamster_yard.h"

namespace tg {
namespace {

using testing::FakeRoot;
using T = HamsterTimeline;

// A yard on the stage with `n` hamsters, every idle animation already over.
struct YardFixture {
    explicit YardFixture(int n = 3, int lang = 0, std::uint64_t seed = 11) : root(seed, lang) {
        yard = std::make_shared<HamsterYard>(root);
        root.rt.stage().addChild(yard);
        yard->displayCatPlay(n);
        // The idle starts within three seconds and runs for basicEnd - basicFrame frames at 24 a
        // second; the rest is margin. Tests that expect basicEnd as the resting frame depend on
        // this wait.
        root.seconds(3.2 + (T::basicEnd - T::basicFrame) / 24.0 + 0.5);
    }
    // k counts from 1 as hamster numbers do, so ham(1) is catLive[0]. A hamster taken out of the
    // yard can still be reached here.
    Ham& ham(int k) { return *yard->catLive[static_cast<size_t>(k - 1)]; }
    Point centre(int k) { return ham(k).getBounds().centre(); }
    void tap(Point p) {
        root.rt.stage().pointerDown(p.x, p.y);
        root.rt.stage().pointerUp(p.x, p.y);
    }
    void drag(int k, double dx, double dy) {
        const Point p = centre(k);
        Stage& st = root.rt.stage();
        st.pointerDown(p.x, p.y);
        // Four equal steps: a dx of -30 goes through -7.5, -15 and -22.5 to -30, so a drag that
        // adds up wrongly shows in the final place.
        for (int i = 1; i <= 4; ++i) st.pointerMove(p.x + dx * i / 4, p.y + dy * i / 4);
        st.pointerUp(p.x + dx, p.y + dy);
    }
    FakeRoot root;
    std::shared_ptr<HamsterYard> yard;
};

TEST(HamTest, ClassesAreNumberedAndOnlyHam1StaysPut) {
    FakeRoot root;
    for (int k = 1; k <= kHamsterKinds; ++k) {
        auto h = makeHam(k, root);
        ASSERT_TRUE(h) << k;
        EXPECT_EQ(h->number(), k);
        EXPECT_EQ(h->raisesOnPress(), k != 1);
        EXPECT_EQ(h->totalFrames(), 564);
    }
    EXPECT_FALSE(makeHam(0, root));
    EXPECT_FALSE(makeHam(16, root));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ham7>(makeHam(7, root)));
}

TEST(HamTest, StaysOnFrameOneThenIdlesOnceWithinThreeSeconds) {
    FakeRoot root(3);
    auto h = makeHam(4, root);
    root.rt.stage().addChild(h);
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_FALSE(h->isPlaying());
    EXPECT_FALSE(h->converSationTxt->visible());
    // Three seconds are 72 frames; this runs 73, so even the latest start has happened.
    root.seconds(3.05);
    EXPECT_TRUE(h->isPlaying());
    EXPECT_GT(h->currentFrame(), 1);
    EXPECT_LE(h->currentFrame(), T::basicEnd);
    root.seconds(20);
    // Twenty seconds later it rests on the end frame: the idle does not start a second time.
    EXPECT_EQ(h->currentFrame(), T::basicEnd);
    EXPECT_FALSE(h->isPlaying());
}

// Each animation runs from its label to the script that ends it.
TEST(HamTest, FrameScriptsStopAndJumpWhereTheTimelineSays) {
    struct Case { const char* label; int ends; bool jumpsBack; };
    const Case cases[] = {{"basic", T::basicEnd, false}, {"eat", T::eatEnd, true}, {"heart", T::heartEnd, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeRoot root;
        auto h = makeHam(2, root);
        root.rt.stage().addChild(h);
        root.seconds(3.1); // past the scheduled start of the idle
        h->gotoAndPlay(std::string(c.label));
        int last = h->currentFrame();
        // The limit of 600 is above the 564 frames of the whole clip, so an animation that never
        // stops fails the test and does not hang it.
        for (int i = 0; i < 600 && h->isPlaying(); ++i) {
            root.frames(1);
            if (h->isPlaying()) last = h->currentFrame();
        }
        EXPECT_FALSE(h->isPlaying());
        // The script on the last frame acts in the same step that reaches it, so the last frame
        // seen playing is the one before. After eat the clip is then already back on basicFrame.
        EXPECT_EQ(last, c.ends - 1);
        EXPECT_EQ(h->currentFrame(), c.jumpsBack ? T::basicFrame : c.ends);
    }
}

TEST(HamTest, RemovalFreezesTheClipAndAddingAgainDoesNotRestartIt) {
    YardFixture f(2);
    f.ham(2).heart();
    // Ten frames in, the heart animation is still running, so the removal has something to stop.
    f.root.frames(10);
    const int frame = f.ham(2).currentFrame();
    f.yard->refreshUpdate(1); // hamster 2 leaves the yard
    EXPECT_EQ(f.ham(2).parent(), nullptr);
    EXPECT_FALSE(f.ham(2).isPlaying());
    f.yard->refreshUpdate(2);
    f.root.frames(10);
    EXPECT_EQ(f.ham(2).currentFrame(), frame);
}

TEST(HamTest, DropReactionFollowsThePlayMode) {
    struct Case { const char* mode; void (HamsterYard::*choose)(); int frameAfter; bool talks; };
    // A null `choose` leaves the mode a new yard starts in. One frame after the drop, eat and
    // heart are one past their label, while basic and dia leave the clip resting on basicEnd.
    const Case cases[] = {
        {"basic", nullptr, T::basicEnd, false},
        {"eat", &HamsterYard::eatFN, T::eatFrame + 1, false},
        {"dia", &HamsterYard::diaFN, T::basicEnd, true},
        {"heart", &HamsterYard::heartFN, T::heartFrame + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        YardFixture f(3);
        if (c.choose) (f.yard.get()->*c.choose)();
        EXPECT_EQ(f.yard->playMode, c.mode);
        const Point before = {f.ham(3).x(), f.ham(3).y()};
        f.drag(3, -30, 20);
        EXPECT_DOUBLE_EQ(f.ham(3).x(), before.x - 30);
        EXPECT_DOUBLE_EQ(f.ham(3).y(), before.y + 20);
        f.root.frames(1);
        EXPECT_EQ(f.ham(3).currentFrame(), c.frameAfter);
        EXPECT_EQ(f.ham(3).converSationTxt->visible(), c.talks);
        // A plain tap is a press and a release: the same reaction.
        f.ham(3).converSationTxt->hide();
        f.tap(f.centre(3));
        EXPECT_EQ(f.ham(3).converSationTxt->visible(), c.talks);
    }
}

TEST(HamTest, PressBringsAllButHam1ToTheTop) {
    YardFixture f(4);
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        const int before = f.yard->childIndex(&f.ham(k));
        const Point p = f.centre(k);
        f.root.rt.stage().pointerDown(p.x, p.y);
        // Read while the pointer is still down, since it is the press that raises the hamster.
        const int during = f.yard->childIndex(&f.ham(k));
        f.root.rt.stage().pointerUp(p.x, p.y);
        if (k == 1) EXPECT_EQ(during, before);
        else EXPECT_EQ(during, f.yard->numChildren() - 1); // over the side bar and the buttons too
    }
}

// Ham1 slides beneath the others; releasing it over one of them still ends its drag.
TEST(HamTest, ReleaseOverAnotherHamsterEndsTheDragOfThePressedOne) {
    YardFixture f(2);
    f.yard->eatFN();
    const Point from = f.centre(1), to = f.centre(2);
    Stage& st = f.root.rt.stage();
    st.pointerDown(from.x, from.y);
    // Ham1 is not raised by the press, so hamster 2 lies above it where the pointer comes up. The
    // release must still reach hamster 1, or it would go on following the pointer.
    st.pointerMove(to.x, to.y);
    st.pointerUp(to.x, to.y);
    EXPECT_FALSE(f.ham(1).dragging());
    f.root.frames(1);
    EXPECT_EQ(f.ham(1).currentFrame(), T::eatFrame + 1);
    EXPECT_EQ(f.ham(2).currentFrame(), T::basicEnd); // it was only passed over
    const double x = f.ham(1).x();
    st.pointerMove(from.x, from.y);
    EXPECT_EQ(f.ham(1).x(), x);
}

TEST(HamTest, BubbleHidesThreeSecondsAfterEachLine) {
    YardFixture f(1);
    Ham& h = f.ham(1);
    h.DIA();
    EXPECT_TRUE(h.converSationTxt->visible());
    EXPECT_FALSE(h.converSationTxt->text().empty());
    EXPECT_EQ(h.conversationCount, kConversationCount);
    f.root.seconds(2.9);
    EXPECT_TRUE(h.converSationTxt->visible());
    f.root.seconds(0.2);
    EXPECT_FALSE(h.converSationTxt->visible());

    // A second line 2 s after the first keeps its own full three seconds.
    h.conversation("first");
    f.root.seconds(2.0);
    h.conversation("second");
    f.root.seconds(2.0);
    // Now 4 s after the first line, whose own three seconds ran out at 3 s, so the second line
    // must have started the wait afresh. The bubble is due to hide at 5 s, and the next step ends
    // at 5.1.
    EXPECT_TRUE(h.converSationTxt->visible());
    EXPECT_EQ(h.converSationTxt->text(), "second");
    f.root.seconds(1.1);
    EXPECT_FALSE(h.converSationTxt->visible());
}

TEST(HamTest, NoLinesMeansNoBubble) {
    YardFixture f(1);
    f.root.noLines = true;
    f.ham(1).DIA();
    EXPECT_FALSE(f.ham(1).converSationTxt->visible());
}

TEST(HamTest, LinesComeInThePlayersLanguage) {
    struct Case { int lang; std::string_view LangText::*field; };
    const Case cases[] = {{0, &LangText::eng}, {1, &LangText::kor}, {2, &LangText::jp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        YardFixture f(1, c.lang);
        for (int i = 0; i < 5; ++i) {
            f.ham(1).DIA();
            const std::string said = f.ham(1).converSationTxt->text();
            bool found = false;
            for (const LangText& l : conversationArray()) found |= (l.*c.field == said);
            EXPECT_TRUE(found) << said;
        }
    }
}

TEST(HamTest, BubbleSettingsAndWrapping) {
    YardFixture f(1);
    TextBubble& b = *f.ham(1).converSationTxt;
    EXPECT_EQ(b.x(), -55);
    EXPECT_EQ(b.y(), -85);
    EXPECT_EQ(b.style().text.size, 12);
    EXPECT_EQ(b.style().text.color, 0x333333u);
    EXPECT_FALSE(b.style().text.bold);
    EXPECT_EQ(b.style().fill, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(b.style().fillAlpha, 0.75);
    EXPECT_EQ(b.style().inset, 8); // room around the text
    EXPECT_TRUE(b.style().balanceLines);
    EXPECT_EQ(b.style().radius, 6);
    EXPECT_EQ(b.style().arrow, BubbleStyle::Arrow::Down);
    EXPECT_FALSE(b.style().shadow);

    f.ham(1).conversation("Hi!");
    const double narrow = b.fullWidth();
    const double oneLine = b.fullHeight();
    EXPECT_LT(narrow, 60);
    f.ham(1).conversation("Would you like to hear about my seeds?");
    EXPECT_LE(b.textWidth(), 100.5);
    // More than one and a half times the height of one line means that the text has wrapped.
    EXPECT_GT(b.fullHeight(), oneLine * 1.5);
}

TEST(HamTest, BubbleFollowsItsHamsterWhileDragged) {
    YardFixture f(1);
    f.ham(1).conversation("Wheee");
    // Measured on the stage, because the bubble's place relative to its hamster does not change in
    // a drag.
    const Point before = f.ham(1).converSationTxt->localToGlobal({0, 0});
    f.drag(1, 40, -25);
    const Point after = f.ham(1).converSationTxt->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(after.x - before.x, 40);
    EXPECT_DOUBLE_EQ(after.y - before.y, -25);
    EXPECT_TRUE(f.ham(1).converSationTxt->visible());
}

} // namespace
} // namespace tg

namespace tg {
namespace {

// Owns a cairo surface and its context, so it must not be copied. The members stand in the order
// they are built in: the surface needs w and h, and the context needs the surface.
struct Surface {
    explicit Surface(double scale)
        : w(static_cast<int>(576 * scale)), h(static_cast<int>(1024 * scale)),
          s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(s)) {
        cairo_scale(cr, scale, scale);
    }
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    int w, h;
    cairo_surface_t* s;
    cairo_t* cr;
};

// The pixels a hamster keeps between frames are the pose it shows, wherever
// it stands (fractional places too) and at any screen scale.
TEST(HamTest, DrawnArtMatchesItsPoseAtAnyPlaceAndScale) {
    // Whole poses, kept breaths, and the poses laid together from kept parts
    // (a blink, chewing with full cheeks, hearts mid-hop), for hamsters whose
    // accessory sits in front of the face, paws or body.
    struct Case { int id; double x, y, scale; int frame; };
    const Case cases[] = {{9, 100.3, 200.7, 1.0, 1},   {9, 250.5, 300.25, 2.0, 301}, {9, 120, 400, 1.5, 500},
                          {1, 130.6, 420.2, 1.0, 29},  {3, 200.5, 300.5, 1.0, 447},  {5, 310.2, 500.9, 2.0, 447},
                          {6, 90.25, 350.75, 1.0, 497}, {13, 300, 600, 1.5, 470},    {14, 222.4, 333.6, 1.0, 520}};
    FakeRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        auto h = makeHam(c.id, root);
        h->setArtScale(0.66);
        root.rt.stage().addChild(h);
        h->setPosition(c.x, c.y);
        h->gotoAndStop(c.frame);
        Surface viaStage(c.scale), direct(c.scale);
        // The first pass can fill the kept pixels and the second can draw from them, so the
        // comparison covers the kept ones too.
        for (int twice = 0; twice < 2; ++twice) root.rt.stage().render(viaStage.cr, true);
        const std::uint32_t bg = root.rt.stage().backgroundColor;
        cairo_set_source_rgb(direct.cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(direct.cr);
        cairo_translate(direct.cr, c.x, c.y + Ham::kArtDrop);
        // Uses drawnFrame and not c.frame, because during the idle the frame shown can be one
        // behind the current one.
        paintHamster(direct.cr, c.id, poseAt(h->drawnFrame()), 0.66);
        // cairo may hold drawing back, so both surfaces are flushed before their bytes are read.
        cairo_surface_flush(viaStage.s);
        cairo_surface_flush(direct.s);
        const unsigned char* a = cairo_image_surface_get_data(viaStage.s);
        const unsigned char* b = cairo_image_surface_get_data(direct.s);
        // Compared over the hamster's own box, where a misplaced pixel shows.
        const Rect box = h->getBounds();
        const int stride = cairo_image_surface_get_stride(direct.s);
        long total = 0, n = 0;
        int worst = 0;
        // The box is in stage units and is scaled to pixels. x counts bytes, four to a pixel: a
        // left edge of 10 at scale 2 starts at byte 80. All four channels are compared.
        for (int y = int(box.y * c.scale); y < int(box.bottom() * c.scale); ++y)
            for (int x = int(box.x * c.scale) * 4; x < int(box.right() * c.scale) * 4; ++x, ++n) {
                const int d = std::abs(int(a[y * stride + x]) - int(b[y * stride + x]));
                total += d;
                worst = std::max(worst, d);
            }
        // Also keeps the division below from running on an empty box.
        ASSERT_GT(n, 1000);
        EXPECT_LT(double(total) / double(n), 2.0); // a pixel off gives 5 and more
        EXPECT_LE(worst, 128); // flattening and resampling may shade an edge pixel a little differently
        root.rt.stage().removeChild(h);
    }
}

TEST(HamTest, IdleIsDrawnAtHalfRateWithNeighboursOutOfStep) {
    FakeRoot root;
    auto one = makeHam(1, root), two = makeHam(2, root);
    int together = 0;
    for (int f = T::basicFrame; f <= T::basicEnd; ++f) {
        one->gotoAndStop(f);
        two->gotoAndStop(f);
        const int a = one->drawnFrame(), b = two->drawnFrame();
        EXPECT_LE(f - a, 1);
        EXPECT_LE(f - b, 1);
        EXPECT_GE(a, T::basicFrame);
        // Counts the frames on which both clips draw exactly the current frame. The two ends are
        // left out, as both may be drawn exactly there.
        if (a == f && b == f && f != T::basicFrame && f != T::basicEnd) ++together;
    }
    EXPECT_EQ(together, 0);
    // Eating and hearts are drawn on every frame.
    for (int f : {T::eatFrame + 3, T::heartFrame + 8}) {
        one->gotoAndStop(f);
        EXPECT_EQ(one->drawnFrame(), f);
    }
}

} // namespace
} // namespace tg
