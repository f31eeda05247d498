// The lesson on its own, over the fake root: its pages, the typewriter, the
// pointing hamster's prompt, the reactions to "howto", and its ways out.
#include <gtest/gtest.h>

#include "platform/stage.h"
#include "support/fake_root.h"
#include "tutorial/how_to_desc.h"
#include "tutorial/lesson_texts.h"

namespace tg {
namespace {

using testing::FakeRoot;
using lesson::PointerArrow;

// Puts a lesson on the fake root's stage and drives it by clock, strokes and taps. The root is
// declared first, so it is built before the lesson that takes it and destroyed after the pointers
// below.
struct Lesson {
    explicit Lesson(int language = 0) : root(7, language)
    {
        // The test keeps its own pointer to the prompt clip, to read its frame and visibility.
        prompt = std::make_shared<Clip>(HowToDesc::kPromptFrames, "prompt");
        lesson = std::make_shared<HowToDesc>(root, LessonArt{std::make_shared<Container>("teacher"), prompt});
        root.rt.stage().addChild(lesson);
    }
    // Moves the clock alone; the prompt's animation is driven with root.frames, which runs whole
    // runtime frames.
    void seconds(double s)
    {
        // The typewriter's 30 ms ticks need a finer step than the frame.
        for (int i = 0, n = static_cast<int>(std::lround(s * 1000)); i < n; ++i) root.rt.clock().advance(0.001);
    }
    // The event carries no board, so the marks must be in the root before it is dispatched.
    void stroke(lesson::Marks marks)
    {
        root.marks = std::move(marks);
        root.rt.stage().dispatch("howto");
    }
    // Presses and releases at the centre of the object's bounds, going through the stage's pointer
    // input instead of calling a handler.
    void tap(const DisplayObject& o)
    {
        const Point c = o.getBounds().centre();
        root.rt.stage().pointerDown(c.x, c.y);
        root.rt.stage().pointerUp(c.x, c.y);
    }
    int page() const { return lesson->currentFrame(); }
    // Calls nextFn directly, so it also passes practice pages whose next button is hidden. It
    // cannot go back, and p must be a page nextFn can reach, or the loop would not end.
    void toPage(int p)
    {
        while (page() < p) lesson->nextFn();
    }
    // Pages count from 1, the text table from 0.
    std::string text(int p) const { return std::string(lesson::kPageTexts[static_cast<std::size_t>(p - 1)].eng); }

