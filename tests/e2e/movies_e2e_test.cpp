// The movies through the real binary: the first start's intro and the back
// key it holds, the ending card of a store with everything solved and the
// ending it leads to, and a game whose movie files are gone.
#include <gtest/gtest.h>

#include "e2e.h"
#include "platform/store.h"

using namespace e2e;

namespace {

TEST(MoviesE2e, TheFirstStartPlaysTheIntroAndHoldsTheBackKey)
{
    TempDir dir;
    // The first back key comes at about 0.7 seconds, during the intro, and the next at about 19.8,
    // after it has ended by itself. That one opens the exit dialog, and the last press closes it
    // again.
    const GameRun r = play(dir / "store", "wait 0.7\ndump -\nkey back\nwait 0.6\ndump -\nwait 18.5\nkey back\nwait 0.2\ndump -\n"
                                          "wait 0.6\nkey back\nwait 0.6\n"
                                          "dump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = allDumps(r);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["movie"], "intro");
    EXPECT_TRUE(d[0]["screens"]["swfbg"]["visible"]);
    EXPECT_FALSE(d[0]["screens"]["swfLoadMc"]["visible"]);
    EXPECT_EQ(d[1]["movie"], "intro");
    // The press must not be kept for later either: the movie still plays and no dialog has opened
    // 0.6 seconds after it.
    EXPECT_TRUE(d[1]["overlays"]["popMc"].is_null()) << "the back key does nothing during the movie";
    EXPECT_TRUE(d[2]["movie"].is_null());
    EXPECT_EQ(d[2]["overlays"]["popMc"], 3) << "after its fade the back key opens the exit dialog";
    EXPECT_FALSE(d[2]["screens"]["swfbg"]["visible"]);
    EXPECT_TRUE(d[2]["ads"]["banner"]);
    EXPECT_EQ(d[2]["store"]["sharedSetting"]["visited"], 1);
    EXPECT_TRUE(d[3]["overlays"]["popMc"].is_null());

    // The same store again: the first run has recorded the visit, so this start must show no
    // intro.
    const GameRun second = play(dir / "store", "wait 0.7\ndump -\n");
    EXPECT_TRUE(lastDump(second)["movie"].is_null()) << "only the first start";
}

TEST(MoviesE2e, EverythingSolvedOpensTheEndingCardAndItsMovie)
{
    TempDir dir;
    const fs::path store = dir / "store";
    // A first run lets the game write its own store, so the keys edited below exist with their
    // real layout.
    ASSERT_EQ(play(store, kPastTheIntro).status, 0);
    {
        // The block ends the handle's life before the binary opens the same folder.
        auto s = tg::Store::open(store, "Tumblegrid0718");
        for (const char* key : {"containerDataPack", "containerBigDataPack"}) {
            // list is a copy of the stored value, so the changed entries reach the store only
            // through set, and the flush below must succeed before the game can read them.
            nlohmann::json list = *s->get(key);
            for (auto& e : list) e["complete"] = true;
            s->set(key, list);
        }
        nlohmann::json setting = *s->get("sharedSetting");
        setting["levelCount"] = 1500;
        s->set("sharedSetting", setting);
        ASSERT_TRUE(s->flush());
    }
    // The three languages share one store, so this also shows that watching the ending doesn't use
    // it up: the card comes back at each start.
    for (const char* lang : {"en", "ko", "ja"}) {
        // The dumps catch the card, the movie shortly after the card is closed, and the screen
        // once the movie has run to its end.
        const GameRun r = play(store, "wait 3\ndump -\ntap endClip.closeBtn\nwait 0.2\ndump -\nwait 20.2\ndump -\n", lang);
        ASSERT_EQ(r.status, 0) << lang << "\n" << r.err;
        const auto d = allDumps(r);
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0]["overlays"]["endClip"], 1) << lang;
        EXPECT_TRUE(d[1]["overlays"]["endClip"].is_null()) << lang;
        EXPECT_EQ(d[1]["movie"], "ending") << lang;
        EXPECT_TRUE(d[2]["movie"].is_null()) << lang;
        EXPECT_FALSE(d[2]["screens"]["swfbg"]["visible"]) << lang;
    }
}

TEST(MoviesE2e, TheIntroCardInEachLanguageAndItsOkButton)
{
    TempDir dir;
    // Uses up the first-start intro, so the runs below open on the main screen and a card seen
    // there comes from the button.
    ASSERT_EQ(play(dir / "store", kPastTheIntro).status, 0);
    for (const char* lang : {"ko", "ja", "en"}) {
        // The first dump follows the tap without a wait, to catch the toast together with the
        // card.
        const GameRun r = play(dir / "store", "wait 3\ntap mainScean.introBtn\ndump -\ntap intro.okBtn\nwait 0.1\ndump -\n", lang);
        ASSERT_EQ(r.status, 0) << lang << "\n" << r.err;
        const auto d = allDumps(r);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0]["overlays"]["intro"], 1) << lang;
        EXPECT_EQ(d[0]["toast"]["index"], 21) << lang;
        EXPECT_EQ(d[0]["toast"]["y"], 350) << lang;
        EXPECT_TRUE(d[0]["movie"].is_null()) << "the card is not the movie";
        EXPECT_TRUE(d[1]["overlays"]["intro"].is_null()) << lang;
        EXPECT_EQ(d[1]["gameMode"], "mainScean") << lang;
    }
}

TEST(MoviesE2e, WithoutItsMovieFilesTheGameGoesOn)
{
    TempDir dir;
    const fs::path real = fs::path(TG_SOURCE_DIR) / "assets", assets = dir / "assets";
    fs::create_directories(assets);
    // Links in everything but the movies, so only their absence is tested. Removing the temporary
    // folder deletes the links and leaves the real assets alone.
    for (const char* sub : {"fonts", "sound", "img", "xml"}) fs::create_directory_symlink(real / sub, assets / sub);
    // Calls runGame directly because play has no way to pass --assets.
    const GameRun r = runGame({"--headless", "--script", "-", "--store", (dir / "store").string(), "--assets",
                               assets.string(), "--lang", "en"},
                              "wait 0.7\nkey back\nwait 0.2\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The failure must be reported by file name on standard error, yet the game still ends with
    // status 0.
    EXPECT_NE(r.err.find("cannot play the movie"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("intro.json"), std::string::npos) << r.err;
    const auto d = lastDump(r);
    EXPECT_TRUE(d["movie"].is_null());
    EXPECT_FALSE(d["screens"]["swfLoadMc"]["visible"]);
    EXPECT_FALSE(d["screens"]["swfbg"]["visible"]);
    // The back key opens the exit dialog at 0.7 seconds, a moment when a playing intro would have
    // held it, so a movie that fails to start doesn't leave the key blocked.
    EXPECT_EQ(d["overlays"]["popMc"], 3);
}

} // namespace
