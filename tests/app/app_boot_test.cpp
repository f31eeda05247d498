// Start-up: the order of the script, the store on first and later runs, the
// catalogue's failures, the hint line, toasts and the sound switches.
#include <gtest/gtest.h>

#include <fstream>

#include "app/advert_rules.h"
#include "app/store_busy_game.h"
#include "screens/header_strip.h"
#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "screens/mode_screen.h"
#include "data/title_map_data.h"
#include "screens/fire_effects.h"
#include "app/toast_table.h"
#include "app_harness.h"
#include "platform/ads.h"
#include "platform/native_app.h"
#include "platform/store.h"
#include "support/fake_root.h"

namespace tg {
namespace {

using testing::AppHarness;

// Reads the settings as the dump's store section holds them, not the live `data().sharedSetting`,
// so a test using it checks what was written and not just what was changed in memory.
nlohmann::json storedSetting(AppRoot& root)
{
    return root.dump()["store"]["sharedSetting"];
}

// Looks at the root straight after `boot()`, with no wait, so this is the state the script alone
// leaves behind. Paths such as "mainScean.startBtn" are checked as well as the top names, because
// a screen could exist without its children.
TEST(Boot, ScreensAreChildrenFromTheStartAndOverlaysNull)
{
    AppHarness h;
    AppRoot& root = h.boot();
    for (const char* name : {"mainScean", "select_SCEAN", "SMALL_LIST_SCEAN", "Detail_LIST_SCEAN",
                             "BIT_DETAIL_LIST_SCEAN", "mapPicross", "ResultMc", "SetMc", "headMC", "backBtn",
                             "backMenuBtn", "swfLoadMc", "swfbg"})
        EXPECT_NE(root.getChildByName(name), nullptr) << name;
    for (const char* path : {"mainScean.introBtn", "mainScean.startBtn", "mainScean.collectBtn",
                             "mainScean.settingMc", "mainScean.howBtn", "mainScean.txt", "headMC.levelTxt",
                             "headMC.catCountTxt", "select_SCEAN.normalBtn", "select_SCEAN.BigBtn",
                             "SetMc.exitSetBtn"})
        EXPECT_NE(root.findByPath(path), nullptr) << path;
    EXPECT_EQ(root.gameMode(), "mainScean");
    EXPECT_EQ(root.select_SCEAN->x(), 1000);
    EXPECT_EQ(root.SMALL_LIST_SCEAN->x(), 1000);
    EXPECT_EQ(root.BIT_DETAIL_LIST_SCEAN->x(), 1000);
    EXPECT_FALSE(root.SetMc->visible());
    EXPECT_EQ(root.SetMc->x(), 1000);
    EXPECT_GT(root.backMenuBtn->y(), 1024);
    // Overlays differ from screens: a screen is a child from the start and is parked at x 1000,
    // while these members stay null until something opens them. `popMc()`, for example, turns
    // non-null after "gameIngEnd" in the sound tests below.
    for (const DisplayPtr* o : {&root.popMc(), &root.replayMc(), &root.viewcat(), &root.collectCat(), &root.howMc(),
                                &root.tipMc(), &root.intro(), &root.endClip(), &root.loader()})
        EXPECT_EQ(*o, nullptr);
    EXPECT_EQ(root.effects().containFire.size(), 20u);
    EXPECT_EQ(root.effects().containFireClear.size(), 35u);
    // The cell fits a sheet counted four to a row: 5 = 1 * 4 + 1, so column 1, row 1, at 128
    // pixels a step. In the same way 34 = 6 * 5 + 4 puts the last clear-effect cell at 4 * 200 =
    // 800 across and 6 * 200 = 1200 down.
    EXPECT_EQ(root.effects().containFire[5], (SheetCell{128, 128, 128, 128}));
    EXPECT_EQ(root.effects().containFireClear[34], (SheetCell{800, 1200, 200, 200}));
    EXPECT_EQ(root.data().containerBigDataPack.size(), 20u);
    EXPECT_EQ(root.TitleMapData->size(), 20u);
    EXPECT_EQ(root.isMapMODE(), "");
    EXPECT_EQ(root.play().rw, 10);
    EXPECT_EQ(root.play().rh, 10);
}

TEST(Boot, CatalogueArrivesOnlyAfterTheScript)
{
    AppHarness h;
    AppRoot& root = h.boot();
    // The script has finished; the reading completes on the next turn.
    EXPECT_TRUE(root.myLoader);
    EXPECT_TRUE(root.data().containerDataPack.empty());
    EXPECT_TRUE(root.swfLoadMc->visible());
    // Long enough for the reading to complete but too short for `startMoving`, so the catalogue
    // can be seen loaded while `visited` is still 0. The further 0.5 s below takes the start past
    // that step.
    h.wait(0.1);
    EXPECT_FALSE(root.myLoader);
    EXPECT_EQ(root.data().containerDataPack.size(), 5u);  // three bad rows skipped
    EXPECT_EQ(root.data().containerDataPackMenu[0].size(), 3u);
    EXPECT_EQ(root.data().containerDataPackMenu[1].size(), 1u);
    // Solved over total for the first category, whose total is the three puzzles counted in
    // `containerDataPackMenu[0]` above.
    EXPECT_EQ(root.data().percentMcArray[0], "0/3");
    // The store was written by the first run, but visited waits for startMoving.
    EXPECT_EQ(storedSetting(root)["visited"], 0);
    h.wait(0.5);
    EXPECT_EQ(storedSetting(root)["visited"], 1);
}

// Both boots use one harness and therefore one store, which is what makes the second a later run.
// A fresh harness would give another first run.
TEST(Boot, FirstRunThenSecondRun)
{
    AppHarness h;
    AppRoot& first = h.bootToMain();
    auto store = first.dump()["store"];
    for (const char* key : {"sharedSetting", "containerDataPack", "containerBigDataPack", "SLOT_ARRAY",
                            "SLOT_BIG_ARRAY"})
        EXPECT_FALSE(store[key].is_null()) << key;
    // The whole stored record is compared with a default-constructed one that differs in `visited`
    // alone, so a first run that changes some other setting fails here too.
    SharedSetting expected;
    expected.visited = 1;
    EXPECT_EQ(store["sharedSetting"], toJson(expected));
    EXPECT_FALSE(first.swfLoadMc->visible());
    EXPECT_EQ(first.headMC->levelTxt->text(), "0");
    EXPECT_EQ(first.headMC->catCountTxt->text(), "1/15");

    // Plain `boot()` is used because the cover has to be caught part way. It is still opaque at
    // 2.0 s and gone at 3.2 s; with 1.5 s of waiting and 1 s of fading, that places the main
    // screen's readiness between 0.5 and 0.7 s.
    AppRoot& second = h.boot();
    h.wait(2.0);
    EXPECT_EQ(storedSetting(second)["visited"], 2);
    // Later runs: the cover waits 1.5 s after the main screen is ready, then fades over 1 s.
    EXPECT_TRUE(second.swfLoadMc->visible());
    EXPECT_DOUBLE_EQ(second.swfLoadMc->alpha(), 1.0);
    h.wait(1.2);
    EXPECT_FALSE(second.swfLoadMc->visible());
    EXPECT_TRUE(h.rt->ads().bannerShowing());
}

TEST(Boot, InitStartComesWithTheStoredSettingsInPlace)
{
    AppHarness h;
    AppRoot& first = h.bootToMain();
    // This call has to store the page as well as set it, since the value is next read by a new
    // root that gets its settings from the store.
    first.data().sharedFlushbigMapsharedFn(7);
    AppRoot& second = h.boot();
    // Starting at -1 tells an event that never came from one that came with a zero page. The
    // listener can be added after `boot()` because "InitStart" is sent during the wait that
    // follows.
    int seen = -1, sent = 0;
    h.rt->stage().addEventListener("InitStart", [&](Event&) {
        ++sent;
        seen = second.data().sharedSetting.BIGpage;
    });
    h.wait(3);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(seen, 7);
}

TEST(Boot, MainScreenStepsRunInOrderAroundInitStart)
{
    AppHarness h;
    AppRoot& first = h.bootToMain();
    // Three serves two checks: it is below five, so the hint line is shown, and it gives the
    // header a text to wait for that differs from the "0" of a first run.
    first.data().sharedSetting.levelCount = 3;
    first.data().saveSharedSetting();
    AppRoot& root = h.boot();
    // Each flag starts as the opposite of what is expected, so a listener that never runs fails
    // all four checks instead of passing unnoticed.
    bool hintSet = false, musicStarted = true, headerWritten = true, keysHooked = true;
    h.rt->stage().addEventListener("InitStart", [&](Event&) {
        hintSet = root.mainScean->txt->visible();  // step 3 came before
        musicStarted = root.music().started();      // step 5 comes after
        headerWritten = root.headMC->levelTxt->text() == "3";  // step 7 comes after
        keysHooked = h.rt->native().keepAwake();    // step 8 comes after
    });
    h.wait(1);
    EXPECT_TRUE(hintSet);
    EXPECT_FALSE(musicStarted);
    EXPECT_FALSE(headerWritten);
    EXPECT_FALSE(keysHooked);
    // The same steps are read again after the wait, which shows that they were merely later than
    // the event and not skipped.
    EXPECT_TRUE(root.music().started());
    EXPECT_EQ(root.headMC->levelTxt->text(), "3");
}

TEST(Boot, TheIntroHasItsPlaceOnTheFirstStartOnly)
{
    AppHarness h;
    // The harness stays outside the loop so that run 2 finds the store run 1 wrote. The run number
    // is then the one difference between the passes.
    for (int run = 1; run <= 2; ++run) {
        AppRoot& root = h.boot();
        bool backdropShown = false;
        h.rt->stage().addEventListener("InitStart", [&](Event&) { backdropShown = root.swfbg->visible(); });
        h.wait(0.6);
        EXPECT_EQ(backdropShown, run == 1) << run;
        // The first start's movie has taken the cover's place; a later start
        // keeps the cover 1.5 s, then fades it.
        EXPECT_EQ(root.swfLoadMc->visible(), run != 1) << run;
        EXPECT_EQ(root.swfbg->visible(), run == 1) << run;
        EXPECT_EQ(root.movies().playing(), run == 1 ? "intro" : "") << run;
        // Leaves ample time for the intro to end by itself on run 1, after which the backdrop must
        // be hidden again. On run 2 it was never up.
        h.wait(20);
        EXPECT_FALSE(root.swfbg->visible()) << run;
    }
}

TEST(Boot, ConversationHasFortyRowsInThreeLanguages)
{
    AppHarness h;
    const auto rows = h.boot().conversationArray();
    // Stops the test on a wrong count, and the loop then demands a text in every language, so a
    // row added in one language alone is reported by its index.
    ASSERT_EQ(rows.size(), 40u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].kor.empty()) << i;
        EXPECT_FALSE(rows[i].jp.empty()) << i;
        EXPECT_FALSE(rows[i].eng.empty()) << i;
    }
}

