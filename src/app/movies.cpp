/*
 * Runs one movie at a time from request to end: start() puts up the loader and schedules the file
 * read, loaded() starts the player, fadeOut() tweens the loader away and finish() restores the
 * frame rate and clears the state. A failed read goes straight to finish(), so the ended hook
 * still runs though the loaded hook does not. which_ marks the whole span, while player_ is set
 * only once the script has been read, which is how skip() tells loading from playing.
 */
#include "app/movies.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/movie_player.h"
#include "app/navigator.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/widgets.h"

namespace tg {

namespace {

// The script in the file, or nothing with the reason.
std::optional<MovieScript> readMovie(const std::filesystem::path& file, std::string* why)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *why = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        *why = "read error";
        return std::nullopt;
    }
    return parseMovieScript(text.str(), checkMovieActor, why);
}

} // namespace

Movies::Movies(Runtime& rt, Navigator& nav) : rt_(rt), nav_(nav), calls_(rt.clock(), "Movies")
{
    // While a movie plays, a key (other than back, which it holds) only cuts it short.
    keyListener_ = rt_.stage().on<KeyEvent>("keyDown", [this](KeyEvent& e) {
        if (e.consumed || e.key == "back" || which_ == Which::None) return;
        // The key is taken even while the file loads or the fade runs, when skip() changes
        // nothing, so it does not also act elsewhere.
        e.consumed = true;
        skip();
    });
}

Movies::~Movies()
{
    rt_.stage().removeEventListener(keyListener_);
    // The fade's callbacks hold this object and a bare loader pointer, so the tween must not
    // outlive either.
    if (loader_) rt_.clock().killTweensOf(loader_.get());
}

void Movies::playIntro(MovieCast cast, Hooks hooks) { start(Which::Intro, cast, std::move(hooks)); }

void Movies::playEnding(MovieCast cast, Hooks hooks)
{
    // The ending lowers the frame rate before it loads; the intro once it has.
    if (which_ == Which::None) rt_.native().setFrameRate(kMovieFrameRate);
    start(Which::Ending, cast, std::move(hooks));
}

std::string_view Movies::playing() const
{
    switch (which_) {
    case Which::Intro: return "intro";
    case Which::Ending: return "ending";
    case Which::None: break;
    }
    return "";
}

DisplayPtr Movies::makeLoader()
{
    auto loader = std::make_shared<Container>("loader");
    loader->setScale(kScale);
    loader->setPosition(kX, kY);
    // The whole stage under the movie takes the clicks that cut it short.
    auto area = std::make_shared<PaintedLayer>(
        "skipArea", Rect{-kX / kScale, -kY / kScale, Stage::kWidth / kScale, Stage::kHeight / kScale}, nullptr, true);
    area->addEventListener("mouseDown", [this](Event&) { skip(); });
    loader->addChild(area);
    return loader;
}

void Movies::start(Which which, MovieCast cast, Hooks hooks)
{
    // A second request is dropped along with its hooks; neither of them will be called.
    if (which_ != Which::None) return;
    which_ = which;
    fading_ = false;
    hooks_ = std::move(hooks);
    loader_ = makeLoader();
    if (backdrop_) backdrop_->setVisible(true);
    nav_.open(Layer::loader, loader_);
    const std::filesystem::path file = rt_.asset(which == Which::Intro ? kIntroFile : kEndingFile);
    // The file is read on the next turn of the loop, as a loader completes.
    calls_.after(0, "swfComplete", [this, file, cast] {
        std::string why;
        auto script = readMovie(file, &why);
        if (!script) {
            std::cerr << "tumblegrid: cannot play the movie " << file.string() << ": " << why << '\n';
            finish();
            return;
        }
        loaded(std::move(*script), cast);
    });
}

void Movies::loaded(MovieScript script, MovieCast cast)
{
    if (which_ == Which::Intro) rt_.native().setFrameRate(kMovieFrameRate);
    if (hooks_.loaded) hooks_.loaded();
    player_ = std::make_shared<MoviePlayer>(rt_.clock(), std::move(script), cast);
    loader_->addChild(player_);
    player_->start();
    calls_.after(kPlaySeconds, "fade", [this] { fadeOut(); });
}

void Movies::fadeOut()
{
    // A second click during the fade must not start it over, and the timed call may come when a
    // fade is already running.
    if (fading_ || !loader_) return;
    fading_ = true;
    // After an early skip the timed call would still be pending and could cut into a movie started
    // later.
    calls_.cancel("fade");
    TweenSpec spec;
    spec.target = loader_.get();
    spec.duration = which_ == Which::Intro ? kIntroFade : kEndingFade;
    spec.from = loader_->alpha();
    spec.to = 0;
    DisplayObject* l = loader_.get();
    spec.set = [l](double v) { l->setAlpha(v); };
    spec.onComplete = [this] { finish(); };
    rt_.clock().tween(std::move(spec));
}

void Movies::skip()
{
    if (which_ == Which::None || !player_) return;
    fadeOut();
}

void Movies::finish()
{
    if (backdrop_) backdrop_->setVisible(false);
    rt_.native().setFrameRate(kFrameRate);
    nav_.close(Layer::loader);
    // The tween's setter holds a bare pointer to the loader, so it has to stop before the
    // reference is dropped.
    if (loader_) rt_.clock().killTweensOf(loader_.get());
    loader_.reset();
    player_.reset();
    which_ = Which::None;
    fading_ = false;
    // The hooks are moved out and the state is cleared first, so the ended hook may start another
    // movie without its new hooks being overwritten.
    Hooks hooks = std::move(hooks_);
    hooks_ = {};
    if (hooks.ended) hooks.ended();
}

} // namespace tg
