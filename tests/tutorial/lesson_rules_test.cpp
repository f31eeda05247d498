// The lesson's line checks, what a finished stroke brings on each page, and
// the practice picture that ships with it.
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "solver/solver.h"
#include "tutorial/lesson_rules.h"

namespace tg::lesson {
namespace {

// The answer as marks, with `changes` applied: (row, col, code).
Marks answerWith(std::initializer_list<std::tuple<int, int, char>> changes = {})
{
    // Every map character other than S becomes N, so before the changes go in the marks hold just
    // those two codes.
    Marks m;
    for (std::string_view row : kCheckMyMap) {
        std::string r;
        for (char c : row) r += c == 'S' ? 'S' : 'N';
        m.push_back(r);
    }
    // Each change overwrites its cell without a bounds check, so row and col must lie inside the
    // map. When two changes name the same cell, the later one wins.
    for (const auto& [row, col, code] : changes) m[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = code;
    return m;
}

TEST(LessonRules, TheAnswerIsThePuppyWithItsClues)
{
    // Row clues 1 1, 5, 1 1 1, 3, 1 1 and column clues 2, 2 2, 3, 2 2, 2.
    const Marks a = answerWith();
    // The rows are spelled out rather than taken from kCheckMyMap, so an edit to the map shows up
    // here. Column 1 read down them is S S N S S, which gives its clue 2 2.
    EXPECT_EQ(a[0], "NSNSN");
    EXPECT_EQ(a[1], "SSSSS");
    EXPECT_EQ(a[2], "SNSNS");
    EXPECT_EQ(a[3], "NSSSN");
    EXPECT_EQ(a[4], "NSNSN");
}

TEST(LessonRules, ALineIsRightExactlyWhereItsCellsAreFilled)
{
    // The field names count rows and columns from one, while the changes count from zero: crossing
    // (1, 1) spoils row2 and col2, and refusing the fill at (3, 2) spoils row4 and col3. The
    // fields stand in the order of the six checks, so the values in each case must keep that order
    // too.
    const struct {
        const char* what;
        Marks marks;
        bool row2, col2, col4, row3, row4, col3;
    } cases[] = {
        {"the answer", answerWith(), true, true, true, true, true, true},
        {"an empty board", Marks(5, "NNNNN"), false, false, false, false, false, false},
        {"a crossed cell that stays empty spoils nothing", answerWith({{2, 1, 'C'}, {0, 0, 'C'}}), true, true, true,
         true, true, true},
        {"crossing a filled cell spoils its row 2 and column 2", answerWith({{1, 1, 'C'}}), false, false,
         true, true, true, true},
        {"an extra filled cell spoils its row and column", answerWith({{2, 1, 'S'}}), true, false, true, false, true,
         true},
        {"a refused fill counts as not filled", answerWith({{3, 2, 'F'}}), true, true, true, true, false, false},
        {"rows that are short or missing count as empty", Marks{"NSNSN", "SSSSS", "SN"}, true, false, false, false,
         false, false},
    };
    for (const auto& c : cases) {
        // The numbers in the check names give no hint of the line: 1, 4 and 5 look at rows, 2, 3
        // and 6 at columns.
        EXPECT_EQ(chechLine1(c.marks), c.row2) << c.what;
        EXPECT_EQ(chechLine2(c.marks), c.col2) << c.what;
        EXPECT_EQ(chechLine3(c.marks), c.col4) << c.what;
        EXPECT_EQ(chechLine4(c.marks), c.row3) << c.what;
        EXPECT_EQ(chechLine5(c.marks), c.row4) << c.what;
        EXPECT_EQ(chechLine6(c.marks), c.col3) << c.what;
    }
}

TEST(LessonRules, AStrokeBringsThePagesStepOnlyOnItsPage)
{
    // With every line right, any difference between the pages comes from the page number alone.
    const Marks all = answerWith();
    const Marks none(5, "NNNNN");
    const struct {
        int page;
        Marks marks;
        bool next;
        int comment;
        bool arrow, hideArrow2, later;
    } cases[] = {
        {1, all, false, -1, false, false, false}, {3, all, false, -1, false, false, false},
        {4, all, true, 0, false, false, false},   {4, none, false, -1, false, false, false},
        {5, all, true, 1, true, false, false},    {6, all, true, 2, true, true, false},
        {7, all, true, 3, false, false, false},   {8, all, false, -1, false, false, true},
        {8, answerWith({{3, 2, 'N'}}), false, -1, false, false, false},
        {9, all, false, -1, false, false, false},
    };
    // Pages 4 to 7 give comment page - 4, so page 6 gives 2, and -1 stands for no comment. Page 8
    // shows no next button but asks for the page turn later, and emptying (3, 2), which lies on
    // both row 4 and column 3, is enough to hold that back.
    for (const auto& c : cases) {
        const Reaction r = howToReaction(c.page, c.marks);
        EXPECT_EQ(r.showNext, c.next) << c.page;
        EXPECT_EQ(r.comment, c.comment) << c.page;
        EXPECT_EQ(r.showArrow, c.arrow) << c.page;
        EXPECT_EQ(r.hideArrow2, c.hideArrow2) << c.page;
        EXPECT_EQ(r.nextPageLater, c.later) << c.page;
    }
}

TEST(LessonRules, EachPracticePageAsksForItsLines)
{
    EXPECT_TRUE(practiceLines(3).empty());
    EXPECT_EQ(practiceLines(4).size(), 1u);
    EXPECT_EQ(practiceLines(4)[0].axis, Axis::Row);
    EXPECT_EQ(practiceLines(4)[0].index, 1);
    // This has to be an ASSERT, because the lines after it read element 1. Indexes count from
    // zero, so column 2 here is the one the checks above call col3.
    ASSERT_EQ(practiceLines(8).size(), 2u);
    EXPECT_EQ(practiceLines(8)[1].axis, Axis::Column);
    EXPECT_EQ(practiceLines(8)[1].index, 2);
    EXPECT_TRUE(practiceLines(9).empty());
}

} // namespace
} // namespace tg::lesson

// The shipped practice picture: its filled cells are the lesson's answer, so
// the board is solved exactly when the lesson's lines all are; and it is a
// fair puzzle, unique and solvable line by line.

namespace tg::lesson {
namespace {

TEST(LessonPicture, ItsCellsAreTheAnswerAndItSolvesByLineLogic)
{
    const auto how = BitmapData::loadPng(std::string(TG_SOURCE_DIR) + "/assets/img/how.png");
    // These three checks stop the test before a null picture is used or the loops index past the
    // picture or the map.
    ASSERT_NE(how, nullptr);
    ASSERT_EQ(how->width(), kSide);
    ASSERT_EQ(how->height(), kSide);
    solver::Grid picture(kSide, kSide);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            // getPixel32 takes x first, hence (c, r). A pixel counts as filled unless all its 32
            // bits are zero, so its colour plays no part.
            const bool filled = how->getPixel32(c, r) != 0;
            EXPECT_EQ(filled, kCheckMyMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 'S') << c << "," << r;
            picture.set(c, r, filled);
        }
    // The two results are checked apart because a puzzle can have one solution and still not give
    // way to reasoning on single lines.
    const solver::Report report = solver::analyse(picture);
    EXPECT_EQ(report.verdict, solver::Verdict::Unique);
    EXPECT_TRUE(report.lineSolvable);
}

} // namespace
} // namespace tg::lesson