TEST(Boot, MergeKeepsProgressByNameAcrossAReorderedAndGrownCatalogue)
{
    using testing::catalogue;
    using testing::mapRow;
    AppHarness h;
    h.writeCatalogue(catalogue(mapRow("a", "m1", "0,0,5,5") + mapRow("b", "m1", "5,0,5,5")));
    AppRoot& first = h.bootToMain();
    // "b" sits at index 1 here and moves to index 0 in the next catalogue. If progress were
    // matched by position, "a" would inherit the solved mark, which the checks on `pack[0]` and
    // `pack[1]` would catch.
    first.data().correctStatus(*first.data().containerDataPack[1]);  // "b" solved

    h.writeCatalogue(catalogue(mapRow("b", "m1", "5,0,5,5") + mapRow("a", "m1", "0,0,5,5") +
                               mapRow("c", "m2", "10,0,5,5")));
    AppRoot& second = h.bootToMain();
    const auto& pack = second.data().containerDataPack;
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_EQ(pack[0]->uniqueMapName, "b");
    EXPECT_TRUE(pack[0]->complete);
    EXPECT_FALSE(pack[1]->complete);
    EXPECT_FALSE(pack[2]->complete);
    // The new puzzle "c" belongs to "m2", so the first category still holds two puzzles, of which
    // "b" is solved.
    EXPECT_EQ(second.data().percentMcArray[0], "1/2");
    // The merged list must also be written back in the catalogue's new order, not just held in
    // memory.
    const auto stored = second.dump()["store"]["containerDataPack"];
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]["uniqueMapName"], "b");
    EXPECT_EQ(stored[0]["complete"], true);
}

