// Opening, saving, restarting and finishing puzzles; level, unlocks, adverts
// and the review prompt after a result; big-picture pieces.
#include <gtest/gtest.h>

#include "screens/big_sheet.h"
#include "screens/header_strip.h"
#include "ui/widgets.h"
#include "app_harness.h"
#include "platform/ads.h"

namespace tg {
namespace {

using testing::AppHarness;

// Play tests open a puzzle through the real screens, then dispatch the event a finished board
// sends instead of filling in cells. SetUp leaves the start-up sounds in the list, so a test that
// checks effects drains them first. After a reboot root must be assigned again, because the
// helpers below work through it.
struct PlayFixture : ::testing::Test {
    AppHarness h;
    AppRoot* root = nullptr;
    void SetUp() override { root = &h.bootToMain(); }
    // Returns null for an unknown name. The entry belongs to the current root's data, so look it
    // up again after a reboot.
    std::shared_ptr<MapEntry> entry(const std::string& name)
    {
        for (const auto& e : root->data().containerDataPack)
            if (e->uniqueMapName == name) return e;
        return nullptr;
    }
    // Expects the main screen; the three moves run without pauses and one wait covers their
    // slides.
    void toPages()
    {
        root->startFn();
        root->normalFn();
        root->packListToMapSelectFn(0);
        h.wait(0.6);
    }
    void open(const std::string& name)
    {
        auto e = entry(name);
        // An ASSERT inside a helper returns from the helper only, so after a wrong name the test
        // itself carries on without a board.
        ASSERT_NE(e, nullptr) << name;
        root->SMapSelect(*e, 0);
    }
    // The board reports the puzzle solved; the result runs to its end.
    void solve()
    {
        h.rt->stage().dispatch("NEMOEND");
        // 3.15 s in all: the hold before the result, the change to result mode, then time for the
        // drawing and whatever follows it, such as adverts and dialogs.
        h.wait(1.0 + 0.35 + 0.8 + 1.0);
    }
    void setLevel(int level)
    {
        root->data().sharedSetting.levelCount = level;
        // Saved as well as set, so the level also survives a reboot.
        root->data().saveSharedSetting();
    }
    int interstitials() { return h.rt->ads().interstitialsShown(); }
};

TEST_F(PlayFixture, OpeningAPuzzleCopiesItsRegionAndStartsTheBoard)
{
    toPages();
    // Drops the clicks made on the way to the pages.
    h.effects();
    open("v1S10_1");
    EXPECT_EQ(h.effects(), std::vector<std::string>{"clickSound"});
    EXPECT_EQ(root->gameMode(), "sPlayScean");
    EXPECT_EQ(root->preMode(), "sPlayScean");
    EXPECT_EQ(root->isMapMODE(), "S");
    EXPECT_EQ(root->Map_Title(), "Heart");
    EXPECT_FALSE(root->headMC->visible());
    ASSERT_NE(root->play().mapBmd, nullptr);
    EXPECT_EQ(root->play().rw, 10);
    EXPECT_EQ(root->play().rh, 10);
    // The region starts at x = 20 on the sheet, so piece pixel (0,0) must equal sheet pixel
    // (20,0), and (9,9) must equal (29,9). ASSERT stops at the first mismatch instead of reporting
    // up to a hundred.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(root->play().mapBmd->getPixel32(x, y), root->SImage()->getPixel32(20 + x, y)) << x << "," << y;
    EXPECT_EQ(root->play().picrossMapDataArray, INITDataPixel(10, 10));
    // Opening a puzzle places the screens at once; no time has passed since the call.
    EXPECT_DOUBLE_EQ(root->Detail_LIST_SCEAN->x(), -2000);
    EXPECT_DOUBLE_EQ(root->mapPicross->x(), 0);
    const auto board = root->dump()["board"];
    ASSERT_FALSE(board.is_null());
    EXPECT_EQ(board["width"], 10);
    EXPECT_EQ(board["height"], 10);
}

TEST_F(PlayFixture, SolvingRaisesTheLevelStoresTheSolveAndShowsTheResult)
{
    toPages();
    open("v1S5_2");
    h.effects();
    h.rt->stage().dispatch("NEMOEND");
    // Ends the turn without moving the clock, so the level and the store are checked at the very
    // start of the hold. Progress is therefore kept even if the game stops before the result
    // appears.
    h.rt->endTurn();
    EXPECT_EQ(root->data().sharedSetting.levelCount, 1);
    EXPECT_EQ(root->headMC->levelTxt->text(), "1");
    EXPECT_TRUE(entry("v1S5_2")->complete);
    auto store = root->dump()["store"];
    EXPECT_EQ(store["sharedSetting"]["levelCount"], 1);
    // Index 1 relies on the row order of the fixture catalogue.
    EXPECT_EQ(store["containerDataPack"][1]["uniqueMapName"], "v1S5_2");
    EXPECT_EQ(store["containerDataPack"][1]["complete"], true);
    EXPECT_EQ(root->data().percentMcArray[0], "1/3");
    h.wait(0.95);
    EXPECT_TRUE(h.effects().empty()) << "the board stays a second before the result";
    // 0.95 s was silent and 1.05 s is not, which pins the hold to about one second.
    h.wait(0.1);
    EXPECT_EQ(h.effects(), std::vector<std::string>{"success"});
    EXPECT_DOUBLE_EQ(root->ResultMc->x(), 0);
    h.wait(0.35);
    EXPECT_EQ(root->gameMode(), "end");
    EXPECT_DOUBLE_EQ(root->mapPicross->x(), 1000);
    // The board is parked with full alpha, so the next puzzle does not open on a faded one.
    EXPECT_DOUBLE_EQ(root->mapPicross->alpha(), 1);
    EXPECT_TRUE(root->headMC->visible());
    h.wait(2.5);  // the result draws, then reports back
    EXPECT_LT(root->backMenuBtn->y(), 1024);
    EXPECT_EQ(interstitials(), 1);

    root->ReslutMcToMapList();
    EXPECT_EQ(root->gameMode(), "nlistScean");
    EXPECT_DOUBLE_EQ(root->Detail_LIST_SCEAN->x(), 0);
    EXPECT_DOUBLE_EQ(root->ResultMc->x(), 1000);
    EXPECT_DOUBLE_EQ(root->backBtn->x(), 50);
    EXPECT_DOUBLE_EQ(root->backBtn->y(), 33);

    // Boots again on the same store folder, so the level has to come from disk. From here root
    // points at the discarded game and only again may be used.
    AppRoot& again = h.bootToMain();
    EXPECT_EQ(again.data().sharedSetting.levelCount, 1);
    EXPECT_EQ(again.headMC->levelTxt->text(), "1");
}

TEST_F(PlayFixture, ResultsOfferAnInterstitialAtMostEveryFiveMinutes)
{
    toPages();
    open("v1S5_1");
    solve();
    root->ReslutMcToMapList();
    open("v1S5_2");
    solve();
    // The second result comes only seconds after the first, so the total stays at 1.
    EXPECT_EQ(interstitials(), 1);
    root->ReslutMcToMapList();
    // Five minutes of manual clock, run frame by frame without real waiting.
    h.wait(300);
    open("v1S5_3");
    solve();
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(PlayFixture, LevelHundredBringsTheNextHamsterAndNoAdvert)
{
    // One short of the threshold: the solve below makes it 100.
    setLevel(99);
    toPages();
    open("v1S5_1");
    solve();
    EXPECT_EQ(root->data().sharedSetting.levelCount, 100);
    EXPECT_NE(root->viewcat(), nullptr);
    EXPECT_TRUE(root->adverts().vewCatFlag);
    EXPECT_FALSE(root->adverts().okAD);
    // Level 100 gives 2 and the collection test's 950 gives 10: whole hundreds plus one.
    EXPECT_EQ(root->data().nowCatNum, 2);
    EXPECT_EQ(root->headMC->catCountTxt->text(), "2/15");
    // The new hamster takes the place of the advert, although this is the first result and no
    // earlier advert holds it back.
    EXPECT_EQ(interstitials(), 0);
    root->eraseNewCat();
    EXPECT_EQ(root->viewcat(), nullptr);
}

TEST_F(PlayFixture, LevelOneFiftyAsksForAReviewOnce)
{
    setLevel(149);
    toPages();
    open("v1S5_1");
    solve();
    ASSERT_NE(root->replayMc(), nullptr);
    // The way back to the menu is hidden while the question is open and returns once it is
    // answered.
    EXPECT_FALSE(root->backMenuBtn->visible());
    EXPECT_EQ(interstitials(), 0);
    root->replayErase(1);
    // The answer is looked up in the store below, so the turn is ended first.
    h.rt->endTurn();
    EXPECT_EQ(root->replayMc(), nullptr);
    EXPECT_TRUE(root->backMenuBtn->visible());
    EXPECT_EQ(root->dump()["store"]["sharedSetting"]["reviewVisited"], 1);

    // Accepted before: the same level offers an interstitial instead.
    root->ReslutMcToMapList();
    // Puts the level back from 150 to 149, so the second solve reaches 150 again and the stored
    // answer is what differs.
    setLevel(149);
    open("v1S5_2");
    solve();
    EXPECT_EQ(root->replayMc(), nullptr);
    // The first result showed none, so this one comes from the second.
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(PlayFixture, PassingLevelOneThousandHidesTheBannerForGood)
{
    EXPECT_TRUE(h.rt->ads().bannerShowing());
    setLevel(999);
    toPages();
    open("v1S5_1");
    solve();
    EXPECT_EQ(root->data().sharedSetting.levelCount, 1000);
    // Exactly 1000 is not enough; the banner goes with the next solve, at 1001.
    EXPECT_TRUE(h.rt->ads().bannerShowing());
    EXPECT_FALSE(root->adverts().isADFREE);
    root->ReslutMcToMapList();
    open("v1S5_2");
    solve();
    EXPECT_TRUE(root->adverts().isADFREE);
    EXPECT_FALSE(h.rt->ads().bannerShowing());
}

TEST_F(PlayFixture, SavedBoardResumesWithItsLivesAndHintsAndRestartRemovesIt)
{
    toPages();
    open("v1S5_3");
    // Taken from the fresh board, so the checks do not depend on a fixed number of lives.
    const int fullLives = root->dump()["board"]["lives"];
    root->savePop();
    h.rt->endTurn();
    // Toast 5 goes with saving; resuming a saved board shows toast 4.
    EXPECT_EQ(root->toasts().toastIndex, 5);
    EXPECT_EQ(root->gameMode(), "nlistScean");
    EXPECT_TRUE(root->headMC->visible());
    auto slots = root->dump()["store"]["SLOT_ARRAY"];
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]["uniqueMapName"], "v1S5_3");
    EXPECT_EQ(slots[0]["heartCount"], fullLives);

    // A stored record with fewer lives, as after a few mistakes.
    root->data().SLOT_ARRAY[0].heartCount = 1;
    root->data().SLOT_ARRAY[0].hintCount = 0;
    // A fresh cell reads N, so a C in the first cell tells the resumed board from a new one.
    root->data().SLOT_ARRAY[0].dataArray[0][0] = "C";
    // The edits above exist only in memory; without this flush the reboot would read the earlier
    // record.
    root->data().sharedFlushSaveFnData();
    AppRoot& again = h.bootToMain();
    // Has to come before toPages and open, which both work through root.
    root = &again;
    toPages();
    open("v1S5_3");
    auto board = root->dump()["board"];
    EXPECT_EQ(board["lives"], 1);
    EXPECT_EQ(board["hints"], 0);
    EXPECT_EQ(board["rows"][0].get<std::string>()[0], 'C');

    root->openPop(1);
    root->reloadPop();
    h.rt->endTurn();
    EXPECT_EQ(root->popMc(), nullptr);
    // Restarting also deletes the saved record, so the next opening cannot bring back the old
    // lives and marks.
    EXPECT_TRUE(root->dump()["store"]["SLOT_ARRAY"].empty());
    board = root->dump()["board"];
    EXPECT_EQ(board["lives"], fullLives);
    // The C has gone from the first cell along with the rest of the saved state.
    EXPECT_EQ(board["rows"][0], "NNNNN");
}

TEST_F(PlayFixture, SolvingAResumedPuzzleRemovesItsSavedBoard)
{
    toPages();
    open("v1S5_1");
    root->saveD();
    root->goListPop();
    // Opens the same puzzle a second time, now with a saved record waiting for it.
    open("v1S5_1");
    solve();
    // Checked in memory and in the store, since a record left in either could bring a solved
    // puzzle back.
    EXPECT_TRUE(root->data().SLOT_ARRAY.empty());
    EXPECT_TRUE(root->dump()["store"]["SLOT_ARRAY"].empty());
}

TEST_F(PlayFixture, GameOverOffersRestartWithFullLives)
{
    toPages();
    open("v1S5_1");
    const int fullLives = root->dump()["board"]["lives"];
    // Stands in for a board that has been lost, so no wrong moves need to be played.
    h.rt->stage().dispatch("gameIngEnd");
    ASSERT_NE(root->popMc(), nullptr);
    EXPECT_EQ(root->dump()["overlays"]["popMc"], 2);
    root->reloadPop();
    EXPECT_EQ(root->dump()["board"]["lives"], fullLives);
    EXPECT_EQ(root->gameMode(), "sPlayScean");
}

TEST_F(PlayFixture, BackOnTheBoardPausesAndBackAgainResumes)
{
    toPages();
    open("v1S5_1");
    ASSERT_NE(root->tipMc(), nullptr) << "a first puzzle opens the tip pages";
    h.rt->stage().keyDown("back");
    EXPECT_EQ(root->tipMc(), nullptr);
    // One press closes one layer: the tips go and the pause dialog does not open yet.
    EXPECT_EQ(root->popMc(), nullptr);
    h.wait(0.6);
    // Taken once the tips are gone; comparing the whole dump afterwards shows that pausing and
    // resuming changed nothing on the board.
    const auto before = root->dump()["board"];
    h.rt->stage().keyDown("back");
    EXPECT_EQ(root->dump()["overlays"]["popMc"], 1);
    h.wait(0.6);
    h.rt->stage().keyDown("back");
    EXPECT_EQ(root->popMc(), nullptr);
    EXPECT_EQ(root->dump()["board"], before);
    EXPECT_EQ(root->gameMode(), "sPlayScean");
    // Back on the result does nothing.
    solve();
    ASSERT_EQ(root->gameMode(), "end");
    h.rt->stage().keyDown("back");
    h.wait(0.6);
    EXPECT_EQ(root->gameMode(), "end");
    EXPECT_EQ(root->popMc(), nullptr);
}

TEST_F(PlayFixture, CollectionBookCountsTheLivingHamsters)
{
    // The level is saved first because the next line boots again and reads it from the store.
    setLevel(950);
    root = &h.bootToMain();
    h.effects();
    root->collectFn();
    EXPECT_TRUE(h.effects().empty()) << "opening the book plays no sound of its own";
    EXPECT_EQ(root->data().nowCatNum, 10);
    EXPECT_EQ(root->headMC->catCountTxt->text(), "10/15");
    ASSERT_NE(root->collectCat(), nullptr);
    root->eraseCollectFn();
    EXPECT_EQ(root->collectCat(), nullptr);
}

TEST(Ending, OpensAtStartOnlyWhenEverythingIsSolved)
{
    using testing::catalogue;
    using testing::mapRow;
    const struct {
        std::string rows;
        bool solveSmall;  // mark every small puzzle solved
        bool solveBig;    // mark all twenty big pictures complete
        bool ending;
    } cases[] = {
        // A catalogue without puzzles stops at the cover, so no ending opens.
        {"", false, true, false},
        {mapRow("a", "m1", "0,0,5,5") + mapRow("x", "", "5,0,5,5"), true, true, true},
        {mapRow("a", "m1", "0,0,5,5") + mapRow("x", "", "5,0,5,5"), false, true, false},
    };
    for (const auto& c : cases) {
        // Every case gets its own harness, since the catalogue must be written before the first
        // boot and a shared store would carry solved puzzles over.
        AppHarness h;
        h.writeCatalogue(catalogue(c.rows));
        AppRoot& first = h.bootToMain();
        for (auto& e : first.data().containerDataPack) e->complete = c.solveSmall;
        for (auto& b : first.data().containerBigDataPack) b->complete = c.solveBig;
        // The second boot sees only what was stored, so the marks have to be flushed. That boot
        // also discards the game that first refers to.
        first.data().sharedFlushBigData();
        AppRoot& root = h.boot();
        // The ending belongs to start-up itself, so it is looked for after 0.1 s rather than once
        // the main screen is reached.
        h.wait(0.1);
        EXPECT_EQ(root.endClip() != nullptr, c.ending) << c.rows << c.solveSmall << c.solveBig;
    }
}

TEST_F(PlayFixture, AResultChecksForTheEndingToo)
{
    for (auto& b : root->data().containerBigDataPack) b->complete = true;
    for (auto& e : root->data().containerDataPack)
        if (e->uniqueMapName != "v1S5_9") e->complete = true;
    auto last = entry("v1S5_9");  // in no category, still needed for the ending
    ASSERT_NE(last, nullptr);
    // Leaves exactly one puzzle open, so the solve below is the one that completes everything.
    last->complete = false;
    // Opened straight from the main screen, because a puzzle without a category has no page to be
    // picked from.
    root->SMapSelect(*last, 0);
    EXPECT_EQ(root->endClip(), nullptr);
    solve();
    EXPECT_NE(root->endClip(), nullptr);
}

TEST(CheckPossiblePuzzle, UnderAQuarterColouredIsSolvedAtOnce)
{
    // Of 100 pixels 24 is just under a quarter and 25 is exactly one, so the limit itself already
    // needs a board.
    for (int coloured : {0, 24, 25, 100}) {
        BitmapData piece(10, 10, 0);
        // Fills row by row: i = 24 lands on x = 4, y = 2.
        for (int i = 0; i < coloured; ++i) piece.setPixel32(i % 10, i / 10, 0xFF000000u);
        AppHarness h;
        AppRoot& root = h.boot();
        EXPECT_EQ(root.checkPossiblePuzzle(piece), coloured < 25) << coloured;
    }
}

TEST_F(PlayFixture, BigPicturePiecesCanBeSolvedAtOnceOrOnTheBoard)
{
    // Picture 1 as two 10x10 pieces: the left one nearly empty, the right one full.
    BitmapData big(20, 10, 0);
    // One row of ten gives 10 coloured pixels out of 100, well under the quarter that needs a
    // board.
    for (int i = 0; i < 10; ++i) big.setPixel32(i, 0, 0xFF5A3A28u);
    big.fillRect(10, 0, 10, 10, 0xFF5A3A28u);
    ASSERT_TRUE(big.savePng(h.assets / "img/80_01.png"));
    root->startFn();
    root->BigFn();
    BIGSCEAN& sheet = root->sheet();
    sheet.requesPage(1);  // read the picture again
    h.wait(0.6);
    // A 20x10 picture cut into 10x10 pieces gives two; the calls below rely on both buttons
    // existing.
    ASSERT_EQ(sheet.btnArr.size(), 2u);
    BigMapEntry& pic = *root->data().containerBigDataPack[0];
    h.effects();
    sheet.myFun(*sheet.pieceButton(0));
    h.rt->endTurn();
    EXPECT_EQ(root->gameMode(), "blistScean");
    EXPECT_EQ(pic.mapCompleteAlreadyNum, std::vector<int>{0});
    EXPECT_FALSE(pic.complete);
    // A piece solved at once counts for the picture but raises no level.
    EXPECT_EQ(root->data().sharedSetting.levelCount, 0);
    EXPECT_TRUE(root->headMC->visible());
    EXPECT_EQ(root->dump()["store"]["containerBigDataPack"][0]["mapCompleteAlreadyNum"], nlohmann::json::array({0}));

    EXPECT_FALSE(sheet.pieceButton(0)->visible());
    // All 100 pixels are coloured, so this piece has to be played on the board.
    sheet.myFun(*sheet.pieceButton(1));
    EXPECT_EQ(root->gameMode(), "bPlayScean");
    EXPECT_EQ(root->play().SelectedBtnName, "n_b_1_1_0");
    EXPECT_EQ(root->Map_Title(), "Piece (2, 1)") << "column 1, row 0, counted from 1 for the player";
    EXPECT_DOUBLE_EQ(root->BIT_DETAIL_LIST_SCEAN->x(), -1000);
    root->forBigsaveD();
    EXPECT_EQ(root->data().SLOT_BIG_ARRAY.size(), 1u);
    // Saving changes the button's tile straight away, while the board is still open.
    EXPECT_EQ(sheet.pieceButton(1)->tile(), PieceTile::Bdp);
    h.rt->stage().dispatch("NEMOEND");
    EXPECT_EQ(root->data().sharedSetting.levelCount, 1);
    // Piece 0 was already recorded, so this second one completes the picture. The event alone does
    // it, before the result is shown.
    EXPECT_TRUE(pic.complete);
    EXPECT_TRUE(root->data().isSelectPackBooelan);
    EXPECT_TRUE(root->data().SLOT_BIG_ARRAY.empty());
    EXPECT_FALSE(sheet.pieceButton(1)->visible());
    h.wait(3);
    // Drops the sounds of the result, so what follows comes from returning to the sheet.
    h.effects();
    root->ReslutMcToMapList();
    EXPECT_EQ(root->gameMode(), "blistScean");
    EXPECT_DOUBLE_EQ(root->BIT_DETAIL_LIST_SCEAN->x(), 0);
    // The fireworks wait until the player is back at the sheet with the finished picture.
    EXPECT_EQ(h.effects(), std::vector<std::string>{"firesound"});
}

// Picture 1 drawn as two 10x10 pieces, the sheet showing it.
BIGSCEAN& sheetOfTwoPieces(AppHarness& h, AppRoot& root, bool firstNearlyEmpty)
{
    BitmapData big(20, 10, 0);
    big.fillRect(10, 0, 10, 10, 0xFF5A3A28u);
    // The first piece has 10 coloured pixels, so choosing it solves it at once, or all 100, so it
    // opens the board. The second piece is full either way.
    if (firstNearlyEmpty)
        for (int i = 0; i < 10; ++i) big.setPixel32(i, 0, 0xFF5A3A28u);
    else
        big.fillRect(0, 0, 10, 10, 0xFF5A3A28u);
    EXPECT_TRUE(big.savePng(h.assets / "img/80_01.png"));
    root.startFn();
    root.BigFn();
    // The picture has to be on disk before this call, which makes the sheet read it again.
    root.sheet().requesPage(1);
    h.wait(0.6);
    EXPECT_EQ(root.sheet().btnArr.size(), 2u);
    return root.sheet();
}

TEST_F(PlayFixture, ASavedPieceShowsThePencilUntilItIsRestarted)
{
    BIGSCEAN& sheet = sheetOfTwoPieces(h, *root, false);
    sheet.myFun(*sheet.pieceButton(1));
    // Closes the tip pages that may have opened with the board before it is saved.
    root->tipErase();
    h.rt->frame(1.0 / 24);
    root->savePop();
    h.wait(0.6);
    EXPECT_EQ(root->gameMode(), "blistScean");
    EXPECT_EQ(sheet.pieceButton(1)->tile(), PieceTile::Bdp);
    // Only the saved piece changes its tile.
    EXPECT_EQ(sheet.pieceButton(0)->tile(), PieceTile::Bd);
    ASSERT_EQ(root->data().SLOT_BIG_ARRAY.size(), 1u);
    // The record is kept under the piece's button name, which ends in its column and row.
    EXPECT_EQ(root->data().SLOT_BIG_ARRAY[0].uniqueMapName, "n_b_1_1_0");

    sheet.myFun(*sheet.pieceButton(1));
    EXPECT_EQ(root->toasts().toastIndex, 4) << "the saved board resumes";
    root->openPop(1);
    root->reloadPop();
    // The pencil goes as soon as the board restarts, because the saved record is removed with it.
    EXPECT_EQ(sheet.pieceButton(1)->tile(), PieceTile::Bd);
    EXPECT_TRUE(root->data().SLOT_BIG_ARRAY.empty());
}

TEST_F(PlayFixture, ALastPieceSolvedAtOnceBringsTheFireworksAndTheEnding)
{
    for (auto& e : root->data().containerDataPack) e->complete = true;
    // Starts at 1 so that picture 0 is the only one left unfinished.
    for (std::size_t k = 1; k < root->data().containerBigDataPack.size(); ++k)
        root->data().containerBigDataPack[k]->complete = true;
    BigMapEntry& pic = *root->data().containerBigDataPack[0];
    // Marked before the sheet is built, so piece 1 starts out hidden and piece 0 is the last one
    // missing.
    pic.mapCompleteAlreadyNum = {1};
    BIGSCEAN& sheet = sheetOfTwoPieces(h, *root, true);
    EXPECT_FALSE(sheet.pieceButton(1)->visible());
    h.effects();
    sheet.myFun(*sheet.pieceButton(0));
    EXPECT_TRUE(pic.complete);
    EXPECT_FALSE(sheet.pieceButton(0)->visible());
    // No board or result comes between here, so the fireworks follow the click at once.
    EXPECT_EQ(h.effects(), (std::vector<std::string>{"clickSound", "firesound"}));
    EXPECT_EQ(root->gameMode(), "blistScean");
    EXPECT_EQ(root->data().sharedSetting.levelCount, 0) << "a piece solved at once raises no level";
    EXPECT_NE(root->endClip(), nullptr);
    root->menuBackFn();
    h.wait(0.6);
    EXPECT_EQ(root->gameMode(), "blistScean") << "the ending card holds the back key";
}

} // namespace
} // namespace tg
