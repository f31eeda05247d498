#pragma once
// Category emblems, category names and the screen backdrops. Pure cairo, in
// the theme's colours; each draws inside the box it is given.
#include <cairo.h>

#include "platform/geometry.h"
#include "ui/theme.h"

namespace tg {

// The ten categories of small puzzles, index 0..9 standing for m1..m10.
inline constexpr int categoryCount = 10;
inline constexpr Tri categoryNames[categoryCount] = {
    {"동물", "どうぶつ", "Animals"},
    {"음식", "たべもの", "Food"},
    {"식물과 꽃", "草花", "Plants & flowers"},
    {"우리 집", "おうち", "Home"},
    {"마을", "まち", "Town"},
    {"하늘과 날씨", "空とお天気", "Sky & weather"},
    {"바다", "うみ", "Sea"},
    {"놀이와 운동", "あそびとスポーツ", "Play & sport"},
    {"탈것", "のりもの", "Vehicles"},
    {"햄스터 생활", "ハムスターの暮らし", "Hamster life"},
};
// The name of category `index` (0..9); an index outside that range gives "".
const char* categoryName(int index, Lang lang);
// Each category's own accent colour (the emblem's disc).
Colour categoryColour(int index);

// A round emblem for the category, centred in `box` (diameter = shorter side).
void paintCategoryEmblem(cairo_t* cr, int index, const Rect& box);

enum class Backdrop { Main, Mode, List, Board, Result };
inline constexpr int backdropCount = 5;
const char* backdropName(Backdrop b);
// Fills the whole `box` (normally the 576 x 1024 stage).
void paintBackdrop(cairo_t* cr, Backdrop which, const Rect& box);
// Where the hamsters of the main screen have room to stand (the open lawn).
Rect mainYardArea(const Rect& stage);

// Pieces of the town the backdrops are made of, for scenes drawn at run time
// (the movies). Each draws at the place it is given, in the theme's colours.
void paintSky(cairo_t* cr, const Rect& r, Colour top, Colour bottom);
// A hill across `span`, its ridge around y = top, `amp` high.
void paintHill(cairo_t* cr, const Rect& span, double top, double amp, double phase, Colour colour);
// The hamsters' house, `size` wide, its roof's peak near (x + size / 2, y).
void paintHouse(cairo_t* cr, double x, double y, double size);
void paintCloud(cairo_t* cr, double x, double y, double width, Colour colour);
void paintFlower(cairo_t* cr, double x, double y, double r, Colour petal);
// A round tree whose trunk stands on (x, y).
void paintTree(cairo_t* cr, double x, double y, double size);
void paintFence(cairo_t* cr, const Rect& span, double y, double height);

} // namespace tg
