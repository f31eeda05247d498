#pragma once
// AppRoot: the root of the scene for the whole run. It holds every screen as a
// child from the start (parked screens are moved off, never removed), creates
// overlays on demand (a null field means the overlay is absent), and owns the
// global state: catalogue, settings and progress, saved boards, the current
// puzzle, language, sounds, toasts and the advert state.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_settings.h"
#include "app/music.h"
#include "app/root_api.h"
#include "data/game_data.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/display_object.h"
#include "platform/store.h"
#include "platform/text_bubble.h"

namespace tg {

class Runtime;
class MainScean;
class ModeScean;
class HeadMC;
class LoadingCover;
class TapButton;
struct TitleRow;
class SLIST;
class SLISTcopy;
class RESULT;
class SETTINGMain;
class MapPicross;
class FireEffects;
class HamsterYard;

// A rectangle of a sprite sheet (whole pixels).
struct EffectCell {
    int x, y, width, height;
    bool operator==(const EffectCell&) const = default;
};

class AppRoot : public DisplayObject, public RootApi {
public:
    explicit AppRoot(Runtime& rt);
    ~AppRoot() override;

    // The start-up script; runs once, when the root is first on the stage.
    void start();
    bool started() const { return started_; }

    // --- RootApi ---------------------------------------------------------
    Runtime& runtime() override { return rt_; }
    GameData& data() override { return data_; }
    int gLanguageMode() const override { return gLanguageMode_; }
    void toast(int index, double y = 400) override;
    void playSound(const std::string& name, double volume = 0.5) override;

    void packListToMapSelectFn(int index) override;
    void SMapSelect(MapEntry& entry, int indexOnPage) override;
    void BMapSelect(BigMapEntry& entry, int totalIndex) override;
    void displayBack() override;
    void ReslutMcToMapList() override;
    void erasePop() override;
    void eraseBuyPop() override;
    void replayErase(int flag) override;
    void eraseCollectFn() override;
    void makeTip() override;
    void tipErase() override;
    void settingAutoCheck(int value) override;
    void settingAutoFill(int value) override;
    void settingGameMode(int mode) override;
    void viewCat(int n) override;
    void eraseNewCat() override;
    std::shared_ptr<BitmapData> SImage() override { return SImage_; }
    std::string Map_Title() const override { return Map_Title_; }
    std::string isMapMODE() const override { return isMapMODE_; }
    void FireBoom(double x, double y) override;
    void bgSoundOn() override { music_.bgSoundOn(); }
    void bgSoundOff() override { music_.bgSoundOff(); }
    void reloadPop() override;
    void goListPop() override;
    void saveD() override;
    void forBigsaveD() override;
    std::string storeIdentifier() const override;

    // --- start-up (in the order they run) ----------------------------------
    void myFunction();       // language detection
    void movieStart();       // start reading the catalogue
    void processXML(const std::string& text);
    void startMoving();
    void APP();              // device hooks
    void sharedFlushSettingFn() { data_.sharedFlushSettingFn(); }

    // --- toasts ----------------------------------------------------------------
    void growHide();

    // --- sound ----------------------------------------------------------------
    void soundStartEvent() { music_.soundStartEvent(); }
    Music& music() { return music_; }

    // --- screen flow -------------------------------------------------------------
    void introFn();
    void removeiItroFn();
    void startFn();
    void collectFn();
    void settingfn();
    void exiTsettingfn();
    void howBtnfn();
    void normalFn();
    void BigFn();
    void menuBackFn();
    void backImpossibleFn() { backEnable = true; }
    void SGameToMapSelectFn();
    void BGameToBMapListFn();
    void refreshMap();
    void moveBtn();
    void moveBtnErset();
    void gameIngEndFn();
    void savePop();  // the pause dialog's save button
    void HowToMapSelect();
    void erasehowMcPop();
    void displayHowFn();
    void displayhowFn2();
    void handleActivate();
    void handleDeactivate();
    void quitFn();  // the exit dialog's exit button
    void openPop(int frame);  // the pop-up: 1 pause, 2 game over, 3 exit

