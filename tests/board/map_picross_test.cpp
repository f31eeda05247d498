// The board on a real stage: strokes through hit testing, lives and game over,
// completion events, hints, undo and redo, restored boards, and the repaint
// bookkeeping that keeps a stroke from redrawing the whole board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/board_pieces.h"
#include "board/clue_strip_view.h"
#include "board/life_row.h"
#include "board/menu_event.h"
#include "board_rig.h"
#include "board_fixtures.h"
#include "platform/text_bubble.h"
#include "platform/backends/headless.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace tg {
namespace {

using testing::BoardRig;
using testing::bitmapOf;
using testing::blankGrid;

// 5 by 5: an answer with a hole; no empty line.
const std::vector<std::string> kFive = {
    "#####",
    "#...#",
    "#.#.#",
    "#...#",
    "#####",
};

// 10 by 10 with no empty line.
std::vector<std::string> tenArt()
{
    return {
        "##########", "#...##...#", "#...##...#", "#...##...#", "##########",
        "##########", "#...##...#", "#...##...#", "#...##...#", "##########",
    };
}

// Paints kFive's outer ring in four strokes, leaving its centre cell.
void paintFrame(BoardRig& rig)
{
    rig.stroke(0, 0, 4, 0);
    rig.stroke(0, 4, 4, 4);
    rig.stroke(0, 1, 0, 3);
    rig.stroke(4, 1, 4, 3);
}

template <class T> std::shared_ptr<T> part(BoardRig& rig, const std::string& name)
{
    return std::dynamic_pointer_cast<T>(rig.board->getChildByName(name));
}

// Every strip on screen shows what the rules say: bar shown or gone, each label dim or bright.
void expectStripsMatchRules(BoardRig& rig)
{
    const auto check = [&](const char* layer, const std::vector<ClueStrip>& strips) {
        const auto& views = rig.board->getChildByName(layer)->children();
        ASSERT_EQ(views.size(), strips.size());
        for (std::size_t i = 0; i < strips.size(); ++i) {
            auto* v = dynamic_cast<ClueStripView*>(views[i].get());
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->name, strips[i].line.name());
            EXPECT_EQ(v->barShown(), strips[i].barVisible) << v->name;
            ASSERT_EQ(v->hintAttay().size(), strips[i].labels.size()) << v->name;
            for (std::size_t k = 0; k < strips[i].labels.size(); ++k)
                EXPECT_EQ(v->hintAttay()[k]->bgText(), strips[i].labels[k].dimmed) << v->name << " label " << k;
        }
    };
    check("containerV", rig.board->game().columnStrips());
    check("containerH", rig.board->game().rowStrips());
}

int visibleHearts(BoardRig& rig)
{
    int n = 0;
    for (const auto& h : rig.board->getChildByName("lifeArray")->children()) n += h->visible();
    return n;
}

