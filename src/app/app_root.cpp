#include "app/app_root.h"
#include "app/parking.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/header_strip.h"
#include "app/hint_line.h"
#include "app/language.h"
#include "app/loading_cover.h"
#include "app/main_screen.h"
#include "app/mode_screen.h"
#include "app/toast_table.h"
#include "app/widgets.h"
#include "data/title_map_data.h"
#include "platform/ads.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "ui/art.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr const char* kSheetFile = "img/thema.png";
using parking::kParkX;
using parking::kBelowStage;

} // namespace

const std::array<const char*, 8>& AppRoot::soundNames()
{
    static const std::array<const char*, 8> names{"clickSound", "xSound",    "success",     "failSound",
                                                  "hintSound",  "firesound", "newCatSound", "airSound"};
    return names;
}

AppRoot::AppRoot(Runtime& rt)
    : DisplayObject("root"), rt_(rt), music_(rt.sound(), rt.clock(), data_.sharedSetting)
{
    // The screens are drawn in the player's language, so it is known before they are built.
    myFunction();
    buildScene();
}

AppRoot::~AppRoot()
{
    rt_.clock().cancelDelayedCalls(delayKey("any"));
    for (const char* op : {"startMoving", "processXML", "fadeCover", "growHide", "backImpossibleFn", "displayFn2",
                           "displayhowFn2", "preloadInterstitialAd", "leaving", "displayBack", "introMovieEnded"})
        rt_.clock().cancelDelayedCalls(delayKey(op));
    for (ListenerId id : stageListeners_) rt_.stage().removeEventListener(id);
    // Slides and fades hold plain pointers to the screens they move.
    for (const DisplayPtr& c : children()) rt_.clock().killTweensOf(c.get());
    if (commentMcTip) commentMcTip->removeFromParent();
    // Children reach the root while they go (the yard stops its tweens on the
    // root's clock), so they must go while the root is still whole.
    removeChildren();
}