TEST(Boot, StoredRecordLackingFieldsAndKeysIsFilledFromTheDefaults)
{
    AppHarness h;
    {
        // The store is filled by hand before the game starts. The inner scope releases this handle
        // before the root opens the same store.
        auto store = Store::open(h.store, "Tumblegrid0718");
        store->set("sharedSetting", {{"levelCount", 7}, {"visited", 3}});
        ASSERT_TRUE(store->flush());
    }
    AppRoot& root = h.bootToMain();
    EXPECT_EQ(root.data().sharedSetting.levelCount, 7);
    // The stored 3 is kept and this start adds one. The fields absent from the record, such as
    // `autoCheck` and `pageArr`, take their defaults without disturbing the two that were there.
    EXPECT_EQ(root.data().sharedSetting.visited, 4);
    EXPECT_EQ(root.data().sharedSetting.autoCheck, 1);
    EXPECT_EQ(root.data().sharedSetting.pageArr[9], 1);
    const auto stored = root.dump()["store"];
    for (const char* key : {"containerDataPack", "containerBigDataPack", "SLOT_ARRAY", "SLOT_BIG_ARRAY"})
        EXPECT_FALSE(stored[key].is_null()) << key;
    EXPECT_EQ(stored["containerDataPack"].size(), 5u);
}

