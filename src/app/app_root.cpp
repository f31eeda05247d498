// The root as composition root: the scene, the parts, and the wires between
// them and the components.
#include "app/app_root.h"

#include "app/movie_actors.h"
#include "app/overlays.h"
#include "app/parking.h"
#include "board/map_picross.h"
#include "hamsters/hamster_yard.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "screens/big_sheet.h"
#include "screens/category_list.h"
#include "screens/fire_effects.h"
#include "screens/header_strip.h"
#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "screens/mode_screen.h"
#include "screens/my_pictures_list.h"
#include "screens/pop_dialog.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"
#include "screens/settings_panel.h"
#include "tutorial/how_to_desc.h"
#include "tutorial/tip.h"
#include "ui/art.h"
#include "ui/widgets.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {
using parking::kBelowStage;
using parking::kParkX;
} // namespace

const std::array<const char*, 8>& AppRoot::soundNames()
{
    static const std::array<const char*, 8> names{"clickSound", "xSound",    "success",     "failSound",
                                                  "hintSound",  "firesound", "newCatSound", "airSound"};
    return names;
}

AppRoot::AppRoot(Runtime& rt)
    : DisplayObject("root"), rt_(rt), music_(rt.sound(), rt.clock(), data_.sharedSetting), nav_(rt.clock(), *this),
      adverts_(*this), movies_(rt, nav_), calls_(rt.clock(), "AppRoot")
{
    // The screens are drawn in the player's language, so it is known before they are built.
    myFunction();
    buildScene();
    registerScreens();
    wireNavigator();
    movies_.setBackdrop(swfbg);
    play_ = std::make_unique<PlaySession>(
        *this, PlaySession::Scene{nav_, board_, pages_, sheet_, result_, headMC, backBtn, backMenuBtn,
                                  [this] { CompletePercent(); }, [this] { FireClearStart(); },
                                  [this] { totalCompleteOpen(); }});
    pictures_ = std::make_unique<PictureRoad>(
        *this, PictureRoad::Scene{nav_, *play_, board_, headMC, [this](const std::string& text) {
                                      if (toasts_) toasts_->say(text, 4);
                                  },
                                  [this] { return std::make_shared<MyPicturesList>(*this); }});
    play_->onPictureSolved = [this] { pictures_->solved(); };
}

AppRoot::~AppRoot()
{
    for (ListenerId id : stageListeners_) rt_.stage().removeEventListener(id);
    // Slides and fades hold plain pointers to the screens they move.
    for (const DisplayPtr& c : children()) rt_.clock().killTweensOf(c.get());
    toasts_.reset();
    // Children reach the root while they go (the yard stops its tweens on the
    // root's clock), so they must go while the root is still whole.
    removeChildren();
}

// ------------------------------------------------------------------ the scene

void AppRoot::buildComponents()
{
    slist_ = std::make_shared<SLIST>(*this);
    SMALL_LIST_SCEAN = slist_;
    pages_ = std::make_shared<SLISTcopy>(*this);
    Detail_LIST_SCEAN = pages_;
    sheet_ = std::make_shared<BIGSCEAN>(*this);
    BIT_DETAIL_LIST_SCEAN = sheet_;
    board_ = std::make_shared<MapPicross>(*this);
    mapPicross = board_;
    result_ = std::make_shared<RESULT>(*this);
    ResultMc = result_;
    settings_ = std::make_shared<SETTINGMain>(*this);
    SetMc = settings_;
    yard_ = std::make_shared<HamsterYard>(*this);
    mainScean->setYard(yard_);
}

void AppRoot::buildScene()
{
    const Lang l = gLanguageMode_;
    mainScean = std::make_shared<MainScean>(l);
    select_SCEAN = std::make_shared<ModeScean>(l);
    buildComponents();
    headMC = std::make_shared<HeadMC>();
    backBtn = makeRoundIconButton("backBtn", IconId::Back, th::iconButtonSize);
    // 300 wide, parked centred below the stage (the dump shows where it waits).
    backMenuBtn = makePillButton("backMenuBtn", 300, words::toList(l), ButtonKind::Primary, IconId::List);
    swfbg = std::make_shared<PaintedLayer>(
        "swfbg", Rect{0, 0, th::stageWidth, th::stageHeight},
        [](cairo_t* cr, const Rect& r) { paintMovieBackdrop(cr, r); }, true);
    swfbg->setVisible(false);
    swfLoadMc = std::make_shared<LoadingCover>(l);

    // Back to front: screens, the board, the result, the header and its
    // buttons, the settings panel, then the movie backdrop and the cover.
    for (const DisplayPtr& s : {DisplayPtr(mainScean), DisplayPtr(select_SCEAN), SMALL_LIST_SCEAN, Detail_LIST_SCEAN,
                                BIT_DETAIL_LIST_SCEAN, mapPicross, ResultMc, DisplayPtr(headMC), DisplayPtr(backBtn),
                                DisplayPtr(backMenuBtn), SetMc, swfbg, DisplayPtr(swfLoadMc)})
        addChild(s);
    // Screens not yet visited wait off to the right.
    Detail_LIST_SCEAN->setX(kParkX);
    mapPicross->setX(kParkX);
    ResultMc->setX(kParkX);
    backBtn->setPosition(BTNXPOSX, BTNXPOSY);
    backMenuBtn->setPosition((th::stageWidth - backMenuBtn->width()) / 2, kBelowStage);
}

