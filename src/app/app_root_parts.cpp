// Where the root meets the components of the other parts of the game: the
// board, the selection screens, the result, the hamsters, the dialogs and the
// lesson. A component not built into this program is stood in for by a named
// placeholder, so the flow around it works and can be tested.
#include "app/app_root.h"

#include "app/loading_cover.h"
#include "app/main_screen.h"
#include "app/stand_in_dialog.h"
#include "app/widgets.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/url_opener.h"
#include "ui/words.h"

#if TG_HAVE_SCREENS
#include "screens/category_list.h"
#include "screens/fire_effects.h"
#include "screens/pop_dialog.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"
#include "screens/settings_panel.h"
#endif
#if TG_HAVE_BOARD
#include "board/map_picross.h"
#endif
#if TG_HAVE_HAMSTERS
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "hamsters/hamster_yard.h"
#endif

namespace tg {

namespace th = theme;

// ------------------------------------------------------------------ components

void AppRoot::buildComponents()
{
#if TG_HAVE_SCREENS
    slist_ = std::make_shared<SLIST>(*this);
    SMALL_LIST_SCEAN = slist_;
    pages_ = std::make_shared<SLISTcopy>(*this);
    Detail_LIST_SCEAN = pages_;
    result_ = std::make_shared<RESULT>(*this);
    ResultMc = result_;
    settings_ = std::make_shared<SETTINGMain>(*this);
    SetMc = settings_;
#endif
#if TG_HAVE_BOARD
    board_ = std::make_shared<MapPicross>(*this);
    mapPicross = board_;
#endif
#if TG_HAVE_HAMSTERS
    yard_ = std::make_shared<HamsterYard>(*this);
    mainScean->setYard(yard_);
#endif
}

void AppRoot::wireSettingsClose()
{
#if TG_HAVE_SCREENS
    if (settings_) {
        settings_->exitSetBtn->onTap([this] { exiTsettingfn(); });
        return;
    }
#endif
    if (auto exitSetBtn = std::dynamic_pointer_cast<TapButton>(SetMc->getChildByName("exitSetBtn")))
        exitSetBtn->onClick = [this] { exiTsettingfn(); };
}

void AppRoot::overlayLeavingHook(const DisplayPtr& overlay)
{
#if TG_HAVE_SCREENS
    if (auto* pop = dynamic_cast<Pop*>(overlay.get())) pop->detachHandlers();
#else
    (void)overlay;
#endif
}

// ------------------------------------------------------------------ overlays

DisplayPtr AppRoot::makePop(int frame)
{
#if TG_HAVE_SCREENS
    auto pop = std::make_shared<Pop>(*this);
    pop->show(frame);
    return pop;
#else
    const Lang l = langFromMode(gLanguageMode_);
    const char* title = frame == 1 ? words::paused(l) : frame == 2 ? words::gameOver(l) : words::exitTitle(l);
    auto d = std::make_shared<StandInDialog>("popMc", frame, title);
    if (frame == 1) {
        d->addButton("eraseBtn", words::resume(l), [this] { erasePop(); });
        d->addButton("reGameBtn", words::restart(l), [this] { reloadPop(); });
        d->addButton("saveBtn", words::save(l), [this] { savePop(); });
        d->addButton("listBtn", words::list(l), [this] { goListPop(); });
    } else if (frame == 2) {
        d->addButton("reGameBtn", words::restart(l), [this] { reloadPop(); });
        d->addButton("listBtn", words::list(l), [this] { goListPop(); });
    } else {
        d->addButton("exitBtn", words::exit(l), [this] { quitFn(); });
        d->addButton("eraseBtn", words::close(l), [this] { erasePop(); });
    }
    return d;
#endif
}

DisplayPtr AppRoot::makeReplay()
{
#if TG_HAVE_SCREENS
    return makeReplayPrompt(*this);
#else
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("replayMc", 1, words::reviewAsk(l));
    d->addButton("yesBtn", words::review(l), [this] {
        rt_.urlOpener().open("market://details?id=" + storeIdentifier());
        replayErase(1);
    });
    d->addButton("noBtn", words::later(l), [this] { replayErase(0); });
    return d;
#endif
}

DisplayPtr AppRoot::makeCollectCat(int nowCatNum)
{
#if TG_HAVE_HAMSTERS
    auto book = std::make_shared<CollectCat>(*this, nowCatNum);
    book->name = "collectCat";
    return book;
#endif
    (void)nowCatNum;
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("collectCat", 1, words::collection(l));
    d->addButton("closeBtn", words::close(l), [this] { eraseCollectFn(); });
    return d;
}

DisplayPtr AppRoot::makeIntroCard()
{
    const Lang l = langFromMode(gLanguageMode_);
    // Below the toast the intro button shows at y = 350.
    auto d = std::make_shared<StandInDialog>("intro", gLanguageMode_ == 1 ? 1 : gLanguageMode_ == 2 ? 2 : 3,
                                             words::intro(l), 440);
    d->setBody(words::introBody(l));
    d->addButton("okBtn", words::close(l), [this] { removeiItroFn(); });
    return d;
}

DisplayPtr AppRoot::makeTipPages()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("tipMc", 1, words::howTo(l));
    d->setBody(words::tipsBody(l));
    d->addButton("closeBtn", words::close(l), [this] { tipErase(); });
    return d;
}

