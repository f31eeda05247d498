#pragma once
// A movie's scene script, as read from its file under assets/movies/: a
// canvas size and a timeline of scenes, each a list of actors drawn in order
// (the town's backdrop pieces, hamsters, a puzzle board, texts, fireworks)
// whose place, size, turn, opacity and one value of their own move between
// keyframes. No video: the game draws every frame with its own art.
//
//   {"size": [720, 1030],
//    "scenes": [{"from": 0, "to": 9, "fade": 0,
//                "actors": [{"kind": "sky", "top": "#2B2F5A", "bottom": "#5B5F92"},
//                           {"kind": "hamster", "id": 1, "move": "walk", "from": 2,
//                            "keys": [{"t": 2, "x": -80, "y": 820},
//                                     {"t": 7, "x": 300, "ease": "linear"}]}]}]}
//
// A key's values stay until a later key changes them; "ease" shapes the run
// into its key (linear, inout, elastic). An actor shows from its scene time
// "from" to "to"; a scene fades in over its "fade" seconds.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/clock.h"

namespace tg {

// Where an actor stands and how it looks at one moment.
struct ActorState {
    double x = 0, y = 0, scale = 1, alpha = 1, rotation = 0; // rotation in degrees
    double v = 0; // the actor's own value: a window's light, a board's cells shown, …
};

struct MovieKey {
    double t = 0;
    ActorState state; // every value, carried over from the keys before
    Ease ease = Ease::CubicInOut;
};

struct MovieActor {
    std::string kind;
    nlohmann::json params; // the actor's own settings, as written
    std::vector<MovieKey> keys;
    double from = 0, to = 1e9; // scene time

    bool showsAt(double sceneTime) const { return sceneTime >= from && sceneTime < to; }
    ActorState stateAt(double sceneTime) const;
};

struct MovieScene {
    double from = 0, to = 0; // movie time
    double fade = 0;         // seconds of fading in
    std::vector<MovieActor> actors;
};

struct MovieScript {
    double width = 720, height = 1030;
    std::vector<MovieScene> scenes;
    double length() const
    {
        double l = 0;
        for (const MovieScene& s : scenes) l = std::max(l, s.to);
        return l;
    }
};

// Checks an actor's own settings (its kind is known, its values have their
// types); false with the reason when not. The movie's painter supplies it.
using ActorCheck = bool (*)(const nlohmann::json& actor, std::string* why);

// The script in `text`, or nothing with the reason in `why`.
std::optional<MovieScript> parseMovieScript(std::string_view text, ActorCheck check, std::string* why);

} // namespace tg
