// The root's screen-flow operations: forward moves, the pop-up's actions,
// the returns to a list, leaving a result, and the lesson's way in and out.
// The state, the slides, the overlay slots and the back table are the
// navigator's.
#include "app/app_root.h"

#include "app/overlays.h"
#include "app/parking.h"
#include "board/map_picross.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "screens/header_strip.h"
#include "screens/main_screen.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"
#include "tutorial/how_to_desc.h"
#include "ui/widgets.h"
#include "ui/words.h"

namespace tg {

namespace {
using parking::kBelowStage;
using parking::kParkX;
constexpr double kIntroToastY = 350;
constexpr double kLessonResultPause = 1.0;
} // namespace

// ------------------------------------------------------------------ forward moves

void AppRoot::startFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    nav_.forward(GameMode::mainScean, GameMode::modeScean);
}

void AppRoot::normalFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    nav_.forward(GameMode::modeScean, GameMode::normalScean);
}

void AppRoot::BigFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    nav_.forward(GameMode::modeScean, GameMode::blistScean);
}

void AppRoot::packListToMapSelectFn(int index)
{
    if (index < 0 || index >= kCategoryCount) return;
    nav_.slideTo(SMALL_LIST_SCEAN, -1000);
    nav_.slideTo(Detail_LIST_SCEAN, 0);
    pages_->setDataMap(data_.containerDataPackMenu[static_cast<std::size_t>(index)], index);
    nav_.setGameMode(GameMode::nlistScean);
}

void AppRoot::SMapSelect(MapEntry& entry, int indexOnPage)
{
    if (SImage_) play_->SMapSelect(entry, indexOnPage, *SImage_);
}

void AppRoot::settingfn()
{
    playSound("clickSound");
    SetMc->setVisible(true);
    SetMc->setX(0);
}

void AppRoot::exiTsettingfn()
{
    playSound("clickSound");
    data_.saveSharedSetting();
    SetMc->setVisible(false);
    SetMc->setX(kParkX);
}

void AppRoot::collectFn()
{
    forCollectCount();
    nav_.open(Layer::collectCat, overlays::collectCat(*this, data_.nowCatNum));
}

void AppRoot::introFn()
{
    toast(21, kIntroToastY);
    nav_.open(Layer::intro, overlays::intro(*this, [this] { removeiItroFn(); }));
}

void AppRoot::makeTip() { nav_.open(Layer::tipMc, overlays::tipMc(*this)); }

// ------------------------------------------------------------------ the pop-up

void AppRoot::openPop(int frame) { nav_.open(Layer::popMc, overlays::popMc(*this, frame)); }

void AppRoot::eraseBuyPop()
{
    if (popMc()) erasePop();
}

void AppRoot::reloadPop()
{
    erasePop();
    if (play_->kind == PuzzleKind::Mine) {
        pictures_->forgetBoard();
        play_->redrawMap();
        return;
    }
    play_->reloadPop();
}

void AppRoot::saveD()
{
    if (play_->kind == PuzzleKind::Mine)
        pictures_->saveBoard();
    else
        play_->saveD();
}

void AppRoot::goListPop()
{
    refreshMap();
    erasePop();
    moveBtnErset();
    if (play_->kind == PuzzleKind::Big)
        BGameToBMapListFn();
    else if (play_->kind == PuzzleKind::Mine)
        pictures_->backToList();
    else
        SGameToMapSelectFn();
}

void AppRoot::savePop()
{
    toast(5);
    if (play_->kind == PuzzleKind::Big)
        forBigsaveD();
    else
        saveD();
    goListPop();
}

void AppRoot::gameIngEndFn()
{
    if (data_.sharedSetting.bgSound != 0) playSound("failSound");
    openPop(2);
}

void AppRoot::quitFn() { rt_.native().requestQuit(); }

// ------------------------------------------------------------------ returns

void AppRoot::SGameToMapSelectFn()
{
    nav_.place(Detail_LIST_SCEAN, 0);
    refreshMap();
    nav_.setGameMode(GameMode::nlistScean);
}

void AppRoot::BGameToBMapListFn()
{
    nav_.place(BIT_DETAIL_LIST_SCEAN, 0);
    nav_.setGameMode(GameMode::blistScean);
    refreshMap();
}