void AppRoot::registerScreens()
{
    nav_.setScreen(GameMode::mainScean, mainScean);
    nav_.setScreen(GameMode::modeScean, select_SCEAN);
    nav_.setScreen(GameMode::normalScean, SMALL_LIST_SCEAN);
    nav_.setScreen(GameMode::nlistScean, Detail_LIST_SCEAN);
    nav_.setScreen(GameMode::blistScean, BIT_DETAIL_LIST_SCEAN);
    nav_.setScreen(GameMode::sPlayScean, mapPicross);
    nav_.setScreen(GameMode::bPlayScean, mapPicross);
    nav_.setScreen(GameMode::howPlayScean, ResultMc);
    nav_.setScreen(GameMode::end, ResultMc);
    nav_.setCover(swfLoadMc.get());
    nav_.setSettingsPanel(SetMc);
}

void AppRoot::wireNavigator()
{
    // The hamsters rest while their screen is out of view.
    nav_.mainScreenInView = [this](bool inView) { yard_->setPaused(!inView); };
    nav_.click = [this] { playSound("clickSound"); };
    nav_.openDialog = [this](int frame) { openPop(frame); };
    nav_.showBackButton = [this] { backBtn->setVisible(true); };
    // A solved board waits a second for its result; nothing may leave it or
    // pause it (a save would store a board already marked solved).
    nav_.holdBack = [this] { return play_->resultPending() || calls_.pending("displayhowFn2"); };
    // The back key closes the credits page first, then the panel under it.
    nav_.setCloser(Layer::SetMc, [this] {
        if (settings_->closeCredits()) playSound("clickSound");
        else exiTsettingfn();
    });
    nav_.setCloser(Layer::tipMc, [this] { tipErase(); });
    nav_.setCloser(Layer::howMc, [this] { erasehowMcPop(); });
    nav_.setCloser(Layer::popMc, [this] { erasePop(); });
    nav_.setCloser(Layer::myPictures, [this] { closeMyPictures(); });
    // A dialog's buttons let go of the root as it leaves.
    nav_.onLeaving = [](const DisplayPtr& overlay) {
        if (auto* pop = dynamic_cast<Pop*>(overlay.get())) pop->detachHandlers();
        if (auto* lesson = dynamic_cast<HowToDesc*>(overlay.get())) lesson->removedFromStageHandler();
        if (auto* tip = dynamic_cast<Tip*>(overlay.get())) tip->removedFromStageHandler();
    };
}

// ------------------------------------------------------------------ toasts and sound

void AppRoot::toast(int index, double y)
{
    if (toasts_) toasts_->toast(index, y);
}

void AppRoot::playSound(const std::string& name, double volume)
{
    if (data_.sharedSetting.effectSound == 0) return;
    bool known = false;
    for (const char* n : soundNames()) known = known || name == n;
    if (!known) return;
    rt_.sound().playEffect(name, volume);
}

// ------------------------------------------------------------------ effects

void AppRoot::FireBoom(double x, double y)
{
    if (fx_) fx_->FireBoom(x, y);
}

void AppRoot::FireClearStart()
{
    if (fx_) fx_->FireClearStart();
}

// ------------------------------------------------------------------ progress

void AppRoot::displayCatCount()
{
    headMC->levelTxt->setText(std::to_string(data_.sharedSetting.levelCount));
    const int n = data_.refreshNowCatNum();
    headMC->catCountTxt->setText(std::to_string(n) + "/15");
    yard_->displayCatPlay(n);
}

void AppRoot::forCollectCount()
{
    const int n = data_.refreshNowCatNum();
    headMC->catCountTxt->setText(std::to_string(n) + "/15");
}

void AppRoot::CompletePercent()
{
    data_.CompletePercent();
    slist_->applyPercent(std::vector<std::string>(data_.percentMcArray.begin(), data_.percentMcArray.end()));
}

void AppRoot::totalCompleteOpen()
{
    if (data_.isTotalComplete()) endingMakeFn();
}

void AppRoot::displayBack()
{
    play_->placeBackMenuOnResult();
    // A picture of the player's own brought no level: nothing to reward.
    if (play_->kind == PuzzleKind::Mine && !howMc()) return;
    adverts_.vewCatFlag = false;
    adverts_.okAD = true;
    totalCompleteOpen();
    const int level = data_.sharedSetting.levelCount;
    if (const int k = newHamsterForLevel(level); k > 0) viewCat(k);
    if (adverts_.vewCatFlag) {
        forCollectCount();
        yard_->refreshUpdate(data_.nowCatNum);
    }
    adverts_.afterLevel(level);
    if (level == 150) {
        if (data_.sharedSetting.reviewVisited != 0) {
            adverts_.showPendingInterstitial();
        } else {
            nav_.open(Layer::replayMc, overlays::replayMc(*this));
            backMenuBtn->setVisible(false);
        }
    } else if (adverts_.okAD) {
        adverts_.showPendingInterstitial();
    }
}

void AppRoot::viewCat(int k)
{
    adverts_.vewCatFlag = true;
    adverts_.okAD = false;
    nav_.open(Layer::viewcat, overlays::viewcat(*this, k));
}

void AppRoot::replayErase(int accepted)
{
    if (accepted != 0) data_.replayFlushFn();
    nav_.close(Layer::replayMc);
    backMenuBtn->setVisible(true);
}

void AppRoot::endingMakeFn()
{
    nav_.open(Layer::endClip, overlays::endClip(*this, nowCatNumForLevel(data_.sharedSetting.levelCount), [this] { endingFn(); }));
}

void AppRoot::endingFn()
{
    nav_.close(Layer::endClip);
    movies_.playEnding({gLanguageMode_, nowCatNumForLevel(data_.sharedSetting.levelCount)}, {});
}

} // namespace tg
