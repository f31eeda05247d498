// The intro and ending movies with their cards, in a whole game: the first
// start's movie and the back key it holds, the ending card at every start
// while everything is solved, the ending's frame rates, and a movie file
// that is missing or unreadable.
#include <gtest/gtest.h>

#include <fstream>

#include "app/movie_cards.h"
#include "app/movie_player.h"
#include "app_harness.h"
#include "platform/ads.h"
#include "platform/native_app.h"
#include "screens/loading_cover.h"

namespace tg {
namespace {

using testing::AppHarness;
namespace fs = std::filesystem;

// The rate the platform layer holds at this moment: 10 while a movie plays, 24 for the game, 1 in
// the background.
double fps(AppHarness& h) { return h.rt->native().frameRate(); }

// Everything solved, stored; the next boot opens the ending card.
void solveEverything(AppHarness& h)
{
    // This boot uses up the first start, so the boot the caller makes next opens the ending card
    // and not the intro movie.
    AppRoot& first = h.bootToMain();
    // The flags are set straight on the packs in memory, for the small and the big puzzles alike;
    // no board is played.
    for (auto& e : first.data().containerDataPack) e->complete = true;
    for (auto& b : first.data().containerBigDataPack) b->complete = true;
    first.data().sharedFlushBigData();
    first.data().correctStatus(*first.data().containerDataPack[0]);
    first.data().sharedSetting.levelCount = 1500;
    first.data().saveSharedSetting();
    // The turn is ended here so that everything saved above is in the store before the caller
    // boots the game again.
    h.rt->endTurn();
}

TEST(Movies, TheFirstStartPlaysTheIntroAndHoldsTheBackKeyUntilItsFadeEnds)
{
    AppHarness h;
    AppRoot& root = h.boot();
    h.wait(0.6);
    ASSERT_EQ(root.movies().playing(), "intro");
    EXPECT_EQ(root.dump()["movie"], "intro");
    EXPECT_FALSE(root.swfLoadMc->visible()) << "the movie takes the cover's place once it has loaded";
    EXPECT_TRUE(root.swfbg->visible());
    EXPECT_EQ(fps(h), 10);
    ASSERT_NE(root.loader(), nullptr);
    EXPECT_DOUBLE_EQ(root.loader()->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(root.loader()->y(), 100);
    EXPECT_FALSE(h.rt->ads().bannerShowing());
    // The back key does nothing while the movie plays, nor while it fades.
    for (double at : {5.0, 18.9}) {
        // The times are points on the clock, not lengths: from 5.0 the second pass waits 13.9 s,
        // which lands inside the fade.
        h.wait(at - h.rt->clock().now());
        // Reading the effects also empties them. Without this call the comparison below would
        // include sounds made before this press.
        h.effects();
        h.rt->stage().keyDown("back");
        EXPECT_EQ(root.popMc(), nullptr) << at;
        // The press does reach the navigator, which clicks and then stops at the loader layer, so
        // the sound alone is the expected result.
        EXPECT_EQ(h.effects(), std::vector<std::string>{"clickSound"}) << at;
    }
    EXPECT_LT(root.loader()->alpha(), 1.0) << "18 s after it loaded, it fades";
    h.wait(19.7 - h.rt->clock().now());
    EXPECT_EQ(root.movies().playing(), "");
    // With no movie the dump holds null, where playing() gives an empty string.
    EXPECT_TRUE(root.dump()["movie"].is_null());
    EXPECT_EQ(root.loader(), nullptr);
    EXPECT_FALSE(root.swfbg->visible());
    EXPECT_EQ(fps(h), 24);
    EXPECT_TRUE(h.rt->ads().bannerShowing());
    h.rt->stage().keyDown("back");
    EXPECT_EQ(root.dump()["overlays"]["popMc"], 3) << "the back key is free again: the exit dialog";
}

// Going to the background drops the rate to 1, and coming back sets 24 even though the movie,
// which started at 10, is still playing. The movie follows the clock and not the frames drawn, so
// it ends at the same time as one that was never interrupted.
TEST(Movies, BackFromTheBackgroundTheMovieRunsAtTwentyFourToItsEnd)
{
    AppHarness h;
    AppRoot& root = h.boot();
    h.wait(2);
    ASSERT_EQ(fps(h), 10);
    h.rt->native().notifyDeactivate();
    EXPECT_EQ(fps(h), 1);
    // These 3 s in the background count towards the movie: it is still over by 19.7 s on the
    // clock, as in the test above.
    h.wait(3);
    h.rt->native().notifyActivate();
    EXPECT_EQ(fps(h), 24);
    EXPECT_EQ(root.movies().playing(), "intro") << "the movie goes on where the clock is";
    h.wait(19.7 - h.rt->clock().now());
    EXPECT_EQ(root.movies().playing(), "");
    EXPECT_EQ(fps(h), 24);
    EXPECT_FALSE(root.swfbg->visible());
}

TEST(Movies, AClickOrAKeyCutsTheIntroShortButTheBackKeyDoesNot)
{
    const struct {
        const char* what;
        std::function<void(AppHarness&)> act;
        bool cut;
    } cases[] = {
        {"a click", [](AppHarness& h) { h.rt->stage().pointerDown(288, 512), h.rt->stage().pointerUp(288, 512); }, true},
        {"a key", [](AppHarness& h) { h.rt->stage().keyDown("space"); }, true},
        {"the back key", [](AppHarness& h) { h.rt->stage().keyDown("back"); }, false},
    };
    // Each case needs a harness of its own, because the intro plays only on the first start of a
    // store.
    for (const auto& c : cases) {
        AppHarness h;
        AppRoot& root = h.boot();
        h.wait(2);
        c.act(h);
        // Long enough for a cut movie to be gone, yet only about 3.1 s in all, far from the 18 s
        // after which the movie would fade by itself. An empty name here can therefore only come
        // from the cut.
        h.wait(1.1);
        EXPECT_EQ(root.movies().playing(), c.cut ? "" : "intro") << c.what;
        // The click lands in the middle of the screen with the game lying under the movie, so an
        // open dialog would mean the press went through.
        EXPECT_EQ(root.popMc(), nullptr) << c.what << ": nothing under the movie was pressed";
    }
}

TEST(Movies, TheSecondStartPlaysNoMovie)
{
    AppHarness h;
    h.bootToMain();
    AppRoot& root = h.boot();
    // Looks every 0.1 s for 3 s, since a single look at the end would miss a movie that had
    // started and been cut short in between.
    for (int i = 0; i < 30; ++i) {
        h.wait(0.1);
        EXPECT_EQ(root.movies().playing(), "");
    }
    EXPECT_FALSE(root.swfbg->visible());
}

TEST(Movies, TheEndingCardOpensAtStartAndLeadsToTheEndingMovie)
{
    AppHarness h;
    solveEverything(h);
    AppRoot& root = h.boot();
    h.wait(3);
    ASSERT_NE(root.endClip(), nullptr);
    // The layer is handed out as its base type. The cast both checks that it is the ending card
    // and gives access to its animation and its button.
    auto* card = dynamic_cast<EndMc*>(root.endClip().get());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->mc->isPlaying());
    h.rt->stage().keyDown("back");
    EXPECT_NE(root.endClip(), nullptr) << "the back key leaves the ending card alone";
    h.wait(0.6);

    const Point c = card->closeBtn->getBounds().centre();
    h.rt->stage().pointerDown(c.x, c.y);
    h.rt->stage().pointerUp(c.x, c.y);
    // The card is read through a raw pointer after it has been closed. That works because the
    // navigator keeps a closed layer until its next turn, so this check must come before the next
    // wait.
    EXPECT_FALSE(card->mc->isPlaying()) << "the card stops its animation first";
    EXPECT_EQ(root.endClip(), nullptr);
    EXPECT_EQ(root.movies().playing(), "ending");
    EXPECT_EQ(fps(h), 10) << "the ending lowers the rate before it loads";
    h.wait(0.05);
    ASSERT_NE(root.movies().player(), nullptr);
    // The load fell somewhere in the 0.05 s just waited, so this reading is at most 0.05 s late.
    // The margins below allow for it: at 19.8 s after this point the movie has run for at most
    // 19.85 s of its 20, and at 20.05 s it must be over.
    const double loadedAt = h.rt->clock().now();
    EXPECT_TRUE(root.swfbg->visible());
    h.wait(19.8);
    EXPECT_EQ(root.movies().playing(), "ending") << "it fades over two seconds";
    EXPECT_EQ(fps(h), 10);
    // Subtracting the clock leaves about 0.25 s to wait, counted from the load and not from the
    // previous check.
    h.wait(loadedAt + 20.05 - h.rt->clock().now());
    EXPECT_EQ(root.movies().playing(), "");
    EXPECT_EQ(fps(h), 24);
    EXPECT_FALSE(root.swfbg->visible());
}

TEST(Movies, AMovieThatCannotBeReadIsAsIfItHadEnded)
{
    const struct {
        const char* what;
        const char* text; // nullptr: no file at all
        // A piece of the message expected on stderr, next to the name of the file.
        const char* said;
    } cases[] = {
        {"missing", nullptr, "No such file"},
        {"not JSON", "{ this is not", "not a JSON object"},
        {"an unknown actor", R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 18, "actors": [{"kind": "dragon"}]}]})",
         "unknown kind \"dragon\""},
        {"a scene ending before it starts",
         R"({"size": [720, 1030], "scenes": [{"from": 5, "to": 2, "actors": []}]})", "ends before it starts"},
    };
    for (const auto& c : cases) {
        AppHarness h;
        // remove() takes away a single entry and throws on a folder that still has files in it.
        // The folder made next is therefore empty, and the file written below is the only movie
        // the game can find.
        fs::remove(h.assets / "movies");
        fs::create_directories(h.assets / "movies");
        if (c.text) std::ofstream(h.assets / "movies/intro.json") << c.text;
        ::testing::internal::CaptureStderr();
        AppRoot& root = h.boot();
        h.wait(0.6);
        // This also ends the capture. Google Test allows one stderr capture at a time, so every
        // pass of the loop has to close its own before the next begins.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("intro.json"), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
        // From here on the state must equal the one after a movie that ran to its end: no cover,
        // no backdrop, the rate at 24, the banner showing and the back key working.
        EXPECT_EQ(root.movies().playing(), "") << c.what;
        EXPECT_FALSE(root.swfLoadMc->visible()) << c.what << ": the cover is gone";
        EXPECT_FALSE(root.swfbg->visible()) << c.what;
        EXPECT_EQ(fps(h), 24) << c.what;
        EXPECT_TRUE(h.rt->ads().bannerShowing()) << c.what;
        h.wait(3.1);
        EXPECT_NEAR(h.rt->sound().musicVolume(), 0.02, 1e-9) << c.what << ": the music has come in";
        h.rt->stage().keyDown("back");
        EXPECT_EQ(root.dump()["overlays"]["popMc"], 3) << c.what << ": the back key is free";
    }
}

