/*
 * Draws the actors of a movie scene from their JSON settings. A static table ties each kind's name
 * to a paint function and to the settings it accepts; checkMovieActor judges an actor against that
 * table, and paintMovieActor looks the kind up in it, packs its arguments into a Scene and calls
 * the painter. Painters keep nothing between frames: movement comes from the seconds passed in,
 * the state's v and a seeded generator, so the same moment gives the same picture. Missing
 * optional settings fall back to defaults, but board reads its rows untested, so the check has to
 * come before painting.
 */
#include "app/movie_actors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "hamsters/hamster_art.h"
#include "hamsters/hamster_moves.h"
#include "hamsters/yard_paint.h"
#include "ui/art.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;
using nlohmann::json;

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// ------------------------------------------------------------------ settings

enum class Type { Number, Colour, Text, Rows };
// One setting of a kind, as the check sees it. Painters fetch settings by key on their own, so a
// new setting needs both an entry in the table and a read in its painter; without the entry a
// wrong type goes unreported and the painter quietly uses its fallback.
struct Param {
    const char* name;
    Type type;
    // Optional unless the table says otherwise; an absent optional setting passes the check, a
    // present one must still have the right type.
    bool required = false;
};

// Everything a painter may look at during one call. Most members are references to
// paintMovieActor's arguments, so a Scene is good for that call only and must not be stored.
struct Scene {
    cairo_t* cr;
    const json& p;
    const ActorState& s;
    double t;
    const MovieScript& script;
    const MovieCast& cast;

    // Gives the fallback both when the key is absent and when its value is not a number, so it
    // never throws on a wrong type.
    double num(const char* key, double fallback) const
    {
        const auto it = p.find(key);
        return it != p.end() && it->is_number() ? it->get<double>() : fallback;
    }
    Colour colour(const char* key, Colour fallback) const;
    Rect canvas() const { return {0, 0, script.width, script.height}; }
};

// Accepts exactly "#rrggbb" or "#rrggbbaa", in either letter case; any other length, a missing '#'
// or a character that is no hex digit gives nullopt. Both the check and the painters read colours
// through here, so they agree on what a colour is.
std::optional<Colour> colourOf(const json& v)
{
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1));
        if (d < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits; eight digits just fill the 32 bits,
        // which is why the length is tested first.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    if (s.size() == 7) return Colour::hex(value);
    // With nine characters the last two digits are the opacity: "#ff000080" gives 0xff0000 after
    // the shift, and 0x80 / 255, about 0.5, as alpha.
    return Colour::hex(value >> 8, (value & 0xFF) / 255.0);
}

Colour Scene::colour(const char* key, Colour fallback) const
{
    const auto it = p.find(key);
    if (it == p.end()) return fallback;
    return colourOf(*it).value_or(fallback);
}

// A tiny fixed generator: scattered, yet the same on every run.
struct Scatter {
    // The whole state. Painters make a fresh Scatter in each call, so a frame starts again from
    // the same seed and nothing jumps about.
    std::uint32_t s;
    // Steps the state, with unsigned wrap-around as part of the method, and scales its upper 24
    // bits to a value from 0 up to but not including 1. Results depend on the order of calls, so
    // adding or swapping a draw in a painter moves everything drawn after it.
    double next()
    {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
};

void disc(cairo_t* cr, double x, double y, double r, Colour c)
{
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, kTau);
    setSource(cr, c);
    cairo_fill(cr);
}

// ------------------------------------------------------------------ the sky

void sky(const Scene& a) { paintSky(a.cr, a.canvas(), a.colour("top", th::sky), a.colour("bottom", th::cream)); }

void sun(const Scene& a)
{
    const double r = a.num("r", 60);
    const Colour c = a.colour("colour", th::honeyLight);
    // The halo goes down first, so that the solid disc covers its middle and only a ring 0.45 r
    // wide is left showing.
    disc(a.cr, 0, 0, r * 1.45, c.withAlpha(0.3));
    disc(a.cr, 0, 0, r, c);
}

