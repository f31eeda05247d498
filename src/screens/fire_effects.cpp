/*
 * Puts sheet players on a layer and removes each one when it sends "complete". FireBoom adds a
 * single burst, while FireClearStart starts a timer whose ticks each add a firework through
 * FireBoomClear2. Both kinds share sheets that are loaded once, on first use.
 */
#include "screens/fire_effects.h"

#include "game/shell.h"
#include "platform/runtime.h"

namespace tg {

namespace {
constexpr double kBurstScale = 1.2;
constexpr double kBurstDx = -20;
constexpr double kLaunchInterval = 0.2;
constexpr int kLaunches = 6;
} // namespace

FireEffects::FireEffects(Shell& root, DisplayObject& layer) : FireEffects(root, layer, nullptr, nullptr) {
    // The constructor it delegates to marks the sheets as read, so that sheets passed in are not
    // replaced from the files; here that mark is taken back.
    sheetsRead_ = false;
}

FireEffects::FireEffects(Shell& root, DisplayObject& layer, std::shared_ptr<BitmapData> fire,
                         std::shared_ptr<BitmapData> fireClear)
    : containFire(tg::containFire()), containFireClear(tg::containFireClear()),
      timerBootmClear(root.runtime().clock(), kLaunchInterval, kLaunches), root_(root), layer_(layer),
      fire_(std::move(fire)), fireClear_(std::move(fireClear)), sheetsRead_(true) {
    timerBootmClear.onTick = [this] { FireBoomClear2(); };
}

void FireEffects::readSheets() {
    if (sheetsRead_) return;
    // Set before loading, so a sheet that comes back null is not loaded again for every effect.
    sheetsRead_ = true;
    fire_ = BitmapData::loadPng(root_.runtime().asset("img/fire.png"));
    fireClear_ = BitmapData::loadPng(root_.runtime().asset("img/fireclear.png"));
}

std::shared_ptr<BitmapData> FireEffects::copyOf(const std::shared_ptr<BitmapData>& sheet) const {
    // Each effect plays from its own copy of the sheet; a missing sheet plays empty cells.
    return sheet ? sheet->clone() : std::make_shared<BitmapData>(1, 1, 0);
}

void FireEffects::FireBoom(double x, double y) {
    root_.playSound("airSound");
    readSheets();
    auto p = make<BlitSpriteTest128>(root_.runtime().clock(), copyOf(fire_), containFire);
    p->setScale(kBurstScale);
    p->setPosition(x + kBurstDx, y);
    // The player holds this listener, so a shared pointer to itself in the capture would keep it
    // alive for good.
    std::weak_ptr<BlitSprite> w = p;
    p->addEventListener("complete", [this, w](Event&) {
        if (auto me = w.lock()) endFire2(me);
    });
    layer_.addChild(p);
}

void FireEffects::FireClearStart() {
    // Reset before start, so that a second call gives the full six launches again.
    timerBootmClear.reset();
    timerBootmClear.start();
    root_.playSound("firesound");
}

void FireEffects::FireBoomClear2() {
    readSheets();
    auto p = make<BlitSpriteTest>(root_.runtime().clock(), copyOf(fireClear_), containFireClear);
    const double r = root_.runtime().random(), s = root_.runtime().random();
    // As r and s go from 0 to 1, x runs from 50 to 450 and y from 100 to 600.
    p->setPosition(250 + 400 * r - 200, 100 + 500 * s);
    std::weak_ptr<BlitSprite> w = p;
    p->addEventListener("complete", [this, w](Event&) {
        if (auto me = w.lock()) endFireClear(me);
    });
    layer_.addChild(p);
}

void FireEffects::endFire2(const std::shared_ptr<BlitSprite>& p) { p->removeFromParent(); }
void FireEffects::endFireClear(const std::shared_ptr<BlitSprite>& p) { p->removeFromParent(); }

int FireEffects::playing() const {
    int n = 0;
    for (const auto& c : layer_.children()) n += std::dynamic_pointer_cast<BlitSprite>(c) != nullptr;
    return n;
}

} // namespace tg
