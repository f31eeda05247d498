#pragma once
// AppRoot: the root of the scene for the whole run and the composition root
// of the game. It holds every screen as a child from the start (parked
// screens are moved off, never removed), builds the parts that own the
// game's state and rules, wires them to each other and to the components,
// and keeps the operations the components call (the host interfaces of
// src/game/) and the named operations the screens call on the root.
//
// Its parts: the navigator (screen state, overlays, slides, the back key),
// the play session (the puzzle being played and its road), the advert rules,
// the toasts, the music, the movies and the effects.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/advert_rules.h"
#include "app/movies.h"
#include "app/music.h"
#include "app/navigator.h"
#include "app/picture_road.h"
#include "app/play_session.h"
#include "app/toasts.h"
#include "data/game_data.h"
#include "game/all_hosts.h"
#include "game/my_pictures_host.h"
#include "platform/bitmap.h"
#include "platform/display_object.h"
#include "platform/store.h"

namespace tg {

class Runtime;
class MainScean;
class ModeScean;
class HeadMC;
class LoadingCover;
class Button;
struct TitleRow;
class SLIST;
class SLISTcopy;
class BIGSCEAN;
class RESULT;
class SETTINGMain;
class MapPicross;
class FireEffects;
class HamsterYard;
struct KeyEvent;

class AppRoot : public DisplayObject, public AllHosts, public MyPicturesHost {
public:
    explicit AppRoot(Runtime& rt);
    ~AppRoot() override;

    // The start-up script; runs once, when the root is first on the stage.
    void start();
    bool started() const { return started_; }

    // --- what the components ask (the host interfaces of game/) -----------
    Runtime& runtime() override { return rt_; }
    GameData& data() override { return data_; }
    Lang gLanguageMode() const override { return gLanguageMode_; }
    void toast(int index, double y = 400) override;
    void playSound(const std::string& name, double volume = 0.5) override;
    void packListToMapSelectFn(int index) override;
    void SMapSelect(MapEntry& entry, int indexOnPage) override;
    std::shared_ptr<BitmapData> SImage() override { return SImage_; }
    void FireBoom(double x, double y) override;
    void BMapSelect(const BigPiece& piece, BigMapEntry& entry) override { play_->BMapSelect(piece, entry); }
    void FireClearStart() override;
    void displayBack() override;
    std::string Map_Title() const override { return play_->Map_Title; }
    void settingAutoCheck(int value) override { data_.settingAutoCheck(value); }
    void settingAutoFill(int value) override { data_.settingAutoFill(value); }
    void bgSoundOn() override { music_.bgSoundOn(); }
    void bgSoundOff() override { music_.bgSoundOff(); }
    void erasePop() override { nav_.close(Layer::popMc); }
    void reloadPop() override;
    void goListPop() override;
    void saveD() override;
    void forBigsaveD() override { play_->forBigsaveD(); }
    std::string_view isMapMODE() const override { return play_->isMapMODE(); }
    std::string storeIdentifier() const override { return adverts_.settings.storeIdentifier; }
    void replayErase(int flag) override;
    void makeTip() override;
    void settingGameMode(int mode) override { data_.settingGameMode(mode); }
    void eraseCollectFn() override { nav_.close(Layer::collectCat); }
    void eraseNewCat() override { nav_.close(Layer::viewcat); }
    void erasehowMcPop() override;
    std::vector<std::string> howToMarks() const override;
    StageBox howToPart(HowToPart part) const override;
    void tipErase() override { nav_.close(Layer::tipMc); }
    const std::vector<MyPicture>& myPictureList() const override { return pictures_->list(); }
    void openMyPicture(int index) override { pictures_->openEntry(index); }
    void closeMyPictures() override { pictures_->closeList(); }

    // A picture given on the command line: the catalogue and the store are
    // read at once, so its board is open before anything else runs.
    void pictureAtStart(const std::filesystem::path& file, int size);

    // --- start-up (in the order they run) ----------------------------------
    void myFunction();       // language detection
    void movieStart();       // start reading the catalogue
    void readCatalogue();
    void processXML(const std::string& text);
    void startMoving();
    void APP();              // device hooks
    void sharedFlushSettingFn() { data_.sharedFlushSettingFn(); }
    void soundStartEvent() { music_.soundStartEvent(); }
    void handleActivate();
    void handleDeactivate();

