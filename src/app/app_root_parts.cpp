// Where the root meets the components of the other parts of the game: the
// board, the selection screens, the result, the hamsters, the dialogs and the
// lesson.
#include "app/app_root.h"

#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "ui/dialog_card.h"
#include "ui/widgets.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/url_opener.h"
#include "ui/words.h"

#include "screens/big_sheet.h"
#include "screens/category_list.h"
#include "screens/fire_effects.h"
#include "screens/pop_dialog.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"
#include "screens/settings_panel.h"
#include "board/map_picross.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "hamsters/hamster_yard.h"

namespace tg {

namespace th = theme;

// ------------------------------------------------------------------ components

void AppRoot::buildComponents()
{
    // Most components are held twice: a typed pointer for calling their own methods, and the
    // general field the flow code slides and parks. Both share one object, so replacing one
    // without the other would split them.
    slist_ = std::make_shared<SLIST>(*this);
    SMALL_LIST_SCEAN = slist_;
    pages_ = std::make_shared<SLISTcopy>(*this);
    Detail_LIST_SCEAN = pages_;
    result_ = std::make_shared<RESULT>(*this);
    ResultMc = result_;
    settings_ = std::make_shared<SETTINGMain>(*this);
    SetMc = settings_;
    board_ = std::make_shared<MapPicross>(*this);
    mapPicross = board_;
    BIT_DETAIL_LIST_SCEAN = std::make_shared<BIGSCEAN>(*this);
    yard_ = std::make_shared<HamsterYard>(*this);
    // The main screen must exist before this runs, since the yard is handed to it here.
    mainScean->setYard(yard_);
}

// Needs settings_, so it can only run after buildComponents. The button closes the panel through
// exiTsettingfn, which also stores the settings.
void AppRoot::wireSettingsClose() { settings_->exitSetBtn->onClick = [this] { exiTsettingfn(); }; }

// Called by removeOverlay while the field still holds the overlay. Only a Pop has handlers to
// detach; other overlays, and a failed cast, pass through untouched.
void AppRoot::overlayLeavingHook(const DisplayPtr& overlay)
{
    if (auto* pop = dynamic_cast<Pop*>(overlay.get())) pop->detachHandlers();
}

// ------------------------------------------------------------------ overlays

DisplayPtr AppRoot::makePop(int frame)
{
    // The frame picks the pop-up: 1 for the back key during play, 2 from gameIngEndFn, 3 for the
    // back key on the main screen. It is set before the caller adds the pop-up to the stage.
    auto pop = std::make_shared<Pop>(*this);
    pop->show(frame);
    return pop;
}

DisplayPtr AppRoot::makeReplay()
{
    return makeReplayPrompt(*this);
}

DisplayPtr AppRoot::makeCollectCat(int nowCatNum)
{
    auto book = std::make_shared<CollectCat>(*this, nowCatNum);
    book->name = "collectCat";
    return book;
}

DisplayPtr AppRoot::makeIntroCard()
{
    // The language also picks the card's second argument: 1 for Korean, 2 for Japanese and 3 for
    // the rest.
    const Lang l = gLanguageMode_;
    // Below the toast the intro button shows at y = 350.
    auto d = std::make_shared<DialogCard>("intro", gLanguageMode_ == Lang::kor ? 1 : gLanguageMode_ == Lang::jp ? 2 : 3,
                                             words::intro(l), 440);
    d->setBody(words::introBody(l));
    // The handler removes the card its own button belongs to; removeOverlay keeps the card alive
    // until the handler has returned.
    d->addButton("okBtn", words::close(l), [this] { removeiItroFn(); });
    return d;
}

DisplayPtr AppRoot::makeTipPages()
{
    const Lang l = gLanguageMode_;
    auto d = std::make_shared<DialogCard>("tipMc", 1, words::howTo(l));
    d->setBody(words::tipsBody(l));
    d->addButton("closeBtn", words::close(l), [this] { tipErase(); });
    return d;
}

// Holds only the close button, as the lesson is played on the ordinary board below it. While howMc
// is set, displayFn, menuBackFn and ReslutMcToMapList treat the game as being in the lesson.
DisplayPtr AppRoot::makeHowTo()
{
    auto d = std::make_shared<Container>("howMc");
    auto close = makeRoundIconButton("closeBtn", IconId::Cross, th::iconButtonSize);
    // The button's size is taken off as well as the margin, so the gap at the right edge equals
    // the one at the top.
    close->setPosition(th::stageWidth - th::iconButtonSize - th::spaceM, th::spaceM);
    close->onClick = [this] { erasehowMcPop(); };
    d->addChild(close);
    return d;
}

DisplayPtr AppRoot::makeCatNew(int k)
{
    auto notice = std::make_shared<CatNew>(*this);
    notice->name = "viewcat";
    notice->showCat(k);
    return notice;
}

DisplayPtr AppRoot::makeEndCard()
{
    const Lang l = gLanguageMode_;
    auto d = std::make_shared<DialogCard>("endClip", 1, words::finished(l));
    d->setBody(words::endingBody(l));
    d->addButton("closeBtn", words::close(l), [this] { endingFn(); });
    return d;
}

// ------------------------------------------------------------------ effects

// The effect sheets are large pictures: they are read on the first
// celebration, not at start, so the main screen comes up sooner.
FireEffects* AppRoot::effects()
{
    // Later calls return the same object. fx_ owns it, so callers use the pointer at once and must
    // not delete it.
    if (!fx_) fx_ = std::make_shared<FireEffects>(*this, *this);
    return fx_.get();
}

void AppRoot::FireBoom(double x, double y)
{
    effects()->FireBoom(x, y);
}

void AppRoot::FireClearStart()
{
    effects()->FireClearStart();
}

void AppRoot::FireBoomClear2()
{
    effects()->FireBoomClear2();
}

// ------------------------------------------------------------------ screens

void AppRoot::displayCatPlayHook(int n)
{
    if (yard_) yard_->displayCatPlay(n);
}

void AppRoot::refreshUpdateHook(int n)
{
    if (yard_) yard_->refreshUpdate(n);
}

void AppRoot::yardPauseHook(bool paused)
{
    // slideTo and updateYardPause reach this hook, which does nothing until buildComponents has
    // made the yard.
    if (yard_) yard_->setPaused(paused);
}

void AppRoot::applyPercentHook()
{
    // The percentages are copied in order into a vector made for this call.
    if (slist_)
        slist_->applyPercent(std::vector<std::string>(data_.percentMcArray.begin(), data_.percentMcArray.end()));
}

void AppRoot::setDataMapHook(int index)
{
    // The index is not checked here; packListToMapSelectFn has already limited it to 0 up to
    // kCategoryCount - 1, and the menu must hold that many packs.
    if (pages_) pages_->setDataMap(data_.containerDataPackMenu[static_cast<std::size_t>(index)], index);
}

namespace {
// Gives null for a missing page or an index outside 0 to A_page - 1, so the thumbnail hooks
// quietly do nothing when no slot fits. The page keeps ownership of the item.
ListItem* slotOf(const std::shared_ptr<SLISTcopy>& pages, int index)
{
    if (!pages || index < 0 || index >= SLISTcopy::A_page) return nullptr;
    return pages->slots[static_cast<std::size_t>(index)].get();
}
} // namespace

void AppRoot::thumbnailFireHook()
{
    // SelectedITEM is a position on the page, not a puzzle's identity, so the page must still show
    // what it showed when SMapSelect stored it.
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->fire();
}

void AppRoot::thumbnailPenselHook(bool on)
{
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->setPensel(on);
}

void AppRoot::thumbnailCompleteHook()
{
    if (ListItem* item = slotOf(pages_, SelectedITEM)) item->isComplete(true);
}

void AppRoot::pieceButtonHook(bool /*pencil*/, bool /*complete*/) {}

void AppRoot::resultHideNextHook()
{
    if (result_) result_->nextBtn->setVisible(false);
}

// Fades the result in over 0.7 seconds and hands it the picture. The title is not read here:
// displayhowFn2 passes an empty one, and HowToMapSelect has set Map_Title_ beforehand.
void AppRoot::showResult(const std::shared_ptr<BitmapData>& picture, const std::string& /*title*/)
{
    // Stops a fade left from an earlier result, which would otherwise write alpha alongside the
    // new one.
    rt_.clock().killTweensOf(ResultMc.get());
    ResultMc->setPosition(0, 0);
    // Made transparent before it is made visible, so the result does not flash at full strength
    // before the fade.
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
    // The result screen reports back itself once the picture is drawn.
    if (picture) result_->makeViewPuzzle(picture, data_.sharedSetting.autoCheck != 0, rh);
}

void AppRoot::placeBackMenuOnResult()
{
    // Brings the button back from below the stage, where leaving a result puts it. displayBack may
    // hide it again afterwards for the review prompt.
    const Point p = RESULT::backMenuBtnPosition();
    backMenuBtn->setPosition(p.x, p.y);
    backMenuBtn->setVisible(true);
}

// ------------------------------------------------------------------ board

void AppRoot::boardRefreshMapHook()
{
    if (board_) board_->refreshMap();
}

void AppRoot::boardHowToHook()
{
    // Without the lesson's picture there is nothing to solve, so the board is left as it was.
    if (board_ && howBmd) board_->getDataMap_howTo(howBmd, picrossMapDataArray, MapOptions{0});
}

// Both callers fetch the saved board first and set mapBmd and picrossMapDataArray, since the
// lives, hints and grid are read from the fields here.
void AppRoot::boardGetDataMapHook(bool resumed)
{
    if (board_ && mapBmd)
        board_->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0}, resumed, data_.heartCount,
                           data_.isCheckSave != 0, data_.hintCount);
}

