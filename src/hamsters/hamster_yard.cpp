/*
 * Runs the lawn: it makes all the hamsters once, puts the wanted number of them on display at
 * planned random spots, and hangs a sliding side bar of play modes beside them. A display goes
 * from displayCatPlay through considerDisplay, which settles who appears, to dsiaply, which adds
 * them and gives each its place. A refresh takes everyone off first and then runs the same path
 * with a count. The mode buttons only set playMode and their own brightness.
 */
#include "hamsters/hamster_yard.h"

#include <algorithm>
#include <cmath>

#include "game/hamster_host.h"
#include "hamsters/yard_paint.h"
#include "platform/runtime.h"
#include "ui/art.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kDimmed = 0.3;
constexpr double kModeButton = 62;
// The board and its soft shadow end within the sign's 280 px, so the closed
// sign at y = -280 leaves nothing on the stage.
constexpr Rect kBoard{2, 56, 72, 215};
constexpr double kRopeCap = 2; // half the rope's width, rounded up

std::shared_ptr<Button> modeButton(const char* name, ModeGlyph glyph, double size = kModeButton) {
    return std::make_shared<Button>(name, size, size, [glyph](cairo_t* cr, const Rect& r, ButtonState s) {
        paintModeButton(cr, r, glyph, s);
    });
}

std::shared_ptr<Button> chevronTab(const char* name, double w, double h, bool down) {
    return std::make_shared<Button>(name, w, h, [down](cairo_t* cr, const Rect& r, ButtonState s) {
        paintChevronTab(cr, r, down, s);
    });
}

// The hanging sign behind the side bar's buttons; it keeps taps off the screen below.
class SignBoard : public DisplayObject {
public:
    SignBoard() : DisplayObject("sign") {}
    // The board's soft shadow and the ropes' round ends reach past the sign's
    // box: a repaint after the sign slides must cover them too, or a line of
    // shadow stays behind.
    Rect selfBounds() const override {
        // The shadow widens the board on both sides and below, but not above.
        const Rect shadow{kBoard.x - th::shadowSide, kBoard.y, kBoard.width + 2 * th::shadowSide,
                          kBoard.height + th::shadowBottom};
        return Rect{0, -kRopeCap, Symbol15::kWidth, Symbol15::kHeight + kRopeCap}.united(shadow);
    }
    // Only the board itself takes taps; the strip with the ropes above it lets them through.
    bool hitTestLocal(Point p) const override { return kBoard.contains(p.x, p.y); }
    void drawSelf(cairo_t* cr) override { paintHangingSign(cr, kBoard, 0); }
};

} // namespace

Symbol15::Symbol15() : Container("sideBarmc") {
    addChild(std::make_shared<SignBoard>());
    btn_1 = modeButton("btn_1", ModeGlyph::Seed);
    btn_2 = modeButton("btn_2", ModeGlyph::Talk);
    btn_3 = modeButton("btn_3", ModeGlyph::Heart);
    const double x = (kWidth - kModeButton) / 2;
    // With the board's top at 56 the three buttons land at y = 62, 125 and 188.
    double y = kBoard.y + 6;
    for (const auto& b : {btn_1, btn_2, btn_3}) {
        b->setPosition(x, y);
        addChild(b);
        y += kModeButton + 1;
    }
    downbtn = chevronTab("downbtn", 58, 30, false);
    downbtn->setPosition((kWidth - 58) / 2, kBoard.bottom() - 30);
    addChild(downbtn);
}

HamsterYard::HamsterYard(HamsterHost& root)
    : HamsterYard(root, mainYardArea({0, 0, th::stageWidth, th::stageHeight})) {}

HamsterYard::HamsterYard(HamsterHost& root, Rect area) : Container("hamsterYard"), root_(root), placer_(area) {
    sideBarmc = std::make_shared<Symbol15>();
    sideBarmc->setX(kSideBarX);
    addChild(sideBarmc);

    downbtn = chevronTab("downbtn", 64, 40, true);
    downbtn->setPosition(kSideBarX + (Symbol15::kWidth - 64) / 2, 112);
    downbtn->onClick = [this] { menuDsiaplyFn(); };
    // Hidden exactly while the side bar counts as open, since sideBarOpen() reads this visibility
    // instead of the bar's position.
    downbtn->setVisible(false);
    addChild(downbtn);

    sideBarmc->setY(kSideBarOpenY); // the side bar starts open
    sideBarmc->downbtn->onClick = [this] { menuHideFn(); };
    for (const auto& b : {sideBarmc->btn_1, sideBarmc->btn_2, sideBarmc->btn_3}) b->setAlpha(kDimmed);
    sideBarmc->btn_1->onClick = [this] { eatFN(); };
    sideBarmc->btn_2->onClick = [this] { diaFN(); };
    sideBarmc->btn_3->onClick = [this] { heartFN(); };

    playMode = "basic";
    MAXLIMIT = 15;
    // Ids start at 1, so hamster k ends up at catLive[k - 1]; displayCatPlay relies on this order
    // to show the first n.
    for (int k = 1; k <= kHamsterKinds; ++k) {
        auto h = makeHam(k, root_);
        h->setArtScale(kHamsterScale);
        catLive.push_back(std::move(h));
    }
    catHolderArr.clear();
    forDisplayCat.clear();

    refreahBtn = modeButton("refreahBtn", ModeGlyph::Refresh, 60);
    refreahBtn->setPosition(area.x - 60, area.y - 58);
    refreahBtn->onClick = [this] { refreshFn(); };
    addChild(refreahBtn);
}

// A slide still running holds the side bar weakly, so nothing here needs the root.
HamsterYard::~HamsterYard() = default;