TEST(Boot, StoredValueOfTheWrongShapeFallsBackAloneAndTheOriginalIsKept)
{
    AppHarness h;
    {
        auto store = Store::open(h.store, "Tumblegrid0718");
        // A good record stands next to a broken one to show that the repair is made per key: level
        // 12 survives while the puzzle list is rebuilt with the catalogue's five rows.
        store->set("sharedSetting", {{"levelCount", 12}});
        store->set("containerDataPack", "not a list");
        ASSERT_TRUE(store->flush());
    }
    ::testing::internal::CaptureStderr();
    AppRoot& root = h.bootToMain();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("containerDataPack \"not a list\" is not a list"), std::string::npos) << err;
    EXPECT_EQ(root.data().sharedSetting.levelCount, 12);
    const auto stored = root.dump()["store"];
    EXPECT_EQ(stored["sharedSetting"]["levelCount"], 12);
    EXPECT_EQ(stored["containerDataPack"].size(), 5u);
    int copies = 0, aside = 0;
    for (const auto& f : std::filesystem::directory_iterator(h.store)) {
        // The comparison gives a bool, so each matching file name adds one and the others add
        // nothing.
        copies += f.path().filename().string().find(".before-repair-") != std::string::npos;
        aside += f.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    EXPECT_EQ(copies, 1) << "the file as it was is kept beside the repaired one";
    EXPECT_EQ(aside, 0);
}