void moon(const Scene& a)
{
    const double r = a.num("r", 44);
    disc(a.cr, 0, 0, r * 1.5, th::moonlight.withAlpha(0.18));
    disc(a.cr, 0, 0, r, th::moonlight);
    disc(a.cr, -r * 0.35, -r * 0.3, r * 0.14, th::moonlight.mix(th::honeyDeep, 0.12));
    disc(a.cr, r * 0.3, r * 0.35, r * 0.1, th::moonlight.mix(th::honeyDeep, 0.12));
    // A sleepy face: closed eyes and a small smile.
    cairo_t* cr = a.cr;
    setSource(cr, th::cocoaSoft);
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cairo's y axis points down, so arcs between 0 and pi bulge downwards: these are the closed
    // lids, and the arc after them is the smile. All three gather in one path for the single
    // stroke below.
    for (double ex : {-0.32, 0.32}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, ex * r, 0, r * 0.13, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, r * 0.22, r * 0.16, 0.2 * std::numbers::pi, 0.8 * std::numbers::pi);
    cairo_stroke(cr);
}

// Each star takes four draws in a fixed order: x, y, radius and twinkle speed. Raising count
// therefore adds stars and leaves the earlier ones where they were.
void stars(const Scene& a)
{
    Scatter rnd{static_cast<std::uint32_t>(a.num("seed", 3))};
    const int count = static_cast<int>(a.num("count", 40));
    const double w = a.num("w", a.script.width), h = a.num("h", a.script.height * 0.5);
    for (int i = 0; i < count; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h, r = 1.2 + rnd.next() * 2.2;
        // Opacity swings between 0.1 and 1.0, so no star goes out fully; the random speed and the
        // added i keep neighbours out of step.
        const double twinkle = 0.55 + 0.45 * std::sin(a.t * (1.5 + rnd.next() * 2) + i);
        disc(a.cr, x, y, r, th::white.withAlpha(twinkle));
    }
}

void cloud(const Scene& a)
{
    const double w = a.num("w", 150);
    // Starts half the width to the left, so the cloud is centred across the origin.
    paintCloud(a.cr, -w / 2, 0, w, a.colour("colour", th::white.withAlpha(0.9)));
}

void bird(const Scene& a)
{
    // Two wings that beat, seen from afar.
    const double s = a.num("size", 14), flap = std::sin(a.t * 9) * 0.6;
    cairo_t* cr = a.cr;
    // The wing tips ride on flap while the curves always meet at the origin, so the body stays
    // still. At size 14 the tips move up to 8.4 above and below it.
    cairo_move_to(cr, -s, -s * flap);
    cairo_curve_to(cr, -s * 0.6, -s * 0.5, -s * 0.2, -s * 0.3, 0, 0);
    cairo_curve_to(cr, s * 0.2, -s * 0.3, s * 0.6, -s * 0.5, s, -s * flap);
    setSource(cr, a.colour("colour", th::cocoa));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ------------------------------------------------------------------ the town

void hill(const Scene& a)
{
    // Takes the whole canvas and a height within it, not a shape around the origin; top is
    // measured from the upper edge.
    paintHill(a.cr, a.canvas(), a.num("top", a.script.height * 0.5), a.num("amp", 24), a.num("phase", 0),
              a.colour("colour", th::leaf));
}

// A house's windows lit from inside, v bright, for a house of `size` standing on the origin.
void windowGlow(cairo_t* cr, double s, double glow)
{
    // A dark house is the usual resting state at v = 0, and nothing needs painting for it.
    if (glow <= 0) return;
    // The same corner that house() hands to paintHouse; the two must change together or the light
    // slides off the windows.
    const double x = -s / 2, y = -0.95 * s;
    for (double wx : {0.1, 0.7}) {
        // For s = 120 the window centres fall at x = -36 and 36, y = -51.6; each gets a halo of
        // radius 38.4 and then a lit pane 24 wide.
        const double cx = x + (wx + 0.1) * s, cy = y + 0.52 * s;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, s * 0.32);
        const Colour lamp = th::lampLight;
        cairo_pattern_add_color_stop_rgba(g, 0, lamp.r / 255.0, lamp.g / 255.0, lamp.b / 255.0, 0.85 * glow);
        cairo_pattern_add_color_stop_rgba(g, 1, lamp.r / 255.0, lamp.g / 255.0, lamp.b / 255.0, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, s * 0.32, 0, kTau);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this drops only the one obtained
        // at creation; leaving it out would leak a pattern per window per frame.
        cairo_pattern_destroy(g);
        setSource(cr, th::lampLight.withAlpha(glow));
        roundRectPath(cr, {cx - 0.1 * s, cy - 0.1 * s, 0.2 * s, 0.2 * s}, 4);
        cairo_fill(cr);
    }
}

