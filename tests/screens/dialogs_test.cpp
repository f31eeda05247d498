/*
 * Taps the buttons of the pop-up dialog and of the review prompt through the stage, then reads
 * what the fake root recorded: calls, sounds, toasts and opened addresses. Dialog and Prompt each
 * bundle a fresh root with one clip already on its stage, so no test sees another's records. A Pop
 * is given its frame by show(), which decides the visible buttons, while the prompt is chosen by
 * the root's language and moves on through its answers. The last test draws both kinds in three
 * languages.
 */
#include "screens/pop_dialog.h"

#include <gtest/gtest.h>

#include "category_fixture.h"
#include "platform/native_app.h"
#include "platform/url_opener.h"
#include "label_ink.h"
#include "render.h"

namespace tg {
namespace {

using testing::FakeRoot;

std::vector<std::string> opened(FakeRoot& root) {
    // The cast fails when the root has some other kind of opener. A marker entry is returned then,
    // because an empty list would read as "nothing was opened".
    auto* rec = dynamic_cast<RecordingUrlOpener*>(&root.rt.urlOpener());
    return rec ? rec->opened : std::vector<std::string>{"<not recording>"};
}

struct Dialog {
    explicit Dialog(int frame) {
        pop = make<Pop>(root);
        root.rt.stage().addChild(pop);
        pop->show(frame);
    }
    void tap(const std::shared_ptr<Button>& b) { testing::tapCentre(root.rt.stage(), *b); }
    // Declared before the clip so that it is built first and destroyed last; the clip is made from
    // it.
    FakeRoot root;
    std::shared_ptr<Pop> pop;
};

TEST(PopDialog, EachButtonDoesItsJob) {
    struct Case {
        int frame;
        const char* button;
        std::string mode;
        std::vector<std::string> calls;
        bool click;
        std::vector<int> toasts;
    };
    // Saving depends on the map mode: "S" calls saveD and "B" calls forBigsaveD, each followed by
    // goListPop and toast 5. The click sound is expected on the pause frame alone. The review
    // button calls nothing on the root, as it opens an address instead.
    const Case cases[] = {
        {Pop::Pause, "eraseBtn", "S", {"erasePop"}, true, {}},
        {Pop::Pause, "reGameBtn", "S", {"reloadPop"}, true, {}},
        {Pop::Pause, "listBtn", "S", {"goListPop"}, true, {}},
        {Pop::Pause, "saveBtn", "S", {"saveD", "goListPop"}, true, {5}},
        {Pop::Pause, "saveBtn", "B", {"forBigsaveD", "goListPop"}, true, {5}},
        {Pop::GameOver, "reGameBtn", "S", {"reloadPop"}, false, {}},
        {Pop::GameOver, "listBtn", "B", {"goListPop"}, false, {}},
        {Pop::Exit, "eraseBtn", "", {"erasePop"}, false, {}},
        {Pop::Exit, "reviewBtn", "", {}, false, {}},
    };
    for (const auto& c : cases) {
        Dialog d(c.frame);
        // Set after the dialog is shown and before the tap, so the button has to look at the mode
        // when it is pressed.
        d.root.mapMode = c.mode;
        auto b = d.pop->child<Button>(c.button);
        ASSERT_TRUE(b) << c.button;
        ASSERT_TRUE(b->visible()) << c.button;
        d.tap(b);
        const std::string what = std::string(c.button) + " on frame " + std::to_string(c.frame);
        // Comparing whole lists checks the order too: the board must be saved before the root is
        // told to go to the list.
        EXPECT_EQ(d.root.calls, c.calls) << what;
        EXPECT_EQ(d.root.sounds.size(), c.click ? 1u : 0u) << what;
        EXPECT_EQ(d.root.toastIndices(), c.toasts) << what;
    }
}

TEST(PopDialog, EachDialogShowsItsOwnButtons) {
    struct Case { int frame; std::vector<std::string> shown; };
    const Case cases[] = {
        {Pop::Pause, {"eraseBtn", "reGameBtn", "listBtn", "saveBtn", "txt", "mc"}},
        {Pop::GameOver, {"reGameBtn", "listBtn", "mc"}},
        {Pop::Exit, {"eraseBtn", "exitBtn", "reviewBtn", "mc"}},
    };
    const char* all[] = {"eraseBtn", "reGameBtn", "listBtn", "saveBtn", "exitBtn", "reviewBtn", "txt", "mc"};
    for (const auto& c : cases) {
        Dialog d(c.frame);
        // Goes through the names of all three dialogs, so a button left over from another frame is
        // noticed as well as a lacking one.
        for (const char* n : all) {
            const bool want = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
            EXPECT_EQ(d.pop->getChildByName(n)->visible(), want) << n << " on frame " << c.frame;
        }
        for (const auto& n : c.shown) {
            if (n == "txt" || n == "mc") continue;
            const Rect b = d.pop->getChildByName(n)->getBounds(nullptr);
            EXPECT_GE(b.height, theme::minTouch) << n;
            // Each shown button is reachable by a tap at its centre.
            EXPECT_EQ(d.root.rt.stage().hitTarget(b.centre().x, b.centre().y).get(), d.pop->getChildByName(n).get()) << n;
        }
    }
    Dialog pause(Pop::Pause);
    EXPECT_EQ(pause.pop->txt->text(), "");
}

TEST(PopDialog, ExitQuitsAndReviewOpensTheStorePage) {
    Dialog d(Pop::Exit);
    // The review button comes first, because a quit request once made would hide whether this
    // button had asked for it.
    d.tap(d.pop->reviewBtn);
    EXPECT_EQ(opened(d.root), std::vector<std::string>{"market://details?id=town.tumblegrid.app"});
    EXPECT_FALSE(d.root.rt.native().quitRequested()) << "the dialog stays";
    d.tap(d.pop->exitBtn);
    EXPECT_TRUE(d.root.rt.native().quitRequested());
}

TEST(PopDialog, DetachedHandlersDoNothing) {
    Dialog d(Pop::Pause);
    // The buttons stay on the stage and are still tapped, so what is tested is that the taps no
    // longer lead anywhere.
    d.pop->detachHandlers();
    d.tap(d.pop->eraseBtn);
    d.tap(d.pop->saveBtn);
    EXPECT_TRUE(d.root.calls.empty());
    EXPECT_TRUE(d.root.toasts.empty());
}

TEST(PopDialog, ScrimKeepsTapsFromTheScreenBelow) {
    FakeRoot root;
    // Covers the whole 576 x 1024 stage and is added first, so it lies under the dialog. The tap
    // at (20, 20), near the corner, would reach it if the dialog let it through. The dialog is not
    // given a frame here and must block taps all the same.
    auto below = make<Button>("below", Rect{0, 0, 576, 1024}, nullptr);
    int taps = 0;
    below->onClick = [&] { ++taps; };
    root.rt.stage().addChild(below);
    auto pop = make<Pop>(root);
    root.rt.stage().addChild(pop);
    root.rt.stage().pointerDown(20, 20);
    root.rt.stage().pointerUp(20, 20);
    EXPECT_EQ(taps, 0);
}

struct Prompt {
    explicit Prompt(int lang) {
        // Must be set before makeReplayPrompt, which picks the class of the prompt from it.
        root.language = lang;
        prompt = makeReplayPrompt(root);
        root.rt.stage().addChild(prompt);
    }
    void tap(const std::shared_ptr<Button>& b) { testing::tapCentre(root.rt.stage(), *b); }
    FakeRoot root;
    std::shared_ptr<ReplayPrompt> prompt;
};

TEST(ReviewPrompt, LanguagePicksTheClip) {
    EXPECT_TRUE(std::dynamic_pointer_cast<ReplayEn>(Prompt(0).prompt));
    EXPECT_TRUE(std::dynamic_pointer_cast<ReplayKo>(Prompt(1).prompt));
    EXPECT_TRUE(std::dynamic_pointer_cast<ReplayJa>(Prompt(2).prompt));
    // A language number without a clip of its own falls back to the same clip as 0.
    EXPECT_TRUE(std::dynamic_pointer_cast<ReplayEn>(Prompt(7).prompt));
    EXPECT_EQ(Prompt(1).prompt->name, "replayMc");
}

TEST(ReviewPrompt, AnswersDecideWhetherTheReviewIsRecorded) {
    struct Case {
        std::vector<std::string> taps;
        int frameAfterFirst;
        std::string call;
        bool link;
    };
    // The first answer picks the next frame, 2 for yes and 3 for no, and calls nothing. The second
    // decides alone: yes gives replayErase(1) and opens the store page, no gives replayErase(0)
    // and opens nothing.
    const Case cases[] = {
        {{"yes", "no"}, 2, "replayErase(0)", false},
        {{"no", "yes"}, 3, "replayErase(1)", true},
        {{"yes", "yes"}, 2, "replayErase(1)", true},
        {{"no", "no"}, 3, "replayErase(0)", false},
    };
    for (const auto& c : cases) {
        for (int lang : {0, 1, 2}) {
            Prompt p(lang);
            p.tap(c.taps[0] == "yes" ? p.prompt->yesBtn : p.prompt->noBtn);
            EXPECT_EQ(p.prompt->currentFrame(), c.frameAfterFirst);
            EXPECT_TRUE(p.root.calls.empty());
            p.tap(c.taps[1] == "yes" ? p.prompt->yesBtn : p.prompt->noBtn);
            EXPECT_EQ(p.root.calls, std::vector<std::string>{c.call}) << c.taps[0] << "," << c.taps[1];
            EXPECT_EQ(opened(p.root).size(), c.link ? 1u : 0u);
            if (c.link) {
                EXPECT_EQ(opened(p.root)[0], "market://details?id=town.tumblegrid.app");
            }
        }
    }
}

TEST(ReviewPrompt, SurvivesTheRootRemovingItMidTap) {
    struct Removing : FakeRoot {
        void replayErase(int flag) override {
            FakeRoot::replayErase(flag);
            // Takes the prompt off the stage and drops the test's pointer while the prompt's own
            // tap is still being handled. The prompt must therefore keep itself alive until its
            // handler has finished.
            held->removeFromParent();
            held.reset();
        }
        std::shared_ptr<ReplayPrompt> held;
    } root;
    root.held = makeReplayPrompt(root);
    root.rt.stage().addChild(root.held);
    // A weak pointer watches the prompt without keeping it alive, so expired() can show that
    // nothing holds on to it after the tap.
    std::weak_ptr<ReplayPrompt> weak = root.held;
    testing::tapCentre(root.rt.stage(), *root.held->yesBtn);
    // The second yes is the one that calls replayErase. `held` is empty afterwards, so the prompt
    // can't be reached through it any more, yet the address must have been opened once.
    testing::tapCentre(root.rt.stage(), *root.held->yesBtn);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(opened(root).size(), 1u);
}

// Each dialog's title, message and button labels (the review prompt is frame 4 here).
TEST(Dialogs, ScreenshotLabelsStayInTheirPanelsAndButtonsInEveryLanguage) {
    // Indexed by frame, which starts at 1; the 0 in front just fills the unused place.
    const std::size_t labels[] = {0, 5, 4, 5, 3};
    for (int frame : {1, 2, 3, 4}) {
        std::vector<std::unique_ptr<testing::Shot>> shots;
        for (int lang : {0, 1, 2}) {
            FakeRoot root;
            root.language = lang;
            if (frame == 4) {
                root.rt.stage().addChild(makeReplayPrompt(root));
            } else {
                auto pop = make<Pop>(root);
                root.rt.stage().addChild(pop);
                pop->show(frame);
            }
            // Twelve steps of 1/24 s let half a second pass, so each picture is taken at the same
            // moment of the dialog's run.
            for (int i = 0; i < 12; ++i) root.rt.frame(1.0 / 24);
            testing::expectTidyLabels(root.rt.stage(), labels[frame],
                                      "frame " + std::to_string(frame) + " language " + std::to_string(lang));
            shots.push_back(std::make_unique<testing::Shot>(root.rt.stage()));
            shots.back()->save(testing::shotDir() /
                               ("dialog_" + std::to_string(frame) + "_" + std::to_string(lang) + ".png"));
            EXPECT_GT(shots.back()->colours(), 8);
        }
        EXPECT_GT(shots[0]->diff(*shots[1]), 300) << frame;
        EXPECT_GT(shots[1]->diff(*shots[2]), 300) << frame;
    }
}

} // namespace
} // namespace tg