TEST(Boot, ASecondStartOnABusyStoreSaysSoInItsWindowAndOpensNoStore)
{
    for (const auto& [lang, words] : {std::pair<const char*, const char*>{"en", "Tumblegrid is already open."},
                                      {"ko", "텀블그리드가 이미 열려 있어요."}}) {
        const auto dir = testing::makeTempDir("tg-busy");
        // The runtime is built directly, without the harness, because the busy notice is a game of
        // its own and the test needs a store directory that nobody has created yet.
        RuntimeOptions o;
        o.assetsDir = std::filesystem::path(TG_SOURCE_DIR) / "assets";
        o.storeDir = dir / "store";
        o.lang = lang;
        {
            Runtime rt(o);
            StoreBusyGame busy;
            busy.start(rt);
            rt.frame(0.1);
            ASSERT_NE(busy.cover(), nullptr);
            EXPECT_TRUE(busy.cover()->onStage());
            // A substring search is enough because the message goes on after a line break with the
            // request to close the other window.
            EXPECT_NE(busy.cover()->message->text().find(words), std::string::npos) << busy.cover()->message->text();
            EXPECT_EQ(rt.store(), nullptr);
        }
        // Checked after the inner scope has destroyed the runtime, so a store directory created
        // during shutdown would be noticed as well.
        EXPECT_FALSE(std::filesystem::exists(o.storeDir)) << lang;
        std::filesystem::remove_all(dir);
    }
}

TEST(Boot, UnreadableCatalogueKeepsTheCoverUpAndTheStoreUntouched)
{
    const struct {
        const char* lang;
        const char* catalogueText;  // nullptr: no file at all
        const char* words;
    } cases[] = {
        {"en", nullptr, "The puzzle catalogue could not be read."},
        {"ko", "this is not xml <<<", "퍼즐 목록을 읽을 수 없어요."},
        {"ja", "<PicrossMap><Map></PicrossMap>", "パズルの一覧を読み込めませんでした。"},
        // Readable, but not one playable puzzle: as broken as an unreadable file.
        {"en", "<PicrossMap><Map uniqueMapName=\"x\" dataRectangle=\"0,0,5\"/></PicrossMap>",
         "The puzzle catalogue could not be read."},
    };
    // Every case gets its own harness, since each one spoils the catalogue of the harness it runs
    // in. In the last case the rectangle has three numbers where a playable row has four.
    for (const auto& c : cases) {
        AppHarness h(c.lang);
        h.bootToMain();  // a good first run leaves a store behind
        // Taken after the good run and compared whole at the end, so even the `visited` count must
        // not move when the catalogue fails.
        const auto before = h.root->dump()["store"];
        if (c.catalogueText)
            h.writeCatalogue(c.catalogueText);
        else
            std::filesystem::remove(h.assets / "xml/picross.xml");
        ::testing::internal::CaptureStderr();
        AppRoot& root = h.boot();
        // Well beyond the roughly 3 s after which a normal later start has faded its cover, so a
        // cover still opaque here is staying up.
        h.wait(5);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("picross.xml"), std::string::npos) << err;
        EXPECT_TRUE(root.swfLoadMc->visible()) << c.lang;
        EXPECT_DOUBLE_EQ(root.swfLoadMc->alpha(), 1.0);
        EXPECT_NE(root.swfLoadMc->message->text().find(c.words), std::string::npos) << root.swfLoadMc->message->text();
        EXPECT_EQ(root.dump()["store"], before) << c.lang;
        EXPECT_FALSE(root.catalogueProblem.empty());
    }
}

TEST(Boot, HintLineShowsBelowLevelFiveOnly)
{
    // The two levels on either side of the limit. The level is saved and the game started again
    // because the hint is decided during start-up.
    for (int level : {4, 5}) {
        AppHarness h("ja");
        AppRoot& first = h.bootToMain();
        first.data().sharedSetting.levelCount = level;
        first.data().saveSharedSetting();
        AppRoot& root = h.bootToMain();
        const bool shown = root.mainScean->txt->visible();
        EXPECT_EQ(shown, level < 5) << level;
        if (shown) {
            const std::string t = root.mainScean->txt->text();
            // Either text is accepted because the hint line is picked by a random draw at each
            // start.
            EXPECT_TRUE(t == "ハムスターを散策しながらドラッグ" || t == "ハムスターはレベル100単位で表示されます") << t;
        }
    }
}