TEST(Movies, AMissingEndingStillGivesTheGameBack)
{
    AppHarness h;
    solveEverything(h);
    // Removed only after solveEverything(), whose own first start still finds its intro.
    fs::remove(h.assets / "movies");
    AppRoot& root = h.boot();
    h.wait(3);
    ASSERT_NE(root.endClip(), nullptr);
    ::testing::internal::CaptureStderr();
    // Called directly instead of through the card's button, so the test depends on the loading
    // alone.
    root.endingFn();
    // The ending loads on a later turn, not inside endingFn(), so the capture has to stay open
    // during this wait.
    h.wait(0.1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("ending.json"), std::string::npos);
    EXPECT_EQ(root.movies().playing(), "");
    EXPECT_FALSE(root.swfbg->visible());
    EXPECT_EQ(fps(h), 24);
}

TEST(Movies, TheIntroCardShowsItsWordsInThePlayersLanguage)
{
    const struct {
        const char* lang;
        // The frame of the card's words. The language must match exactly: "ko" gives frame 1,
        // while "ko-KR" falls through to the English frame 3.
        int frame;
    } cases[] = {{"ko", 1}, {"ja", 2}, {"en", 3}, {"ko-KR", 3}};
    for (const auto& c : cases) {
        AppHarness h(c.lang);
        AppRoot& root = h.bootToMain();
        root.introFn();
        auto* card = dynamic_cast<Intro*>(root.intro().get());
        ASSERT_NE(card, nullptr) << c.lang;
        EXPECT_EQ(card->markMc->currentFrame(), c.frame) << c.lang;
        // The card brings a toast with it, and its index is the same in every language.
        EXPECT_EQ(root.dump()["toast"]["index"], 21);
        card->okBtn->onClick();
        EXPECT_EQ(root.intro(), nullptr);
    }
}

} // namespace
} // namespace tg
