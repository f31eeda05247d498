// The lesson through the real binary: strokes on the how-to board and the
// lesson's own buttons, through real hit testing. A next button that does not
// show cannot be tapped: the driver says so and stops with status 2.
#include <gtest/gtest.h>

#include "e2e.h"
#include "puzzles.h"

using namespace e2e;

namespace {

// Taps the loader to cut the intro short, which suits a first start only, so each script built on
// this needs a fresh store.
const std::string kOpen = std::string(kPastTheIntro) + "tap mainScean.howBtn\nwait 0.3\n";
const std::string kNext = "tap howMc.nextBtn\nwait 0.1\n";
// Three taps lead from page 1 to page 4, where the practice lines begin.
const std::string kToPage4 = kNext + kNext + kNext;
// The practice picture's lines, as the pages ask for them.
const std::string kRow2 = "stroke 0 1 4 1\n";
// Coordinates are column then row, counted from 0, so this is x = 1. The gap at (1, 2) must stay
// empty, and (1, 1) is already filled by row 2.
const std::string kColumn2 = "stroke 1 0 1 1\nstroke 1 3 1 4\n";
const std::string kColumn4 = "stroke 3 0 3 1\nstroke 3 3 3 4\n";
// Fills only x = 0, 2 and 4 of row y = 2; the cells between them stay empty.
const std::string kRow3 = "cell 0 2\ncell 2 2\ncell 4 2\n";
const std::string kLastCell = "cell 2 3\n";
// These switch what later cell and stroke commands do, so a script that crosses a cell has to tap
// back to filling before it goes on.
const std::string kCross = "tap mapPicross.checkBlockBtn\n", kFill = "tap mapPicross.clickBtn\n";
// The same lines by the keys, the cursor walking on from each to the next. The
// first arrow press of a run only shows the cursor at (0, 0).
const std::string kShiftRight = "key shift+right\n";
// The first down shows the cursor at (0, 0) and the second moves it to (0, 1). Space fills that
// cell, four shifted steps fill up to (4, 1), and the final shift key ends the stroke. The cursor
// stays at (4, 1) for the next line.
const std::string kKeyRow2 = "key down\nkey down\nkey space\n" + kShiftRight + kShiftRight + kShiftRight +
                             kShiftRight + "key shift\n";
// From (4, 1) three lefts and an up reach (1, 0), which is filled. The cursor then passes (1, 1),
// filled already, crosses (1, 2) with x, and fills (1, 3) and (1, 4), where it stops.
const std::string kKeyColumn2 =
    "key left\nkey left\nkey left\nkey up\nkey space\nkey down\nkey down\nkey x\nkey down\nkey space\n"
    "key down\nkey space\n";
// From (1, 4) to (3, 4) and (3, 3), both filled, then three steps up over the finished (3, 1) to
// fill (3, 0).
const std::string kKeyColumn4 = "key right\nkey right\nkey space\nkey up\nkey space\nkey up\nkey up\nkey up\nkey space\n";
// From (3, 0) down to row 2 and left to fill (2, 2), then two lefts to fill (0, 2). One more left
// wraps round the edge to (4, 2), the last cell of the line.
const std::string kKeyRow3 = "key down\nkey down\nkey left\nkey space\nkey left\nkey left\nkey space\nkey left\nkey space\n";
// From (4, 2) down and two lefts to (2, 3). Enter fills the cell here, where the other lines use
// space. These key strings work only in this order, since each starts where the one before left
// the cursor.
const std::string kKeyLastCell = "key down\nkey left\nkey left\nkey enter\n";

// One script with its expected end. Cases with status 2 stop before the closing dump, so their
// page 0 and empty gameMode are fillers that are not compared.
struct LessonCase {
    const char* name;
    std::string script;
    int status;
    int page;             // howMc in the last dump
    const char* gameMode; // in the last dump
    // Found by GoogleTest through argument lookup, so a failing case is printed by its name
    // instead of as raw bytes.
    friend void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }
};

class LessonEdges : public ::testing::TestWithParam<LessonCase> {};

