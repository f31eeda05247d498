#pragma once
// The intro and ending movies: each a scene script under assets/movies/,
// played by the game's own display tree in the navigator's loader layer
// (which holds the back key while it stands). The loader is scaled to 0.8
// at (0, 100) over the backdrop swfbg; the display runs at 10 frames a
// second. After 18 s the movie fades out (the intro over 1 s, the ending over
// 2 s), then the backdrop goes, the rate is 24 again and the loader is gone.
//
// A movie file that is missing or unreadable is said on stderr, and the game
// goes on as if the movie had ended. A click, or a key other than back, cuts
// a playing movie short to its fade.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/movie_actors.h"
#include "app/scheduled_calls.h"
#include "platform/display_object.h"
#include "platform/event.h"

namespace tg {

class Runtime;
class Navigator;
class MoviePlayer;
struct MovieScript;

class Movies {
public:
    static constexpr double kPlaySeconds = 18;
    static constexpr double kIntroFade = 1, kEndingFade = 2;
    static constexpr double kScale = 0.8, kX = 0, kY = 100;
    static constexpr double kMovieFrameRate = 10, kFrameRate = 24;
    static constexpr const char* kIntroFile = "movies/intro.json";
    static constexpr const char* kEndingFile = "movies/ending.json";

    // What the root does at the movie's turns: when it has loaded (the intro
    // takes the loading cover away) and when it is over.
    struct Hooks {
        std::function<void()> loaded;
        std::function<void()> ended;
    };

    Movies(Runtime& rt, Navigator& nav);
    ~Movies();
    Movies(const Movies&) = delete;
    Movies& operator=(const Movies&) = delete;

    // The backdrop shown behind a movie (swfbg).
    void setBackdrop(DisplayPtr swfbg) { backdrop_ = std::move(swfbg); }

    // The intro movie of the first start (xxxx).
    void playIntro(MovieCast cast, Hooks hooks);
    // The ending movie, once the ending card is closed (loadEndMovie).
    void playEnding(MovieCast cast, Hooks hooks);
    // "intro" or "ending" while one loads or plays; "" otherwise.
    std::string_view playing() const;
    // Straight to the fade, when the movie has loaded and is not fading yet.
    void skip();
    // The movie on the stage (null while none plays).
    MoviePlayer* player() const { return player_.get(); }

private:
    enum class Which { None, Intro, Ending };
    void start(Which which, MovieCast cast, Hooks hooks);
    void loaded(MovieScript script, MovieCast cast);
    void fadeOut();
    void finish();
    DisplayPtr makeLoader();

    Runtime& rt_;
    Navigator& nav_;
    DisplayPtr backdrop_;
    Which which_ = Which::None;
    bool fading_ = false;
    Hooks hooks_;
    std::shared_ptr<DisplayObject> loader_;
    std::shared_ptr<MoviePlayer> player_;
    ListenerId keyListener_ = 0;
    ScheduledCalls calls_;
};

} // namespace tg