void AppRoot::boardRedrawHook()
{
    if (board_ && mapBmd) {
        // The board is reset before the same picture is loaded again. The short call leaves out
        // the resume flag, lives and hints, so a restart does not carry over the saved ones.
        board_->refreshMapForreDraw();
        board_->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0});
    }
}

// Fills in what a save needs. With a loaded board all three come from it; otherwise lives and
// hints come from data_ and grid is left alone, so callers must put a usable grid in it
// beforehand.
bool AppRoot::boardLiveState(PlayerGrid& grid, int& lives, int& hints)
{
    if (board_ && board_->loaded()) {
        grid = board_->mapDataForViewArray();
        lives = board_->lifeHeart();
        hints = board_->hintLimit();
        return true;
    }
    lives = data_.heartCount;
    hints = data_.hintCount;
    return false;
}

nlohmann::json AppRoot::boardDump()
{
    // A loaded board may be parked off the stage; only x == 0 counts as being played, and anything
    // else gives null.
    if (board_ && board_->loaded() && mapPicross->x() == 0) return board_->dumpJson();
    return nullptr;
}

std::optional<Point> AppRoot::boardCellCentre(int col, int row)
{
    // The same test as in boardDump: a cell of a parked board has no useful place on the stage.
    if (board_ && board_->loaded() && mapPicross->x() == 0) return board_->cellCentre(col, row);
    return std::nullopt;
}

} // namespace tg