TEST(MapPicrossLoad, TenByTenWithAndWithoutErrorChecking)
{
    BoardRig on;
    on.open(tenArt(), true);
    EXPECT_EQ(visibleHearts(on), 3);
    EXPECT_EQ(part<CounterLabel>(on, "hintLimitTxt")->text(), "2");
    EXPECT_FALSE(part<Button>(on, "backP")->visible());
    EXPECT_FALSE(part<Button>(on, "nextP")->visible());
    EXPECT_EQ(part<Button>(on, "clickBtn")->currentFrame(), 2);
    EXPECT_EQ(part<Button>(on, "checkBlockBtn")->currentFrame(), 1);
    EXPECT_EQ(part<Button>(on, "modeBtn1")->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(on.board->game().metrics().size, 48.0);

    BoardRig off;
    off.open(tenArt(), false);
    EXPECT_EQ(visibleHearts(off), 0);
    EXPECT_TRUE(part<Button>(off, "backP")->visible());
    EXPECT_DOUBLE_EQ(part<Button>(off, "backP")->alpha(), 0.1);
    EXPECT_DOUBLE_EQ(part<Button>(off, "nextP")->alpha(), 0.1);
    EXPECT_EQ(off.board->game().history().size(), 1);
}

TEST(MapPicrossLoad, TipPagesOpenAtLevelZeroAndTwentyFiveOnly)
{
    for (const auto& [level, tips] : std::vector<std::pair<int, int>>{{0, 1}, {25, 1}, {1, 0}, {26, 0}}) {
        BoardRig rig;
        rig.root.game.sharedSetting.levelCount = level;
        rig.open(kFive, true);
        EXPECT_EQ(rig.root.tips, tips) << "level " << level;
    }
}

TEST(MapPicrossStroke, AFillStrokePaintsItsRowSendsHowtoAndPlaysTheClick)
{
    BoardRig rig;
    rig.open(tenArt(), false);
    rig.stroke(1, 0, 8, 0);
    EXPECT_EQ(rig.rows()[0], "NSSSSSSSSN");
    EXPECT_EQ(rig.count("howto"), 1);
    ASSERT_EQ(rig.root.sounds.size(), 1u);
    EXPECT_EQ(rig.root.sounds[0].name, "clickSound");
    EXPECT_DOUBLE_EQ(rig.root.sounds[0].volume, 1.0);
    // The bubble and the guide bars are gone once the finger lifts.
    EXPECT_FALSE(rig.board->getChildByName("tipNum")->visible());
    EXPECT_FALSE(rig.board->findByPath("box.RMC")->visible());
}

TEST(MapPicrossStroke, TheDragDecidesTheAxisFromTheTouchDownPoint)
{
    BoardRig rig;
    rig.open(tenArt(), false);
    const Point a = rig.centre(2, 2);
    // 150 px right and 40 px down: a horizontal segment in the start row.
    rig.stage().pointerDown(a.x, a.y);
    rig.stage().pointerMove(a.x + 150, a.y + 40);
    EXPECT_EQ(part<TextBubble>(rig, "tipNum")->text(), "4");
    rig.stage().pointerUp(a.x + 150, a.y + 40);
    EXPECT_EQ(rig.rows()[2], "NNSSSSNNNN");
    // 40 right and 40 down: a tie goes vertical.
    const Point b = rig.centre(7, 5);
    rig.stage().pointerDown(b.x, b.y);
    rig.stage().pointerMove(b.x + 40, b.y + 40);
    rig.stage().pointerUp(b.x + 40, b.y + 40);
    EXPECT_EQ(rig.rows()[5][7], 'S');
    EXPECT_EQ(rig.rows()[6][7], 'S');
    EXPECT_EQ(rig.rows()[6][8], 'N');
}

TEST(MapPicrossStroke, TheRightButtonMarksWhateverModeIsSelected)
{
    BoardRig rig;
    rig.open(tenArt(), true);
    rig.stroke(0, 3, 0, 5, PointerButton::Right);
    EXPECT_EQ(rig.rows()[3][0], 'C');
    EXPECT_EQ(rig.rows()[5][0], 'C');
    EXPECT_FALSE(rig.board->checkedMode());
    EXPECT_EQ(rig.board->dumpJson()["inputMode"], "fill");
    // The next left-button stroke fills again.
    rig.tap(1, 0);
    EXPECT_EQ(rig.rows()[0][1], 'S');
}

TEST(MapPicrossStroke, MarkButtonSelectsMarkMode)
{
    BoardRig rig;
    rig.open(tenArt(), true);
    rig.click("checkBlockBtn");
    EXPECT_TRUE(rig.board->checkedMode());
    EXPECT_EQ(part<Button>(rig, "checkBlockBtn")->currentFrame(), 2);
    EXPECT_EQ(part<Button>(rig, "clickBtn")->currentFrame(), 1);
    rig.tap(4, 4);
    EXPECT_EQ(rig.rows()[4][4], 'C');
    rig.click("clickBtn");
    EXPECT_FALSE(rig.board->checkedMode());
}

TEST(MapPicrossStroke, AStrokeReleasedOverTheRowCluesChangesNothing)
{
    BoardRig rig;
    rig.open(tenArt(), false);
    rig.root.rt.frame(0.2); // the clue bars are in place
    const Point a = rig.centre(0, 4);
    rig.stage().pointerDown(a.x, a.y);
    rig.stage().pointerMove(a.x, a.y);
    // Lift over row 4's clue bar, left of the grid.
    rig.stage().pointerUp(MapPicross::gridX - 40, a.y);
    EXPECT_EQ(rig.rows()[4], "NNNNNNNNNN");
    EXPECT_EQ(rig.count("howto"), 0);
    EXPECT_TRUE(rig.root.sounds.empty());
}

// A lost life leaves an empty outline in its slot; the heart breaks and the
// board shakes for a moment and comes back to its place.
TEST(MapPicrossLives, ALostHeartLeavesItsOutlineAfterABreakAndAShake)
{
    BoardRig rig;
    rig.open(kFive, true);
    auto slots = std::dynamic_pointer_cast<LifeSlots>(rig.board->findByPath("lifeSlots"));
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->outlines(), 0);
    const auto box = rig.board->findByPath("box");
    rig.tap(1, 1); // background
    EXPECT_EQ(slots->outlines(), 1);
    EXPECT_TRUE(slots->breaking());
    double furthest = 0;
    for (int i = 0; i < 24; ++i) {
        rig.root.rt.frame(1.0 / 24);
        furthest = std::max(furthest, std::abs(box->x() - MapPicross::gridX));
    }
    EXPECT_GT(furthest, 1.0) << "the board shook";
    EXPECT_DOUBLE_EQ(box->x(), MapPicross::gridX);
    EXPECT_FALSE(slots->breaking());
    EXPECT_EQ(slots->outlines(), 1);
    EXPECT_EQ(visibleHearts(rig), 1);
}

