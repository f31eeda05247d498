// Movie scene scripts: what a script says and what a bad one is told, keys
// and their carried values, and the two shipped movies.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/movie_actors.h"
#include "app/movie_script.h"

namespace tg {
namespace {

std::string readAsset(const char* rel)
{
    std::ifstream in(std::string(TG_SOURCE_DIR) + "/assets/" + rel);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<MovieScript> parse(const std::string& text, std::string* why = nullptr)
{
    std::string ignored;
    return parseMovieScript(text, checkMovieActor, why ? why : &ignored);
}

TEST(MovieScript, KeysCarryTheirValuesAndEaseBetweenThem)
{
    const auto script = parse(R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 10, "actors": [
        {"kind": "sun", "from": 1, "to": 9, "keys": [
            {"t": 0, "x": 100, "y": 200, "alpha": 0},
            {"t": 2, "x": 300, "ease": "linear"},
            {"t": 4, "alpha": 1, "scale": 2}]}]}]})");
    ASSERT_TRUE(script);
    EXPECT_DOUBLE_EQ(script->width, 720);
    EXPECT_DOUBLE_EQ(script->length(), 10);
    const MovieActor& sun = script->scenes[0].actors[0];
    EXPECT_FALSE(sun.showsAt(0.5));
    EXPECT_TRUE(sun.showsAt(1));
    EXPECT_FALSE(sun.showsAt(9));
    const struct {
        double t, x, y, alpha, scale;
    } cases[] = {
        {-1, 100, 200, 0, 1}, // before the first key: as the first key
        {1, 200, 200, 0, 1},  // linear into the second key
        {2, 300, 200, 0, 1},  // y and alpha carried on
        {3, 300, 200, 0.5, 1.5},
        {7, 300, 200, 1, 2},  // after the last key: as the last
    };
    for (const auto& c : cases) {
        const ActorState s = sun.stateAt(c.t);
        EXPECT_NEAR(s.x, c.x, 1e-9) << c.t;
        EXPECT_NEAR(s.y, c.y, 1e-9) << c.t;
        EXPECT_NEAR(s.alpha, c.alpha, 1e-9) << c.t;
        EXPECT_NEAR(s.scale, c.scale, 1e-9) << c.t;
    }
}

TEST(MovieScript, ABadScriptIsToldWhy)
{
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"scenes": []})", "\"size\""},
        {R"({"size": [720, 0], "scenes": []})", "\"size\""},
        {R"({"size": [720, 1030], "scenes": []})", "no scenes"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5}]})", "no list of actors"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "sun", "r": "big"}]}]})",
         "\"r\" is not right"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "sky", "top": "blue"}]}]})",
         "\"top\" is not right"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "board"}]}]})",
         "\"rows\" is missing"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "hamster", "id": 16}]}]})",
         "numbered 1 to 15"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "sun", "keys": [{"t": 2}, {"t": 1}]}]}]})",
         "time order"},
        {R"({"size": [720, 1030], "scenes": [{"from": 0, "to": 5, "actors": [{"kind": "sun", "keys": [{"t": 0, "ease": "bounce"}]}]}]})",
         "unknown ease"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " said: " << why;
    }
}

TEST(MovieScript, TheShippedMoviesReadAndLastThroughTheirFade)
{
    // 18 s of play and the fade (1 s for the intro, 2 s for the ending): the
    // scenes go on drawing until the fade has ended.
    for (const auto& [file, fade] : {std::pair{"movies/intro.json", 1.0}, std::pair{"movies/ending.json", 2.0}}) {
        std::string why;
        const auto script = parse(readAsset(file), &why);
        ASSERT_TRUE(script) << file << ": " << why;
        EXPECT_DOUBLE_EQ(script->width, 720) << "0.8 of it spans the stage";
        EXPECT_GE(script->length(), 18 + fade) << file;
    }
}

} // namespace
} // namespace tg
