// Screen flow: forward moves, slides, returns, the back key, overlays and the lesson.
#include "app/app_root.h"
#include "app/parking.h"

#include "app/header_strip.h"
#include "app/loading_cover.h"
#include "app/main_screen.h"
#include "app/mode_screen.h"
#include "app/stand_in_dialog.h"
#include "app/widgets.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {
// Forward moves bring the new screen in from +900 and push the old one out to -900; menuBackFn
// uses the same distances with the signs swapped.
constexpr double kSlide = 900;
constexpr double kSlideSeconds = 0.5;
using parking::kParkX;
using parking::kBelowStage;
// The back button waits above the stage at this height while a result is up. It stays flagged
// visible, so it must be given BTNXPOSX and BTNXPOSY again to return.
constexpr double kOffTop = -400;
} // namespace

// ------------------------------------------------------------------ slides

void AppRoot::slide(const DisplayPtr& screen, double from, double to)
{
    // Placed first, because slideTo starts from whatever x it finds.
    screen->setX(from);
    slideTo(screen, to);
}

// Starts at the screen's present x, so a screen caught in mid-slide turns round without a jump.
void AppRoot::slideTo(const DisplayPtr& screen, double to)
{
    Clock& clock = rt_.clock();
    // Two tweens on one screen would both write its x, so the older one goes first.
    clock.killTweensOf(screen.get());
    TweenSpec spec;
    spec.target = screen.get();
    spec.duration = kSlideSeconds;
    spec.from = screen->x();
    spec.to = to;
    spec.ease = Ease::CubicInOut;
    DisplayObject* s = screen.get();
    // The setter holds a plain pointer, so the screen must outlive the tween.
    spec.set = [s](double v) { s->setX(v); };
    if (screen == mainScean) {
        // The hamsters wake as their screen comes in and rest once it has gone.
        if (to == 0) yardPauseHook(false);
        // The pause is worked out from the final x: at -900 the yard stops, at 0 it keeps running.
        spec.onComplete = [this] { updateYardPause(); };
    }
    clock.tween(std::move(spec));
}

// Works from where the main screen stands, so code that moves that screen with setX or setPosition
// has to call this afterwards.
void AppRoot::updateYardPause() { yardPauseHook(mainScean->x() != 0 || !mainScean->visible()); }

void AppRoot::addOnTop(const DisplayPtr& o)
{
    // Over every screen, under the loading cover.
    const int cover = childIndex(swfLoadMc.get());
    // Inserting at the cover's own index puts the overlay directly beneath it: a cover at index 7
    // moves to 8. Without a cover on the stage the index is negative and the overlay goes on top.
    if (cover >= 0)
        addChildAt(o, cover);
    else
        addChild(o);
}

// Empties the field at once but keeps the object alive in leaving_ until the next delayed call. An
// overlay is often removed from its own button's handler, as with the intro card, and would
// otherwise be destroyed while that handler runs.
void AppRoot::removeOverlay(DisplayPtr& field)
{
    if (!field) return;
    overlayLeavingHook(field);
    field->removeFromParent();
    // Tested before the push, so several overlays removed in a row share one clean-up call.
    if (leaving_.empty())
        rt_.clock().delayedCall(0, [this] { leaving_.clear(); }, delayKey("leaving"));
    leaving_.push_back(std::move(field));
    field.reset();
}

// ------------------------------------------------------------------ forward moves

void AppRoot::startFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    slide(select_SCEAN, kSlide, 0);
    slideTo(mainScean, -kSlide);
    gameMode = "modeScean";
}

void AppRoot::normalFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    slide(SMALL_LIST_SCEAN, kSlide, 0);
    slideTo(select_SCEAN, -kSlide);
    gameMode = "normalScean";
}

void AppRoot::BigFn()
{
    playSound("clickSound");
    backBtn->setVisible(true);
    slide(BIT_DETAIL_LIST_SCEAN, kSlide, 0);
    slideTo(select_SCEAN, -kSlide);
    gameMode = "blistScean";
}

void AppRoot::packListToMapSelectFn(int index)
{
    // setDataMapHook uses the index directly on containerDataPackMenu, so a bad one is turned away
    // here, before any screen moves.
    if (index < 0 || index >= kCategoryCount) return;
    slideTo(SMALL_LIST_SCEAN, -1000);
    slideTo(Detail_LIST_SCEAN, 0);
    setDataMapHook(index);
    gameMode = "nlistScean";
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
    // The back key closes the panel through this method too, so both ways out store the settings.
    data_.saveSharedSetting();
    SetMc->setVisible(false);
    SetMc->setX(kParkX);
}