TEST(MapPicrossLives, FiveWideWrongFillsCostHeartsAndTheSecondEndsTheGame)
{
    BoardRig rig;
    rig.open(kFive, true);
    EXPECT_EQ(visibleHearts(rig), 2);
    rig.tap(1, 1); // background
    EXPECT_EQ(rig.rows()[1][1], 'F');
    EXPECT_EQ(rig.board->lifeHeart(), 1);
    EXPECT_EQ(visibleHearts(rig), 1);
    EXPECT_TRUE(rig.board->findByPath("lifeArray.Life0")->visible()); // the left heart went
    EXPECT_FALSE(rig.board->findByPath("lifeArray.Life1")->visible());
    // A stroke over several background cells stops at the first and costs one life.
    rig.stroke(1, 3, 3, 3);
    EXPECT_EQ(rig.rows()[3], "NFNNN");
    EXPECT_EQ(rig.board->lifeHeart(), 0);
    EXPECT_EQ(rig.count("gameIngEnd"), 1);
    EXPECT_TRUE(rig.board->gameErrorMode());
    int xs = 0;
    for (const auto& s : rig.root.sounds) xs += s.name == "xSound";
    EXPECT_EQ(xs, 2);
    // Touches on the grid now do nothing.
    rig.tap(0, 0);
    EXPECT_EQ(rig.rows()[0][0], 'N');
    EXPECT_EQ(rig.count("gameIngEnd"), 1);
    EXPECT_EQ(rig.count("howto"), 2);
}

TEST(MapPicrossCompletion, CheckingOnSolvesWhenEveryAnswerCellIsFilled)
{
    BoardRig rig;
    rig.open(kFive, true);
    paintFrame(rig);
    EXPECT_EQ(rig.count("NEMOEND"), 0);
    EXPECT_GE(rig.count("check"), 4);
    expectStripsMatchRules(rig);
    rig.tap(2, 2);
    EXPECT_EQ(rig.count("NEMOEND"), 1);
    EXPECT_EQ(rig.count("NEMOHOWEND"), 0);
    rig.tap(1, 1); // no more painting after the solve
    EXPECT_EQ(rig.rows()[1][1], 'N');
    EXPECT_EQ(rig.count("NEMOEND"), 1);
}

TEST(MapPicrossCompletion, CheckingOffNeedsExactlyThePicture)
{
    BoardRig rig;
    rig.open(kFive, false);
    paintFrame(rig);
    rig.tap(1, 1); // one cell too many
    rig.tap(2, 2);
    EXPECT_EQ(rig.count("NEMOEND"), 0);
    rig.tap(1, 1); // erased again
    EXPECT_EQ(rig.count("NEMOEND"), 1);
}

TEST(MapPicrossCompletion, TheLessonReportsItsOwnEvent)
{
    BoardRig rig;
    const auto pic = bitmapOf({"#####", "#####", "#####", "#####", "#####"});
    rig.board->getDataMap_howTo(pic, blankGrid(5, 5));
    EXPECT_EQ(visibleHearts(rig), 0);
    for (int r = 0; r < 5; ++r) rig.stroke(0, r, 4, r);
    EXPECT_EQ(rig.count("NEMOHOWEND"), 1);
    EXPECT_EQ(rig.count("NEMOEND"), 0);
}

