// The root's start-up: the script that runs once, the catalogue's arrival,
// the main screen's reveal, and the device hooks.
#include "app/app_root.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/parking.h"
#include "data/title_map_data.h"
#include "hamsters/hamster_yard.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "screens/fire_effects.h"
#include "screens/hint_line.h"
#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "screens/mode_screen.h"
#include "screens/settings_panel.h"
#include "ui/widgets.h"
#include "ui/words.h"

namespace tg {

namespace {
constexpr const char* kSheetFile = "img/thema.png";
constexpr double kStartDelay = 0.5;     // from the catalogue's arrival to the main screen
constexpr double kCoverWait = 1.5;      // a later start keeps the cover this long
constexpr double kCoverFadeSeconds = 1.0;
constexpr double kCoverSkipFade = 0.2;  // a cover the player cut short
using parking::kBelowStage;
using parking::kParkX;
} // namespace

void AppRoot::start()
{
    if (started_) return;
    started_ = true;
    // The effect tables and the fireworks timer (the sheets come at the first celebration).
    fx_ = std::make_unique<FireEffects>(*this, *this);
    // The big-picture table is built with the data (every row unsolved).
    data_.containerBigDataPack = makeContainerBigDataPack();
    SImage_ = BitmapData::loadPng(rt_.asset(kSheetFile));
    // The title table (the speech lines live in game/).
    TitleMapData = &titleMapData();
    BTNXPOSX = 50;
    BTNXPOSY = 33;
    // The main screen on, the others parked.
    nav_.setGameMode(GameMode::mainScean);
    mainScean->setPosition(0, 0);
    for (const DisplayPtr& s : {DisplayPtr(select_SCEAN), SMALL_LIST_SCEAN, BIT_DETAIL_LIST_SCEAN})
        s->setPosition(kParkX, 0);
    SetMc->setVisible(false);
    SetMc->setX(kParkX);
    wireTaps();
    nav_.backEnable = true;
    backMenuBtn->setY(kBelowStage);
    myFunction();
    // The store; the run loop commits it at the end of each turn.
    data_.setStore(&rt_.openStore(kStoreName));
    data_.sharedSetting = SharedSetting{};
    data_.containerDataPack.clear();
    for (auto& list : data_.containerDataPackMenu) list.clear();
    data_.nowCatNum = 1;
    adverts_.ADLIMITCOUNT = AdvertRules::kADLIMITCOUNT;
    adverts_.isADFREE = false;
    // The catalogue arrives on a later turn of the loop, after this script.
    movieStart();
    data_.SLOT_ARRAY.clear();
    data_.SLOT_BIG_ARRAY.clear();
    play_->kind = PuzzleKind::None;
    play_->rw = 10;
    play_->rh = 10;
    listenToTheBoard();
    adverts_.vewCatFlag = false;
    adverts_.okAD = false;
    // The effect sounds (the music list is the Music's own).
    for (const char* name : soundNames()) rt_.sound().loadEffect(name);
    // Adverts may show; the pause between interstitials is five minutes.
    adverts_.isADCan = true;
    toasts_ = std::make_unique<Toasts>(rt_, gLanguageMode_);
    // A click or a key cuts the loading cover short.
    swfLoadMc->addEventListener("mouseDown", [this](Event&) { skipCover(); });
    stageListeners_.push_back(rt_.stage().on<KeyEvent>("keyDown", [this](KeyEvent& e) {
        if (skipCover()) e.consumed = true;
    }));
}

void AppRoot::wireTaps()
{
    mainScean->introBtn->onClick = [this] { introFn(); };
    mainScean->startBtn->onClick = [this] { startFn(); };
    mainScean->collectBtn->onClick = [this] { collectFn(); };
    mainScean->settingMc->onClick = [this] { settingfn(); };
    mainScean->howBtn->onClick = [this] { howBtnfn(); };
    settings_->exitSetBtn->onClick = [this] { exiTsettingfn(); };
    select_SCEAN->normalBtn->onClick = [this] { normalFn(); };
    select_SCEAN->BigBtn->onClick = [this] { BigFn(); };
    select_SCEAN->myPicsBtn->onClick = [this] { pictures_->openList(); };
    backBtn->onClick = [this] { menuBackFn(); };
    backMenuBtn->onClick = [this] { ReslutMcToMapList(); };
}

void AppRoot::listenToTheBoard()
{
    Stage& stage = rt_.stage();
    stageListeners_.push_back(stage.addEventListener("NEMOEND", [this](Event&) { play_->displayFn(); }));
    stageListeners_.push_back(stage.addEventListener("gameIngEnd", [this](Event&) { gameIngEndFn(); }));
    stageListeners_.push_back(stage.addEventListener("NEMOHOWEND", [this](Event&) { displayHowFn(); }));
    stageListeners_.push_back(stage.on<FileDropEvent>("fileDrop", [this](FileDropEvent& e) {
        pictures_->take(e.path, 0, false);
    }));
}

void AppRoot::myFunction()
{
    const auto& opt = rt_.options().lang;
    lang = opt ? *opt : desktopLanguage();
    gLanguageMode_ = langFromMode(languageModeFor(lang));
}

void AppRoot::movieStart()
{
    myLoader = true;
    calls_.after(0, "processXML", [this] { readCatalogue(); });
}

void AppRoot::readCatalogue()
{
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
}

void AppRoot::pictureAtStart(const std::filesystem::path& file, int size)
{
    if (calls_.pending("processXML")) {
        calls_.cancel("processXML");
        readCatalogue();
    }
    pictures_->take(file, size, true);
}

void AppRoot::failCatalogue(const std::string& file, const std::string& reason)
{
    // The game cannot go on without its puzzles: the cover stays up with the
    // word, and the store is not touched, so no progress is lost.
    catalogueProblem = file + ": " + reason;
    std::cerr << "tumblegrid: cannot read the puzzle catalogue " << catalogueProblem << '\n';
    swfLoadMc->setVisible(true);
    swfLoadMc->setAlpha(1);
    swfLoadMc->showProblem(words::catalogueUnreadable(gLanguageMode_));
}

void AppRoot::processXML(const std::string& text)
{
    if (!SImage_) {
        failCatalogue(rt_.asset(kSheetFile).string(), "the puzzle sheet picture is missing or unreadable");
        return;
    }
    CatalogueResult r = data_.processCatalogue(text, languageMode(gLanguageMode_), SImage_->width(),
                                               SImage_->height(), &std::cerr);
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
    pictures_->load(data_.store());
    calls_.after(kStartDelay, "startMoving", [this] { startMoving(); });
}

void AppRoot::startMoving()
{
    sharedFlushSettingFn();
    if (data_.sharedSetting.visited == 1) {
        swfbg->setVisible(true);
        movies_.playIntro({gLanguageMode_, nowCatNumForLevel(data_.sharedSetting.levelCount)},
                          {[this] {
                               // The loading cover goes once the movie is there to take its place.
                               coverPhase_ = CoverPhase::Gone;
                               swfLoadMc->setVisible(false);
                           },
                           [this] { introMovieEnded(); }});
    } else {
        swfbg->setVisible(false);
        coverPhase_ = CoverPhase::Held;
        if (coverSkipped_)
            fadeCover(kCoverSkipFade);
        else
            calls_.after(kCoverWait, "fadeCover", [this] { fadeCover(kCoverFadeSeconds); });
    }
    showHintLine();
    rt_.stage().dispatch("InitStart");
    soundStartEvent();
    adverts_.totalADOpen();
    displayCatCount();
    APP();
    adverts_.setAD();
}

void AppRoot::introMovieEnded()
{
    swfbg->setVisible(false);
    coverPhase_ = CoverPhase::Gone;
    swfLoadMc->setVisible(false);
    bgSoundOn();
    rt_.native().setFrameRate(24);
    adverts_.adShow();
}

void AppRoot::fadeCover(double seconds)
{
    calls_.cancel("fadeCover");
    rt_.clock().killTweensOf(swfLoadMc.get());
    coverPhase_ = CoverPhase::Fading;
    // The game below is ready: a fading cover no longer holds taps back. A
    // cover the player cut short keeps them, so that click presses nothing.
    if (!coverSkipped_) {
        swfLoadMc->setMouseChildren(false);
        swfLoadMc->setMouseEnabled(false);
    }
    TweenSpec spec;
    spec.target = swfLoadMc.get();
    spec.duration = seconds;
    spec.from = swfLoadMc->alpha();
    spec.to = 0.0;
    spec.set = [this](double v) { swfLoadMc->setAlpha(v); };
    spec.onComplete = [this] {
        coverPhase_ = CoverPhase::Gone;
        swfLoadMc->setVisible(false);
        if (!adverts_.isADFREE) adverts_.adShow();
    };
    rt_.clock().tween(std::move(spec));
}

bool AppRoot::skipCover()
{
    // A desktop player expects a click or a key to cut a splash short; a
    // cover that carries a problem stays.
    if (!swfLoadMc->visible() || coverPhase_ == CoverPhase::Gone || !catalogueProblem.empty()) return false;
    const bool again = coverSkipped_;
    coverSkipped_ = true;
    // While the catalogue loads, the skip waits for the game to be ready.
    if (coverPhase_ == CoverPhase::Held || (coverPhase_ == CoverPhase::Fading && !again)) fadeCover(kCoverSkipFade);
    return true;
}

void AppRoot::showHintLine()
{
    const double uniform = rt_.random();
    const auto text = hintLineFor(data_.sharedSetting.levelCount, languageMode(gLanguageMode_), uniform);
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
        if (e.consumed) return;
        if (e.key != "back") return routeKey(e);
        e.consumed = true;
        menuBackFn();
    }));
    stageListeners_.push_back(stage.on<KeyEvent>("keyUp", [this](KeyEvent& e) { routeKey(e); }));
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

} // namespace tg
