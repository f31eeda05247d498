// The tip pages over the fake root: three pages of a question and its
// answer, the buttons at either end, the languages, and the skip button.
#include <gtest/gtest.h>

#include "support/fake_root.h"
#include "tutorial/tip.h"
#include "ui/words.h"

namespace tg {
namespace {

using testing::FakeRoot;

// A tip page on the stage of a fake root, ready for taps. The language number goes to the root,
// and the tip is built from that root.
struct Tips {
    explicit Tips(int language = 0) : root(7, language)
    {
        tip = std::make_shared<Tip>(root);
        root.rt.stage().addChild(tip);
    }
    void tap(const DisplayObject& o)
    {
        // The press and release go through the stage at the centre of the object's bounds, not
        // straight to a button's handler, so the tests cover the way from pointer to button as
        // well.
        const Point c = o.getBounds().centre();
        root.rt.stage().pointerDown(c.x, c.y);
        root.rt.stage().pointerUp(c.x, c.y);
    }
    // Declared before tip, so on destruction the tip handle is released while the root still
    // exists.
    FakeRoot root;
    std::shared_ptr<Tip> tip;
};

// The pages are frames 2 to 4, and the animation's number runs one behind: frame 3 plays tip 2.
TEST(Tip, ThreePagesThatNeverRunPastEitherEnd)
{
    Tips t;
    const struct {
        int frame;
        bool left, right;
        const char* question;
    } pages[] = {
        {2, false, true, "Changed your mind mid-drag?"},
        {3, true, true, "On a grid with tiny squares?"},
        {4, true, false, "Don't want your answers checked?"},
    };
    for (const auto& p : pages) {
        EXPECT_EQ(t.tip->currentFrame(), p.frame);
        EXPECT_EQ(t.tip->leftBtn->visible(), p.left) << p.frame;
        EXPECT_EQ(t.tip->rightBtn->visible(), p.right) << p.frame;
        EXPECT_EQ(t.tip->txt1->text(), p.question);
        EXPECT_EQ(t.tip->mc->tip(), p.frame - 1);
        EXPECT_TRUE(t.tip->mc->isPlaying());
        // The last page has no right button to tap, so the loop ends on frame 4 and the two left
        // taps below lead back to frame 2.
        if (p.right) t.tap(*t.tip->rightBtn);
    }
    t.tap(*t.tip->leftBtn);
    t.tap(*t.tip->leftBtn);
    EXPECT_EQ(t.tip->currentFrame(), 2);
    EXPECT_EQ(t.tip->txt2->text(), "Drag off the grid before you let go.");
}

TEST(Tip, TextsComeInThePlayersLanguage)
{
    const struct {
        int language;
        const char* answer3;
    } cases[] = {
        {0, "Just turn off \u201cCheck answers\u201d\nin Settings."},
        {1, "설정에서 '정답 확인'을\n끄면 돼요."},
        {2, "設定で「答えチェック」を\nオフにしてください。"},
    };
    for (const auto& c : cases) {
        Tips t(c.language);
        EXPECT_EQ(t.tip->gLanguageMode, c.language);
        // Two steps lead from frame 2 to the third page, whose answer is compared.
        t.tip->rightEn();
        t.tip->rightEn();
        std::string shown = t.tip->txt2->text();
        // These three bytes are the word joiner U+2060 in UTF-8. Removing each one lets the
        // expected answers be written as plain text.
        for (std::size_t at; (at = shown.find("\xE2\x81\xA0")) != std::string::npos;) shown.erase(at, 3);
        EXPECT_EQ(shown, c.answer3) << c.language;
    }
    // Every language sends the player to the switch as the settings panel labels it.
    EXPECT_NE(std::string(tips::kor[5]).find(words::autoCheck(Lang::kor)), std::string::npos);
    EXPECT_NE(std::string(tips::jp[5]).find(words::autoCheck(Lang::jp)), std::string::npos);
    EXPECT_NE(std::string(tips::eng[5]).find(words::autoCheck(Lang::eng)), std::string::npos);
}

TEST(Tip, SkipAsksTheRootAndRemovalStopsTheAnimation)
{
    Tips t;
    t.tap(*t.tip->skipbtn);
    // Comparing the whole list also fails the test if the tap makes a second call on the root.
    EXPECT_EQ(t.root.calls, std::vector<std::string>{"tipErase"});
    t.tip->removedFromStageHandler();
    EXPECT_FALSE(t.tip->mc->isPlaying());
}

} // namespace
} // namespace tg