TEST(MapPicrossAutoFill, ASatisfiedLineSendsItsFitEventAndMarksTheRest)
{
    BoardRig rig;
    std::vector<std::string> seen;
    rig.stage().on<MenuEvent>(MenuEvent::FIT_SEND, [&](MenuEvent& e) { seen.push_back(e.selectObj.selectStr); });
    rig.open({"##...", "#####", "#####", "#####", "#####"}, true, true);
    rig.stroke(0, 0, 1, 0);
    EXPECT_EQ(rig.rows()[0], "SSCCC");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "H0");
}

TEST(MapPicrossHints, TwoHintsOnATenByTenThenRefused)
{
    BoardRig rig;
    rig.open(tenArt(), true);
    rig.click("hintBtn");
    const auto filled = [&] {
        int n = 0;
        for (const auto& r : rig.rows()) n += static_cast<int>(std::count(r.begin(), r.end(), 'S'));
        return n;
    };
    EXPECT_EQ(filled(), 2);
    EXPECT_EQ(part<CounterLabel>(rig, "hintLimitTxt")->text(), "1");
    EXPECT_EQ(rig.root.toasts, (std::vector<testing::FakeRoot::Toast>{{13, 100}}));
    EXPECT_EQ(rig.board->getChildByName("navLayer")->numChildren(), 2);
    rig.click("hintBtn");
    EXPECT_EQ(filled(), 4);
    EXPECT_EQ(part<CounterLabel>(rig, "hintLimitTxt")->text(), "0");
    rig.click("hintBtn");
    EXPECT_EQ(filled(), 4);
    EXPECT_EQ(part<CounterLabel>(rig, "hintLimitTxt")->text(), "0");
    EXPECT_EQ(rig.root.toasts.back(), (testing::FakeRoot::Toast{14, 100}));
    int hintSounds = 0;
    for (const auto& s : rig.root.sounds) hintSounds += s.name == "hintSound";
    EXPECT_EQ(hintSounds, 2);
    // The markers drop in and are gone after their two seconds.
    for (int i = 0; i < 60; ++i) rig.root.rt.frame(1.0 / 24);
    EXPECT_EQ(rig.board->getChildByName("navLayer")->numChildren(), 0);
}