std::string AppRoot::delayKey(const char* op) const
{
    return std::string("AppRoot::") + op + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// ------------------------------------------------------------------ scene

DisplayPtr AppRoot::makePlaceholder(const std::string& name, int backdrop)
{
    auto c = std::make_shared<Container>(name);
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    const auto which = static_cast<Backdrop>(backdrop);
    c->addChild(std::make_shared<PaintedLayer>("backdrop", stage, [which](cairo_t* cr, const Rect& r) {
        paintBackdrop(cr, which, r);
    }));
    return c;
}

void AppRoot::buildScene()
{
    const Lang l = langFromMode(gLanguageMode_);
    mainScean = std::make_shared<MainScean>(l);
    select_SCEAN = std::make_shared<ModeScean>(l);
    // The other parts' components where they are built into this program;
    // named stand-ins for the rest.
    buildComponents();
    const auto standIn = [this](DisplayPtr& field, const char* name, Backdrop b) {
        if (!field) field = makePlaceholder(name, static_cast<int>(b));
    };
    standIn(SMALL_LIST_SCEAN, "SMALL_LIST_SCEAN", Backdrop::List);
    standIn(Detail_LIST_SCEAN, "Detail_LIST_SCEAN", Backdrop::List);
    if (!BIT_DETAIL_LIST_SCEAN) {
        standIn(BIT_DETAIL_LIST_SCEAN, "BIT_DETAIL_LIST_SCEAN", Backdrop::List);
        const std::string soon = words::bigPicturesSoon(l);
        BIT_DETAIL_LIST_SCEAN->addChild(std::make_shared<PaintedLayer>(
            "soon", Rect{68, 400, 440, 140}, [soon](cairo_t* cr, const Rect& r) {
                paintCard(cr, r);
                const Rect body = shadowedBody(r);
                paintIcon(cr, IconId::Lock, {body.x + th::spaceL, body.y + (body.height - 48) / 2, 48, 48},
                          th::honeyDeep);
                drawLabel(cr, soon, th::fontBody,
                          {body.x + 88, body.y, body.width - 88 - th::spaceL, body.height}, th::cocoa);
            }));
    }
    standIn(mapPicross, "mapPicross", Backdrop::Board);
    standIn(ResultMc, "ResultMc", Backdrop::Result);
    if (!SetMc) {
        SetMc = std::make_shared<Container>("SetMc");
        auto panel = std::make_shared<PaintedLayer>(
            "panel", Rect{0, 0, th::stageWidth, th::stageHeight},
            [l](cairo_t* cr, const Rect& r) {
                paintScrim(cr, r);
                paintDialogPanel(cr, {48, 220, 480, 560}, words::settings(l));
            },
            true);
        SetMc->addChild(panel);
        const std::string closeLabel = words::close(l);
        auto exitSetBtn = std::make_shared<TapButton>(
            "exitSetBtn", 240, th::buttonHeight, [closeLabel](cairo_t* cr, const Rect& r, ButtonState s) {
                paintPillButton(cr, r, closeLabel, ButtonKind::Primary, s);
            });
        exitSetBtn->setPosition((th::stageWidth - 240) / 2, 680);
        SetMc->addChild(exitSetBtn);
    }
    headMC = std::make_shared<HeadMC>();
    backBtn = std::make_shared<TapButton>("backBtn", th::iconButtonSize, th::iconButtonSize,
                                              [](cairo_t* cr, const Rect& r, ButtonState s) {
                                                  paintRoundIconButton(cr, r, IconId::Back, ButtonKind::Secondary, s);
                                              });
    const std::string toList = words::toList(l);
    backMenuBtn = std::make_shared<TapButton>(
        "backMenuBtn", 300, th::buttonHeight, [toList](cairo_t* cr, const Rect& r, ButtonState s) {
            paintPillButton(cr, r, toList, ButtonKind::Primary, s, IconId::List);
        });
    swfbg = std::make_shared<PaintedLayer>(
        "swfbg", Rect{0, 0, th::stageWidth, th::stageHeight},
        [](cairo_t* cr, const Rect& r) { paintBackdrop(cr, Backdrop::Result, r); }, true);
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

void AppRoot::buildEffectTables()
{
    containFire.clear();
    for (int i = 0; i < 20; ++i) containFire.push_back({128 * (i % 4), 128 * (i / 4), 128, 128});
    containFireClear.clear();
    for (int i = 0; i < 35; ++i) containFireClear.push_back({200 * (i % 5), 200 * (i / 5), 200, 200});
}

// ------------------------------------------------------------------ start-up

void AppRoot::start()
{
    if (started_) return;
    started_ = true;
    Clock& clock = rt_.clock();

    // 1. Effect tables and the fireworks timer.
    buildEffectTables();
    timerBootmClear = std::make_unique<Timer>(clock, 0.2, 6);
    timerBootmClear->onTick = [this] { FireBoomClear2(); };
    // 2. The big-picture table is built with the data (every row unsolved).
    data_.containerBigDataPack = makeContainerBigDataPack();
    // 3. The puzzle sheet.
    SImage_ = BitmapData::loadPng(rt_.asset(kSheetFile));
    // 4. Title table (the speech lines live with the hamsters).
    TitleMapData = &titleMapData();
    // 5.
    BTNXPOSX = 50;
    BTNXPOSY = 33;
    // 6. The main screen on, the others parked.
    gameMode = "mainScean";
    mainScean->setPosition(0, 0);
    for (const DisplayPtr& s : {DisplayPtr(select_SCEAN), SMALL_LIST_SCEAN, BIT_DETAIL_LIST_SCEAN})
        s->setPosition(kParkX, 0);
    // 7. Main screen taps.
    mainScean->introBtn->onClick = [this] { introFn(); };
    mainScean->startBtn->onClick = [this] { startFn(); };
    mainScean->collectBtn->onClick = [this] { collectFn(); };
    mainScean->settingMc->onClick = [this] { settingfn(); };
    // 8. Settings panel hidden and parked.
    SetMc->setVisible(false);
    SetMc->setX(kParkX);
    wireSettingsClose();
    // 9. Mode screen and back button.
    select_SCEAN->normalBtn->onClick = [this] { normalFn(); };
    select_SCEAN->BigBtn->onClick = [this] { BigFn(); };
    backBtn->onClick = [this] { menuBackFn(); };
    backEnable = true;
    // 10. The result's button waits off screen.
    backMenuBtn->setY(kBelowStage);
    backMenuBtn->onClick = [this] { ReslutMcToMapList(); };
    // 11.
    myFunction();
    // 12. The store; the run loop commits it at the end of each turn.
    data_.setStore(&rt_.openStore(kStoreName));
    // 13.
    data_.sharedSetting = SharedSetting{};
    // 14.
    data_.containerDataPack.clear();
    for (auto& list : data_.containerDataPackMenu) list.clear();
    // 15.
    data_.nowCatNum = 1;
    ADLIMITCOUNT = kADLIMITCOUNT;
    isADFREE = false;
    // 16. The catalogue arrives on a later turn of the loop, after this script.
    movieStart();
    // 17.
    data_.SLOT_ARRAY.clear();
    data_.SLOT_BIG_ARRAY.clear();
    // 18.
    isMapMODE_ = "";
    rw = 10;
    rh = 10;
    // 19. Board events.
    Stage& stage = rt_.stage();
    stageListeners_.push_back(stage.addEventListener("NEMOEND", [this](Event&) { displayFn(); }));
    backMenuBtn->setY(kBelowStage);
    vewCatFlag = false;
    okAD = false;
    stageListeners_.push_back(stage.addEventListener("gameIngEnd", [this](Event&) { gameIngEndFn(); }));
    mainScean->howBtn->onClick = [this] { howBtnfn(); };
    stageListeners_.push_back(stage.addEventListener("NEMOHOWEND", [this](Event&) { displayHowFn(); }));
    // 20. Effect sounds and the music list.
    for (const char* name : soundNames())
        if (rt_.sound().loadEffect(name)) loadedEffects_.insert(name);
    // 21. Adverts may show; the pause between interstitials is five minutes.
    isADCan = true;
    myADTimer = std::make_unique<Timer>(clock, 300.0, 1);
    myADTimer->onTick = [this] { timerADListener(); };
    // 22. The toast bubble.
    BubbleStyle style;
    style.text.family = "나눔고딕";
    style.text.size = 20;
    style.text.color = th::toastText.rgb();
    style.text.bold = false;
    style.text.align = TextAlign::Center;
    style.fill = th::toastFace.rgb();
    style.fillAlpha = 1.0;
    style.radius = th::toastRadius;
    style.inset = th::toastInset;
    style.maxWidth = th::toastWrap;
    style.arrow = BubbleStyle::Arrow::None;
    style.shadow = false;
    commentMcTip = std::make_shared<TextBubble>(style);
    commentMcTip->name = "commentMcTip";
    isToast = false;
}

void AppRoot::myFunction()
{
    const auto& opt = rt_.options().lang;
    lang = opt ? *opt : desktopLanguage();
    gLanguageMode_ = languageModeFor(lang);
}

void AppRoot::movieStart()
{
    myLoader = true;
    rt_.clock().delayedCall(
        0,
        [this] {
            const std::filesystem::path file = rt_.asset(kCatalogueFile);
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            if (in) text << in.rdbuf();
            myLoader = false;
            if (!in) {
                failCatalogue(file.string(), "cannot open the file");
                return;
            }
            processXML(text.str());
        },
        delayKey("processXML"));
}

void AppRoot::failCatalogue(const std::string& file, const std::string& reason)
{
    // The game cannot go on without its puzzles: the cover stays up with the
    // word, and the store is not touched, so no progress is lost.
    catalogueProblem = file + ": " + reason;
    std::cerr << "tumblegrid: cannot read the puzzle catalogue " << catalogueProblem << '\n';
    swfLoadMc->setVisible(true);
    swfLoadMc->setAlpha(1);
    swfLoadMc->showProblem(words::catalogueUnreadable(langFromMode(gLanguageMode_)));
}

void AppRoot::processXML(const std::string& text)
{
    if (!SImage_) {
        failCatalogue(rt_.asset(kSheetFile).string(), "the puzzle sheet picture is missing or unreadable");
        return;
    }
    CatalogueResult r =
        data_.processCatalogue(text, gLanguageMode_, SImage_->width(), SImage_->height(), &std::cerr);
    if (!r.ok) {
        failCatalogue(rt_.asset(kCatalogueFile).string(), r.error);
        return;
    }
    // A catalogue without one playable puzzle is broken, not empty: merging it
    // would hide every stored solve, so the store is left as it is.
    if (r.entries.empty()) {
        failCatalogue(rt_.asset(kCatalogueFile).string(), "it holds no playable puzzle");
        return;
    }
    data_.sharedStart();
    data_.dataDivied();
    CompletePercent();
    totalCompleteOpen();
    rt_.clock().delayedCall(0.5, [this] { startMoving(); }, delayKey("startMoving"));
}

void AppRoot::startMoving()
{
    sharedFlushSettingFn();
    if (data_.sharedSetting.visited == 1) {
        swfbg->setVisible(true);
        // The intro movie is not shipped with this build; its place in the
        // start-up is kept, and on the next turn (after the advert service
        // has started) the start goes on as when the movie has faded.
        rt_.clock().delayedCall(0, [this] { introMovieEnded(); }, delayKey("introMovieEnded"));
    } else {
        swfbg->setVisible(false);
        rt_.clock().delayedCall(1.5, [this] { fadeCover(); }, delayKey("fadeCover"));
    }
    showHintLine();
    rt_.stage().dispatch("InitStart");
    soundStartEvent();
    totalADOpen();
    displayCatCount();
    APP();
    setAD();
}

void AppRoot::introMovieEnded()
{
    swfbg->setVisible(false);
    swfLoadMc->setVisible(false);
    bgSoundOn();
    rt_.native().setFrameRate(24);
    adShow();
}

void AppRoot::fadeCover()
{
    // The game below is ready: a fading cover no longer holds taps back.
    swfLoadMc->setMouseChildren(false);
    swfLoadMc->setMouseEnabled(false);
    TweenSpec spec;
    spec.target = swfLoadMc.get();
    spec.duration = 1.0;
    spec.from = swfLoadMc->alpha();
    spec.to = 0.0;
    spec.set = [this](double v) { swfLoadMc->setAlpha(v); };
    spec.onComplete = [this] {
        swfLoadMc->setVisible(false);
        if (!isADFREE) adShow();
    };
    rt_.clock().tween(std::move(spec));
}

void AppRoot::showHintLine()
{
    const double uniform = rt_.random();
    const auto text = hintLineFor(data_.sharedSetting.levelCount, gLanguageMode_, uniform);
    if (text)
        mainScean->showHint(std::string(*text));
    else
        mainScean->hideHint();
}

void AppRoot::APP()
{
    // On the desktop the device hooks serve every processor family: a player
    // expects a game in the background to go quiet and idle.
    Stage& stage = rt_.stage();
    stageListeners_.push_back(stage.addEventListener("activate", [this](Event&) { handleActivate(); }));
    stageListeners_.push_back(stage.addEventListener("deactivate", [this](Event&) { handleDeactivate(); }));
    stageListeners_.push_back(stage.on<KeyEvent>("keyDown", [this](KeyEvent& e) {
        if (e.key != "back") return;
        e.consumed = true;
        menuBackFn();
    }));
    rt_.native().setKeepAwake(true);
}

void AppRoot::handleActivate()
{
    rt_.native().setFrameRate(24);
    bgSoundOn();
}

void AppRoot::handleDeactivate()
{
    rt_.native().setFrameRate(1);
    bgSoundOff();
}

// ------------------------------------------------------------------ toasts

void AppRoot::toast(int index, double y)
{
    if (index < 0 || index >= kToastCount || !commentMcTip) return;
    const ToastRow& row = ToastArray()[static_cast<std::size_t>(index)];
    if (isToast) rt_.clock().cancelDelayedCalls(delayKey("growHide"));
    Stage& stage = rt_.stage();
    commentMcTip->removeFromParent();
    stage.addChild(commentMcTip);
    commentMcTip->setText(std::string(row.forLanguage(gLanguageMode_)));
    commentMcTip->setPosition((th::stageWidth - commentMcTip->fullWidth()) / 2 + 20, y);
    commentMcTip->show();
    toastIndex = index;
    toastY = y;
    rt_.clock().delayedCall(row.time, [this] { growHide(); }, delayKey("growHide"));
    isToast = true;
}

void AppRoot::growHide()
{
    isToast = false;
    toastIndex = -1;
    if (commentMcTip) commentMcTip->removeFromParent();
}

// ------------------------------------------------------------------ sound

void AppRoot::playSound(const std::string& name, double volume)
{
    if (data_.sharedSetting.effectSound == 0) return;
    bool known = false;
    for (const char* n : soundNames()) known = known || name == n;
    if (!known) return;
    rt_.sound().playEffect(name, volume);
}

// ------------------------------------------------------------------ progress

void AppRoot::displayCatCount()
{
    headMC->levelTxt->setText(std::to_string(data_.sharedSetting.levelCount));
    const int n = data_.refreshNowCatNum();
    headMC->catCountTxt->setText(std::to_string(n) + "/15");
    displayCatPlayHook(n);
}

void AppRoot::forCollectCount()
{
    const int n = data_.refreshNowCatNum();
    headMC->catCountTxt->setText(std::to_string(n) + "/15");
}

void AppRoot::CompletePercent()
{
    data_.CompletePercent();
    applyPercentHook();
}

void AppRoot::totalCompleteOpen()
{
    if (data_.isTotalComplete()) endingMakeFn();
}

// ------------------------------------------------------------------ adverts

void AppRoot::totalADOpen()
{
    if (data_.sharedSetting.levelCount > ADLIMITCOUNT) isADFREE = true;
    if (rt_.random() < 0.1 && !isADFREE) toast(19);
}

void AppRoot::setAD()
{
    if (!adSupported) return;
    rt_.ads().start(settings.bannerUnit, settings.interstitialUnit);
    if (!isADFREE) showSmartBanner();
    rt_.ads().hideBanner();
    rt_.clock().delayedCall(1.0, [this] { preloadInterstitialAd(); }, delayKey("preloadInterstitialAd"));
}

void AppRoot::showSmartBanner() { bannerRequested = true; }

void AppRoot::adShow()
{
    if (adSupported && bannerRequested && !isADFREE) rt_.ads().showBanner();
}

void AppRoot::adHide()
{
    if (adSupported) rt_.ads().hideBanner();
}

// The advert client holds an interstitial ready whenever it is started.
void AppRoot::preloadInterstitialAd() {}

std::string AppRoot::storeIdentifier() const { return settings.storeIdentifier; }

void AppRoot::showPendingInterstitial()
{
    if (isADFREE || !adSupported) return;
    if (!isADCan) return;
    if (!rt_.ads().started()) return;
    rt_.ads().showInterstitial();
    isADCan = false;
    myADTimer->reset();
    myADTimer->start();
}

} // namespace tg