void AppRoot::routeKey(KeyEvent& e)
{
    // Letting go of Shift ends a keyboard stroke whatever stands over the board.
    if (e.type == "keyUp") return board_->keyUp(e.key);
    // While a layer stands over the screen, keys do nothing but what a dialog
    // takes. The lesson stands over its board and lets the keys play it.
    if (nav_.keysHeld()) {
        if (e.key == "enter") e.consumed = nav_.enter();
        return;
    }
    const GameMode m = nav_.gameMode();
    if ((m == GameMode::sPlayScean || m == GameMode::bPlayScean) && mapPicross->x() == 0) {
        e.consumed = true;
        if (auto* lesson = dynamic_cast<HowToDesc*>(howMc().get())) lesson->boardKeyPlayed();
        board_->keyDown(e.key, e.shift, e.ctrl);
    }
}

void AppRoot::moveBtn() { headMC->setVisible(false); }
void AppRoot::moveBtnErset() { headMC->setVisible(true); }

void AppRoot::putBackButtonHome() { backBtn->setPosition(BTNXPOSX, BTNXPOSY); }

void AppRoot::ReslutMcToMapList()
{
    backBtn->setVisible(true);
    backMenuBtn->setY(kBelowStage);
    nav_.place(ResultMc, kParkX);
    if (howMc()) {
        // The lesson's result leaves the lesson exactly as its close button does.
        erasehowMcPop();
    } else if (play_->kind == PuzzleKind::Mine) {
        pictures_->backToList();
    } else if (nav_.preMode == GameMode::sPlayScean) {
        SGameToMapSelectFn();
        if (ListItem* item = pages_->slot(play_->SelectedITEM)) item->fire();
    } else {
        BGameToBMapListFn();
        if (data_.isSelectPackBooelan) FireClearStart();
    }
    putBackButtonHome();
}

// ------------------------------------------------------------------ the lesson

void AppRoot::HowToMapSelect()
{
    play_->HowToMapSelect(words::howTo(gLanguageMode_));
    nav_.open(Layer::howMc, overlays::howMc(*this));
}

void AppRoot::erasehowMcPop()
{
    // Left in the second between the solve and its result: no result follows.
    calls_.cancel("displayhowFn2");
    moveBtnErset();
    nav_.close(Layer::howMc);
    refreshMap();
    mainScean->setPosition(0, 0);
    nav_.mainScreenMoved();
    nav_.place(ResultMc, kParkX);
    // Leaving from the lesson's result by the back key: the result's button
    // must not stay over the main screen, and the back button comes home.
    backMenuBtn->setY(kBelowStage);
    backBtn->setVisible(true);
    putBackButtonHome();
    nav_.setGameMode(GameMode::mainScean);
}

std::vector<std::string> AppRoot::howToMarks() const
{
    if (!board_->loaded()) return {};
    return board_->game().grid().rowStrings();
}

StageBox AppRoot::howToPart(HowToPart part) const
{
    if (!board_->loaded()) return {};
    if (part == HowToPart::Grid) {
        // From the centres of the corner cells: the board's own measure of a cell.
        const int w = board_->row(), h = board_->col();
        const auto first = board_->cellCentre(0, 0), last = board_->cellCentre(w - 1, h - 1);
        if (!first || !last || w < 2 || h < 2) return {};
        const double cw = (last->x - first->x) / (w - 1), ch = (last->y - first->y) / (h - 1);
        return {first->x - cw / 2, first->y - ch / 2, cw * w, ch * h};
    }
    const DisplayPtr button = mapPicross->getChildByName(part == HowToPart::FillButton ? "clickBtn" : "checkBlockBtn");
    if (!button) return {};
    const Rect b = button->getBounds();
    return {b.x, b.y, b.width, b.height};
}

void AppRoot::displayHowFn()
{
    if (data_.sharedSetting.effectSound != 0) playSound("success");
    calls_.after(kLessonResultPause, "displayhowFn2", [this] { displayhowFn2(); });
}

void AppRoot::displayhowFn2()
{
    play_->fadeBoardThenComplete();
    play_->showResult(play_->howBmd);
    play_->placeBackMenuOnResult();
    nav_.setGameMode(GameMode::howPlayScean);
    result_->nextBtn->setVisible(false);
}

} // namespace tg