TEST(MapPicrossUndo, ButtonsStepThroughStrokesAndHints)
{
    BoardRig rig;
    rig.open(tenArt(), false);
    rig.click("backP"); // nothing to undo yet
    EXPECT_EQ(rig.rows()[0], "NNNNNNNNNN");
    rig.stroke(0, 0, 2, 0);
    rig.click("hintBtn");
    rig.stroke(0, 9, 9, 9, PointerButton::Right);
    const auto afterAll = rig.rows();
    rig.click("backP");
    rig.click("backP");
    EXPECT_EQ(rig.rows()[0].substr(0, 3), "SSS");
    EXPECT_EQ(rig.rows()[9], "NNNNNNNNNN");
    EXPECT_DOUBLE_EQ(part<Button>(rig, "backP")->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(part<Button>(rig, "nextP")->alpha(), 1.0);
    expectStripsMatchRules(rig);
    rig.click("nextP");
    rig.click("nextP");
    EXPECT_EQ(rig.rows(), afterAll);
    expectStripsMatchRules(rig);
    EXPECT_DOUBLE_EQ(part<Button>(rig, "nextP")->alpha(), 0.1);
    // After stepping back, a new stroke drops the later snapshots.
    rig.click("backP");
    rig.tap(5, 5);
    EXPECT_EQ(rig.board->game().history().size(), 4);
    EXPECT_DOUBLE_EQ(part<Button>(rig, "nextP")->alpha(), 0.1);
}

TEST(MapPicrossRepaint, AStrokeRepaintsOnlyTheCellsItTouched)
{
    BoardRig rig;
    rig.open(tenArt(), true);
    rig.root.rt.frame(0.2);
    OffscreenScreen screen;
    screen.render(rig.stage(), true);
    const int before = rig.board->cellPaintCount();

    rig.stroke(0, 0, 2, 0);
    EXPECT_EQ(rig.board->cellPaintCount() - before, 3);
    // The stage repaints that row and the guide bars of column 0 and row 0, so
    // cells away from both are left alone.
    cairo_t* cr = cairo_create(screen.surface());
    const std::vector<Rect> areas = rig.stage().render(cr);
    cairo_destroy(cr);
    ASSERT_FALSE(areas.empty());
    EXPECT_LE(areas.size(), 12u);
    for (const Rect& a : areas)
        for (auto [c, r] : std::vector<std::pair<int, int>>{{5, 5}, {9, 9}, {3, 7}})
            EXPECT_FALSE(a.contains(rig.centre(c, r).x, rig.centre(c, r).y)) << "cell " << c << "," << r;

    // Painting a cell the same way again writes nothing.
    rig.tap(0, 0); // already filled: no change with checking on
    EXPECT_EQ(rig.board->cellPaintCount() - before, 3);
}

// The guide bars copy their bands from a picture of the board with the tint
// under the ink; after a stroke that picture must show the cells it painted.
TEST(MapPicrossRepaint, GuideBarsShowTheCellsUnderThemAfterAStroke)
{
    BoardRig rig;
    rig.open(tenArt(), true);
    rig.root.rt.frame(0.2);
    OffscreenScreen screen(526.0 / 576.0); // the default window: nothing falls on whole pixels
    screen.render(rig.stage(), true);
    const double scale = 526.0 / 576.0;
    const auto pixel = [&](int c, int r) {
        cairo_surface_flush(screen.surface());
        const Point p = rig.centre(c, r);
        const auto* data = cairo_image_surface_get_data(screen.surface());
        const int stride = cairo_image_surface_get_stride(screen.surface());
        const int x = static_cast<int>(p.x * scale), y = static_cast<int>(p.y * scale);
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFFu;
    };
    const std::uint32_t emptyBare = pixel(5, 0);

    // A stroke along row 0, repainted while it runs (the bars' picture is made then).
    Point p = rig.centre(0, 0);
    rig.stage().pointerDown(p.x, p.y);
    screen.render(rig.stage());
    const std::uint32_t emptyTinted = pixel(5, 0);
    EXPECT_NE(emptyTinted, emptyBare) << "the bar tints the empty cells of its row";
    for (int c = 1; c <= 2; ++c) {
        p = rig.centre(c, 0);
        rig.stage().pointerMove(p.x, p.y);
        screen.render(rig.stage());
    }
    rig.stage().pointerUp(p.x, p.y);
    screen.render(rig.stage());
    const std::uint32_t filledBare = pixel(0, 0);
    ASSERT_NE(filledBare, emptyBare) << "the stroke filled cell (0, 0)";

    // Pressed again on the row: the bars are back over cells the stroke filled.
    p = rig.centre(4, 0);
    rig.stage().pointerDown(p.x, p.y);
    screen.render(rig.stage());
    EXPECT_EQ(pixel(0, 0), filledBare) << "a filled cell shows through the bar";
    EXPECT_EQ(pixel(1, 0), filledBare);
    EXPECT_EQ(pixel(5, 0), emptyTinted) << "an empty cell in the band is tinted";
    rig.stage().pointerUp(p.x, p.y);
}

// The longest clues a line can have (every other cell filled) stay on the
// stage, inside their strip's bar, with every number's digits apart from the next.
TEST(MapPicrossClues, TheLongestCluesFitAtEverySize)
{
    for (int n : {5, 10, 15, 20}) {
        std::vector<std::string> art(n, std::string(n, '.'));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((x + y) % 2 == 0) art[y][x] = '#';
        BoardRig rig;
        rig.open(art, true);
        // The bars come a tenth of a second after the numbers.
        auto first = std::dynamic_pointer_cast<ClueStripView>(rig.board->findByPath("containerV.V0"));
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->hasBar());
        rig.root.rt.frame(0.11);
        EXPECT_TRUE(first->hasBar());
        for (const char* strips : {"containerH", "containerV"}) {
            for (const auto& child : rig.board->getChildByName(strips)->children()) {
                auto* strip = dynamic_cast<ClueStripView*>(child.get());
                ASSERT_NE(strip, nullptr);
                const auto& labels = strip->hintAttay();
                ASSERT_GE(labels.size(), static_cast<std::size_t>(n / 2)) << strip->name;
                double previousInkLeft = MapPicross::gridX; // the nearest number ends before the grid
                for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
                    const HintText& l = **it;
                    const Point topLeft = strip->localToGlobal({l.x(), l.y()});
                    EXPECT_GE(topLeft.y, MapPicross::gridY - ClueStripView::kColumnBar) << n << " " << strip->name;
                    if (strip->line().axis != Axis::Row) continue;
                    const double inkLeft = topLeft.x + l.ink().first;
                    const double inkRight = inkLeft + l.ink().second;
                    // Inside the bar's inset, unless even the smallest font needs the bar's whole length.
                    EXPECT_GE(inkLeft, l.fontSize() > 10 ? kStageMargin + kRowClueInset : kStageMargin) << n << " " << strip->name;
                    EXPECT_LE(inkRight, previousInkLeft - 2) << n << " " << strip->name;
                    EXPECT_GE(l.fontSize(), 10) << n << " " << strip->name;
                    previousInkLeft = inkLeft;
                }
            }
        }
    }
}