TEST(Boot, HeaderShowsLevelAndHamsterCount)
{
    // The count is one hamster plus one for every full hundred levels, with a ceiling of 15: 99
    // gives 0 + 1 = 1, 100 gives 2, 999 gives 9 + 1 = 10, and 2000 would give 21 but stays at 15.
    const struct {
        int level;
        const char* cats;
    } cases[] = {{0, "1/15"}, {99, "1/15"}, {100, "2/15"}, {999, "10/15"}, {1400, "15/15"}, {2000, "15/15"}};
    AppHarness h;
    h.bootToMain();
    for (const auto& c : cases) {
        h.root->data().sharedSetting.levelCount = c.level;
        h.root->data().saveSharedSetting();
        AppRoot& root = h.bootToMain();
        EXPECT_EQ(root.headMC->levelTxt->text(), std::to_string(c.level));
        EXPECT_EQ(root.headMC->catCountTxt->text(), c.cats) << c.level;
    }
}

TEST(Boot, AdvertsStayAwayAboveLevelOneThousand)
{
    // The limit itself still has adverts: 1000 shows the banner and 1001 is the first level
    // without it.
    for (int level : {1000, 1001}) {
        AppHarness h;
        h.bootToMain();
        h.root->data().sharedSetting.levelCount = level;
        h.root->data().saveSharedSetting();
        AppRoot& root = h.bootToMain();
        EXPECT_EQ(root.adverts().isADFREE, level > 1000);
        EXPECT_EQ(h.rt->ads().bannerShowing(), level <= 1000) << level;
    }
}

// A seed whose next `n` draws all fall below one tenth (or none does).
std::uint64_t seedWhoseNextDraws(Runtime& rt, int n, bool below)
{
    // Tries seeds from 1 upwards and returns the first that fits. The trial draws leave the
    // generator advanced, so the caller has to seed it again with the result. For three draws
    // below 0.1 about one seed in 1000 fits; for three at or above it, about 73 in 100.
    for (std::uint64_t seed = 1;; ++seed) {
        rt.rng().seed(seed);
        bool all = true;
        for (int i = 0; i < n && all; ++i) all = (rt.random() < 0.1) == below;
        if (all) return seed;
    }
}

TEST(Boot, AdvertNoticeComesAboutOneStartInTen)
{
    // Each start draws once from the seeded source and shows the notice when
    // the draw is below one tenth: over many starts, exactly that often.
    testing::FakeRoot shell;
    const int starts = 2000;
    shell.rt.rng().seed(11);
    int below = 0;
    for (int i = 0; i < starts; ++i) below += shell.rt.random() < 0.1;
    // Seeding with the same number again replays the sequence just counted. The two totals agree
    // only while each `totalADOpen` call takes exactly one draw; a second draw would shift all
    // that follow.
    shell.rt.rng().seed(11);
    for (int i = 0; i < starts; ++i) AdvertRules(shell).totalADOpen();
    const std::vector<int> shown = shell.toastIndices();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 19), below);
    // With 2000 starts this allows 200 give or take 50, which checks the generator and not the
    // advert rules.
    EXPECT_NEAR(below, starts / 10, starts / 40) << "the source itself draws one in ten below 0.1";

    // The game's own start asks the rules: the hint line draws first, then
    // the notice (three draws of the same kind leave room for one more).
    for (const bool shows : {true, false}) {
        AppHarness h;
        AppRoot& root = h.boot();
        // Seeded after `boot()` because the draws that matter happen in the wait below. The search
        // runs first as the argument, and its leftover state is overwritten by this seeding.
        h.rt->rng().seed(seedWhoseNextDraws(*h.rt, 3, shows));
        h.wait(0.6);
        EXPECT_EQ(root.toasts().toastIndex == 19, shows);
    }
}