    FakeRoot root;
    std::shared_ptr<Clip> prompt;
    std::shared_ptr<HowToDesc> lesson;
};

// One string per row of the 5 x 5 board.
const lesson::Marks kAnswer{"NSNSN", "SSSSS", "SNSNS", "NSSSN", "NSNSN"};
const lesson::Marks kEmpty(5, "NNNNN");

TEST(HowToDesc, StartsOnPageOneTypingThirtyMillisecondsACharacter)
{
    Lesson l;
    EXPECT_EQ(l.page(), 1);
    EXPECT_EQ(l.lesson->myTextField->text(), "");
    EXPECT_TRUE(l.lesson->typing());
    // 0.3 s at 30 ms a character makes 10 characters.
    l.seconds(0.3);
    EXPECT_EQ(l.lesson->counter, 10);
    EXPECT_EQ(l.lesson->myTextField->text(), l.text(1).substr(0, 10));
    // Allows time for the whole text again on top of the 10 characters already typed, so the end
    // is surely reached.
    l.seconds(0.03 * l.text(1).size());
    EXPECT_EQ(l.lesson->myTextField->text(), l.text(1));
    EXPECT_FALSE(l.lesson->typing()) << "the timer stops at the end of the text";
}

TEST(HowToDesc, KoreanTypesASyllableATickAndKeepsItsWords)
{
    Lesson l(1);
    l.seconds(0.09);
    // Three syllables of "이런 퍼즐을": 이, 런, the space; a word joiner keeps 이런 together.
    const std::string shown = l.lesson->myTextField->text();
    // Three ticks in 0.09 s. The counter leaves out the joiner, which is shown in addition to the
    // three characters.
    EXPECT_EQ(l.lesson->counter, 3);
    EXPECT_EQ(shown, "이\xE2\x81\xA0런 ") << shown;
    l.seconds(10);
    std::string plain = l.lesson->myTextField->text();
    // The word joiner U+2060 takes three bytes in UTF-8, hence the erase of 3; without the joiners
    // the text must equal the source exactly.
    for (std::size_t at; (at = plain.find("\xE2\x81\xA0")) != std::string::npos;) plain.erase(at, 3);
    EXPECT_EQ(plain, lesson::kPageTexts[0].kor);
}

TEST(HowToDesc, NextWhileTypingTypesTheNextPageFromItsStart)
{
    Lesson l;
    // Ten characters in, page 1 is still typing when the button is tapped.
    l.seconds(0.3);
    l.tap(*l.lesson->nextBtn);
    EXPECT_EQ(l.page(), 2);
    EXPECT_EQ(l.lesson->myTextField->text(), "");
    // Three characters in 0.09 s show that page 2 types from its own start, with nothing carried
    // over from page 1.
    l.seconds(0.09);
    EXPECT_EQ(l.lesson->myTextField->text(), l.text(2).substr(0, 3));
    l.tap(*l.lesson->nextBtn);
    l.tap(*l.lesson->nextBtn);
    EXPECT_EQ(l.page(), 4);
    EXPECT_FALSE(l.lesson->typing()) << "next on page 3 stops the typing for good";
    const std::string task = l.lesson->cmtTxt->text();
    EXPECT_EQ(task, l.text(4)) << "the task comes whole at once";
    l.seconds(1);
    EXPECT_EQ(l.lesson->myTextField->visible(), false);
}

TEST(HowToDesc, PageThreesHamsterPointsThenAsksToPractise)
{
    const struct {
        int language;
        const char* prompt;
    } cases[] = {{0, "Ready to practise?"}, {1, "연습을 한번 해 볼까요?"}, {2, "ちょっと練習してみる？"}};
    for (const auto& c : cases) {
        Lesson l(c.language);
        l.toPage(3);
        EXPECT_TRUE(l.prompt->visible());
        EXPECT_TRUE(l.prompt->isPlaying());
        // Going from frame 1 to the last takes kPromptFrames - 1 steps. Stopping one short shows
        // that the question waits for the last frame.
        l.root.frames(HowToDesc::kPromptFrames - 2);
        EXPECT_EQ(l.lesson->lastTxt->text(), "") << c.language;
        l.root.frames(1);
        EXPECT_EQ(l.prompt->currentFrame(), HowToDesc::kPromptFrames);
        EXPECT_EQ(l.lesson->lastTxt->text(), c.prompt) << c.language;
        EXPECT_FALSE(l.prompt->isPlaying()) << "it holds its last frame";
        l.lesson->nextFn();
        EXPECT_FALSE(l.prompt->visible());
    }
}

TEST(HowToDesc, EachPracticePageAnswersItsLineOnly)
{
    Lesson l;
    l.toPage(4);
    EXPECT_FALSE(l.lesson->nextBtn->visible());
    // A stroke alone does not unlock the button; the board has to match.
    l.stroke(kEmpty);
    EXPECT_FALSE(l.lesson->nextBtn->visible());
    // Filling the second row is enough for page 4, though the rest of the board is empty.
    l.stroke({"NNNNN", "SSSSS", "NNNNN", "NNNNN", "NNNNN"});
    EXPECT_TRUE(l.lesson->nextBtn->visible());
    EXPECT_EQ(l.lesson->cmtTxt->text(), lesson::kComments[0].eng);
    // Spoiled again, the praise and its button stay until the page changes.
    l.stroke(kEmpty);
    EXPECT_TRUE(l.lesson->nextBtn->visible());
    EXPECT_EQ(l.lesson->cmtTxt->text(), lesson::kComments[0].eng);

    l.tap(*l.lesson->nextBtn);
    EXPECT_EQ(l.page(), 5);
    EXPECT_FALSE(l.lesson->nextBtn->visible());
    EXPECT_FALSE(l.lesson->arrowBtn->visible());
    l.stroke(kAnswer);
    EXPECT_TRUE(l.lesson->arrowBtn->visible()) << "the pointer at the cross button comes with the advice";
    EXPECT_FALSE(l.lesson->arrowBtn2->visible());

    l.tap(*l.lesson->nextBtn);
    EXPECT_EQ(l.page(), 6);
    EXPECT_FALSE(l.lesson->arrowBtn->visible());
    EXPECT_TRUE(l.lesson->arrowBtn2->visible()) << "page 6 asks for the fill button";
    l.stroke(kAnswer);
    EXPECT_TRUE(l.lesson->arrowBtn->visible());
    EXPECT_FALSE(l.lesson->arrowBtn2->visible());
    // The comments start with page 4, so page 6 uses index 2.
    EXPECT_EQ(l.lesson->cmtTxt->text(), lesson::kComments[2].eng);
}

TEST(HowToDesc, PointersPointFromWhereThereIsRoom)
{
    // Buttons under the grid are pointed at from below; in the margin left of
    // the grid, from their right.
    const struct {
        StageBox fill;
        PointerArrow::Points way;
        Point tip;
    } cases[] = {
        {{107, 876, 96, 96}, PointerArrow::Points::Up, {155, 966}},
        {{13, 144, 64, 64}, PointerArrow::Points::Left, {75, 173}},
    };
    for (const auto& c : cases) {
        Lesson l;
        // The box is set before page 6 is reached, since that is where the pointer appears.
        l.root.parts[static_cast<std::size_t>(HowToPart::FillButton)] = c.fill;
        l.toPage(6);
        ASSERT_TRUE(l.lesson->arrowBtn2->visible());
        EXPECT_EQ(l.lesson->arrowBtn2->way(), c.way);
        // For the first button x is its centre, 107 + 48 = 155, and y lies 6 inside its bottom
        // edge, 876 + 96 - 6 = 966. For the second, x lies 2 inside the right edge, 13 + 64 - 2 =
        // 75.
        EXPECT_DOUBLE_EQ(l.lesson->arrowBtn2->x(), c.tip.x);
        EXPECT_DOUBLE_EQ(l.lesson->arrowBtn2->y(), c.tip.y);
    }
}

TEST(HowToDesc, PageEightStepsOnASecondLaterHoweverManyStrokes)
{
    Lesson l;
    l.toPage(8);
    EXPECT_FALSE(l.lesson->nextBtn->visible());
    // Strokes fall at 0, 0.3 and 0.6 s, and the loop ends at 0.9 s, still short of the second.
    for (int i = 0; i < 3; ++i) {
        l.stroke(kAnswer);
        l.seconds(0.3);
    }
    EXPECT_EQ(l.page(), 8);
    // At 1.05 s the step has come. Had each stroke restarted the wait, it would not come before
    // 1.6 s.
    l.seconds(0.15);
    EXPECT_EQ(l.page(), 9) << "a second after the first stroke";
    // Long enough for steps queued by the second and third strokes, due at 1.3 and 1.6 s, to show
    // themselves if there were any.
    l.seconds(2);
    EXPECT_EQ(l.page(), 9) << "the last page stays the last";
    EXPECT_FALSE(l.lesson->eraseBtn->visible());
    EXPECT_FALSE(l.lesson->nextBtn->visible());
}

TEST(HowToDesc, TheCloseButtonAsksTheRootAndTheKeysCardComesAndGoes)
{
    Lesson l;
    l.tap(*l.lesson->keysBtn);
    EXPECT_TRUE(l.lesson->keysCard->visible());
    l.tap(*l.lesson->keysCard);
    EXPECT_FALSE(l.lesson->keysCard->visible());
    l.toPage(5);
    l.tap(*l.lesson->eraseBtn);
    // Comparing the whole call log also shows that opening and closing the keys card logged no
    // call.
    EXPECT_EQ(l.root.calls, std::vector<std::string>{"erasehowMcPop"});
}

TEST(HowToDesc, OnceRemovedItHearsNoStrokesAndTypesNoMore)
{
    Lesson l;
    l.toPage(8);
    // Leaves the one-second step to page 9 pending when the lesson is removed.
    l.stroke(kAnswer);
    // The removal handler is called by hand, before the lesson leaves its parent.
    l.lesson->removedFromStageHandler();
    l.lesson->removeFromParent();
    l.seconds(1.5);
    EXPECT_EQ(l.page(), 8) << "the step it had asked for was dropped";
    // A matching stroke after removal, with time for its step, checks that the lesson no longer
    // reacts to the event.
    l.stroke(kAnswer);
    l.seconds(1.5);
    EXPECT_EQ(l.page(), 8);
    EXPECT_FALSE(l.lesson->typing());
}

} // namespace
} // namespace tg