// Two-digit numbers in neighbouring 20x20 columns keep clear air between their ink.
TEST(MapPicrossClues, TwoDigitColumnNumbersStandApart)
{
    BoardRig rig;
    rig.open(std::vector<std::string>(20, std::string(20, '#')), true);
    double previousInkRight = -1e9;
    for (const auto& child : rig.board->getChildByName("containerV")->children()) {
        auto* strip = dynamic_cast<ClueStripView*>(child.get());
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->hintAttay().size(), 1u);
        const HintText& l = *strip->hintAttay().front();
        const double inkLeft = strip->localToGlobal({l.x(), l.y()}).x + l.ink().first;
        EXPECT_GE(inkLeft - previousInkRight, 6) << strip->name;
        previousInkRight = inkLeft + l.ink().second;
    }
}

// The root keeps its round back button at (50, 33) over every screen; the
// column bars must start below it, and the controls stay on the stage, off
// the grid, its clues and the hearts, in every input mode.
TEST(MapPicrossLayout, BarsClearTheBackButtonAndControlsStayOnStage)
{
    constexpr double kBackButtonBottom = 33 + theme::iconButtonSize;
    for (int n : {5, 10, 15, 20}) {
        for (bool check : {true, false}) {
            std::vector<std::string> art(n, std::string(n, '#'));
            BoardRig rig;
            rig.open(art, check);
            rig.root.rt.frame(0.2);
            for (const auto& child : rig.board->getChildByName("containerV")->children()) {
                auto* strip = dynamic_cast<ClueStripView*>(child.get());
                ASSERT_NE(strip, nullptr);
                ASSERT_TRUE(strip->hasBar());
                EXPECT_GE(child->getBounds().y, kBackButtonBottom) << n << " " << strip->name;
            }
            std::vector<Rect> readable;
            for (const char* name : {"box", "containerV", "containerH", "lifeArray"})
                readable.push_back(rig.board->getChildByName(name)->getBounds());
            const auto clear = [&](const char* name, const char* mode) {
                const auto b = rig.board->getChildByName(name);
                ASSERT_TRUE(b) << name;
                const Rect r = b->getBounds();
                for (const Rect& area : readable) EXPECT_FALSE(r.intersects(area)) << n << " " << name << " " << mode;
                EXPECT_GE(r.x, 0) << n << " " << name;
                EXPECT_LE(r.right(), theme::stageWidth) << n << " " << name;
                EXPECT_LE(r.bottom(), theme::stageHeight) << n << " " << name << " " << mode;
            };
            for (const char* name : {"clickBtn", "checkBlockBtn", "hintBtn", "backP", "nextP", "keyPadMc"}) clear(name, "touch");
            rig.click("modeBtn3");
            const Rect up = rig.board->findByPath("keyPadMc.upBtn")->getBounds(); // shows the toggles
            rig.stage().pointerDown(up.centre().x, up.centre().y);
            rig.stage().pointerUp(up.centre().x, up.centre().y);
            ASSERT_TRUE(rig.board->findByPath("keyPadMc.ck1")->visible());
            clear("keyPadMc", "keypad");
        }
    }
}

