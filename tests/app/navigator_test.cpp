// The navigator on its own: the back table's order over the layers, the
// screen rows, the debounce, and the state names the outside world reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigator.h"
#include "platform/clock.h"

namespace tg {
namespace {

// Wires a navigator to bare containers and a clock moved by hand. The callbacks only write words
// into the log, so a test reads what a press did, and in which order, by comparing strings.
struct NavRig {
    Clock clock;
    Container scene{"root"};
    // Built from references to the clock and the scene, so both must be declared above it: they
    // are then constructed first and destroyed last.
    Navigator nav{clock, scene};
    DisplayPtr panel = std::make_shared<Container>("SetMc");
    std::vector<std::string> log;

    NavRig()
    {
        // Every mode gets a screen, so a step back from any of them has a container to slide in
        // and one to slide out.
        for (int i = 0; i < kGameModeCount; ++i)
            nav.setScreen(static_cast<GameMode>(i), std::make_shared<Container>(std::string(gameModeName(static_cast<GameMode>(i)))));
        // A visible settings panel counts as a showing layer. Left visible, it would take the back
        // press in every test.
        panel->setVisible(false);
        nav.setSettingsPanel(panel);
        nav.click = [this] { log.push_back("click"); };
        nav.openDialog = [this](int frame) { log.push_back("dialog " + std::to_string(frame)); };
        // These closers only log and leave the layer open. The other layers get none, and a press
        // that stops at one of them logs the click alone.
        for (Layer l : {Layer::SetMc, Layer::tipMc, Layer::howMc, Layer::popMc})
            nav.setCloser(l, [this, l] { log.push_back("close " + std::string(layerName(l))); });
    }
    // The settings panel is a standing part of the scene and is shown by its visibility, while the
    // other layers are opened as overlays with a new container each time.
    void show(Layer l)
    {
        if (l == Layer::SetMc)
            panel->setVisible(true);
        else
            nav.open(l, std::make_shared<Container>(std::string(layerName(l))));
    }
};

// Each pair shows which of two layers wins: SetMc before tipMc, and tipMc and howMc before popMc.
// The layers viewcat, replayMc and loader swallow the press, leaving only the click. With nothing
// showing, the press falls through to the row of the main screen, which asks for dialog 3.
TEST(Navigator, TheFirstLayerOfTheBackTableTakesThePress)
{
    const struct {
        std::vector<Layer> showing;
        std::vector<std::string> log;
    } cases[] = {
        {{Layer::popMc, Layer::tipMc}, {"click", "close tipMc"}},
        {{Layer::tipMc, Layer::SetMc}, {"click", "close SetMc"}},
        {{Layer::popMc, Layer::howMc}, {"click", "close howMc"}},
        {{Layer::popMc, Layer::viewcat}, {"click"}},
        {{Layer::SetMc, Layer::replayMc}, {"click"}},
        {{Layer::tipMc, Layer::loader}, {"click"}},
        {{Layer::popMc}, {"click", "close popMc"}},
        {{}, {"click", "dialog 3"}},
    };
    for (const auto& c : cases) {
        NavRig rig;
        for (Layer l : c.showing) rig.show(l);
        rig.nav.back();
        EXPECT_EQ(rig.log, c.log) << c.showing.size();
        EXPECT_EQ(rig.nav.gameMode(), GameMode::mainScean);
    }
}

TEST(Navigator, TheScreenRowsWalkBackOneStep)
{
    const struct {
        GameMode from;
        GameMode to;
        // What is logged after the click; nullptr when the click is all.
        const char* logged;
    } cases[] = {
        {GameMode::modeScean, GameMode::mainScean, nullptr},
        {GameMode::normalScean, GameMode::modeScean, nullptr},
        {GameMode::blistScean, GameMode::modeScean, nullptr},
        {GameMode::nlistScean, GameMode::normalScean, nullptr},
        {GameMode::sPlayScean, GameMode::sPlayScean, "dialog 1"},
        {GameMode::bPlayScean, GameMode::bPlayScean, "dialog 1"},
        {GameMode::end, GameMode::end, nullptr},
        {GameMode::howPlayScean, GameMode::howPlayScean, nullptr},
    };
    for (const auto& c : cases) {
        NavRig rig;
        rig.nav.setGameMode(c.from);
        rig.nav.back();
        // Gives the slide time to finish, so that the positions below are its end positions: the
        // screen arrived at stands at 0 and the one left at kSlide.
        rig.clock.advance(0.6);
        EXPECT_EQ(rig.nav.gameMode(), c.to) << gameModeName(c.from);
        std::vector<std::string> expected{"click"};
        if (c.logged) expected.push_back(c.logged);
        EXPECT_EQ(rig.log, expected) << gameModeName(c.from);
        // A row that stays on its screen moves nothing, so it has no slide to look at.
        if (c.from != c.to) {
            EXPECT_DOUBLE_EQ(rig.nav.screenOf(c.to)->x(), 0) << gameModeName(c.from);
            EXPECT_DOUBLE_EQ(rig.nav.screenOf(c.from)->x(), Navigator::kSlide) << gameModeName(c.from);
        }
    }
}

// The keys are free with no layer showing or with howMc alone. howMc excuses only itself: together
// with popMc or loader the keys are held again.
TEST(Navigator, OnlyTheLessonLetsTheKeysThroughToItsBoard)
{
    const struct {
        std::vector<Layer> showing;
        bool held;
    } cases[] = {
        {{}, false},
        {{Layer::howMc}, false},
        {{Layer::popMc}, true},
        {{Layer::tipMc}, true},
        {{Layer::SetMc}, true},
        {{Layer::replayMc}, true},
        {{Layer::viewcat}, true},
        {{Layer::collectCat}, true},
        {{Layer::intro}, true},
        {{Layer::endClip}, true},
        {{Layer::loader}, true},
        {{Layer::myPictures}, true},
        {{Layer::howMc, Layer::popMc}, true},
        {{Layer::howMc, Layer::loader}, true},
    };
    for (const auto& c : cases) {
        NavRig rig;
        std::string shown;
        for (Layer l : c.showing) {
            rig.show(l);
            shown += std::string(layerName(l)) + " ";
        }
        EXPECT_EQ(rig.nav.keysHeld(), c.held) << shown;
    }
}

// The presses fall at 0, 0.4 and 0.6 s. The second comes within half a second of the first and is
// dropped whole, without even a click. The third counts although it is only 0.2 s after the
// second, so a dropped press does not start the half second anew. By then the first press has led
// to the main screen, hence dialog 3.
TEST(Navigator, OnePressAHalfSecond)
{
    NavRig rig;
    rig.nav.setGameMode(GameMode::modeScean);
    rig.nav.back();
    rig.clock.advance(0.4);
    rig.nav.back();
    EXPECT_EQ(rig.log, std::vector<std::string>{"click"});
    rig.clock.advance(0.2);
    rig.nav.back();
    EXPECT_EQ(rig.log, (std::vector<std::string>{"click", "click", "dialog 3"}));
}

TEST(Navigator, OverlaysStandUnderTheCoverAndLeaveOnTheNextTurn)
{
    NavRig rig;
    auto screen = std::make_shared<Container>("screen");
    auto cover = std::make_shared<Container>("cover");
    rig.scene.addChild(screen);
    rig.scene.addChild(cover);
    rig.nav.setCover(cover.get());
    rig.show(Layer::popMc);
    // Held weakly, so that the test itself does not keep the overlay alive and expired() tells
    // when the navigator lets go of it.
    std::weak_ptr<DisplayObject> first = rig.nav.overlay(Layer::popMc);
    // The screen is child 0 and the cover was child 1; the overlay takes place 1 and pushes the
    // cover up to 2.
    EXPECT_EQ(rig.scene.childIndex(first.lock().get()), 1);
    rig.show(Layer::popMc); // a second dialog replaces the first
    // The replaced dialog is off the scene at once but still alive, which is why lock() can be
    // used here.
    EXPECT_EQ(first.lock()->parent(), nullptr);
    std::weak_ptr<DisplayObject> gone = rig.nav.overlay(Layer::popMc);
    rig.nav.close(Layer::popMc);
    EXPECT_EQ(rig.nav.overlay(Layer::popMc), nullptr);
    EXPECT_FALSE(gone.expired()) << "kept while its own handler may run";
    // Any step of the clock will do: it runs the navigator's turn, which drops both the replaced
    // dialog and the closed one.
    rig.clock.advance(0.01);
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(first.expired());
}

TEST(Navigator, StateNamesAreTheOnesTheDumpShows)
{
    const char* names[] = {"mainScean",  "modeScean",  "normalScean",  "nlistScean", "blistScean",
                           "sPlayScean", "bPlayScean", "howPlayScean", "end"};
    // Casting the index makes the order of the enum part of the check, so moving an enumerator
    // fails here just as renaming one does.
    for (int i = 0; i < kGameModeCount; ++i) EXPECT_EQ(gameModeName(static_cast<GameMode>(i)), names[i]);
    // SetMc is not in this list, as it is shown through the settings panel and not as an overlay.
    const char* layers[] = {"popMc", "replayMc", "viewcat", "collectCat", "howMc", "tipMc", "intro", "endClip", "loader", "myPictures"};
    for (int i = 0; i < kOverlayCount; ++i) EXPECT_EQ(layerName(static_cast<Layer>(i)), layers[i]);
}

} // namespace
} // namespace tg
