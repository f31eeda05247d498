#pragma once
// The actors a movie's scenes are made of, and how each is drawn: the town's
// sky, sun, moon, stars, clouds, hills, houses, trees, flowers, fence and
// lawn; hamsters (one, or all of the yard) in their moves; a puzzle board
// whose cells fill in; texts in the player's language; fireworks, sparkles,
// a traveller's bundle. Every actor draws around its own origin.
#include <cairo.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/movie_script.h"
#include "game/language.h"
#include "platform/geometry.h"

namespace tg {

// What a movie is told when it starts: the language of its words, and how
// many hamsters live in the yard (the ending shows them all).
struct MovieCast {
    Lang lang = Lang::eng;
    int hamsters = 1;
};

// True when the actor's kind is known and its settings have their types.
bool checkMovieActor(const nlohmann::json& actor, std::string* why);

// Paints `actor` as it is at `state`, `seconds` after it came on; the
// caller has moved the origin to the actor's place, size and turn.
void paintMovieActor(cairo_t* cr, const MovieActor& actor, const ActorState& state, double seconds,
                     const MovieScript& script, const MovieCast& cast);

// The backdrop behind a playing movie (swfbg): a dim, warm frame around it.
void paintMovieBackdrop(cairo_t* cr, const Rect& r);

} // namespace tg