TEST(MapPicrossRestore, ASavedBoardIsRepaintedWithItsLivesAndHints)
{
    BoardRig rig;
    rig.root.game.sharedSetting.autoCheck = 1;
    CodeRows saved = testing::codesOf({"SSNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNF"});
    rig.board->getDataMap(bitmapOf(kFive), saved, {}, true, 1, true, 0);
    EXPECT_EQ(rig.rows()[0], "SSNNN");
    EXPECT_EQ(rig.rows()[4], "NNNNF");
    EXPECT_EQ(rig.board->cellPaintCount(), 3);
    EXPECT_EQ(visibleHearts(rig), 1);
    EXPECT_EQ(part<CounterLabel>(rig, "hintLimitTxt")->text(), "0");
    EXPECT_EQ(rig.root.toasts, (std::vector<testing::FakeRoot::Toast>{{3, 400}}));
}

TEST(MapPicrossRestore, AGridThatDoesNotFitOpensFreshAndSaysSo)
{
    struct Case {
        const char* what;
        CodeRows grid;
    };
    const std::vector<Case> cases = {
        {"too few rows", testing::codesOf({"NNNNN", "NNNNN"})},
        {"a short row", testing::codesOf({"NNNNN", "NNNN", "NNNNN", "NNNNN", "NNNNN"})},
        {"an unknown code", testing::codesOf({"NNNNN", "NNXNN", "NNNNN", "NNNNN", "NNNNN"})},
    };
    for (const Case& c : cases) {
        BoardRig rig;
        CodeRows handed = c.grid;
        ::testing::internal::CaptureStderr();
        rig.board->getDataMap(bitmapOf(kFive), handed, {}, true, 1, false, 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("opening the puzzle fresh"), std::string::npos) << c.what;
        EXPECT_EQ(rig.rows(), std::vector<std::string>(5, "NNNNN")) << c.what;
        EXPECT_EQ(rig.board->lifeHeart(), 2) << c.what; // the size's lives, not the saved ones
        EXPECT_EQ(rig.board->hintLimit(), 1) << c.what;
        EXPECT_TRUE(rig.root.toasts.empty()) << c.what;
        EXPECT_EQ(handed, c.grid) << c.what; // the caller's copy is untouched
        rig.tap(0, 0);
        EXPECT_EQ(rig.rows()[0][0], 'S') << c.what;
    }
}

TEST(MapPicrossDriver, CellCentresAndTheDump)
{
    BoardRig rig;
    EXPECT_TRUE(rig.board->dumpJson().is_null());
    EXPECT_FALSE(rig.board->cellCentre(0, 0));
    rig.open(tenArt(), true);
    const Point c = rig.centre(3, 2);
    EXPECT_DOUBLE_EQ(c.x, MapPicross::gridX + 3.5 * 48);
    EXPECT_DOUBLE_EQ(c.y, MapPicross::gridY + 2.5 * 48);
    EXPECT_FALSE(rig.board->cellCentre(10, 0));
    rig.tap(3, 2);
    const nlohmann::json d = rig.board->dumpJson();
    EXPECT_EQ(d["width"], 10);
    EXPECT_EQ(d["height"], 10);
    EXPECT_EQ(d["rows"][2], "NNNFNNNNNN");
    EXPECT_EQ(d["lives"], 2);
    EXPECT_EQ(d["hints"], 2);
    EXPECT_EQ(d["autoCheck"], true);
    EXPECT_EQ(d["inputMode"], "fill");
}

TEST(MapPicrossClear, LeavingReleasesThePictureAndARetryStartsAfresh)
{
    BoardRig rig;
    rig.open(kFive, true);
    rig.tap(1, 1);
    auto picture = rig.board->orgBitmapData();
    rig.board->refreshMapForreDraw();
    EXPECT_EQ(rig.board->orgBitmapData(), picture);
    EXPECT_EQ(rig.board->getChildByName("containerV")->numChildren(), 0);
    rig.board->getDataMap(picture, blankGrid(5, 5));
    EXPECT_EQ(rig.board->lifeHeart(), 2);
    EXPECT_EQ(rig.rows()[1][1], 'N');
    rig.board->refreshMap();
    EXPECT_EQ(rig.board->orgBitmapData(), nullptr);
    EXPECT_FALSE(rig.board->loaded());
    rig.board->refreshMap(); // clearing an empty board does nothing
}

} // namespace
} // namespace tg
