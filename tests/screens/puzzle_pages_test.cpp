/*
 * Exercises the puzzle list screen: paging, remembered pages, thumbnail looks, taps and the redraw
 * after a puzzle is solved. A Pages fixture puts a real screen on a FakeRoot's stage; setDataMap
 * then enters a category, and the tests read the slots, the root's logs or rendered pixels. Puzzle
 * records are shared between the test's list and the screen, so a test marks them solved before
 * setDataMap to have them drawn that way. Delays pass only when a test advances the clock.
 */
#include "screens/puzzle_pages.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "../data/fake_store.h"
#include "data/saved_board.h"
#include "category_fixture.h"
#include "label_ink.h"
#include "render.h"

namespace tg {
namespace {

using testing::FakeRoot;
using testing::FakeStore;

// The sheet is handed to the root before the screen is built. The root is declared first and so
// destroyed last, after the screen that refers to it. A store passed in must be declared before
// the fixture, so that it outlives the game data using it.
struct Pages {
    explicit Pages(Store* store = nullptr, int n = 40) : root(store) {
        auto f = testing::makeCategory(n);
        list = f.list;
        root.sheet = f.sheet;
        screen = make<SLISTcopy>(root);
        root.rt.stage().addChild(screen);
    }
    // Slots are reused from page to page and hidden when spare, so the visible ones give the
    // number of puzzles shown.
    int visibleSlots() const {
        int n = 0;
        for (auto& s : screen->slots) n += s->visible();
        return n;
    }
    FakeRoot root;
    MapList list;
    std::shared_ptr<SLISTcopy> screen;
};

TEST(PuzzlePages, FortyPuzzlesMakeThreePages) {
    FakeStore store;
    Pages p(&store);
    // A page holds 15 thumbnails, so 40 puzzles split into 15, 15 and 10, and the third page
    // starts at p30.
    p.screen->setDataMap(p.list, 0);
    EXPECT_EQ(p.screen->pagesu, 3);
    EXPECT_EQ(p.screen->pageTxt->text(), "1/3");
    EXPECT_EQ(p.visibleSlots(), 15);
    p.screen->nextPage();
    p.screen->nextPage();
    EXPECT_EQ(p.screen->pageTxt->text(), "3/3");
    EXPECT_EQ(p.visibleSlots(), 10);
    for (int k = 10; k < 15; ++k) EXPECT_FALSE(p.screen->slots[k]->visible()) << k;
    EXPECT_EQ(p.screen->slots[0]->obj()->uniqueMapName, "p30");
    EXPECT_EQ(p.screen->slots[9]->obj()->uniqueMapName, "p39");
}

TEST(PuzzlePages, EveryPageShownIsWrittenButBoundsAreNot) {
    struct Case {
        int puzzles;
        std::vector<std::string> moves; // "next", "prev", "swipeL", "swipeR"
        int page;
        int flushes; // after the first page shown on entering
    };
    // A move that would leave the range writes nothing: with 40 puzzles, three "next" moves go 1,
    // 2, 3, 3 and flush twice. Swiping left twice and right once goes 2, 3, 2 and flushes three
    // times, since going back is also a page shown.
    const Case cases[] = {
        {15, {"next", "prev", "swipeL", "swipeR"}, 1, 0},
        {40, {"prev"}, 1, 0},
        {40, {"next", "next", "next"}, 3, 2},
        {40, {"swipeL", "swipeL", "swipeR"}, 2, 3},
        {16, {"next", "next"}, 2, 1},
    };
    for (const auto& c : cases) {
        FakeStore store;
        Pages p(&store, c.puzzles);
        p.root.game.sharedStart();
        // Taken after sharedStart, so that anything written while loading the settings is not
        // counted as a page write.
        const int base = store.flushCount;
        p.screen->setDataMap(p.list, 2);
        ASSERT_EQ(store.flushCount, base + 1) << "entering a category writes its page";
        for (const auto& m : c.moves) {
            if (m == "next") p.screen->nextPage();
            else if (m == "prev") p.screen->prevPage();
            else p.root.rt.stage().swipe(m == "swipeL" ? -1 : 1);
        }
        EXPECT_EQ(p.screen->page, c.page) << c.puzzles;
        EXPECT_EQ(store.flushCount - base - 1, c.flushes) << c.puzzles;
        // The page is kept per category, under the index given to setDataMap, and must agree in
        // memory and on disk.
        EXPECT_EQ(p.root.game.sharedSetting.pageArr[2], c.page);
        EXPECT_EQ(store.disk.at("sharedSetting").at("pageArr")[2], c.page);
    }
}

TEST(PuzzlePages, PageButtonsTurnThroughRealTaps) {
    Pages p;
    p.screen->setDataMap(p.list, 0);
    testing::tapCentre(p.root.rt.stage(), *p.screen->nextBtn);
    EXPECT_EQ(p.screen->page, 2);
    testing::tapCentre(p.root.rt.stage(), *p.screen->prevBtn);
    EXPECT_EQ(p.screen->page, 1);
}

TEST(PuzzlePages, ParkedScreenIgnoresSwipes) {
    Pages p;
    p.screen->setDataMap(p.list, 0);
    // Parking moves the screen aside but leaves it on the stage, so the swipe still has a listener
    // that must choose to ignore it.
    p.screen->setX(-1000);
    p.root.rt.stage().swipe(-1);
    EXPECT_EQ(p.screen->page, 1);
    p.screen->setX(0);
    p.root.rt.stage().swipe(-1);
    EXPECT_EQ(p.screen->page, 2);
}

TEST(PuzzlePages, RememberedPagesSurviveARestart) {
    // The process id keeps test programs running at the same time out of each other's directory;
    // clearing it first drops remains of an earlier run.
    const auto dir = std::filesystem::temp_directory_path() / ("tg_pages_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner scope plays the part of one session: the fixture and then the store are gone
        // before the second block opens the same directory, so the pages there can only come from
        // disk.
        auto store = Store::open(dir, kStoreName);
        Pages p(store.get());
        p.root.game.sharedStart();
        p.screen->setDataMap(p.list, 0);
        p.screen->nextPage();            // category 1 left on page 2
        p.screen->setDataMap(p.list, 4);
        p.screen->nextPage();
        p.screen->nextPage();            // category 5 left on page 3
        // Going back to the first category within the session must restore its own page, not the
        // one just left in the other category.
        p.screen->setDataMap(p.list, 0);
        EXPECT_EQ(p.screen->pageTxt->text(), "2/3");
    }
    {
        auto store = Store::open(dir, kStoreName);
        Pages p(store.get());
        p.root.game.sharedStart();
        p.screen->setDataMap(p.list, 4);
        EXPECT_EQ(p.screen->page, 3);
        EXPECT_EQ(p.screen->pageTxt->text(), "3/3");
        p.screen->setDataMap(p.list, 0);
        EXPECT_EQ(p.screen->page, 2);
        // Page 2 begins after the first 15 puzzles, so its first slot shows p15.
        EXPECT_EQ(p.screen->slots[0]->obj()->uniqueMapName, "p15");
    }
    std::filesystem::remove_all(dir);
}

TEST(PuzzlePages, RememberedPageBeyondTheLastOpensTheLast) {
    Pages p(nullptr, 40);
    p.root.game.sharedSetting.pageArr[1] = 5; // the catalogue shrank since
    // The remembered 5 is cut down to the last page, 3. The move that follows checks that the page
    // number itself was corrected, not just the text.
    p.screen->setDataMap(p.list, 1);
    EXPECT_EQ(p.screen->pageTxt->text(), "3/3");
    EXPECT_EQ(p.visibleSlots(), 10);
    p.screen->nextPage();
    EXPECT_EQ(p.screen->page, 3);
}

TEST(PuzzlePages, UnsolvedAndSolvedLooks) {
    Pages p;
    p.list[1]->complete = true;
    p.screen->setDataMap(p.list, 0);
    const auto& open = p.screen->slots[0];
    const auto& solved = p.screen->slots[1];
    EXPECT_TRUE(open->whiteBtn->visible());
    EXPECT_TRUE(open->gridTxt->visible());
    EXPECT_EQ(open->gridTxt->text(), "5x5");
    EXPECT_FALSE(open->txt->visible());
    EXPECT_TRUE(open->layer->graphics.empty());
    EXPECT_TRUE(open->takesTaps());

    EXPECT_FALSE(solved->whiteBtn->visible());
    EXPECT_FALSE(solved->gridTxt->visible());
    EXPECT_TRUE(solved->txt->visible());
    EXPECT_EQ(solved->txt->text(), "Puzzle 1");
    EXPECT_FALSE(solved->takesTaps());
    // The picture is scaled to 70 px whatever the grid: 70 / 5 gives 14 for this one.
    EXPECT_DOUBLE_EQ(solved->_scale, 14.0);

    // The picture is 70 px wide in the thumbnail, each puzzle pixel a solid
    // 14 x 14 square: sample the middle of each square and its edges.
    testing::Shot shot(p.root.rt.stage());
    // The picture starts at (17, 5) inside the thumbnail. One puzzle pixel covers 14 local units
    // times the thumbnail's own scale on the stage.
    const Point origin = solved->localToGlobal({17, 5});
    const double s = SLISTcopy::kItemScale * 14;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // Puzzle 1 sits one side to the right on the sheet, hence 5 + x.
            const std::uint32_t want = p.root.sheet->getPixel32(5 + x, y);
            const int cx = int(origin.x + (x + 0.5) * s), cy = int(origin.y + (y + 0.5) * s);
            if (want) {
                EXPECT_EQ(shot.rgb(cx, cy), want & 0xFFFFFF) << x << "," << y;
                // No smoothing: the square is one colour up to its edge.
                EXPECT_EQ(shot.rgb(int(origin.x + x * s + 2), int(origin.y + y * s + 2)), want & 0xFFFFFF);
            } else {
                EXPECT_NE(shot.rgb(cx, cy), 0x004080u | 0x400000u);
            }
        }
}

TEST(PuzzlePages, OnlyUnsolvedThumbnailsStartAPuzzle) {
    Pages p;
    p.list[1]->complete = true;
    p.screen->setDataMap(p.list, 0);
    auto& stage = p.root.rt.stage();
    // The solved thumbnail is tapped first, while the log is still empty, so a wrong selection
    // can't be hidden by the valid one.
    testing::tapCentre(stage, *p.screen->slots[1]);
    EXPECT_TRUE(p.root.selected.empty());
    testing::tapCentre(stage, *p.screen->slots[4]);
    ASSERT_EQ(p.root.selected.size(), 1u);
    EXPECT_EQ(p.root.selected[0].name, "p4");
    EXPECT_EQ(p.root.selected[0].slot, 4);
}

TEST(PuzzlePages, PencilMarkFollowsSavedBoards) {
    Pages p;
    // Saved under the puzzle's unique name, and before setDataMap, which decides the marks as it
    // fills the slots. No store is needed: the game data finds the board in memory.
    p.root.game.saveD("p2", INITDataPixel(5, 5), 3, 2);
    p.screen->setDataMap(p.list, 0);
    EXPECT_TRUE(p.screen->slots[2]->pensel->visible());
    EXPECT_FALSE(p.screen->slots[3]->pensel->visible());
    // Saving from the pause dialog shows the mark at once.
    p.screen->slots[3]->setPensel(true);
    EXPECT_TRUE(p.screen->slots[3]->pensel->visible());
    // Being the last child puts the mark above everything else in the thumbnail.
    EXPECT_EQ(p.screen->slots[3]->childIndex(p.screen->slots[3]->pensel.get()),
              p.screen->slots[3]->numChildren() - 1);
}

TEST(PuzzlePages, FireBurstsThenRedrawsSolved) {
    Pages p;
    p.screen->setDataMap(p.list, 0);
    auto item = p.screen->slots[7];
    item->setPensel(true);
    item->obj()->complete = true; // the root marks the record and the thumbnail
    item->isComplete(true);
    item->fire();
    ASSERT_EQ(p.root.bursts.size(), 1u);
    EXPECT_DOUBLE_EQ(p.root.bursts[0].x, item->x());
    EXPECT_DOUBLE_EQ(p.root.bursts[0].y, item->y());
    // The redraw comes 0.5 s after fire. Checking at 0.49 and 0.51 s shows both that it waits and
    // that it happens.
    p.root.rt.clock().advance(0.49);
    EXPECT_TRUE(item->whiteBtn->visible());
    p.root.rt.clock().advance(0.02);
    EXPECT_FALSE(item->whiteBtn->visible());
    EXPECT_FALSE(item->gridTxt->visible());
    EXPECT_FALSE(item->pensel->visible());
    EXPECT_TRUE(item->txt->visible());
    EXPECT_EQ(item->txt->text(), "Puzzle 7");
    EXPECT_FALSE(item->layer->graphics.empty());
    EXPECT_TRUE(item->takesTaps()) << "still opens the puzzle until the page is shown again";

    // Without the flag: no burst, the same redraw.
    auto other = p.screen->slots[8];
    // Here the thumbnail's own flag is set and the record is left alone, which is enough for the
    // redraw.
    other->isComplete(true);
    other->fire(false);
    p.root.rt.clock().advance(0.5);
    EXPECT_EQ(p.root.bursts.size(), 1u);
    EXPECT_FALSE(other->whiteBtn->visible());
    // Not complete: redraw changes nothing.
    auto third = p.screen->slots[9];
    third->fire(false);
    p.root.rt.clock().advance(0.5);
    EXPECT_TRUE(third->whiteBtn->visible());
}

TEST(PuzzlePages, PictureCopyIsReplacedNotKept) {
    Pages p;
    p.screen->setDataMap(p.list, 0);
    // A weak pointer watches the copy without keeping it alive. The check that it is alive now
    // matters, as otherwise the later expiry would prove nothing.
    std::weak_ptr<BitmapData> first = p.screen->slots[0]->_bmd;
    ASSERT_FALSE(first.expired());
    p.screen->nextPage();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(p.screen->slots[0]->_bmd->width(), 5);
}

// The category's name, a size label on each unsolved thumbnail, a title under
// each solved one (among the longest titles the catalogue holds) and the page.
TEST(PuzzlePages, ScreenshotLabelsStayInTheirThumbnailsInEveryLanguage) {
    const char* longTitles[] = {"Front of a police car", "바다 위의 해돋이", "トイレットペーパーの芯"};
    std::vector<std::unique_ptr<testing::Shot>> shots;
    // Each language gets a fresh fixture, with the language set before setDataMap writes any text.
    for (int lang : {0, 1, 2}) {
        Pages p;
        p.root.language = lang;
        // Every third puzzle is solved, so the first page mixes 5 titles with 10 size labels.
        for (int i = 0; i < 40; i += 3) {
            p.list[i]->complete = true;
            p.list[i]->titleLabel = longTitles[lang];
        }
        // p4 is not among the solved ones, so the picture also contains a pencil mark.
        p.root.game.saveD("p4", INITDataPixel(5, 5), 3, 2);
        p.screen->setDataMap(p.list, 3);
        // 17 is one label for each of the 15 thumbnails, plus the category name and the page
        // number.
        testing::expectTidyLabels(p.root.rt.stage(), 17, "language " + std::to_string(lang));
        shots.push_back(std::make_unique<testing::Shot>(p.root.rt.stage()));
        shots.back()->save(testing::shotDir() / ("puzzle_pages_" + std::to_string(lang) + ".png"));
        EXPECT_GT(shots.back()->colours(), 10);
    }
    // The scenes differ only in language, so too small a difference would mean the texts did not
    // change.
    EXPECT_GT(shots[0]->diff(*shots[1]), 200);
    EXPECT_GT(shots[1]->diff(*shots[2]), 200);
}

} // namespace
} // namespace tg
