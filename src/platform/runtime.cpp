/*
 * Holds the platform services and moves them on turn by turn. The constructor installs recording
 * sound and links and offline ads; the setters swap them, ignoring null, and the replaced object
 * is destroyed, so a reference taken earlier must not be kept. A frame commits the store last, so
 * what the clock, stage and sound callbacks changed is committed in that same turn.
 */
#include "platform/runtime.h"

#include "platform/ads.h"
#include "platform/native_app.h"
#include "platform/sound.h"
#include "platform/url_opener.h"

namespace tg {

Runtime::Runtime(RuntimeOptions opts)
    : opts_(std::move(opts)), stage_(std::make_shared<Stage>()),
      native_(std::make_unique<NativeApp>(*stage_, opts_.lang ? *opts_.lang : desktopLanguage(),
                                          processorFamily())),
      ads_(std::make_unique<OfflineAds>()),
      rng_(opts_.seed ? *opts_.seed : std::random_device{}()), display_(loadDisplayOptions(opts_.configDir)) {
    // Headless runs record sound and links; the window backend swaps in the real ones.
    sound_ = std::make_unique<HeadlessSound>(opts_.assetsDir, clock_);
    url_ = std::make_unique<RecordingUrlOpener>();
}

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// full types to delete them.
Runtime::~Runtime() = default;

void Runtime::setDisplay(const DisplayOptions& d) {
    if (d == display_) return;
    display_ = d;
    saveDisplayOptions(opts_.configDir, d);
}

double Runtime::random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

void Runtime::frame(double dt) {
    clock_.advance(dt);
    stage_->tickFrame();
    sound_->pump();
    endTurn();
}

Store& Runtime::openStore(const std::string& name, StoreOptions options) {
    if (!store_) {
        // Set whatever the caller passed, since endTurn() does the committing. Once a store is
        // open, the name and options of later calls are ignored.
        options.batchUntilCommit = true;
        store_ = Store::open(opts_.storeDir, name, std::move(options));
    }
    return *store_;
}

void Runtime::endTurn() {
    if (store_) store_->commit();
}

double Runtime::frameInterval() const {
    const double fps = stage_->frameRate();
    return fps > 0 ? 1.0 / fps : 1.0 / 24.0;
}

void Runtime::setSound(std::unique_ptr<Sound> s) {
    if (s) sound_ = std::move(s);
}
void Runtime::setAds(std::unique_ptr<Ads> a) {
    if (a) ads_ = std::move(a);
}
void Runtime::setUrlOpener(std::unique_ptr<UrlOpener> u) {
    if (u) url_ = std::move(u);
}

} // namespace tg