// Does not take off hamsters already standing, so going down to a smaller count needs
// refreshUpdate.
void HamsterYard::displayCatPlay(int n) {
    // A count of 0 becomes 1 and 20 becomes 15; the clamped number is what refreshFn uses again
    // later.
    n = std::clamp(n, 1, static_cast<int>(catLive.size()));
    paraCount = n;
    catHolderArr.assign(catLive.begin(), catLive.begin() + n);
    considerDisplay();
    addChild(refreahBtn); // on top of everything
}

void HamsterYard::refreshUpdate(int n) {
    takeAllOff();
    displayCatPlay(n);
}

void HamsterYard::refreshFn() { refreshUpdate(paraCount); }

void HamsterYard::considerDisplay() {
    forDisplayCat.clear();
    if (static_cast<int>(catHolderArr.size()) > MAXLIMIT) orderRange();
    else forDisplayCat = catHolderArr;
    dsiaply();
}

// Draws without repeats by moving each pick out of catHolderArr, which afterwards holds only those
// left over. displayCatPlay fills it again for the next display.
void HamsterYard::orderRange() {
    for (int i = 0; i < MAXLIMIT && !catHolderArr.empty(); ++i) {
        const double r = root_.runtime().random();
        // With 15 left, r = 0.5 picks index 7. The min keeps the index in range should r ever
        // reach 1.
        const size_t at = std::min(catHolderArr.size() - 1,
                                   static_cast<size_t>(std::floor(r * static_cast<double>(catHolderArr.size()))));
        forDisplayCat.push_back(catHolderArr[at]);
        catHolderArr.erase(catHolderArr.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HamsterYard::dsiaply() {
    for (const auto& h : forDisplayCat) addChild(h);
    // One pass plans every place at once, so each hamster keeps clear of all the others.
    std::vector<Rect> boxes;
    for (const auto& h : forDisplayCat) boxes.push_back(h->selfBounds());
    Runtime& rt = root_.runtime();
    // The boxes go in with the same order as forDisplayCat, and checkPos reads the points back in
    // that order through planNext_, so the list must not change in between.
    plan_ = placer_.place(boxes, [&rt] { return rt.random(); });
    planNext_ = 0;
    for (const auto& h : forDisplayCat) {
        selectCat = h;
        checkPos(*h);
    }
    // Added again after the hamsters so that the bar and its opener lie in front of them.
    addChild(sideBarmc);
    addChild(downbtn);
}

void HamsterYard::checkPos(Ham& hamster) {
    if (planNext_ < plan_.size()) {
        const Point p = plan_[planNext_++];
        hamster.setPosition(p.x, p.y);
        return;
    }
    // A hamster outside the planned pass: a free spot among those standing.
    std::vector<Rect> others;
    for (const auto& h : forDisplayCat)
        if (h.get() != &hamster && h->parent() == this) others.push_back(h->getBounds(this));
    Point p;
    Runtime& rt = root_.runtime();
    // If no free spot is found the hamster stays where it is.
    if (placer_.placeOne(hamster.selfBounds(), others, [&rt] { return rt.random(); }, p)) hamster.setPosition(p.x, p.y);
}

// Both boxes are measured in the yard's coordinates. The hamster itself is skipped, as it would
// always meet its own box.
bool HamsterYard::ckeckMc(const Ham& hamster) const {
    const Rect mine = hamster.getBounds(this);
    for (const auto& h : forDisplayCat) {
        if (h.get() == &hamster) continue;
        if (mine.intersects(h->getBounds(this))) return true;
    }
    return false;
}

// Goes through catLive rather than forDisplayCat, so a hamster left from an earlier display is
// caught too. catLive still owns them, which lets the next display add the same objects again.
void HamsterYard::takeAllOff() {
    for (const auto& h : catLive) {
        if (h->parent() != this) continue;
        removeChild(h);
        h->removedFromStageHandler();
    }
    forDisplayCat.clear();
    selectCat.reset();
}

void HamsterYard::menuDsiaplyFn() {
    root_.toast(kSideBarToast, kToastY);
    downbtn->setVisible(false);
    slideSideBar(kSideBarOpenY);
}

// The opener shows at once, so sideBarOpen() turns false before the slide has finished.
void HamsterYard::menuHideFn() {
    downbtn->setVisible(true);
    slideSideBar(kSideBarClosedY);
}

void HamsterYard::slideSideBar(double y) {
    Clock& clock = root_.runtime().clock();
    // Ends a slide still under way, so two of them never pull the bar in opposite directions.
    clock.killTweensOf(sideBarmc.get());
    std::weak_ptr<Symbol15> bar = sideBarmc;
    TweenSpec t;
    t.target = sideBarmc.get();
    t.duration = kSlideSeconds;
    // Starts from the present height: a bar caught at -100 while closing opens from there without
    // a jump, still taking the full half second.
    t.from = sideBarmc->y();
    t.to = y;
    t.ease = Ease::CubicInOut;
    t.set = [bar](double v) {
        if (auto b = bar.lock()) b->setY(v);
    };
    clock.tween(std::move(t));
}

// chosen counts the buttons from 1: with 2 the alphas become 0.3, 1 and 0.3. Tapping the lit
// button again keeps its mode.
void HamsterYard::setMode(const std::string& mode, int chosen) {
    playMode = mode;
    int i = 1;
    for (const auto& b : {sideBarmc->btn_1, sideBarmc->btn_2, sideBarmc->btn_3}) b->setAlpha(i++ == chosen ? 1.0 : kDimmed);
}

void HamsterYard::eatFN() { setMode("eat", 1); }
void HamsterYard::diaFN() { setMode("dia", 2); }
void HamsterYard::heartFN() { setMode("heart", 3); }

} // namespace tg
