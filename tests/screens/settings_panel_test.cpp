/*
 * Taps the switches of the settings panel through real hit testing and checks what each tap
 * changes: the frame the switch shows, the live settings in the root's game data, and the record
 * in a fake store. Answer checking and auto fill are written at once, while music and effect
 * sounds change only the live settings until the next flush, so the tests compare the live value,
 * the stored value and the number of flushes. The high-contrast switch goes to the display options
 * instead. The Panel fixture gets everything past start-up before a test begins.
 */
#include "screens/settings_panel.h"

#include <gtest/gtest.h>

#include "../data/fake_store.h"
#include "category_fixture.h"
#include "label_ink.h"
#include "render.h"

namespace tg {
namespace {

using testing::FakeRoot;
using testing::FakeStore;

struct Panel {
    // The root is given the store's address, so tests declare the store first and it outlives the
    // Panel.
    explicit Panel(FakeStore& store) : root(&store) {
        // The order matters: sharedStart loads the settings, and the panel reads them only when
        // InitStart is dispatched, so it has to exist by then.
        root.game.sharedStart();
        panel = make<SETTINGMain>(root);
        root.rt.stage().addChild(panel);
        root.rt.stage().dispatch("InitStart");
        // Taken last, so that flushes made during start-up do not count against a test.
        base = store.flushCount;
    }
    // The tap goes through the stage, so a switch that is hidden behind something else fails its
    // test where a direct call would not.
    void tap(const std::shared_ptr<SettingSwitch>& s) { testing::tapCentre(root.rt.stage(), *s); }
    FakeRoot root;
    std::shared_ptr<SETTINGMain> panel;
    int base = 0;
};

// Looks at the fake disk, not at the live settings. at throws for a missing key, so a field that
// was never written fails the test instead of reading as null.
nlohmann::json stored(const FakeStore& s, const char* field) { return s.disk.at("sharedSetting").at(field); }

TEST(SettingsPanel, FirstRunShowsEverythingOn) {
    FakeStore store;
    Panel p(store);
    for (auto& s : {p.panel->autoCheckBtn, p.panel->autoFillBtn, p.panel->bgmBtn, p.panel->effectSoundBtn})
        EXPECT_EQ(s->currentFrame(), 1) << s->name;
}

TEST(SettingsPanel, InitStartReadsTheStoredValues) {
    FakeStore store;
    FakeRoot root(&store);
    root.game.sharedStart();
    // Changed in memory between loading and InitStart, so the frames below show that the panel
    // takes the live values at that event: the two set to 0 go to frame 2, the untouched two stay
    // on frame 1.
    root.game.sharedSetting.autoFill = 0;
    root.game.sharedSetting.bgSound = 0;
    auto panel = make<SETTINGMain>(root);
    EXPECT_EQ(panel->bgmBtn->currentFrame(), 1) << "nothing read before InitStart";
    root.rt.stage().dispatch("InitStart");
    EXPECT_EQ(panel->autoCheckBtn->currentFrame(), 1);
    EXPECT_EQ(panel->autoFillBtn->currentFrame(), 2);
    EXPECT_EQ(panel->bgmBtn->currentFrame(), 2);
    EXPECT_EQ(panel->effectSoundBtn->currentFrame(), 1);
}

TEST(SettingsPanel, AnswerCheckingToastsAndStoresAtOnce) {
    FakeStore store;
    Panel p(store);
    p.tap(p.panel->autoCheckBtn);
    // Toast 7 goes with switching off and toast 8 with switching on.
    EXPECT_EQ(p.root.toastIndices(), std::vector<int>{7});
    EXPECT_EQ(p.panel->autoCheckBtn->currentFrame(), 2);
    EXPECT_EQ(stored(store, "autoCheck"), 0);
    // Exactly one flush for the tap, counted from the end of start-up.
    EXPECT_EQ(store.flushCount, p.base + 1);
    p.tap(p.panel->autoCheckBtn);
    EXPECT_EQ(p.root.toastIndices(), (std::vector<int>{7, 8}));
    EXPECT_EQ(p.panel->autoCheckBtn->currentFrame(), 1);
    EXPECT_EQ(stored(store, "autoCheck"), 1);
    EXPECT_EQ(p.root.soundNames(), (std::vector<std::string>{"clickSound", "clickSound"}));
}

TEST(SettingsPanel, AutoFillStoresAtOnceWithoutAToast) {
    FakeStore store;
    Panel p(store);
    p.tap(p.panel->autoFillBtn);
    EXPECT_EQ(stored(store, "autoFill"), 0);
    EXPECT_EQ(p.panel->autoFillBtn->currentFrame(), 2);
    p.tap(p.panel->autoFillBtn);
    EXPECT_EQ(stored(store, "autoFill"), 1);
    EXPECT_TRUE(p.root.toasts.empty());
}

TEST(SettingsPanel, MusicActsAtOnceAndIsStoredByTheNextFlush) {
    FakeStore store;
    Panel p(store);
    p.tap(p.panel->bgmBtn);
    EXPECT_EQ(p.root.calls, std::vector<std::string>{"bgSoundOff"});
    EXPECT_EQ(p.root.game.sharedSetting.bgSound, 0);
    EXPECT_EQ(stored(store, "bgSound"), 1) << "not written by the switch itself";
    EXPECT_EQ(store.flushCount, p.base);
    // Closing the panel: the root writes the whole record.
    p.root.game.sharedFlushSettingFn();
    EXPECT_EQ(stored(store, "bgSound"), 0);

    // After a restart the switch shows off.
    store.reopen();
    // A second root and panel on the same store play the part of the restarted game; the first
    // pair stays alive and is used again below.
    FakeRoot again(&store);
    again.game.sharedStart();
    auto panel = make<SETTINGMain>(again);
    again.rt.stage().dispatch("InitStart");
    EXPECT_EQ(panel->bgmBtn->currentFrame(), 2);
    EXPECT_EQ(again.game.sharedSetting.bgSound, 0);

    // Back to the first panel, whose switch is still off, so this tap turns the music on. Its call
    // list already holds bgSoundOff, hence the look at the last entry only.
    p.tap(p.panel->bgmBtn);
    EXPECT_EQ(p.root.calls.back(), "bgSoundOn");
    EXPECT_EQ(p.root.game.sharedSetting.bgSound, 1);
}

TEST(SettingsPanel, EffectSoundsClickUnderTheOldSetting) {
    FakeStore store;
    Panel p(store);
    p.tap(p.panel->effectSoundBtn); // off: this tap still clicks
    EXPECT_EQ(p.root.soundNames(), std::vector<std::string>{"clickSound"});
    EXPECT_EQ(p.root.game.sharedSetting.effectSound, 0);
    EXPECT_EQ(store.flushCount, p.base);
    p.tap(p.panel->effectSoundBtn); // on: silent
    // The click depends on the setting as it was before the tap: the first tap still found sounds
    // on, the second still found them off, so the count stays at one.
    EXPECT_EQ(p.root.sounds.size(), 1u);
    EXPECT_EQ(p.root.game.sharedSetting.effectSound, 1);
}

TEST(SettingsPanel, EachSwitchTurnedTwiceIsBackWhereItStarted) {
    FakeStore store;
    Panel p(store);
    // A copy by value, compared as a whole at the end, so a switch that also disturbed another
    // switch's field would be caught.
    const SharedSetting before = p.root.game.sharedSetting;
    for (auto& s : {p.panel->autoCheckBtn, p.panel->autoFillBtn, p.panel->bgmBtn, p.panel->effectSoundBtn}) {
        p.tap(s);
        p.tap(s);
        EXPECT_EQ(s->currentFrame(), 1) << s->name;
    }
    EXPECT_EQ(p.root.game.sharedSetting, before);
}

// The high-contrast switch comes after the panel's own and changes the
// display options, not the stored settings.
TEST(SettingsPanel, TheHighContrastSwitchTurnsTheDisplayOptionAndLeavesTheSettings) {
    FakeStore store;
    Panel p(store);
    const SharedSetting before = p.root.game.sharedSetting;
    EXPECT_GT(p.panel->childIndex(p.panel->highContrastBtn.get()), p.panel->childIndex(p.panel->effectSoundBtn.get()));
    EXPECT_FALSE(p.panel->highContrastBtn->on());
    p.tap(p.panel->highContrastBtn);
    EXPECT_TRUE(p.panel->highContrastBtn->on());
    // The option lives in root.rt and not in SharedSetting, which is why the settings can be
    // compared as unchanged after both taps.
    EXPECT_TRUE(p.root.rt.display().highContrast);
    p.tap(p.panel->highContrastBtn);
    EXPECT_FALSE(p.root.rt.display().highContrast);
    EXPECT_EQ(p.root.game.sharedSetting, before);
}

// The title, the four switch rows, the high-contrast row, the credits button and the close button.
TEST(SettingsPanel, ScreenshotLabelsStayInTheirRowsInEveryLanguage) {
    std::vector<std::unique_ptr<testing::Shot>> shots;
    for (int lang : {0, 1, 2}) {
        FakeStore store;
        Panel p(store);
        p.root.language = lang;
        // The panel was built before the language was set, so its labels have to be refreshed by
        // hand.
        p.panel->refreshLanguage();
        // Turns one switch off so that the screenshot shows both states.
        p.tap(p.panel->autoFillBtn);
        testing::expectTidyLabels(p.root.rt.stage(), 8, "language " + std::to_string(lang));
        shots.push_back(std::make_unique<testing::Shot>(p.root.rt.stage()));
        shots.back()->save(testing::shotDir() / ("settings_" + std::to_string(lang) + ".png"));
        EXPECT_GT(shots.back()->colours(), 10);
    }
    // More than 500 of the 576 x 1024 pixels must differ, which shows that the language really
    // reached the labels.
    EXPECT_GT(shots[0]->diff(*shots[1]), 500);
    EXPECT_GT(shots[1]->diff(*shots[2]), 500);
}

} // namespace
} // namespace tg