DisplayPtr AppRoot::makeHowTo()
{
    auto d = std::make_shared<Container>("howMc");
    auto close = std::make_shared<TapButton>("closeBtn", th::iconButtonSize, th::iconButtonSize,
                                             [](cairo_t* cr, const Rect& r, ButtonState s) {
                                                 paintRoundIconButton(cr, r, IconId::Cross, ButtonKind::Secondary, s);
                                             });
    close->setPosition(th::stageWidth - th::iconButtonSize - th::spaceM, th::spaceM);
    close->onClick = [this] { erasehowMcPop(); };
    d->addChild(close);
    return d;
}

DisplayPtr AppRoot::makeCatNew(int k)
{
    const Lang l = langFromMode(gLanguageMode_);
#if TG_HAVE_HAMSTERS
    (void)l;
    auto notice = std::make_shared<CatNew>(*this);
    notice->name = "viewcat";
    notice->showCat(k);
    return notice;
#else
    auto d = std::make_shared<StandInDialog>("viewcat", 1, words::collection(l));
    d->addButton("okBtn", words::close(l), [this] { eraseNewCat(); });
    playSound("newCatSound");
    (void)k;
    return d;
#endif
}

DisplayPtr AppRoot::makeEndCard()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("endClip", 1, words::finished(l));
    d->setBody(words::endingBody(l));
    d->addButton("closeBtn", words::close(l), [this] { endingFn(); });
    return d;
}

// ------------------------------------------------------------------ effects

// The effect sheets are large pictures: they are read on the first
// celebration, not at start, so the main screen comes up sooner.
FireEffects* AppRoot::effects()
{
#if TG_HAVE_SCREENS
    if (!fx_) fx_ = std::make_shared<FireEffects>(*this, *this);
#endif
    return fx_.get();
}

void AppRoot::FireBoom(double x, double y)
{
#if TG_HAVE_SCREENS
    if (FireEffects* fx = effects()) {
        fx->FireBoom(x, y);
        return;
    }
#endif
    (void)x;
    (void)y;
    playSound("airSound");
}

void AppRoot::FireClearStart()
{
#if TG_HAVE_SCREENS
    if (FireEffects* fx = effects()) {
        fx->FireClearStart();
        return;
    }
#endif
    timerBootmClear->reset();
    timerBootmClear->start();
    playSound("firesound");
}

void AppRoot::FireBoomClear2()
{
#if TG_HAVE_SCREENS
    if (FireEffects* fx = effects()) fx->FireBoomClear2();
#endif
}

// ------------------------------------------------------------------ screens

void AppRoot::displayCatPlayHook(int n)
{
#if TG_HAVE_HAMSTERS
    if (yard_) yard_->displayCatPlay(n);
#else
    (void)n;
#endif
}

void AppRoot::refreshUpdateHook(int n)
{
#if TG_HAVE_HAMSTERS
    if (yard_) yard_->refreshUpdate(n);
#else
    (void)n;
#endif
}

void AppRoot::yardPauseHook(bool paused)
{
#if TG_HAVE_HAMSTERS
    if (yard_) yard_->setPaused(paused);
#else
    (void)paused;
#endif
}

void AppRoot::applyPercentHook()
{
#if TG_HAVE_SCREENS
    if (slist_)
        slist_->applyPercent(std::vector<std::string>(data_.percentMcArray.begin(), data_.percentMcArray.end()));
#endif
}

