// The hamster yard through the real binary and its headless driver: the side
// bar and toast 22, a hamster that talks for three seconds, hearts, and a drag
// with down / move / up, all seen in the screenshots the driver writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "../e2e/e2e.h"
#include "platform/bitmap.h"

using namespace e2e;

namespace {

struct Change {
    int pixels = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
};

// Pixels that differ between two screenshots, inside [x0, x1) x [y0, y1).
Change changed(const fs::path& a, const fs::path& b, int x0 = 0, int y0 = 0, int x1 = 576, int y1 = 1024) {
    Change c;
    auto pa = tg::BitmapData::loadPng(a), pb = tg::BitmapData::loadPng(b);
    if (!pa || !pb) {
        c.pixels = -1;
        return c;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pa->getPixel32(x, y) != pb->getPixel32(x, y)) {
                ++c.pixels;
                c.left = std::min(c.left, x), c.right = std::max(c.right, x);
                c.top = std::min(c.top, y), c.bottom = std::max(c.bottom, y);
            }
    return c;
}

std::string shot(const TempDir& d, const char* name) { return "screenshot " + (d / name).string() + "\n"; }

TEST(HamstersE2E, SideBarClosesQuietlyAndOpensWithToast22) {
    TempDir d;
    const std::string script = std::string(kPastTheIntro) + "wait 1\n"
                               "tap mainScean.hamsterYard.sideBarmc.downbtn\n"
                               "wait 0.6\n"
                               "dump -\n"
                               "tap mainScean.hamsterYard.downbtn\n"
                               "wait 0.1\n"
                               "dump -\n";
    const GameRun r = play(d.path(), script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto first = nlohmann::json::parse(r.out.substr(0, r.out.find("\n{") + 1), nullptr, false);
    const auto last = lastDump(r);
    ASSERT_FALSE(last.is_discarded());
    if (!first.is_discarded() && first["toast"].is_object()) {
        EXPECT_NE(first["toast"]["index"], 22);
    }
    ASSERT_TRUE(last["toast"].is_object()) << r.out;
    EXPECT_EQ(last["toast"]["index"], 22);
    EXPECT_EQ(last["toast"]["y"], 350);
}

TEST(HamstersE2E, DropsTalkForThreeSecondsAndShowHearts) {
    TempDir d;
    // 22 s: the first hamster's idle, started within 3 s, is over (the intro cut short at once).
    const std::string script = "wait 1\ntap loader\nwait 21\n" + shot(d, "a.png") +
                               "tap mainScean.hamsterYard.ham1\nwait 0.5\n" + shot(d, "b.png") +
                               "tap mainScean.hamsterYard.sideBarmc.btn_2\nwait 0.1\n" + shot(d, "c.png") +
                               "tap mainScean.hamsterYard.ham1\nwait 0.2\n" + shot(d, "d.png") +
                               "wait 3\n" + shot(d, "e.png") +
                               "tap mainScean.hamsterYard.sideBarmc.btn_3\ntap mainScean.hamsterYard.ham1\nwait 1\n" +
                               shot(d, "f.png") + "wait 4\n" + shot(d, "g.png");
    const GameRun r = play(d.path(), script);
    ASSERT_EQ(r.status, 0) << r.err;
    // Before a mode is chosen a drop does nothing.
    EXPECT_EQ(changed(d / "a.png", d / "b.png").pixels, 0);
    // In "dia" a line shows in a small bubble, gone three seconds later.
    const Change talk = changed(d / "c.png", d / "d.png");
    EXPECT_GT(talk.pixels, 600);
    EXPECT_LT(talk.width(), 130);
    EXPECT_EQ(changed(d / "c.png", d / "e.png").pixels, 0);
    // In "heart" the hamster hops with hearts, then stands as before (side bar left out).
    EXPECT_GT(changed(d / "e.png", d / "f.png", 0, 0, 480).pixels, 1000);
    EXPECT_EQ(changed(d / "e.png", d / "g.png", 0, 0, 480).pixels, 0);
}

TEST(HamstersE2E, DragMovesTheHamsterAndDropsWithTheModesReaction) {
    TempDir find;
    // Where is hamster 1? Its hearts and hop mark it out.
    const std::string look = "wait 1\ntap loader\nwait 21\n" + shot(find, "rest.png") +
                             "tap mainScean.hamsterYard.sideBarmc.btn_3\ntap mainScean.hamsterYard.ham1\nwait 0.6\n" +
                             shot(find, "hop.png");
    ASSERT_EQ(play(find.path(), look).status, 0);
    const Change hop = changed(find / "rest.png", find / "hop.png", 0, 560, 480);
    ASSERT_GT(hop.pixels, 500);
    const int x = (hop.left + hop.right) / 2, y = hop.bottom - 30;

    TempDir d;
    const int dx = x < 300 ? 120 : -120;
    const std::string script = "wait 1\ntap loader\nwait 21\n" + shot(d, "before.png") +
                               "tap mainScean.hamsterYard.sideBarmc.btn_3\n" +
                               "down " + std::to_string(x) + " " + std::to_string(y) + "\n" + "move " +
                               std::to_string(x + dx / 2) + " " + std::to_string(y - 10) + "\n" + "move " +
                               std::to_string(x + dx) + " " + std::to_string(y - 20) + "\n" + "up " +
                               std::to_string(x + dx) + " " + std::to_string(y - 20) + "\nwait 0.6\n" +
                               shot(d, "hearts.png") + "wait 4\n" + shot(d, "after.png");
    const GameRun r = play(d.path(), script);
    ASSERT_EQ(r.status, 0) << r.err;
    // At rest again, the hamster stands 120 px from where it stood: the change spans both places.
    const Change moved = changed(d / "before.png", d / "after.png", 0, 560, 480);
    EXPECT_GT(moved.pixels, 2000);
    EXPECT_GE(moved.width(), 150);
    // The drop played the hearts at the new place.
    const Change hearts = changed(d / "after.png", d / "hearts.png", 0, 0, 480);
    EXPECT_GT(hearts.pixels, 500);
    EXPECT_NEAR((hearts.left + hearts.right) / 2.0, x + dx, 40);
}

TEST(HamstersE2E, BookOpensProfilesOfUnlockedHamstersOnlyAndClosesWithOk) {
    TempDir d;
    const std::string script = std::string(kPastTheIntro) + "wait 1\ntap mainScean.collectBtn\nwait 0.6\n" +
                               shot(d, "book.png") +
                               "tap collectCat.m1\n" + shot(d, "locked.png") + "tap collectCat.m0\n" +
                               shot(d, "card.png") + "dump -\ntap collectCat.top.okBtn\n" + shot(d, "closed.png") +
                               "tap collectCat.okBtn\nwait 0.6\ndump -\n";
    const GameRun r = play(d.path(), script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(changed(d / "book.png", d / "locked.png").pixels, 0); // hamster 2 is still locked
    EXPECT_GT(changed(d / "book.png", d / "card.png").pixels, 50000);
    EXPECT_EQ(changed(d / "book.png", d / "closed.png").pixels, 0);
    const auto open = nlohmann::json::parse(r.out.substr(0, r.out.find("\n{") + 1), nullptr, false);
    ASSERT_FALSE(open.is_discarded());
    EXPECT_FALSE(open["overlays"]["collectCat"].is_null());
    EXPECT_TRUE(lastDump(r)["overlays"]["collectCat"].is_null());
}

} // namespace