void AppRoot::collectFn()
{
    // Runs before nowCatNum is read for the book, the same order displayBack keeps.
    forCollectCount();
    removeOverlay(collectCat);
    collectCat = makeCollectCat(data_.nowCatNum);
    addOnTop(collectCat);
}

void AppRoot::eraseCollectFn() { removeOverlay(collectCat); }

void AppRoot::howBtnfn() { HowToMapSelect(); }

void AppRoot::introFn()
{
    toast(21, 350);
    removeOverlay(intro);
    intro = makeIntroCard();
    addOnTop(intro);
}

void AppRoot::removeiItroFn() { removeOverlay(intro); }

void AppRoot::makeTip()
{
    removeOverlay(tipMc);
    tipMc = makeTipPages();
    addOnTop(tipMc);
}

void AppRoot::tipErase() { removeOverlay(tipMc); }

// ------------------------------------------------------------------ back

void AppRoot::menuBackFn()
{
    // A solved board waits a second for its result; nothing may leave it or
    // pause it (a save would store a board already marked solved).
    for (const char* result : {"displayFn2", "displayhowFn2"})
        if (rt_.clock().hasDelayedCalls(delayKey(result))) return;
    if (!backEnable) return;
    // Presses are ignored while this flag is down, so a quick double press cannot step back two
    // screens; backImpossibleFn is due half a second later.
    backEnable = false;
    rt_.clock().delayedCall(0.5, [this] { backImpossibleFn(); }, delayKey("backImpossibleFn"));
    playSound("clickSound");
    // These overlays are left through their own buttons. The press is still used up: the click has
    // sounded and the half second is running.
    if (viewcat || intro || collectCat || endClip) return;
    if (loader) return;
    if (replayMc) return;
    if (SetMc->visible()) {
        exiTsettingfn();
        return;
    }
    if (tipMc) {
        tipErase();
        return;
    }
    // Must be tested before gameMode: the lesson runs as "sPlayScean", and without this return the
    // key would open the in-play pop-up over it.
    if (howMc) {
        erasehowMcPop();
        return;
    }
    if (popMc) {
        erasePop();
        return;
    }
    if (gameMode == "mainScean") {
        openPop(3);
    } else if (gameMode == "modeScean") {
        backBtn->setVisible(true);
        slide(mainScean, -kSlide, 0);
        slideTo(select_SCEAN, kSlide);
        gameMode = "mainScean";
    } else if (gameMode == "normalScean") {
        slide(select_SCEAN, -kSlide, 0);
        slideTo(SMALL_LIST_SCEAN, kSlide);
        gameMode = "modeScean";
    } else if (gameMode == "blistScean") {
        slide(select_SCEAN, -kSlide, 0);
        slideTo(BIT_DETAIL_LIST_SCEAN, kSlide);
        gameMode = "modeScean";
    } else if (gameMode == "nlistScean") {
        slide(SMALL_LIST_SCEAN, -kSlide, 0);
        slideTo(Detail_LIST_SCEAN, kSlide);
        gameMode = "normalScean";
    } else if (gameMode == "sPlayScean" || gameMode == "bPlayScean") {
        // A board in play is not left directly; gameMode stays as it is while the pop-up is open.
        openPop(1);
    }
    // "end" and "howPlayScean": the result screen is left through its own button.
}

// ------------------------------------------------------------------ pop-ups

void AppRoot::openPop(int frame)
{
    removeOverlay(popMc);
    popMc = makePop(frame);
    addOnTop(popMc);
}

void AppRoot::erasePop() { removeOverlay(popMc); }

void AppRoot::eraseBuyPop()
{
    if (popMc) erasePop();
}

void AppRoot::reloadPop()
{
    erasePop();
    // The stored slot is dealt with before redrawMap hands the board an empty grid of the same
    // size.
    if (isMapMODE_ == "B")
        ArragneSLOT_BIG_ARRAY();
    else
        ArragneSLOT_ARRAY();
    redrawMap();
}

void AppRoot::goListPop()
{
    refreshMap();
    erasePop();
    // Brings back the header that moveBtn hid when the puzzle was opened.
    moveBtnErset();
    if (isMapMODE_ == "B")
        BGameToBMapListFn();
    else
        SGameToMapSelectFn();
}

void AppRoot::savePop()
{
    toast(5);
    if (isMapMODE_ == "B")
        forBigsaveD();
    else
        saveD();
    // Comes after the save, because saving reads the grid, lives and hints from the live board and
    // goListPop refreshes that board.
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
    // A slide still running would move the list away again after it is set to 0. The list returns
    // without a slide, from the -2000 where SMapSelect parked it.
    rt_.clock().killTweensOf(Detail_LIST_SCEAN.get());
    Detail_LIST_SCEAN->setX(0);
    refreshMap();
    gameMode = "nlistScean";
}