    // --- launch and finish --------------------------------------------------------
    void redrawMap();
    void displayFn();
    void displayFn2();
    void onCompleteEnd();
    void correctStatus();
    void correctStatusBIG();
    bool checkPossiblePuzzle(const BitmapData& picture) const;

    // --- progress ------------------------------------------------------------------
    void displayCatCount();
    void forCollectCount();
    void CompletePercent();
    void totalCompleteOpen();
    void endingMakeFn();
    void endingFn();

    // --- adverts ---------------------------------------------------------------------
    void totalADOpen();
    void setAD();
    void showSmartBanner();
    void adShow();
    void adHide();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void timerADListener() { isADCan = true; }

    // --- effects ----------------------------------------------------------------------
    void FireClearStart();
    void FireBoomClear2();

    // --- the driver's view -------------------------------------------------------------
    nlohmann::json dump();
    std::optional<Point> boardCellCentre(int col, int row);

    // --- screens (children from the start) ----------------------------------------------
    std::shared_ptr<MainScean> mainScean;
    std::shared_ptr<ModeScean> select_SCEAN;
    DisplayPtr SMALL_LIST_SCEAN;
    DisplayPtr Detail_LIST_SCEAN;
    DisplayPtr BIT_DETAIL_LIST_SCEAN;
    DisplayPtr mapPicross;
    DisplayPtr ResultMc;
    DisplayPtr SetMc;
    std::shared_ptr<HeadMC> headMC;
    std::shared_ptr<TapButton> backBtn;
    std::shared_ptr<TapButton> backMenuBtn;
    std::shared_ptr<LoadingCover> swfLoadMc;
    DisplayPtr swfbg;

    // --- overlays (null while absent) -------------------------------------------------
    DisplayPtr popMc, replayMc, viewcat, collectCat, howMc, tipMc, intro, endClip, loader;

    // --- screen state --------------------------------------------------------------------
    std::string gameMode = "mainScean";
    std::string preMode;
    bool backEnable = true;
    double BTNXPOSX = 50;
    double BTNXPOSY = 33;

    // --- language ---------------------------------------------------------------------------
    std::string lang;

    // --- catalogue ------------------------------------------------------------------------
    bool myLoader = false;  // the catalogue is being read
    std::shared_ptr<BitmapData> SImage_;  // the puzzle sheet
    const std::vector<TitleRow>* TitleMapData = nullptr;
    std::string catalogueProblem;  // why the catalogue could not be read ("" when it was)

    // --- current puzzle -------------------------------------------------------------------
    std::string isMapMODE_;
    std::shared_ptr<MapEntry> SelectedObj;
    int SelectedITEM = -1;  // the thumbnail's place on its page
    std::shared_ptr<BigMapEntry> SelectedBIGData;
    int SelectedBtn = -1;   // the piece's index, row by row from 0
    std::string SelectedBtnName;
    std::string Map_Title_;
    std::shared_ptr<BitmapData> mapBmd;
    int rw = 10, rh = 10;
    PlayerGrid picrossMapDataArray;
    std::shared_ptr<BitmapData> howBmd;

    // --- adverts ---------------------------------------------------------------------------
    static constexpr int kADLIMITCOUNT = 1000;
    int ADLIMITCOUNT = kADLIMITCOUNT;
    bool isADFREE = false;
    bool isADCan = true;
    bool okAD = false;
    bool vewCatFlag = false;
    std::unique_ptr<Timer> myADTimer;
    bool adSupported = true;
    AppSettings settings = AppSettings::fromEnvironment();
    bool bannerRequested = false;

    // --- toasts --------------------------------------------------------------------------------
    std::shared_ptr<TextBubble> commentMcTip;
    bool isToast = false;
    int toastIndex = -1;
    double toastY = 0;

