/*
 * Feeds the category list "done/total" strings through applyPercent and reads back each button's
 * frame and count text, then taps the buttons and looks at what the fake root recorded. A list can
 * be filled and inspected without a stage, but it has to be added to the root's stage before it
 * can be tapped or drawn. The button's name carries its category index. The last test draws the
 * list in three languages and checks that the labels fit and the pictures differ.
 */
#include "screens/category_list.h"

#include <gtest/gtest.h>

#include "category_fixture.h"
#include "label_ink.h"
#include "render.h"

namespace tg {
namespace {

using testing::FakeRoot;

struct CountCase {
    const char* count;
    int frame;
    bool txtShown;
    const char* text; // when shown
};

// Frame 2, with the count hidden, is for equal halves such as 15/15. The exception is 0/0, which
// stays on frame 1 and shows its text.
TEST(CategoryList, CountShowsProgressOrTheFinishedLook) {
    const CountCase cases[] = {
        {"40/40", 2, false, nullptr},
        {"39/40", 1, true, "39/40"},
        {"0/40", 1, true, "0/40"},
        {"0/0", 1, true, "0/0"}, // an empty category divides to no number
        {"15/15", 2, false, nullptr},
    };
    for (const auto& c : cases) {
        FakeRoot root;
        SLIST list(root);
        // One count for ten buttons: a list shorter than the buttons is accepted.
        list.applyPercent({c.count});
        const auto& b = list.tempArray[0];
        EXPECT_EQ(b->currentFrame(), c.frame) << c.count;
        EXPECT_EQ(b->txt->visible(), c.txtShown) << c.count;
        if (c.text) {
            EXPECT_EQ(b->txt->text(), c.text);
        }
    }
}

TEST(CategoryList, LatestCountsDecideTheLook) {
    FakeRoot root;
    SLIST list(root);
    list.applyPercent({"40/40", "3/9"});
    ASSERT_EQ(list.tempArray[0]->currentFrame(), 2);
    // A finished button must be able to go back: frame 1 again, with the text it had hidden shown
    // and renewed.
    list.applyPercent({"39/40", "3/9"});
    EXPECT_EQ(list.tempArray[0]->currentFrame(), 1);
    EXPECT_TRUE(list.tempArray[0]->txt->visible());
    EXPECT_EQ(list.tempArray[0]->txt->text(), "39/40");
    EXPECT_EQ(list.tempArray[1]->txt->text(), "3/9");
}

TEST(CategoryList, ButtonsAreNamedByIndex) {
    FakeRoot root;
    SLIST list(root);
    EXPECT_EQ(list.name, "SMALL_LIST_SCEAN");
    ASSERT_EQ(list.tempArray.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(list.tempArray[i]->name, "list" + std::to_string(i));
        EXPECT_EQ(categoryIndexOfName(list.tempArray[i]->name), i);
    }
    // Valid endings are 0 to 9. No digits, an index past the last button and a letter each give
    // -1.
    EXPECT_EQ(categoryIndexOfName("list"), -1);
    EXPECT_EQ(categoryIndexOfName("list10"), -1);
    EXPECT_EQ(categoryIndexOfName("listx"), -1);
}

TEST(CategoryList, TapOpensThatCategoryWithAClick) {
    FakeRoot root;
    auto list = make<SLIST>(root);
    root.rt.stage().addChild(list);
    list->applyPercent(std::vector<std::string>(10, "40/40")); // finished categories stay tappable
    testing::tapCentre(root.rt.stage(), *list->tempArray[9]);
    ASSERT_EQ(root.opened, std::vector<int>{9});
    EXPECT_EQ(root.soundNames(), std::vector<std::string>{"clickSound"});
    // Tapping the count text is tapping the button.
    list->applyPercent(std::vector<std::string>(10, "1/40"));
    // The counts were changed first because "40/40" hides the text, and this tap needs it on show.
    testing::tapCentre(root.rt.stage(), *list->tempArray[3]->txt);
    EXPECT_EQ(root.opened.back(), 3);
}

TEST(CategoryList, EveryButtonIsATouchTarget) {
    for (int i = 0; i < 10; ++i) {
        const Rect b = SLIST::buttonBox(i);
        EXPECT_GE(b.height, theme::minTouch);
        EXPECT_GE(b.width, theme::minTouch);
        EXPECT_LE(b.right(), theme::stageWidth);
        EXPECT_LE(b.bottom(), theme::stageHeight);
    }
}

// Heading, and on each of the ten buttons its name and its count (or the finished word).
TEST(CategoryList, ScreenshotLabelsStayInTheirButtonsInEveryLanguage) {
    std::vector<std::unique_ptr<testing::Shot>> shots;
    for (int lang : {0, 1, 2}) {
        FakeRoot root;
        root.language = lang;
        auto list = make<SLIST>(root);
        root.rt.stage().addChild(list);
        list->applyPercent({"40/40", "12/40", "0/40", "3/33", "0/0", "1/2", "39/40", "20/20", "7/8", "0/15"});
        // One heading plus a name and a count or finished word on ten buttons: 1 + 2 * 10 = 21
        // labels.
        testing::expectTidyLabels(root.rt.stage(), 21, "language " + std::to_string(lang));
        shots.push_back(std::make_unique<testing::Shot>(root.rt.stage()));
        shots.back()->save(testing::shotDir() / ("category_list_" + std::to_string(lang) + ".png"));
        EXPECT_GT(shots.back()->colours(), 10);
    }
    EXPECT_GT(shots[0]->diff(*shots[1]), 1000);
    EXPECT_GT(shots[0]->diff(*shots[2]), 1000);
    EXPECT_GT(shots[1]->diff(*shots[2]), 1000);
}

} // namespace
} // namespace tg