void AppRoot::setDataMapHook(int index)
{
#if TG_HAVE_SCREENS
    if (pages_) pages_->setDataMap(data_.containerDataPackMenu[static_cast<std::size_t>(index)], index);
#else
    (void)index;
#endif
}

#if TG_HAVE_SCREENS
namespace {
ListItem* slotOf(const std::shared_ptr<SLISTcopy>& pages, int index)
{
    if (!pages || index < 0 || index >= SLISTcopy::A_page) return nullptr;
    return pages->slots[static_cast<std::size_t>(index)].get();
}
} // namespace
#endif

void AppRoot::thumbnailFireHook()
{
#if TG_HAVE_SCREENS
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->fire();
#endif
}

void AppRoot::thumbnailPenselHook(bool on)
{
#if TG_HAVE_SCREENS
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->setPensel(on);
#else
    (void)on;
#endif
}

void AppRoot::thumbnailCompleteHook()
{
#if TG_HAVE_SCREENS
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->isComplete(true);
#endif
}

void AppRoot::pieceButtonHook(bool /*pencil*/, bool /*complete*/) {}

void AppRoot::resultHideNextHook()
{
#if TG_HAVE_SCREENS
    if (result_) result_->nextBtn->setVisible(false);
#endif
}

void AppRoot::showResult(const std::shared_ptr<BitmapData>& picture, const std::string& /*title*/)
{
    rt_.clock().killTweensOf(ResultMc.get());
    ResultMc->setPosition(0, 0);
    ResultMc->setAlpha(0);
    ResultMc->setVisible(true);
    TweenSpec spec;
    spec.target = ResultMc.get();
    spec.duration = 0.7;
    spec.from = 0;
    spec.to = 1;
    DisplayObject* r = ResultMc.get();
    spec.set = [r](double v) { r->setAlpha(v); };
    rt_.clock().tween(std::move(spec));
#if TG_HAVE_SCREENS
    if (result_) {
        // The result screen reports back itself once the picture is drawn.
        if (picture) result_->makeViewPuzzle(picture, data_.sharedSetting.autoCheck != 0, rh);
        return;
    }
#endif
    (void)picture;
    rt_.clock().delayedCall(0.7, [this] { displayBack(); }, delayKey("displayBack"));
}

void AppRoot::placeBackMenuOnResult()
{
    double x = (th::stageWidth - backMenuBtn->width()) / 2, y = 880;
#if TG_HAVE_SCREENS
    if (result_) {
        const Point p = RESULT::backMenuBtnPosition();
        x = p.x;
        y = p.y;
    }
#endif
    backMenuBtn->setPosition(x, y);
    backMenuBtn->setVisible(true);
}

// ------------------------------------------------------------------ board

void AppRoot::boardRefreshMapHook()
{
#if TG_HAVE_BOARD
    if (board_) board_->refreshMap();
#endif
}

void AppRoot::boardHowToHook()
{
#if TG_HAVE_BOARD
    if (board_ && howBmd) board_->getDataMap_howTo(howBmd, picrossMapDataArray, MapOptions{0});
#endif
}

void AppRoot::boardGetDataMapHook(bool resumed)
{
#if TG_HAVE_BOARD
    if (board_ && mapBmd)
        board_->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0}, resumed, data_.heartCount,
                           data_.isCheckSave != 0, data_.hintCount);
#else
    (void)resumed;
#endif
}

void AppRoot::boardRedrawHook()
{
#if TG_HAVE_BOARD
    if (board_ && mapBmd) {
        board_->refreshMapForreDraw();
        board_->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0});
    }
#endif
}

bool AppRoot::boardLiveState(PlayerGrid& grid, int& lives, int& hints)
{
#if TG_HAVE_BOARD
    if (board_ && board_->loaded()) {
        grid = board_->mapDataForViewArray();
        lives = board_->lifeHeart();
        hints = board_->hintLimit();
        return true;
    }
#endif
    (void)grid;
    lives = data_.heartCount;
    hints = data_.hintCount;
    return false;
}

nlohmann::json AppRoot::boardDump()
{
#if TG_HAVE_BOARD
    if (board_ && board_->loaded() && mapPicross->x() == 0) return board_->dumpJson();
#endif
    return nullptr;
}

std::optional<Point> AppRoot::boardCellCentre(int col, int row)
{
#if TG_HAVE_BOARD
    if (board_ && board_->loaded() && mapPicross->x() == 0) return board_->cellCentre(col, row);
#else
    (void)col;
    (void)row;
#endif
    return std::nullopt;
}

} // namespace tg