void house(const Scene& a)
{
    const double s = a.num("size", 120);
    paintHouse(a.cr, -s / 2, -0.95 * s, s);
    // The light lies over the finished house, and v is clamped so that an animation overshooting
    // its range cannot give an opacity outside 0 to 1.
    windowGlow(a.cr, s, std::clamp(a.s.v, 0.0, 1.0));
}

// The light alone, to lay over a night's tint where a house stands.
void glow(const Scene& a) { windowGlow(a.cr, a.num("size", 120), std::clamp(a.s.v, 0.0, 1.0)); }

void tree(const Scene& a) { paintTree(a.cr, 0, 0, a.num("size", 30)); }
void flower(const Scene& a) { paintFlower(a.cr, 0, 0, a.num("r", 9), a.colour("colour", th::rose)); }
void fence(const Scene& a) { paintFence(a.cr, a.canvas(), 0, a.num("h", 66)); }

void lawn(const Scene& a)
{
    // paintSky serves here as a plain two-colour gradient over the whole canvas, so anything meant
    // to show above the lawn has to be painted after it.
    paintSky(a.cr, a.canvas(), a.colour("colour", th::grass), a.colour("colour2", th::grass.mix(th::leaf, 0.35)));
}

void tint(const Scene& a)
{
    // Covers everything painted before it; a colour with its own alpha digits sets how much of the
    // scene stays visible.
    setSource(a.cr, a.colour("colour", th::night));
    cairo_rectangle(a.cr, 0, 0, a.script.width, a.script.height);
    cairo_fill(a.cr);
}

void bundle(const Scene& a)
{
    // A traveller's bundle: a spotted cloth tied at the top, for moving in.
    const double s = a.num("size", 40);
    cairo_t* cr = a.cr;
    cairo_move_to(cr, -s * 0.55, 0);
    // Both handles sit at -0.7 s, which makes the curve peak at three quarters of that, -0.525 s.
    // The knot's centre at -0.56 s thus overlaps the top of the cloth.
    cairo_curve_to(cr, -s * 0.7, -s * 0.7, s * 0.7, -s * 0.7, s * 0.55, 0);
    cairo_close_path(cr);
    fillAndOutline(cr, th::rose, th::cocoa, 2);
    for (const auto& [dx, dy] : {std::pair{-0.25, -0.2}, std::pair{0.2, -0.3}, std::pair{0.05, -0.12}})
        disc(cr, dx * s, dy * s, s * 0.06, th::white);
    disc(cr, 0, -s * 0.56, s * 0.13, th::rose.mix(th::cocoa, 0.2));
}

// ------------------------------------------------------------------ hamsters

HamsterPose poseFor(std::string_view move, double t, double facing, double angle)
{
    // A move that matches none of these names falls through to the idle pose, and the check
    // accepts any text as a move, so a misspelt one shows as a hamster standing idle. Only walk
    // and idle use facing, and only point uses angle.
    if (move == "walk") return walkMove(t, facing);
    if (move == "hop") return hopMove(t);
    if (move == "heart") return heartMove(t);
    if (move == "sniff") return sniffMove(t);
    if (move == "point") return pointMove(t, angle);
    HamsterPose p = idleMove(t);
    // The idle pose already glances about, so facing is added to that glance and the sum held
    // within -1 to 1: a lookX of 0.5 with facing 1 would be 1.1 and becomes 1.
    p.lookX = std::clamp(p.lookX + 0.6 * facing, -1.0, 1.0);
    return p;
}