    // --- screen flow -----------------------------------------------------------
    void introFn();
    void removeiItroFn() { nav_.close(Layer::intro); }
    void startFn();
    void collectFn();
    void settingfn();
    void exiTsettingfn();
    void howBtnfn() { HowToMapSelect(); }
    void normalFn();
    void BigFn();
    void menuBackFn() { nav_.back(); }
    // Keys beyond back ("keyDown": Enter to a dialog, the rest to the board
    // in play) and keys let go ("keyUp", to the board).
    void routeKey(KeyEvent& e);
    void SGameToMapSelectFn();
    void BGameToBMapListFn();
    void refreshMap() { play_->refreshMap(); }
    void moveBtn();
    void moveBtnErset();
    void ReslutMcToMapList();
    void gameIngEndFn();
    void savePop();  // the pause dialog's save button
    void openPop(int frame);  // the pop-up: 1 pause, 2 game over, 3 exit
    void eraseBuyPop();
    void quitFn();  // the exit dialog's exit button
    void HowToMapSelect();
    void displayHowFn();
    void displayhowFn2();

    // --- progress and what a solve brings ------------------------------------------
    void displayCatCount();
    void forCollectCount();
    void CompletePercent();
    void totalCompleteOpen();
    void viewCat(int k);
    void endingMakeFn();
    void endingFn();
    bool checkPossiblePuzzle(const BitmapData& picture) const { return play_->checkPossiblePuzzle(picture); }

    // --- the state, as the driver and the tests read it ----------------------------------
    std::string_view gameMode() const { return gameModeName(nav_.gameMode()); }
    std::string_view preMode() const { return nav_.preMode ? gameModeName(*nav_.preMode) : ""; }
    const DisplayPtr& popMc() const { return nav_.overlay(Layer::popMc); }
    const DisplayPtr& replayMc() const { return nav_.overlay(Layer::replayMc); }
    const DisplayPtr& viewcat() const { return nav_.overlay(Layer::viewcat); }
    const DisplayPtr& collectCat() const { return nav_.overlay(Layer::collectCat); }
    const DisplayPtr& howMc() const { return nav_.overlay(Layer::howMc); }
    const DisplayPtr& tipMc() const { return nav_.overlay(Layer::tipMc); }
    const DisplayPtr& intro() const { return nav_.overlay(Layer::intro); }
    const DisplayPtr& endClip() const { return nav_.overlay(Layer::endClip); }
    const DisplayPtr& loader() const { return nav_.overlay(Layer::loader); }
    Navigator& navigator() { return nav_; }
    PlaySession& play() { return *play_; }
    PictureRoad& pictures() { return *pictures_; }
    AdvertRules& adverts() { return adverts_; }
    Toasts& toasts() { return *toasts_; }
    Music& music() { return music_; }
    Movies& movies() { return movies_; }
    FireEffects& effects() { return *fx_; }
    BIGSCEAN& sheet() { return *sheet_; }
    nlohmann::json dump();
    std::optional<Point> boardCellCentre(int col, int row);

    // Names of the eight effect sounds for playSound.
    static const std::array<const char*, 8>& soundNames();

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
    std::shared_ptr<Button> backBtn;
    std::shared_ptr<Button> backMenuBtn;
    std::shared_ptr<LoadingCover> swfLoadMc;
    DisplayPtr swfbg;

    // --- language and catalogue ----------------------------------------------------------
    std::string lang;              // the device's language value
    bool myLoader = false;         // the catalogue is being read
    const std::vector<TitleRow>* TitleMapData = nullptr;
    std::string catalogueProblem;  // why the catalogue could not be read ("" when it was)
    double BTNXPOSX = 50;          // the back button's home
    double BTNXPOSY = 33;

private:
    void buildScene();
    void buildComponents();
    void registerScreens();
    void wireNavigator();
    void wireTaps();
    void listenToTheBoard();
    void showHintLine();
    void fadeCover(double seconds);
    // Ends the loading cover early; false when there is none to end.
    bool skipCover();
    void introMovieEnded();
    void failCatalogue(const std::string& file, const std::string& reason);
    void putBackButtonHome();
    nlohmann::json boardDump();

    Runtime& rt_;
    GameData data_;
    Lang gLanguageMode_ = Lang::eng;
    bool started_ = false;
    enum class CoverPhase { Loading, Held, Fading, Gone } coverPhase_ = CoverPhase::Loading;
    bool coverSkipped_ = false;
    std::shared_ptr<BitmapData> SImage_; // the puzzle sheet
    std::vector<ListenerId> stageListeners_;

    // The components behind the screen fields.
    std::shared_ptr<SLIST> slist_;
    std::shared_ptr<SLISTcopy> pages_;
    std::shared_ptr<BIGSCEAN> sheet_;
    std::shared_ptr<RESULT> result_;
    std::shared_ptr<SETTINGMain> settings_;
    std::shared_ptr<MapPicross> board_;
    std::shared_ptr<HamsterYard> yard_;

    // The parts (after the screens: they hold them).
    Music music_;
    Navigator nav_;
    AdvertRules adverts_;
    std::unique_ptr<PlaySession> play_;
    std::unique_ptr<PictureRoad> pictures_;
    std::unique_ptr<Toasts> toasts_;
    std::unique_ptr<FireEffects> fx_;
    Movies movies_;
    ScheduledCalls calls_;
};

} // namespace tg