    // --- effects -------------------------------------------------------------------------------
    std::vector<EffectCell> containFire;
    std::vector<EffectCell> containFireClear;
    std::unique_ptr<Timer> timerBootmClear;

    // Names of the eight effect sounds for playSound.
    static const std::array<const char*, 8>& soundNames();

private:
    // Screen pieces.
    void buildScene();
    void buildEffectTables();
    DisplayPtr makePlaceholder(const std::string& name, int backdrop);
    DisplayPtr makeOverlay(const std::string& name, int frame);
    void addOnTop(const DisplayPtr& o);
    void removeOverlay(DisplayPtr& field);
    void slide(const DisplayPtr& screen, double from, double to);
    void slideTo(const DisplayPtr& screen, double to);
    void showHintLine();
    void fadeCover();
    void introMovieEnded();
    void failCatalogue(const std::string& file, const std::string& reason);
    void openBoard(bool resumed);
    std::shared_ptr<BitmapData> bigPicture(const BigMapEntry& entry);
    std::string titleOfBig(const BigMapEntry& entry) const;
    int bigIndexOf(const BigMapEntry& entry) const;
    std::string delayKey(const char* op) const;
    void placeBackMenuOnResult();
    void hideBackBtnForResult();
    void fadeBoardThenComplete();
    void showResult(const std::shared_ptr<BitmapData>& picture, const std::string& title);
    // The open puzzle's saved board goes, with its pencil mark.
    void ArragneSLOT_ARRAY();
    void ArragneSLOT_BIG_ARRAY();
    // Overlays, built by their own components where those are in the scene.
    DisplayPtr makePop(int frame);
    DisplayPtr makeCollectCat(int nowCatNum);
    DisplayPtr makeIntroCard();
    DisplayPtr makeTipPages();
    DisplayPtr makeHowTo();
    DisplayPtr makeCatNew(int k);
    DisplayPtr makeReplay();
    DisplayPtr makeEndCard();
    // Calls into components that may still be placeholders.
    void displayCatPlayHook(int n);
    void refreshUpdateHook(int n);
    void applyPercentHook();
    void yardPauseHook(bool paused);
    void updateYardPause();
    void setDataMapHook(int index);
    void thumbnailFireHook();
    void thumbnailPenselHook(bool on);
    void thumbnailCompleteHook();
    void pieceButtonHook(bool pencil, bool complete);
    void boardRefreshMapHook();
    void boardHowToHook();
    void boardGetDataMapHook(bool resumed);
    void boardRedrawHook();
    bool boardLiveState(PlayerGrid& grid, int& lives, int& hints);
    void resultHideNextHook();
    nlohmann::json boardDump();

    Runtime& rt_;
    GameData data_;
    int gLanguageMode_ = 0;
    Music music_;
    bool started_ = false;
    std::set<std::string> loadedEffects_;
    std::vector<std::pair<std::string, std::shared_ptr<BitmapData>>> bigImages_;
    std::vector<ListenerId> stageListeners_;
    // The components behind the screen fields, where they are in the scene.
    std::shared_ptr<SLIST> slist_;
    std::shared_ptr<SLISTcopy> pages_;
    std::shared_ptr<RESULT> result_;
    std::shared_ptr<SETTINGMain> settings_;
    std::shared_ptr<MapPicross> board_;
    std::shared_ptr<FireEffects> fx_;
    FireEffects* effects();
    std::shared_ptr<HamsterYard> yard_;
    // Overlays taken off stay alive until the next turn: their own button
    // handler may still be running when it asks the root to remove them.
    std::vector<DisplayPtr> leaving_;
    void buildComponents();
    void wireSettingsClose();
    void overlayLeavingHook(const DisplayPtr& overlay);
    int bigPieceCount_ = 0;
};

} // namespace tg