void hamster(const Scene& a)
{
    // Cuts off any fraction, as checkMovieActor does before its range test, so both mean the same
    // hamster.
    const int id = static_cast<int>(a.num("id", 1));
    const std::string move = a.p.value("move", "idle");
    paintHamster(a.cr, id, poseFor(move, a.t, a.num("facing", 0), a.num("angle", -0.8)), 1.0);
}

void yard(const Scene& a)
{
    // Every hamster of the yard in two rows, the back row a little smaller;
    // they hop out of step, and every third one sends up hearts.
    const int n = std::clamp(a.cast.hamsters, 1, kHamsterKinds);
    const double gap = a.num("gap", 84);
    // The front row fills first, up to eight: 15 hamsters give 8 in front and 7 behind, while 8 or
    // fewer leave the back row empty and its loop does nothing.
    const int front = std::min(n, 8), back = n - front;
    const auto row = [&](int first, int count, double y, double scale) {
        for (int i = 0; i < count; ++i) {
            const int id = first + i + 1;
            // Centres the row on the origin: eight in front at a gap of 84 start at -3.5 * 84 =
            // -294 and end at 294.
            const double x = (i - (count - 1) / 2.0) * gap * (scale < 1 ? 1.05 : 1.0);
            // Each id runs 0.17 s ahead of the one before it, which keeps the hops apart.
            const double t = a.t + id * 0.17;
            cairo_save(a.cr);
            cairo_translate(a.cr, x, y);
            cairo_scale(a.cr, scale, scale);
            paintHamster(a.cr, id, id % 3 == 0 ? heartMove(t) : hopMove(t, 0.8 + 0.05 * (id % 4)), 1.0);
            cairo_restore(a.cr);
        }
    };
    // The back row is painted first so the front row overlaps it. Its ids continue after the front
    // row's, so each hamster appears once.
    row(front, back, -70, 0.82);
    row(0, front, 0, 1.0);
}

// ------------------------------------------------------------------ the board, words, fireworks

void board(const Scene& a)
{
    // A wooden puzzle board on the grass; v is how much of its picture is filled in.
    const auto rows = a.p.find("rows");
    // Needs rows to be a non-empty list of non-empty strings, which the table's required Rows
    // entry makes the check insist on. The first row sets the width of the board.
    const int h = static_cast<int>(rows->size()), w = static_cast<int>((*rows)[0].get<std::string>().size());
    const double cell = a.num("cell", 34);
    const Rect grid{-w * cell / 2, -h * cell / 2, w * cell, h * cell};
    paintCard(a.cr, grid.inflated(16), {th::wood, th::woodDeep, th::radiusSmall, true});
    setSource(a.cr, th::boardPaper);
    cairo_rectangle(a.cr, grid.x, grid.y, grid.width, grid.height);
    cairo_fill(a.cr);
    int filled = 0;
    for (const json& r : *rows)
        for (char c : r.get<std::string>()) filled += c == '#';
    // v picks a number of cells, not a share of each: with 10 '#' cells, v = 0.25 gives 2.5,
    // rounded to 3. They fill in reading order, from the top left.
    int shown = static_cast<int>(std::round(std::clamp(a.s.v, 0.0, 1.0) * filled));
    for (int r = 0; r < h && shown > 0; ++r) {
        const std::string line = (*rows)[static_cast<std::size_t>(r)].get<std::string>();
        for (int c = 0; c < w && shown > 0; ++c) {
            // A row shorter than the first counts as blank beyond its end. Blank cells are passed
            // over without using up shown.
            if (c >= static_cast<int>(line.size()) || line[static_cast<std::size_t>(c)] != '#') continue;
            --shown;
            setSource(a.cr, a.colour("colour", th::strawberry));
            // Two units are left free on each side, so a cell of 34 holds a square of 30 and the
            // grid lines stay clear of it.
            roundRectPath(a.cr, {grid.x + c * cell + 2, grid.y + r * cell + 2, cell - 4, cell - 4}, 4);
            cairo_fill(a.cr);
        }
    }
    setSource(a.cr, th::lineGridColor.withAlpha(0.8));
    cairo_set_line_width(a.cr, 1.5);
    // Each move_to starts a separate line, so all of them wait in one path for one stroke; the
    // bounds are inclusive because w columns need w + 1 lines.
    for (int i = 0; i <= w; ++i) cairo_move_to(a.cr, grid.x + i * cell, grid.y), cairo_rel_line_to(a.cr, 0, grid.height);
    for (int i = 0; i <= h; ++i) cairo_move_to(a.cr, grid.x, grid.y + i * cell), cairo_rel_line_to(a.cr, grid.width, 0);
    cairo_stroke(a.cr);
}