// ------------------------------------------------------------------ toasts

TEST(Toast, ANewToastReplacesTheShowingOneWithItsOwnTime)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.toast(5);
    EXPECT_TRUE(root.toasts().isToast);
    EXPECT_EQ(root.toasts().commentMcTip->text(), "Save complete\n\nWill be saved ten recent order");
    h.wait(1.0);
    // Replaces toast 5 one second into its time. Had the old timer been left running, it would
    // close the new bubble during the next wait.
    root.toast(13, 100);
    EXPECT_EQ(root.toasts().commentMcTip->text(), "Hints that can be left once ");
    EXPECT_DOUBLE_EQ(root.toasts().commentMcTip->y(), 100);
    h.wait(1.5);  // toast 5 would have gone by now
    EXPECT_TRUE(root.toasts().isToast);
    // This reaches 2.9 s after the second call and the next wait 3.1 s, which brackets a showing
    // time of 3 s for toast 13.
    h.wait(1.4);
    EXPECT_TRUE(root.toasts().isToast);
    h.wait(0.2);
    EXPECT_FALSE(root.toasts().isToast);
    // The bubble is taken off the display but `toasts()` still holds the object, so its members
    // can be read after it has gone.
    EXPECT_EQ(root.toasts().commentMcTip->parent(), nullptr);
}

TEST(Toast, TheSameToastTwiceStaysItsFullTimeAfterTheSecondCall)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.toast(9);  // 1 s
    h.wait(0.8);
    root.toast(9);
    // Now 1.6 s after the first call and 0.8 s after the second. The first timer would have ended
    // at 1.0 s, so the bubble is still up only because the second call restarted the time.
    h.wait(0.8);
    EXPECT_TRUE(root.toasts().isToast);
    h.wait(0.3);
    EXPECT_FALSE(root.toasts().isToast);
}

TEST(Toast, IsOnTopCentredOnTheBubbleMiddleInThePlayersLanguage)
{
    // German has no text of its own here and falls back to English.
    const struct {
        const char* lang;
        const char* text;
    } cases[] = {{"ja", "保存完了"}, {"ko", "저장완료"}, {"de", "Save complete,"}};
    for (const auto& c : cases) {
        AppHarness h(c.lang);
        AppRoot& root = h.bootToMain();
        root.toast(9);
        EXPECT_EQ(root.toasts().commentMcTip->text(), c.text);
        Stage& st = h.rt->stage();
        // The last child of the stage is painted over the others, so this is the check that the
        // toast is on top.
        EXPECT_EQ(st.childAt(st.numChildren() - 1), root.toasts().commentMcTip);
        // The bubble's x is where its text begins, and the painted edge lies one inset of 16
        // further left. A bubble 200 wide, for example, has its edge at 192 and its x at 208,
        // which puts its middle at 292.
        const double left = root.toasts().commentMcTip->x() - 16;
        EXPECT_NEAR(left + root.toasts().commentMcTip->fullWidth() / 2, 292, 1e-9);
        EXPECT_DOUBLE_EQ(root.toasts().commentMcTip->y(), 400);
    }
}

