#include "app/navigator.h"

#include <algorithm>
#include <iterator>

#include "platform/clock.h"
#include "ui/widgets.h"

namespace tg {

namespace {

constexpr std::string_view kGameModeNames[kGameModeCount] = {
    "mainScean", "modeScean", "normalScean", "nlistScean", "blistScean",
    "sPlayScean", "bPlayScean", "howPlayScean", "end",
};
constexpr std::string_view kLayerNames[kOverlayCount + 1] = {
    "popMc", "replayMc", "viewcat", "collectCat", "howMc", "tipMc", "intro", "endClip", "loader", "myPictures", "SetMc",
};

// ------------------------------------------------------------------ the back table

enum class OnBack {
    Hold,  // the press ends here and changes nothing (it only clicks)
    Close, // the layer's closer runs
};
enum class OnKeys {
    Hold,    // the other keys stop here (Enter may press a dialog's first button)
    Through, // they reach the screen under it: the lesson is played on its board
};
struct LayerBack {
    Layer layer;
    OnBack onBack;
    OnKeys onKeys;
};
// The layers over the screen, in the order the back key meets them: the
// first one showing takes the press.
constexpr LayerBack kLayerBack[] = {
    {Layer::viewcat, OnBack::Hold, OnKeys::Hold},     {Layer::intro, OnBack::Hold, OnKeys::Hold},
    {Layer::collectCat, OnBack::Hold, OnKeys::Hold},  {Layer::endClip, OnBack::Hold, OnKeys::Hold},
    {Layer::loader, OnBack::Hold, OnKeys::Hold},      {Layer::replayMc, OnBack::Hold, OnKeys::Hold},
    {Layer::SetMc, OnBack::Close, OnKeys::Hold},      {Layer::tipMc, OnBack::Close, OnKeys::Hold},
    {Layer::howMc, OnBack::Close, OnKeys::Through},   {Layer::popMc, OnBack::Close, OnKeys::Hold},
    {Layer::myPictures, OnBack::Close, OnKeys::Hold},
};

enum class OnScreenBack {
    Nothing,     // a result screen is left through its own button
    SlideBack,   // the screen before it comes back in from the left
    PauseDialog, // the pop-up's first frame
    ExitDialog,  // the pop-up's third frame
};
struct ScreenBack {
    GameMode from;
    OnScreenBack onBack;
    GameMode to; // where SlideBack goes
};
// Then the screen, when nothing stands over it.
constexpr ScreenBack kScreenBack[] = {
    {GameMode::mainScean, OnScreenBack::ExitDialog, GameMode::mainScean},
    {GameMode::modeScean, OnScreenBack::SlideBack, GameMode::mainScean},
    {GameMode::normalScean, OnScreenBack::SlideBack, GameMode::modeScean},
    {GameMode::blistScean, OnScreenBack::SlideBack, GameMode::modeScean},
    {GameMode::nlistScean, OnScreenBack::SlideBack, GameMode::normalScean},
    {GameMode::sPlayScean, OnScreenBack::PauseDialog, GameMode::sPlayScean},
    {GameMode::bPlayScean, OnScreenBack::PauseDialog, GameMode::bPlayScean},
    {GameMode::howPlayScean, OnScreenBack::Nothing, GameMode::howPlayScean},
    {GameMode::end, OnScreenBack::Nothing, GameMode::end},
};

// The layers that are dialogs: a panel with buttons, the first its main action.
constexpr Layer kDialogs[] = {Layer::popMc, Layer::replayMc, Layer::viewcat, Layer::tipMc, Layer::intro, Layer::endClip};

// The first shown button of a dialog, in the order it was built.
Button* firstButton(DisplayObject& o)
{
    if (!o.visible()) return nullptr;
    if (auto* b = dynamic_cast<Button*>(&o)) return b->mouseEnabled() ? b : nullptr;
    for (const DisplayPtr& c : o.children())
        if (Button* b = firstButton(*c)) return b;
    return nullptr;
}

} // namespace

std::string_view gameModeName(GameMode mode) { return kGameModeNames[static_cast<std::size_t>(mode)]; }
std::string_view layerName(Layer layer) { return kLayerNames[static_cast<std::size_t>(layer)]; }

Navigator::Navigator(Clock& clock, DisplayObject& scene) : clock_(clock), scene_(scene), calls_(clock, "Navigator") {}

Navigator::~Navigator() = default;

// ------------------------------------------------------------------ screens

void Navigator::setScreen(GameMode mode, DisplayPtr screen) { screens_[static_cast<std::size_t>(mode)] = std::move(screen); }

void Navigator::forward(GameMode from, GameMode to)
{
    slide(screenOf(to), kSlide, 0);
    slideTo(screenOf(from), -kSlide);
    gameMode_ = to;
}

void Navigator::backward(GameMode from, GameMode to)
{
    slide(screenOf(to), -kSlide, 0);
    slideTo(screenOf(from), kSlide);
    gameMode_ = to;
}

void Navigator::slide(const DisplayPtr& screen, double from, double to)
{
    screen->setX(from);
    slideTo(screen, to);
}

void Navigator::slideTo(const DisplayPtr& screen, double to)
{
    clock_.killTweensOf(screen.get());
    TweenSpec spec;
    spec.target = screen.get();
    spec.duration = kSlideSeconds;
    spec.from = screen->x();
    spec.to = to;
    spec.ease = Ease::CubicInOut;
    DisplayObject* s = screen.get();
    spec.set = [s](double v) { s->setX(v); };
    if (screen == screenOf(GameMode::mainScean)) {
        // The hamsters wake as their screen comes in and rest once it has gone.
        if (to == 0 && mainScreenInView) mainScreenInView(true);
        spec.onComplete = [this] { mainScreenMoved(); };
    }
    clock_.tween(std::move(spec));
}

void Navigator::place(const DisplayPtr& screen, double x)
{
    clock_.killTweensOf(screen.get());
    screen->setX(x);
}

void Navigator::mainScreenMoved()
{
    const DisplayPtr& main = screenOf(GameMode::mainScean);
    if (main && mainScreenInView) mainScreenInView(main->x() == 0 && main->visible());
}

// ------------------------------------------------------------------ layers

const DisplayPtr& Navigator::overlay(Layer layer) const
{
    if (layer == Layer::SetMc) return settingsPanel_;
    return slots_[static_cast<std::size_t>(layer)];
}

bool Navigator::showing(Layer layer) const
{
    if (layer == Layer::SetMc) return settingsPanel_ && settingsPanel_->visible();
    return overlay(layer) != nullptr;
}

void Navigator::open(Layer layer, DisplayPtr o)
{
    close(layer);
    const int cover = cover_ ? scene_.childIndex(cover_) : -1;
    if (cover >= 0)
        scene_.addChildAt(o, cover);
    else
        scene_.addChild(o);
    slots_[static_cast<std::size_t>(layer)] = std::move(o);
}

void Navigator::close(Layer layer)
{
    DisplayPtr& slot = slots_[static_cast<std::size_t>(layer)];
    if (!slot) return;
    if (onLeaving) onLeaving(slot);
    slot->removeFromParent();
    if (leaving_.empty()) calls_.after(0, "leaving", [this] { leaving_.clear(); });
    leaving_.push_back(std::move(slot));
    slot.reset();
}

// ------------------------------------------------------------------ back

void Navigator::setCloser(Layer layer, std::function<void()> close)
{
    closers_[static_cast<std::size_t>(layer)] = std::move(close);
}

void Navigator::back()
{
    if (holdBack && holdBack()) return;
    if (!backEnable) return;
    backEnable = false;
    calls_.after(kBackDebounce, "backImpossibleFn", [this] { backEnable = true; });
    if (click) click();
    if (backOnLayers()) return;
    backOnScreen();
}

bool Navigator::keysHeld() const
{
    for (const LayerBack& rule : kLayerBack)
        if (showing(rule.layer) && rule.onKeys == OnKeys::Hold) return true;
    return false;
}

bool Navigator::enter()
{
    for (const LayerBack& rule : kLayerBack) {
        if (!showing(rule.layer)) continue;
        if (std::find(std::begin(kDialogs), std::end(kDialogs), rule.layer) == std::end(kDialogs)) return false;
        Button* first = firstButton(*overlay(rule.layer));
        if (!first || !first->onClick) return false;
        first->onClick(); // as a tap on it: the button's own handler plays what it plays
        return true;
    }
    return false;
}

bool Navigator::backOnLayers()
{
    for (const LayerBack& rule : kLayerBack) {
        if (!showing(rule.layer)) continue;
        if (rule.onBack == OnBack::Close) {
            if (const auto& closeIt = closers_[static_cast<std::size_t>(rule.layer)]) closeIt();
        }
        return true;
    }
    return false;
}

void Navigator::backOnScreen()
{
    for (const ScreenBack& rule : kScreenBack) {
        if (rule.from != gameMode_) continue;
        switch (rule.onBack) {
        case OnScreenBack::Nothing: return;
        case OnScreenBack::PauseDialog:
            if (openDialog) openDialog(1);
            return;
        case OnScreenBack::ExitDialog:
            if (openDialog) openDialog(3);
            return;
        case OnScreenBack::SlideBack:
            if (rule.to == GameMode::mainScean && showBackButton) showBackButton();
            backward(rule.from, rule.to);
            return;
        }
    }
}

} // namespace tg