TEST_P(LessonEdges, StrokesOnTheHowToBoard)
{
    const LessonCase& c = GetParam();
    TempDir dir;
    const GameRun r = play(dir / "store", kOpen + c.script + "dump -\n");
    ASSERT_EQ(r.status, c.status) << c.name << "\n" << r.err;
    // A refused tap is the expected result here. The message is checked as well, so that another
    // script error with status 2 doesn't pass for it.
    if (c.status != 0) {
        EXPECT_NE(r.err.find("howMc.nextBtn is not showing"), std::string::npos) << r.err;
        return;
    }
    const auto d = lastDump(r);
    EXPECT_EQ(d["overlays"]["howMc"], c.page) << c.name;
    EXPECT_EQ(d["gameMode"], c.gameMode) << c.name;
    EXPECT_EQ(d["levelCount"], 0) << "the lesson raises no level";
}

// Page numbers follow from the taps: page 4 plus four next buttons gives 8, and the last cell
// alone brings 9. Without those taps the page stays at 4 even when the picture is finished. In the
// stray-cell case (0, 0) stays filled while (4, 0) is filled and cleared again, so the result is
// still held back. The last case clears (0, 0) and reaches the end. The extra-cell case fails
// because its stroke also fills (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonEdges,
    ::testing::Values(
        LessonCase{"next while the text types", "wait 0.2\n" + kNext, 0, 2, "sPlayScean"},
        LessonCase{"the next button waits for the line", kToPage4 + kNext, 2, 0, ""},
        LessonCase{"the whole lesson", kToPage4 + kRow2 + kNext + kColumn2 + kNext + kColumn4 + kNext + kRow3 + kNext +
                                           kLastCell + "wait 1.1\n",
                   0, 9, "howPlayScean"},
        LessonCase{"a crossed cell that stays empty never spoils a check",
                   kToPage4 + kRow2 + kNext + kCross + "cell 1 2\n" + kFill + kColumn2 + kNext, 0, 6, "sPlayScean"},
        LessonCase{"crossing a filled cell of the line does",
                   kToPage4 + kRow2 + kNext + kCross + "cell 1 0\n" + kFill + kColumn2 + kNext, 2, 0, ""},
        LessonCase{"an extra filled cell in the line spoils it", kToPage4 + kRow2 + kNext + "stroke 1 0 1 4\n" + kNext,
                   2, 0, ""},
        LessonCase{"early completion brings the result on any page",
                   kToPage4 + kRow2 + kColumn2 + kColumn4 + kRow3 + kLastCell + "wait 3\n", 0, 4, "end"},
        LessonCase{"several page-8 steps; a stray cell holds the result back",
                   kToPage4 + kRow2 + kNext + kColumn2 + kNext + kColumn4 + kNext + kRow3 + kNext + "cell 0 0\n" +
                       kLastCell + "cell 4 0\ncell 4 0\nwait 3\n",
                   0, 9, "sPlayScean"},
        LessonCase{"a line by a keyboard stroke", kToPage4 + kKeyRow2 + kNext, 0, 5, "sPlayScean"},
        LessonCase{"a keyboard stroke counts once Shift is let go",
                   kToPage4 + "key down\nkey down\nkey space\n" + kShiftRight + kShiftRight + kShiftRight +
                       kShiftRight + kNext,
                   2, 0, ""},
        LessonCase{"the whole lesson by the keys", kToPage4 + kKeyRow2 + kNext + kKeyColumn2 + kNext + kKeyColumn4 +
                                                     kNext + kKeyRow3 + kNext + kKeyLastCell + "wait 1.1\n",
                   0, 9, "howPlayScean"},
        LessonCase{"early completion by the keys",
                   kToPage4 + kKeyRow2 + kKeyColumn2 + kKeyColumn4 + kKeyRow3 + kKeyLastCell + "wait 3\n", 0, 4, "end"},
        LessonCase{"clearing the stray cell brings it",
                   kToPage4 + kRow2 + kNext + kColumn2 + kNext + kColumn4 + kNext + kRow3 + kNext + "cell 0 0\n" +
                       kLastCell + "wait 1.5\ncell 0 0\nwait 3\n",
                   0, 9, "end"}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so the spaces and punctuation
        // of the readable name are replaced. Names must still differ after that.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(LessonE2e, TheResultShowsThePuppyAndLeadsHome)
{
    TempDir dir;
    const std::string solve = kToPage4 + kRow2 + kNext + kColumn2 + kNext + kColumn4 + kNext + kRow3 + kNext + kLastCell;
    const GameRun r = play(dir / "store", kOpen + solve + "wait 3\ndump -\ntap backMenuBtn\nwait 0.6\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The output holds two dumps. The second starts at the first brace that opens a line, so the
    // text before it is the dump made on the result screen.
    const auto onResult = nlohmann::json::parse(r.out.substr(0, r.out.find("\n{") + 1), nullptr, false);
    ASSERT_FALSE(onResult.is_discarded());
    EXPECT_EQ(onResult["gameMode"], "end");
    EXPECT_EQ(onResult["screens"]["ResultMc"]["x"], 0);
    const auto home = lastDump(r);
    EXPECT_EQ(home["gameMode"], "mainScean");
    EXPECT_TRUE(home["overlays"]["howMc"].is_null());
    EXPECT_TRUE(home["board"].is_null());
    EXPECT_EQ(home["levelCount"], 0);
}

TEST(LessonE2e, TheCloseButtonAndTheBackKeyLeaveOnAnyPage)
{
    // Each script starts from page 1 just after the lesson has opened, and must end on a clean
    // main screen whatever the page or the strokes made.
    const struct {
        const char* way;
        std::string script;
    } ways[] = {
        {"the close button while page 1 types", "tap howMc.eraseBtn\n"},
        {"the close button on a practice page", kToPage4 + kRow2 + "tap howMc.eraseBtn\n"},
        {"the back key on page 2", kNext + "key back\n"},
    };
    for (const auto& w : ways) {
        // A fresh folder for each way out, because kOpen expects the intro of a first start.
        TempDir dir;
        const GameRun r = play(dir / "store", kOpen + w.script + "wait 0.6\ndump -\n");
        ASSERT_EQ(r.status, 0) << w.way << "\n" << r.err;
        const auto d = lastDump(r);
        EXPECT_EQ(d["gameMode"], "mainScean") << w.way;
        EXPECT_TRUE(d["overlays"]["howMc"].is_null()) << w.way;
        EXPECT_TRUE(d["board"].is_null()) << w.way;
        EXPECT_EQ(d["screens"]["mainScean"]["x"], 0) << w.way;
        EXPECT_TRUE(d["screens"]["headMC"]["visible"]) << w.way;
        EXPECT_EQ(d["levelCount"], 0) << w.way;
    }
}

// The tip pages a beginner's puzzle opens with, by their own buttons.
TEST(TipsE2e, ThreePagesByTheirButtonsAndTheBackKeyClosesThem)
{
    TempDir dir;
    const std::string open = toFirstPuzzle(true, false) + "dump -\n";
    // Four dumps in order: on opening, after two steps right, after one step left, and after the
    // back key.
    const GameRun r = play(dir / "store", open + "tap tipMc.rightBtn\ntap tipMc.rightBtn\ndump -\ntap tipMc.leftBtn\n"
                                                 "dump -\nkey back\nwait 0.6\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = allDumps(r);
    ASSERT_EQ(d.size(), 4u);
    // The dumped number runs one ahead of the page: pages 1, 3 and 2 read as 2, 4 and 3.
    EXPECT_EQ(d[0]["overlays"]["tipMc"], 2) << "page 1";
    EXPECT_EQ(d[1]["overlays"]["tipMc"], 4) << "page 3";
    EXPECT_EQ(d[2]["overlays"]["tipMc"], 3) << "page 2";
    EXPECT_TRUE(d[3]["overlays"]["tipMc"].is_null()) << "the back key closes them";
    EXPECT_TRUE(d[3]["overlays"]["popMc"].is_null()) << "and only them";
    EXPECT_EQ(d[3]["gameMode"], "sPlayScean");
    EXPECT_FALSE(d[3]["board"].is_null());

    // Neither end runs past itself: there is no button to tap.
    for (const char* beyond : {"tap tipMc.leftBtn\n", "tap tipMc.rightBtn\ntap tipMc.rightBtn\ntap tipMc.rightBtn\n"}) {
        TempDir again;
        // Left fails at once on page 1. Right works twice, to page 3, and the third tap is
        // refused.
        const GameRun end = play(again / "store", toFirstPuzzle(true, false) + beyond);
        EXPECT_EQ(end.status, 2) << beyond;
        EXPECT_NE(end.err.find("is not showing"), std::string::npos) << end.err;
    }
}

} // namespace