TEST(Toast, ALongTextWrapsAtSevenHundred)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.toast(9, 200);
    // Measured before toast 7 replaces the text, because both toasts are shown in the same bubble
    // member.
    const double oneLine = root.toasts().commentMcTip->fullHeight();
    root.toast(7, 200);  // one line break: two lines
    EXPECT_GT(root.toasts().commentMcTip->fullHeight(), oneLine + 15);
    EXPECT_DOUBLE_EQ(root.toasts().commentMcTip->y(), 200);
    EXPECT_EQ(root.toasts().commentMcTip->style().maxWidth, 700);
    EXPECT_EQ(root.toasts().commentMcTip->style().inset, 16);
    EXPECT_EQ(root.toasts().commentMcTip->style().radius, 10);
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "hamsters nibble seeds ";
    root.toasts().commentMcTip->setText(longText);
    // The limit of 700 applies to the text, and the inset is added on both sides, so the whole
    // bubble may reach 732.
    EXPECT_LE(root.toasts().commentMcTip->fullWidth(), 700 + 2 * 16 + 1e-9);
    EXPECT_GT(root.toasts().commentMcTip->fullHeight(), oneLine + 15);
}

TEST(Toast, TapsGoThroughTheBubble)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.toast(21, 310);  // over the start button
    const Point c = root.mainScean->startBtn->getBounds().centre();
    // Makes sure the bubble really covers the tapped point. Without this the tap could miss the
    // bubble and the test would pass without proving anything.
    ASSERT_TRUE(root.toasts().commentMcTip->getBounds().contains(c.x, c.y));
    h.rt->stage().pointerDown(c.x, c.y);
    h.rt->stage().pointerUp(c.x, c.y);
    EXPECT_EQ(root.gameMode(), "modeScean");
}

// ------------------------------------------------------------------ sound

TEST(Sound, EffectSwitchAndNamesDecideWhatPlays)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    // Empties the list of effects already played during start-up, so the checks below see this
    // test's sounds alone. The result is dropped on purpose.
    h.effects();
    root.playSound("clickSound");
    root.playSound("success", 0.8);
    root.playSound("noSuchSound");
    auto played = h.sound().takeEffects();
    ASSERT_EQ(played.size(), 2u);
    // Called without a volume, an effect plays at 0.5. The unknown name plays nothing and leaves
    // no entry, hence two effects from three calls.
    EXPECT_EQ(played[0], (EffectPlayed{"clickSound", 0.5}));
    EXPECT_EQ(played[1], (EffectPlayed{"success", 0.8}));
    // Changed in memory without saving: the switch is read at each call, so it works at once for
    // every known name.
    root.data().sharedSetting.effectSound = 0;
    for (const char* n : AppRoot::soundNames()) root.playSound(n);
    EXPECT_TRUE(h.effects().empty());
}

TEST(Sound, LostLivesNeedTheMusicSwitchToo)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    root.data().sharedSetting.bgSound = 0;
    h.effects();
    h.rt->stage().dispatch("gameIngEnd");
    EXPECT_TRUE(h.effects().empty());
    // The dialog opens even though the sound was held back, so the music switch silences the event
    // without suppressing it. It is closed before the event is sent again.
    ASSERT_NE(root.popMc(), nullptr);
    root.erasePop();
    root.data().sharedSetting.bgSound = 1;
    h.rt->stage().dispatch("gameIngEnd");
    EXPECT_EQ(h.effects(), std::vector<std::string>{"failSound"});
}

TEST(Sound, BackgroundFadesTheMusicAndIdlesTheFrameRate)
{
    AppHarness h;
    AppRoot& root = h.bootToMain();
    h.wait(3);
    EXPECT_NEAR(root.music().soundT(), 0.02, 1e-9);
    NativeApp& app = h.rt->native();
    app.notifyDeactivate();
    EXPECT_DOUBLE_EQ(h.rt->stage().frameRate(), 1);
    // The music has faded to silence within 0.6 s of leaving, while the return is given 3.1 s to
    // climb back to its level of 0.02.
    h.wait(0.6);
    EXPECT_DOUBLE_EQ(h.rt->sound().musicVolume(), 0.0);
    app.notifyActivate();
    EXPECT_DOUBLE_EQ(h.rt->stage().frameRate(), 24);
    h.wait(3.1);
    EXPECT_NEAR(h.rt->sound().musicVolume(), 0.02, 1e-9);
    EXPECT_TRUE(app.keepAwake());
}

} // namespace
} // namespace tg
