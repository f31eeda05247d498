/*
 * Turns movie JSON into a checked script and works out an actor's state between its keyframes.
 * Parsing goes down from document to scenes, actors and keys, and the first problem found throws
 * out of all levels to parseMovieScript, which returns nothing and the reason, so a caller never
 * sees a half-read script. The readers fill every key with a complete state and keep keys in time
 * order, and stateAt relies on both.
 */
#include "app/movie_script.h"

#include <algorithm>

namespace tg {

namespace {

using nlohmann::json;

struct ScriptError {
    std::string why;
};

// A missing key takes the fallback, but a value of the wrong type is an error, so a mistyped
// setting is reported and not silently replaced.
double number(const json& o, const char* key, double fallback)
{
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number()) throw ScriptError{std::string("\"") + key + "\" is not a number"};
    return it->get<double>();
}

Ease easeNamed(const json& key)
{
    const auto it = key.find("ease");
    if (it == key.end()) return Ease::CubicInOut;
    // A value that is not a string becomes an empty name, which matches no ease and ends in the
    // error below.
    const std::string name = it->is_string() ? it->get<std::string>() : "";
    if (name == "linear") return Ease::Linear;
    if (name == "inout") return Ease::CubicInOut;
    if (name == "elastic") return Ease::ElasticOut;
    throw ScriptError{"unknown ease \"" + it->dump() + "\""};
}

std::vector<MovieKey> readKeys(const json& actor)
{
    std::vector<MovieKey> keys;
    const auto it = actor.find("keys");
    // Without keys the actor gets one default key, so it stands at the origin, full size and
    // opaque, for as long as it shows.
    if (it == actor.end()) return {MovieKey{}};
    if (!it->is_array() || it->empty()) throw ScriptError{"\"keys\" is not a list of keys"};
    ActorState carried;
    double last = -1e9;
    for (const json& k : *it) {
        if (!k.is_object()) throw ScriptError{"a key is not an object"};
        MovieKey key;
        key.t = number(k, "t", 0);
        // Equal times pass: two keys at the same t make a jump, since stateAt moves on to the
        // later one once t is reached.
        if (key.t < last) throw ScriptError{"keys are not in time order"};
        last = key.t;
        carried.x = number(k, "x", carried.x);
        carried.y = number(k, "y", carried.y);
        carried.scale = number(k, "scale", carried.scale);
        carried.alpha = std::clamp(number(k, "alpha", carried.alpha), 0.0, 1.0);
        carried.rotation = number(k, "rotation", carried.rotation);
        carried.v = number(k, "v", carried.v);
        // The key stores the whole running state. With x -80 and y 820 at t 2, then only x 300 at
        // t 7, the second key still holds y 820.
        key.state = carried;
        key.ease = easeNamed(k);
        keys.push_back(key);
    }
    return keys;
}

MovieActor readActor(const json& a, ActorCheck check)
{
    if (!a.is_object()) throw ScriptError{"an actor is not an object"};
    std::string why;
    if (check && !check(a, &why)) throw ScriptError{why};
    MovieActor actor;
    actor.kind = a.value("kind", "");
    actor.params = a;
    actor.keys = readKeys(a);
    actor.from = number(a, "from", 0);
    actor.to = number(a, "to", 1e9);
    return actor;
}

MovieScene readScene(const json& s, ActorCheck check)
{
    if (!s.is_object()) throw ScriptError{"a scene is not an object"};
    MovieScene scene;
    scene.from = number(s, "from", 0);
    scene.to = number(s, "to", 0);
    scene.fade = std::max(0.0, number(s, "fade", 0));
    // Both default to 0, so a scene that leaves out its end is refused here too.
    if (scene.to <= scene.from) throw ScriptError{"a scene ends before it starts"};
    const auto actors = s.find("actors");
    if (actors == s.end() || !actors->is_array()) throw ScriptError{"a scene has no list of actors"};
    for (const json& a : *actors) scene.actors.push_back(readActor(a, check));
    return scene;
}

} // namespace

ActorState MovieActor::stateAt(double t) const
{
    if (keys.empty()) return {};
    if (t <= keys.front().t) return keys.front().state;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const MovieKey& b = keys[i];
        if (t >= b.t) continue;
        const MovieKey& a = keys[i - 1];
        // The divisor is above zero: t has reached a.t but not b.t, even among keys with equal
        // times. For keys at 2 and 7, t 4.5 gives 0.5, and a linear run from -80 to 300 stands at
        // 110.
        const double e = applyEase(b.ease, (t - a.t) / (b.t - a.t));
        const auto mix = [e](double p, double q) { return p + (q - p) * e; };
        // An elastic ease can overshoot its target, so opacity is clamped again here; the other
        // values may swing past.
        return {mix(a.state.x, b.state.x),         mix(a.state.y, b.state.y),
                mix(a.state.scale, b.state.scale), std::clamp(mix(a.state.alpha, b.state.alpha), 0.0, 1.0),
                mix(a.state.rotation, b.state.rotation), mix(a.state.v, b.state.v)};
    }
    return keys.back().state;
}

std::optional<MovieScript> parseMovieScript(std::string_view text, ActorCheck check, std::string* why)
{
    // With exceptions turned off, malformed text comes back as a discarded value, which the first
    // check below turns into an ordinary script error.
    const json doc = json::parse(text, nullptr, false);
    try {
        if (doc.is_discarded() || !doc.is_object()) throw ScriptError{"not a JSON object"};
        MovieScript script;
        const auto size = doc.find("size");
        if (size == doc.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
            !(*size)[1].is_number() || (*size)[0].get<double>() <= 0 || (*size)[1].get<double>() <= 0)
            throw ScriptError{"\"size\" is not a width and a height"};
        script.width = (*size)[0].get<double>();
        script.height = (*size)[1].get<double>();
        const auto scenes = doc.find("scenes");
        if (scenes == doc.end() || !scenes->is_array() || scenes->empty()) throw ScriptError{"it has no scenes"};
        for (const json& s : *scenes) script.scenes.push_back(readScene(s, check));
        return script;
    } catch (const ScriptError& e) {
        if (why) *why = e.why;
        return std::nullopt;
    }
}

} // namespace tg