void AppRoot::BGameToBMapListFn()
{
    rt_.clock().killTweensOf(BIT_DETAIL_LIST_SCEAN.get());
    BIT_DETAIL_LIST_SCEAN->setX(0);
    gameMode = "blistScean";
    refreshMap();
}

void AppRoot::refreshMap()
{
    boardRefreshMapHook();
    // The board may still be fading after a solve; stopping that tween keeps onCompleteEnd from
    // setting gameMode to "end" once the list is back.
    rt_.clock().killTweensOf(mapPicross.get());
    mapPicross->setX(kParkX);
}

void AppRoot::moveBtn() { headMC->setVisible(false); }
void AppRoot::moveBtnErset() { headMC->setVisible(true); }

void AppRoot::ReslutMcToMapList()
{
    backBtn->setVisible(true);
    backMenuBtn->setY(kBelowStage);
    rt_.clock().killTweensOf(ResultMc.get());
    ResultMc->setX(kParkX);
    // Tested before preMode, which the lesson never sets: it still names the kind of puzzle opened
    // before the lesson.
    if (howMc) {
        removeOverlay(howMc);
        refreshMap();
        mainScean->setPosition(0, 0);
        updateYardPause();
        gameMode = "mainScean";
    } else if (preMode == "sPlayScean") {
        SGameToMapSelectFn();
        thumbnailFireHook();
    } else {
        BGameToBMapListFn();
        if (data_.isSelectPackBooelan) FireClearStart();
    }
    // Undoes hideBackBtnForResult, which moved the button to y = -400.
    backBtn->setPosition(BTNXPOSX, BTNXPOSY);
}

void AppRoot::hideBackBtnForResult() { backBtn->setY(kOffTop); }

// ------------------------------------------------------------------ the lesson

void AppRoot::HowToMapSelect()
{
    playSound("clickSound");
    // Only gameMode changes here, not preMode, so howMc is what marks the lesson as running.
    gameMode = "sPlayScean";
    // The lesson's result is titled as the lesson, not as the puzzle played before it.
    Map_Title_ = words::howTo(langFromMode(gLanguageMode_));
    if (!howBmd) howBmd = BitmapData::loadPng(rt_.asset("img/how.png"));
    // If the picture cannot be loaded the grid falls back to 5 by 5 and boardHowToHook leaves the
    // board alone.
    const int w = howBmd ? howBmd->width() : 5, h = howBmd ? howBmd->height() : 5;
    picrossMapDataArray = INITDataPixel(w, h);
    boardHowToHook();
    moveBtn();
    // Set aside without a slide, so the yard's pause has to be updated by hand on the next line.
    mainScean->setX(1200);
    updateYardPause();
    mapPicross->setAlpha(1);
    mapPicross->setX(0);
    removeOverlay(howMc);
    howMc = makeHowTo();
    addOnTop(howMc);
}

// Reached from the lesson's close button and from the back key, during the lesson or on its
// result, so it puts away the board and the result whichever is showing.
void AppRoot::erasehowMcPop()
{
    moveBtnErset();
    removeOverlay(howMc);
    refreshMap();
    mainScean->setPosition(0, 0);
    updateYardPause();
    rt_.clock().killTweensOf(ResultMc.get());
    ResultMc->setX(kParkX);
    // Leaving from the lesson's result by the back key: the result's button
    // must not stay over the main screen, and the back button comes home.
    backMenuBtn->setY(kBelowStage);
    backBtn->setVisible(true);
    backBtn->setPosition(BTNXPOSX, BTNXPOSY);
    gameMode = "mainScean";
}

void AppRoot::displayHowFn()
{
    if (data_.sharedSetting.effectSound != 0) playSound("success");
    // menuBackFn looks for this key to block the back key during the wait, so the two names must
    // stay the same.
    rt_.clock().delayedCall(1.0, [this] { displayhowFn2(); }, delayKey("displayhowFn2"));
}

void AppRoot::displayhowFn2()
{
    fadeBoardThenComplete();
    showResult(howBmd, "");
    // An ordinary puzzle gets its menu button placed in displayBack; the lesson places it here.
    placeBackMenuOnResult();
    // Holds only until the fade ends 0.3 seconds later, when onCompleteEnd sets "end". The back
    // key still works on this result because howMc is set.
    gameMode = "howPlayScean";
    resultHideNextHook();
}

} // namespace tg