void plaque(const Scene& a)
{
    const double w = a.num("w", 420), h = a.num("h", 120);
    paintCard(a.cr, {-w / 2, -h / 2, w, h}, {th::paper, th::outline, th::radiusDialog, true});
}

void text(const Scene& a)
{
    const char* key = a.cast.lang == Lang::kor ? "kor" : (a.cast.lang == Lang::jp ? "jp" : "eng");
    // A language without its own words falls back to the English ones, the only text the table
    // requires.
    const std::string words = a.p.value(key, a.p.value("eng", ""));
    const th::FontSpec font = th::fontFor({th::displayFamilies, a.num("size", 40), false}, a.cast.lang);
    const double w = a.num("w", a.script.width - 60);
    const Rect box{-w / 2, -a.num("h", 140) / 2, w, a.num("h", 140)};
    // The shadow is the same paragraph, moved 2 right and 3 down, and must come first to lie
    // beneath the words.
    drawParagraph(a.cr, words, font, {box.x + 2, box.y + 3, box.width, box.height}, th::shadow.withAlpha(0.35), 4);
    drawParagraph(a.cr, words, font, box, a.colour("colour", th::cocoa), 4);
}

// Draws one rocket at `age` seconds, bursting at the origin with radius r. The rise starts 2.2 r
// below and ends at 0.5 s; the burst then runs to 2.0 s, where the fade reaches zero.
void burst(cairo_t* cr, double age, double r, Colour c)
{
    // A rocket rises for half a second, flashes, then bursts into a ring of
    // sparks with white hearts inside that fall and fade.
    if (age < 0.5) {
        const double y = r * 2.2 * (1 - age / 0.5);
        disc(cr, 0, y, 4, th::white);
        disc(cr, 0, y + 10, 3, c.withAlpha(0.6));
        return;
    }
    const double u = std::clamp((age - 0.5) / 1.5, 0.0, 1.0);
    // The ring shoots out fast and slows down, while the fall starts slowly and speeds up:
    // halfway, at u = 0.5, spread is already 0.875 r, fall only 9 and fade 0.75.
    const double spread = r * (1 - std::pow(1 - u, 3)), fall = 36 * u * u, fade = 1 - u * u;
    if (u < 0.15) disc(cr, 0, 0, r * 0.5 * (1 - u / 0.15), th::white.withAlpha(0.5));
    for (int i = 0; i < 22; ++i) {
        const double ang = i * kTau / 22;
        const double x = std::cos(ang) * spread, y = std::sin(ang) * spread + fall;
        disc(cr, x, y, 9 * (1 - 0.5 * u), c.withAlpha(0.25 * fade));
        disc(cr, x, y, 5.5 * (1 - 0.5 * u), c.withAlpha(fade));
        disc(cr, x * 0.55, y * 0.55 + fall * 0.3, 3.5 * (1 - u), th::white.withAlpha(0.9 * fade));
    }
}

