#pragma once
// Everything the game is given by the platform: the one clock, the stage, the
// services, the folders and the random source. A backend owns one Runtime and
// drives it: the window from real time, the headless driver by hand.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/desktop_config.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace tg {

class Sound;
class NativeApp;
class Ads;
class UrlOpener;

struct RuntimeOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path storeDir;
    std::optional<std::string> lang; // raw device-language value
    std::optional<std::uint64_t> seed;
    bool headless = true;
    // The desktop's config folder (window place, display options); empty: none kept.
    std::filesystem::path configDir;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions opts);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeOptions& options() const { return opts_; }
    const std::filesystem::path& assets() const { return opts_.assetsDir; }
    std::filesystem::path asset(const std::string& rel) const { return opts_.assetsDir / rel; }
    const std::filesystem::path& storeDir() const { return opts_.storeDir; }
    const std::filesystem::path& configDir() const { return opts_.configDir; }

    // How the game draws (read from the config folder at start); a change is
    // written back there at once.
    const DisplayOptions& display() const { return display_; }
    void setDisplay(const DisplayOptions& d);

    Clock& clock() { return clock_; }
    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stagePtr() { return stage_; }
    Sound& sound() { return *sound_; }
    NativeApp& native() { return *native_; }
    Ads& ads() { return *ads_; }
    UrlOpener& urlOpener() { return *url_; }

    // Uniform in [0, 1), from the seeded source.
    double random();
    std::mt19937_64& rng() { return rng_; }

    // One frame: time moves on by dt, then clips and enterFrame listeners run.
    void frame(double dt);
    // Seconds per frame at the stage's current frame rate.
    double frameInterval() const;

    // The game's store in the store folder, opened on the first call; later
    // calls return the same store (so a test may open it first with a fault
    // seam). Its flushes wait for the end of the turn.
    Store& openStore(const std::string& name, StoreOptions options = {});
    Store* store() { return store_.get(); }
    // The end of one turn of the loop (an input event, a frame): everything
    // the turn changed in the store reaches the disk as one transaction.
    void endTurn();

    void setSound(std::unique_ptr<Sound> s);
    void setAds(std::unique_ptr<Ads> a);
    void setUrlOpener(std::unique_ptr<UrlOpener> u);

private:
    RuntimeOptions opts_;
    Clock clock_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<NativeApp> native_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<UrlOpener> url_;
    std::unique_ptr<Store> store_;
    std::mt19937_64 rng_;
    DisplayOptions display_;
};

// What a backend runs: the game builds its scene on the runtime's stage.
class Game {
public:
    virtual ~Game() = default;
    virtual void start(Runtime& rt) = 0;
    // The root the driver's object paths start from.
    virtual DisplayObject& root() = 0;
    // The driver's state dump (keys that do not apply yet are null).
    virtual nlohmann::json dump() = 0;
    // Stage coordinates of a board cell's centre, when a board is showing.
    virtual std::optional<Point> boardCellCentre(int /*col*/, int /*row*/) { return std::nullopt; }
};

} // namespace tg
