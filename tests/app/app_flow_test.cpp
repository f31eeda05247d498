// Screen flow: forward moves and their slides, the back key in every state,
// its debounce, the settings panel and the lesson's way in and out.
#include <gtest/gtest.h>

#include <functional>

#include "screens/header_strip.h"
#include "screens/main_screen.h"
#include "screens/mode_screen.h"
#include "ui/widgets.h"
#include "app_harness.h"
#include "platform/native_app.h"
#include "hamsters/hamster_yard.h"

namespace tg {
namespace {

using testing::AppHarness;

// Tests drive a booted game through its own methods or through stage key and pointer events, step
// the manual clock with h.wait, then compare mode names, screen positions and overlay pointers.
// The harness owns the game and root only borrows it, so a test that boots again has to assign
// root anew before using any helper here.
struct FlowFixture : ::testing::Test {
    AppHarness h;
    AppRoot* root = nullptr;
    void SetUp() override
    {
        root = &h.bootToMain();
        // Reading the effects also empties the list, so the sounds of start-up do not count in a
        // test's first check.
        h.effects();
    }
    // The back key as the device sends it, then the slide's time and the debounce.
    void back()
    {
        EXPECT_TRUE(h.rt->stage().keyDown("back")) << "the back key is consumed";
        // 0.6 s outlasts both the half-second slide and the debounce; with a shorter wait a second
        // back() in the same test could be swallowed.
        h.wait(0.6);
    }
    // The child is dereferenced unchecked, so the name has to be that of an existing screen.
    double x(const char* screen) { return root->getChildByName(screen)->x(); }
    void tapCentre(const DisplayPtr& o)
    {
        const Point c = o->getBounds().centre();
        h.rt->stage().pointerDown(c.x, c.y);
        h.rt->stage().pointerUp(c.x, c.y);
    }
};

TEST_F(FlowFixture, ForwardMovesSlideOverHalfASecond)
{
    tapCentre(root->mainScean->startBtn);
    EXPECT_EQ(root->gameMode(), "modeScean");
    EXPECT_EQ(h.effects(), std::vector<std::string>{"clickSound"});
    // Read before any frame has run, so the incoming screen still stands at its starting place.
    EXPECT_DOUBLE_EQ(x("select_SCEAN"), 900);
    // Halfway through, only the bounds are checked, which leaves the easing curve free to change.
    h.wait(0.25);
    EXPECT_GT(x("select_SCEAN"), 0);
    EXPECT_LT(x("select_SCEAN"), 900);
    // 0.25 + 0.3 = 0.55 s, just past the end of the slide.
    h.wait(0.3);
    EXPECT_DOUBLE_EQ(x("select_SCEAN"), 0);
    EXPECT_DOUBLE_EQ(x("mainScean"), -900);

    tapCentre(root->select_SCEAN->normalBtn);
    h.wait(0.6);
    EXPECT_EQ(root->gameMode(), "normalScean");
    EXPECT_DOUBLE_EQ(x("SMALL_LIST_SCEAN"), 0);
    EXPECT_DOUBLE_EQ(x("select_SCEAN"), -900);

    root->packListToMapSelectFn(0);
    EXPECT_TRUE(h.effects().size() == 1);  // only normalFn's click
    h.wait(0.6);
    EXPECT_EQ(root->gameMode(), "nlistScean");
    // This move parks the old screen at -1000, whereas the two moves before it end at -900.
    EXPECT_DOUBLE_EQ(x("SMALL_LIST_SCEAN"), -1000);
    EXPECT_DOUBLE_EQ(x("Detail_LIST_SCEAN"), 0);
}

TEST_F(FlowFixture, BackWalksOneStepAtATime)
{
    // Each reach runs its calls back to back, with no clock step between them; the single wait in
    // the loop then settles the slides they started.
    const struct {
        std::function<void(AppRoot&)> reach;
        const char* before;
        const char* after;
        const char* shownAfter;  // the screen standing at x = 0 afterwards
        const char* hiddenAfter;  // the screen that slid out to the right
    } cases[] = {
        {[](AppRoot& r) { r.startFn(); }, "modeScean", "mainScean", "mainScean", "select_SCEAN"},
        {[](AppRoot& r) { r.startFn(); r.normalFn(); }, "normalScean", "modeScean", "select_SCEAN", "SMALL_LIST_SCEAN"},
        {[](AppRoot& r) { r.startFn(); r.BigFn(); }, "blistScean", "modeScean", "select_SCEAN", "BIT_DETAIL_LIST_SCEAN"},
        {[](AppRoot& r) { r.startFn(); r.normalFn(); r.packListToMapSelectFn(2); }, "nlistScean", "normalScean",
         "SMALL_LIST_SCEAN", "Detail_LIST_SCEAN"},
    };
    for (const auto& c : cases) {
        root = &h.bootToMain();
        c.reach(*root);
        h.wait(0.6);
        // A row that never reached its starting mode ends the test here, since the checks after
        // the key would mean nothing.
        ASSERT_EQ(root->gameMode(), c.before);
        back();
        EXPECT_EQ(root->gameMode(), c.after) << c.before;
        EXPECT_DOUBLE_EQ(x(c.shownAfter), 0) << c.before;
        EXPECT_DOUBLE_EQ(x(c.hiddenAfter), 900) << c.before;
        // On an inner screen the key steps back without raising the exit dialog.
        EXPECT_EQ(root->popMc(), nullptr);
    }
}

TEST_F(FlowFixture, BackOnTheMainScreenOpensTheExitDialogAndBackClosesIt)
{
    back();
    ASSERT_NE(root->popMc(), nullptr);
    // popMc() only tells that a dialog is open; the dump gives its kind: 3 for this one, while the
    // play tests see 1 for the pause and 2 for game over.
    EXPECT_EQ(root->dump()["overlays"]["popMc"], 3);
    back();
    EXPECT_EQ(root->popMc(), nullptr);
    EXPECT_EQ(root->gameMode(), "mainScean");
}

TEST_F(FlowFixture, TwoPressesWithinHalfASecondAreHandledOnce)
{
    // Pressed directly, because back() waits 0.6 s and would outlast the debounce.
    h.rt->stage().keyDown("back");
    h.wait(0.2);
    h.rt->stage().keyDown("back");
    EXPECT_EQ(h.effects(), std::vector<std::string>{"clickSound"});
    EXPECT_NE(root->popMc(), nullptr) << "the second press did not close the dialog";
    // Now 0.6 s after the first press but only 0.4 s after the second, so the next press counts
    // only if the ignored one did not restart the debounce.
    h.wait(0.4);
    // Sent through the native side this time, which shows that this route reaches the same
    // handling as a stage key.
    h.rt->native().pressBack();
    EXPECT_EQ(root->popMc(), nullptr);
}

TEST_F(FlowFixture, OverlaysThatBlockBackOnlyClick)
{
    const struct {
        const char* name;
        std::function<void(AppRoot&)> open;
        std::function<DisplayPtr(AppRoot&)> field;
    } cases[] = {
        {"viewcat", [](AppRoot& r) { r.viewCat(2); }, [](AppRoot& r) { return r.viewcat(); }},
        {"intro", [](AppRoot& r) { r.introFn(); }, [](AppRoot& r) { return r.intro(); }},
        {"collectCat", [](AppRoot& r) { r.collectFn(); }, [](AppRoot& r) { return r.collectCat(); }},
        {"endClip", [](AppRoot& r) { r.endingMakeFn(); }, [](AppRoot& r) { return r.endClip(); }},
        {"replayMc", [](AppRoot& r) { r.displayBack(); r.data().sharedSetting.levelCount = 150; r.displayBack(); },
         [](AppRoot& r) { return r.replayMc(); }},
    };
    for (const auto& c : cases) {
        root = &h.bootToMain();
        c.open(*root);
        ASSERT_NE(c.field(*root), nullptr) << c.name;
        // Drops whatever opening the overlay played, so the single click expected below belongs to
        // the key.
        h.effects();
        back();
        EXPECT_EQ(h.effects(), std::vector<std::string>{"clickSound"}) << c.name;
        // The field is asked again, because a pointer kept from before the key would stay non-null
        // even if the overlay had closed.
        EXPECT_NE(c.field(*root), nullptr) << c.name;
        EXPECT_EQ(root->popMc(), nullptr) << c.name;
        EXPECT_EQ(root->gameMode(), "mainScean") << c.name;
    }
}

TEST_F(FlowFixture, BackClosesTheSettingsPanelAndStoresIt)
{
    root->startFn();
    h.wait(0.6);
    root->settingfn();
    EXPECT_TRUE(root->SetMc->visible());
    EXPECT_DOUBLE_EQ(root->SetMc->x(), 0);
    root->data().sharedSetting.bgSound = 0;  // as the panel's switch sets it
    h.effects();
    back();
    EXPECT_FALSE(root->SetMc->visible());
    EXPECT_DOUBLE_EQ(root->SetMc->x(), 1000);
    EXPECT_EQ(root->gameMode(), "modeScean");
    EXPECT_EQ(h.effects(), (std::vector<std::string>{"clickSound", "clickSound"}));
    // data() already held 0 before the key, so the stored copy is what shows that closing the
    // panel saved it.
    EXPECT_EQ(root->dump()["store"]["sharedSetting"]["bgSound"], 0);
}

TEST_F(FlowFixture, BackRemovesTipsThenThePopUp)
{
    root->startFn();
    root->makeTip();
    // The pop-up opens after the tips, yet the first press takes the tips: the last one opened is
    // not simply the first to go.
    root->openPop(1);
    back();
    EXPECT_EQ(root->tipMc(), nullptr);
    EXPECT_NE(root->popMc(), nullptr);
    back();
    EXPECT_EQ(root->popMc(), nullptr);
    EXPECT_EQ(root->gameMode(), "modeScean");
}

TEST_F(FlowFixture, TheLessonComesAndGoes)
{
    root->howBtnfn();
    EXPECT_EQ(root->gameMode(), "sPlayScean");
    EXPECT_EQ(root->Map_Title(), "How to play");
    ASSERT_NE(root->howMc(), nullptr);
    EXPECT_FALSE(root->headMC->visible());
    // The lesson moves the screens at once, with no slide to wait for, and parks the main screen
    // on the right.
    EXPECT_DOUBLE_EQ(root->mainScean->x(), 1200);
    EXPECT_DOUBLE_EQ(root->mapPicross->x(), 0);
    back();
    EXPECT_EQ(root->howMc(), nullptr);
    EXPECT_EQ(root->gameMode(), "mainScean");
    EXPECT_DOUBLE_EQ(root->mainScean->x(), 0);
    EXPECT_TRUE(root->headMC->visible());
    EXPECT_DOUBLE_EQ(root->mapPicross->x(), 1000);
}

TEST_F(FlowFixture, TheLessonsResultLeadsBackToTheMainScreenEitherWay)
{
    for (bool byKey : {false, true}) {
        root = &h.bootToMain();
        root->howBtnfn();
        h.effects();
        h.rt->stage().dispatch("NEMOHOWEND");
        // The lesson plays this as soon as the event arrives; an ordinary puzzle plays it only
        // after its one-second hold.
        EXPECT_EQ(h.effects(), std::vector<std::string>{"success"});
        // The steps add up to 1.05, 1.4 and 2.2 s after the event: past the hold, past the change
        // to the result, and with the menu button in place.
        h.wait(1.05);
        EXPECT_EQ(root->gameMode(), "howPlayScean");
        h.wait(0.35);
        EXPECT_EQ(root->gameMode(), "end");
        EXPECT_LT(root->backBtn->y(), 0) << "the back button leaves during a result";
        h.wait(0.8);
        EXPECT_LT(root->backMenuBtn->y(), 1024);
        // The lesson earns no level, unlike a board that ends with NEMOEND.
        EXPECT_EQ(root->data().sharedSetting.levelCount, 0);
        if (byKey)
            back();
        else
            root->ReslutMcToMapList();
        EXPECT_EQ(root->gameMode(), "mainScean") << byKey;
        EXPECT_EQ(root->howMc(), nullptr);
        EXPECT_DOUBLE_EQ(root->mainScean->x(), 0);
        EXPECT_DOUBLE_EQ(root->backBtn->x(), 50) << byKey;
        EXPECT_DOUBLE_EQ(root->backBtn->y(), 33) << byKey;
        EXPECT_GT(root->backMenuBtn->y(), 1024) << byKey;
        EXPECT_DOUBLE_EQ(root->ResultMc->x(), 1000);
    }
}

// Between the solving stroke and its result the board has ended: the back key
// neither pauses it (a save would store a solved puzzle) nor leaves it.
TEST_F(FlowFixture, BackDoesNothingWhileASolvedBoardWaitsForItsResult)
{
    // These openers capture the fixture and read root when called, so the loop has to assign the
    // new root before it calls open.
    const struct {
        const char* what;
        std::function<void()> open;
        const char* solved;
        const char* resultMode;
    } cases[] = {
        {"a small puzzle",
         [this] {
             root->startFn();
             root->normalFn();
             root->packListToMapSelectFn(0);
             h.wait(0.6);
             root->SMapSelect(*root->data().containerDataPack[1], 1);
             // A first puzzle opens the tip pages, and with them up the key would have something
             // to close.
             root->tipErase();
         },
         "NEMOEND", "end"},
        {"the lesson", [this] { root->howBtnfn(); }, "NEMOHOWEND", "end"},
    };
    for (const auto& c : cases) {
        root = &h.bootToMain();
        c.open();
        h.wait(0.6);
        const std::string playing(root->gameMode());
        h.rt->stage().dispatch(c.solved);
        for (double at : {0.05, 0.5}) {
            // 0.05 s has already passed at the second step, so 0.45 more brings it to 0.5, still
            // inside the one-second hold.
            h.wait(at == 0.05 ? at : 0.45);
            EXPECT_TRUE(h.rt->stage().keyDown("back")) << c.what;
            EXPECT_EQ(root->popMc(), nullptr) << c.what << " at " << at;
            EXPECT_EQ(root->gameMode(), playing) << c.what << " at " << at;
        }
        EXPECT_EQ(root->howMc() != nullptr, std::string(c.solved) == "NEMOHOWEND") << c.what;
        // 1.5 s in total, past the 1.4 s at which the result mode is reached.
        h.wait(1.0);
        EXPECT_EQ(root->gameMode(), c.resultMode) << c.what;
        EXPECT_DOUBLE_EQ(root->ResultMc->x(), 0) << c.what;
        // An empty list shows that neither press stored the solved board.
        EXPECT_TRUE(root->data().SLOT_ARRAY.empty()) << c.what;
    }
}

TEST_F(FlowFixture, TheYardRestsWhileTheMainScreenIsAway)
{
    auto yard = std::dynamic_pointer_cast<HamsterYard>(root->mainScean->yard());
    ASSERT_NE(yard, nullptr);
    EXPECT_FALSE(yard->paused());
    root->startFn();
    // The yard may rest only once the slide has ended: it still moves at 0.2 s and is paused by
    // 0.6 s.
    h.wait(0.2);
    EXPECT_FALSE(yard->paused()) << "still sliding out";
    h.wait(0.4);
    EXPECT_TRUE(yard->paused());
    back();
    EXPECT_FALSE(yard->paused());
    root->howBtnfn();
    // No wait is needed here, since the lesson takes the main screen away without a slide.
    EXPECT_TRUE(yard->paused());
    back();
    EXPECT_FALSE(yard->paused());
}

TEST_F(FlowFixture, TheExitDialogQuits)
{
    back();
    ASSERT_NE(root->popMc(), nullptr);
    root->quitFn();
    EXPECT_TRUE(h.rt->native().quitRequested());
}

} // namespace
} // namespace tg