// Works out from the time alone which rockets are in the air; rocket k starts at k * every. With
// the default 0.8 at t = 2.5, rockets 0 to 3 have ages 2.5, 1.7, 0.9 and 0.1, and the first is
// skipped as burnt out.
void fireworks(const Scene& a)
{
    static constexpr Colour kColours[5] = {th::strawberry, th::honey, th::skyDeep, th::lavender, th::mint};
    // The lower limit on every keeps the loop finite: with a step of zero, k * every would never
    // pass the time.
    const double every = std::max(0.2, a.num("every", 0.8)), w = a.num("w", a.script.width), h = a.num("h", 400);
    for (int k = 0; k * every <= a.t; ++k) {
        const double age = a.t - k * every;
        if (age > 2.0) continue;
        // Seeded from k, so a rocket keeps its place and size from frame to frame, whichever
        // others are still burning.
        Scatter rnd{static_cast<std::uint32_t>(a.num("seed", 5)) * 7919u + static_cast<std::uint32_t>(k) * 104729u};
        const double x = 90 + rnd.next() * (w - 180), y = 80 + rnd.next() * (h - 160);
        cairo_save(a.cr);
        cairo_translate(a.cr, x, y);
        burst(a.cr, age, 100 + rnd.next() * 70, kColours[k % 5]);
        cairo_restore(a.cr);
    }
}

void sparkles(const Scene& a)
{
    Scatter rnd{static_cast<std::uint32_t>(a.num("seed", 9))};
    const double r = a.num("r", 120);
    for (int i = 0; i < static_cast<int>(a.num("count", 12)); ++i) {
        const double ang = rnd.next() * kTau, d = r * (0.3 + 0.7 * rnd.next());
        // Negative halves of the sine become zero, so a sparkle grows, shrinks and then stays away
        // for as long as it was seen; i * 1.3 staggers them.
        const double twinkle = std::max(0.0, std::sin(a.t * 3 + i * 1.3));
        const double x = std::cos(ang) * d, y = std::sin(ang) * d, s = 9 * twinkle;
        // A four-pointed star: tips at distance s, with inner corners at 0.3 s each way. The stars
        // collect in one path that is filled once after the loop.
        cairo_move_to(a.cr, x, y - s);
        cairo_line_to(a.cr, x + s * 0.3, y - s * 0.3);
        cairo_line_to(a.cr, x + s, y);
        cairo_line_to(a.cr, x + s * 0.3, y + s * 0.3);
        cairo_line_to(a.cr, x, y + s);
        cairo_line_to(a.cr, x - s * 0.3, y + s * 0.3);
        cairo_line_to(a.cr, x - s, y);
        cairo_line_to(a.cr, x - s * 0.3, y - s * 0.3);
        cairo_close_path(a.cr);
    }
    setSource(a.cr, a.colour("colour", th::honeyLight));
    cairo_fill(a.cr);
}

// ------------------------------------------------------------------ the table

struct Kind {
    const char* name;
    void (*paint)(const Scene&);
    std::vector<Param> params;
};

