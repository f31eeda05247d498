#pragma once
// The hamster yard of the main screen: the unlocked hamsters standing at
// random places on the lawn, dragged about by the player, and the side bar
// of play modes that decides how a dropped hamster reacts.
//
// The main screen adds one HamsterYard at its own origin (0, 0): the yard
// spans the whole 576 x 1024 screen (the side bar hangs from the top edge),
// draws no backdrop and takes no taps outside its hamsters and buttons, so
// the main screen's own buttons stay reachable around it.
#include <memory>
#include <string>
#include <vector>

#include "hamsters/ham.h"
#include "ui/widgets.h"
#include "hamsters/yard_placement.h"
#include "platform/display_object.h"

namespace tg {

class HamsterHost;

// The side bar: three play-mode buttons and its own button that closes it.
class Symbol15 : public Container {
public:
    static constexpr double kWidth = 76;
    static constexpr double kHeight = 280;
    Symbol15();
    std::shared_ptr<Button> btn_1; // "eat"
    std::shared_ptr<Button> btn_2; // "dia"
    std::shared_ptr<Button> btn_3; // "heart"
    std::shared_ptr<Button> downbtn; // closes the side bar
};

class HamsterYard : public Container {
public:
    static constexpr double kSideBarOpenY = 57;
    static constexpr double kSideBarClosedY = -280;
    static constexpr double kSideBarX = 494;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kToastY = 350;
    static constexpr int kSideBarToast = 22;
    // Hamsters on the lawn are drawn at this size of the art.
    static constexpr double kHamsterScale = 0.66;

    // `area` is the lawn in the yard's coordinates (by default the main
    // backdrop's open lawn, mainYardArea of the stage).
    explicit HamsterYard(HamsterHost& root);
    HamsterYard(HamsterHost& root, Rect area);
    ~HamsterYard() override;

    // --- state read by others --------------------------------------------
    std::string playMode = "basic"; // "basic", "eat", "dia" or "heart"
    int MAXLIMIT = 15;
    std::vector<std::shared_ptr<Ham>> catLive;       // Ham1..Ham15, made once
    int paraCount = 0;                               // the count last shown
    std::vector<std::shared_ptr<Ham>> catHolderArr;  // the first paraCount of catLive
    std::vector<std::shared_ptr<Ham>> forDisplayCat; // on the yard now, in adding order
    std::shared_ptr<Ham> selectCat;                  // the one being placed

    std::shared_ptr<Symbol15> sideBarmc;
    std::shared_ptr<Button> downbtn;    // opens the side bar
    std::shared_ptr<Button> refreahBtn; // places the hamsters anew

    const Rect& area() const { return placer_.area(); }
    bool sideBarOpen() const { return !downbtn->visible(); }

    // --- called by the root ----------------------------------------------
    // Shows hamsters 1..n (n is kept within 1..15).
    void displayCatPlay(int n);
    // Takes every hamster off the yard, then displayCatPlay(n).
    void refreshUpdate(int n);
    // While the main screen is parked out of view its hamsters hold their
    // frames, so the yard costs nothing and the loop may sleep; unpausing
    // carries on from the same frames.
    void setPaused(bool paused) { setFramesPaused(paused); }
    bool paused() const { return framesPaused(); }

    // --- the yard's own controls -------------------------------------------
    void refreshFn();
    void menuDsiaplyFn();
    void menuHideFn();
    void eatFN();
    void diaFN();
    void heartFN();

    // --- steps of a display ------------------------------------------------
    void considerDisplay();
    void orderRange();
    void dsiaply();
    void checkPos(Ham& hamster);
    // True when the hamster's box meets that of another hamster on the yard.
    bool ckeckMc(const Ham& hamster) const;

private:
    void setMode(const std::string& mode, int chosen);
    void takeAllOff();
    void slideSideBar(double y);

    HamsterHost& root_;
    YardPlacer placer_;
    std::vector<Point> plan_; // where dsiaply's pass puts each hamster
    size_t planNext_ = 0;
};

} // namespace tg