// Built on the first call and unchanged afterwards, so the pointers kindNamed hands out stay
// valid. Adding a kind takes a painter above and a row here.
const std::vector<Kind>& kinds()
{
    using T = Type;
    static const std::vector<Kind> table = {
        {"sky", sky, {{"top", T::Colour}, {"bottom", T::Colour}}},
        {"sun", sun, {{"r", T::Number}, {"colour", T::Colour}}},
        {"moon", moon, {{"r", T::Number}}},
        {"stars", stars, {{"count", T::Number}, {"seed", T::Number}, {"w", T::Number}, {"h", T::Number}}},
        {"cloud", cloud, {{"w", T::Number}, {"colour", T::Colour}}},
        {"bird", bird, {{"size", T::Number}, {"colour", T::Colour}}},
        {"hill", hill, {{"top", T::Number}, {"amp", T::Number}, {"phase", T::Number}, {"colour", T::Colour}}},
        {"house", house, {{"size", T::Number}}},
        {"glow", glow, {{"size", T::Number}}},
        {"tree", tree, {{"size", T::Number}}},
        {"flower", flower, {{"r", T::Number}, {"colour", T::Colour}}},
        {"fence", fence, {{"h", T::Number}}},
        {"lawn", lawn, {{"colour", T::Colour}, {"colour2", T::Colour}}},
        {"tint", tint, {{"colour", T::Colour}}},
        {"bundle", bundle, {{"size", T::Number}}},
        {"hamster", hamster, {{"id", T::Number}, {"move", T::Text}, {"facing", T::Number}, {"angle", T::Number}}},
        {"yard", yard, {{"gap", T::Number}}},
        {"board", board, {{"rows", T::Rows, true}, {"cell", T::Number}, {"colour", T::Colour}}},
        {"plaque", plaque, {{"w", T::Number}, {"h", T::Number}}},
        {"text", text, {{"eng", T::Text, true}, {"kor", T::Text}, {"jp", T::Text}, {"size", T::Number},
                        {"w", T::Number}, {"h", T::Number}, {"colour", T::Colour}}},
        {"fireworks", fireworks, {{"every", T::Number}, {"seed", T::Number}, {"w", T::Number}, {"h", T::Number}}},
        {"sparkles", sparkles, {{"r", T::Number}, {"count", T::Number}, {"seed", T::Number}, {"colour", T::Colour}}},
    };
    return table;
}

const Kind* kindNamed(std::string_view name)
{
    for (const Kind& k : kinds())
        if (name == k.name) return &k;
    return nullptr;
}

// For Rows every entry must be a non-empty string; the rows need not be equally long.
bool typeFits(const json& v, Type type)
{
    switch (type) {
    case Type::Number: return v.is_number();
    case Type::Colour: return colourOf(v).has_value();
    case Type::Text: return v.is_string();
    case Type::Rows:
        if (!v.is_array() || v.empty()) return false;
        for (const json& r : v)
            if (!r.is_string() || r.get<std::string>().empty()) return false;
        return true;
    }
    return false;
}

} // namespace

// Stops at the first problem and describes it in `why`, which may be null and is left untouched on
// success. Expects a JSON object with the settings beside "kind"; keys that the table does not
// list are ignored.
bool checkMovieActor(const json& actor, std::string* why)
{
    const std::string name = actor.value("kind", "");
    const Kind* kind = kindNamed(name);
    if (!kind) {
        if (why) *why = "an actor of unknown kind \"" + name + "\"";
        return false;
    }
    for (const Param& p : kind->params) {
        const auto it = actor.find(p.name);
        const bool ok = it == actor.end() ? !p.required : typeFits(*it, p.type);
        if (ok) continue;
        if (why) *why = "the " + name + "'s \"" + p.name + "\" is " + (it == actor.end() ? "missing" : "not right");
        return false;
    }
    // Runs after the type checks, so id is known to be a number or absent; absent counts as 1, the
    // same default the painter uses.
    if (name == "hamster") {
        const int id = static_cast<int>(actor.value("id", 1.0));
        if (id < 1 || id > kHamsterKinds) {
            if (why) *why = "a hamster is numbered 1 to 15";
            return false;
        }
    }
    return true;
}

void paintMovieBackdrop(cairo_t* cr, const Rect& r)
{
    paintSky(cr, r, th::cocoa.mix(th::black, 0.35), th::cocoa.mix(th::black, 0.15));
    // A row of little lights above and below, like a stage's.
    for (double y : {r.y + 50, r.bottom() - 50})
        for (double x = r.x + 24; x < r.right(); x += 48) disc(cr, x, y, 5, th::honeyLight.withAlpha(0.55));
}

void paintMovieActor(cairo_t* cr, const MovieActor& actor, const ActorState& state, double seconds,
                     const MovieScript& script, const MovieCast& cast)
{
    // An unknown kind draws nothing. Painters leave the source, line width and line cap as they
    // last set them, so a caller that depends on those has to save and restore the context.
    if (const Kind* kind = kindNamed(actor.kind)) kind->paint(Scene{cr, actor.params, state, seconds, script, cast});
}

} // namespace tg
