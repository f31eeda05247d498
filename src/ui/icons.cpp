// The icons as data: each is a list of path steps on the 24-unit grid, read
// by one small painter. A new icon is a new row of the table.
#include "ui/icons.h"
#include "ui/path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace tg {
namespace {

using path::pi;

// What one step does. run() carries out the painting, state and transform steps and FromArcEnd
// itself; the rest go to addToPath(), which just extends the current path. A new value needs a
// case in one of the two, or it is silently skipped.
enum class Op : std::uint8_t {
    Move, Line, Curve, Arc, Close, SubPath, // cairo's own path steps
    Circle, RoundRect, Rectangle,           // closed shapes (x, y, r) / (x, y, w, h[, r])
    Star,     // a five-pointed star: centre, outer and inner radius
    Gear,     // a gear: centre, teeth, outer and inner radius
    FromArcEnd, // later points are offsets from the point at angle a of a circle
    Stroke,   // round caps and joins, of a width
    Fill, FillPreserve, FillEvenOdd,
    Save, Restore, Translate, Scale, Rotate,
};

// One instruction with its numbers. Six slots are enough for the largest step, a Curve with three
// points; a step with fewer numbers leaves the rest at zero.
struct Step {
    Op op;
    double v[6] = {};
};

constexpr Step M(double x, double y) { return {Op::Move, {x, y}}; }
constexpr Step L(double x, double y) { return {Op::Line, {x, y}}; }
constexpr Step C(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return {Op::Curve, {x1, y1, x2, y2, x3, y3}};
}
// Angles are in radians, from the positive x axis towards positive y, so -pi / 2 is the top. cairo
// joins an arc to the current point, which lets the bulb and the padlock's shackle continue their
// outline; SubPath before an arc prevents the joining line, as between the speaker's two waves.
constexpr Step A(double cx, double cy, double r, double from, double to) { return {Op::Arc, {cx, cy, r, from, to}}; }
constexpr Step Z{Op::Close};
constexpr Step SubPath{Op::SubPath};
constexpr Step O(double cx, double cy, double r) { return {Op::Circle, {cx, cy, r}}; }
constexpr Step RR(double x, double y, double w, double h, double r) { return {Op::RoundRect, {x, y, w, h, r}}; }
constexpr Step R(double x, double y, double w, double h) { return {Op::Rectangle, {x, y, w, h}}; }
constexpr Step StarOf(double cx, double cy, double outer, double inner) { return {Op::Star, {cx, cy, outer, inner}}; }
constexpr Step GearOf(double cx, double cy, int teeth, double outer, double inner)
{
    return {Op::Gear, {cx, cy, double(teeth), outer, inner}};
}
constexpr Step FromArcEnd(double cx, double cy, double r, double angle) { return {Op::FromArcEnd, {cx, cy, r, angle}}; }
constexpr Step S(double width) { return {Op::Stroke, {width}}; }
constexpr Step Fill{Op::Fill};
constexpr Step FillPreserve{Op::FillPreserve};
// Overlaps cut holes here: the door in the house, the keyhole in the padlock, the bore of the
// gear.
constexpr Step EvenOdd{Op::FillEvenOdd};
constexpr Step Save{Op::Save};
constexpr Step Restore{Op::Restore};
constexpr Step T(double x, double y) { return {Op::Translate, {x, y}}; }
constexpr Step Sc(double x, double y) { return {Op::Scale, {x, y}}; }
constexpr Step Rot(double radians) { return {Op::Rotate, {radians}}; }

using Steps = std::vector<Step>;

// Copies the parts end to end. Order matters: a transform list put first applies to the points and
// strokes that follow, which is how one shape serves several icons.
Steps join(std::initializer_list<Steps> parts)
{
    Steps out;
    for (const Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Symmetric about x = 12, from the bottom tip up the left lobe to the notch at (12, 6.4) and back
// down the right. It ends without a paint step, so the table can fill it for one icon and stroke
// it for the other.
const Steps kHeart = {M(12, 21), C(5, 15.8, 2, 12.2, 2, 8.6), C(2, 5.6, 4.4, 3.4, 7.1, 3.4),
                      C(9.1, 3.4, 11, 4.6, 12, 6.4), C(13, 4.6, 14.9, 3.4, 16.9, 3.4),
                      C(19.6, 3.4, 22, 5.6, 22, 8.6), C(22, 12.2, 19, 15.8, 12, 21), Z};
const Steps kArrowRight = {M(9, 4.5), L(16.5, 12), L(9, 19.5), S(3.4)};
// Redo mirrors this list with x -> 24 - x, so the arrow tip at (4, 9) lands on (20, 9).
const Steps kUndo = {M(8.5, 4.5), L(4, 9), L(8.5, 13.5), M(4.5, 9), L(14, 9), C(17.8, 9, 20.5, 11.6, 20.5, 14.8),
                     C(20.5, 18, 17.8, 20.2, 14, 20.2), L(9.5, 20.2), S(3)};
// The board's input modes and the drag pointer's handle.
const Steps kMove = {M(12, 3.5), L(12, 20.5), M(3.5, 12), L(20.5, 12), S(2.4), M(9, 6.5), L(12, 3.5), L(15, 6.5),
                     M(9, 17.5), L(12, 20.5), L(15, 17.5), M(6.5, 9), L(3.5, 12), L(6.5, 15), M(17.5, 9),
                     L(20.5, 12), L(17.5, 15), S(2.4)};
const Steps kTarget = {O(12, 12, 6.6), S(2.4), M(12, 2.5), L(12, 6.5), M(12, 17.5), L(12, 21.5), M(2.5, 12),
                       L(6.5, 12), M(17.5, 12), L(21.5, 12), S(2.4), O(12, 12, 1.8), Fill};
const Steps kDPad = {M(9, 2.5), L(15, 2.5), L(15, 9), L(21.5, 9), L(21.5, 15), L(15, 15), L(15, 21.5), L(9, 21.5),
                     L(9, 15), L(2.5, 15), L(2.5, 9), L(9, 9), Z, S(2), M(12, 4.6), L(14, 7), L(10, 7), Z,
                     M(12, 19.4), L(14, 17), L(10, 17), Z, M(4.6, 12), L(7, 10), L(7, 14), Z, M(19.4, 12),
                     L(17, 10), L(17, 14), Z, Fill};
// The four rounded boxes overlap; the winding rule of a plain Fill merges them into one
// silhouette, where even-odd would punch holes.
const Steps kTap = {RR(8.6, 2, 4.8, 12.5, 2.4), RR(12.4, 8.2, 4, 7, 2), RR(15.6, 9.2, 3.8, 6.4, 1.9),
                    RR(5.2, 11.2, 14.2, 10.8, 4.2), Fill, M(4.4, 13.6), L(6.6, 16.8), S(3.4)};
// An almost full circle with a gap of 1 radian centred on the top: it starts 0.5 past -pi / 2 and
// stops 0.5 short of coming round to it again. The arrowhead is placed at kRestartTo.
constexpr double kRestartFrom = -pi / 2 + 0.5, kRestartTo = -pi / 2 + 2 * pi - 0.5;

struct IconDef {
    IconId id;
    const char* name;
    Steps steps;
};

// Built once, on the first call, by copying the shared step lists above. Those are set up at
// program start, so no static initialiser in another source file may paint an icon.
const std::vector<IconDef>& iconTable()
{
    static const std::vector<IconDef> table = {
        {IconId::None, "none", {}},
        {IconId::Back, "back", {M(19.5, 12), L(5.5, 12), M(11, 5.5), L(4.5, 12), L(11, 18.5), S(3.2)}},
        {IconId::Home, "home",
         {M(2.8, 11.6), L(12, 3.6), L(21.2, 11.6), S(2.6), M(5.8, 10.2), L(12, 5), L(18.2, 10.2), L(18.2, 19.2),
          C(18.2, 20.2, 17.6, 20.8, 16.6, 20.8), L(7.4, 20.8), C(6.4, 20.8, 5.8, 20.2, 5.8, 19.2), Z,
          RR(10, 13.6, 4, 7.2, 1.6), EvenOdd}},
        {IconId::Gear, "gear", {GearOf(12, 12, 8, 10.4, 7.8), O(12, 12, 3.4), EvenOdd}},
        {IconId::Book, "book",
         {M(12, 6.2), C(9.5, 4.6, 6.2, 4.2, 2.8, 4.8), L(2.8, 18.6), C(6.2, 18, 9.5, 18.4, 12, 20),
          C(14.5, 18.4, 17.8, 18, 21.2, 18.6), L(21.2, 4.8), C(17.8, 4.2, 14.5, 4.6, 12, 6.2), Z, M(12, 6.2),
          L(12, 19.4), S(2.4)}},
        {IconId::Question, "question",
         {A(12, 8.6, 4.8, pi * 1.05, pi * 2.25), C(13.2, 12.6, 12, 13, 12, 15), S(3.2), O(12, 19.8, 1.9), Fill}},
        {IconId::Play, "play", {M(8, 5.2), L(18.8, 12), L(8, 18.8), Z, FillPreserve, S(2.4)}},
        {IconId::Film, "film",
         {RR(2.5, 5, 19, 14, 2.4), RR(4.2 + 0 * 3.4, 6.4, 2, 1.8, 0.5), RR(4.2 + 0 * 3.4, 15.8, 2, 1.8, 0.5),
          RR(4.2 + 1 * 3.4, 6.4, 2, 1.8, 0.5), RR(4.2 + 1 * 3.4, 15.8, 2, 1.8, 0.5),
          RR(4.2 + 2 * 3.4, 6.4, 2, 1.8, 0.5), RR(4.2 + 2 * 3.4, 15.8, 2, 1.8, 0.5),
          RR(4.2 + 3 * 3.4, 6.4, 2, 1.8, 0.5), RR(4.2 + 3 * 3.4, 15.8, 2, 1.8, 0.5),
          RR(4.2 + 4 * 3.4, 6.4, 2, 1.8, 0.5), RR(4.2 + 4 * 3.4, 15.8, 2, 1.8, 0.5), M(10, 9.6), L(15, 12),
          L(10, 14.4), Z, EvenOdd}},
        {IconId::HeartFull, "heart-full", join({kHeart, {Fill}})},
        {IconId::HeartEmpty, "heart-empty", join({{T(12, 12), Sc(0.88, 0.88), T(-12, -12)}, kHeart, {S(2.6)}})},
        {IconId::Hint, "hint",
         {M(8.8, 15.6), C(6.8, 14.2, 5.6, 12.2, 5.6, 10), A(12, 10, 6.4, pi, 2 * pi),
          C(18.4, 12.2, 17.2, 14.2, 15.2, 15.6), Z, Fill, RR(8.8, 16.6, 6.4, 2, 1), RR(9.8, 19.4, 4.4, 2.2, 1.1),
          Fill}},
        {IconId::Undo, "undo", kUndo},
        {IconId::Redo, "redo", join({{T(24, 0), Sc(-1, 1)}, kUndo})},
        {IconId::Pencil, "pencil",
         {T(12, 12), Rot(-pi / 4), RR(-10, -3.4, 3.4, 6.8, 1.2), R(-5.6, -3.4, 10.2, 6.8), M(5.6, -3.4),
          L(10.6, 0), L(5.6, 3.4), Z, Fill}},
        {IconId::FillSquare, "fill-square", {RR(4, 4, 16, 16, 3.2), Fill}},
        {IconId::Cross, "cross", {M(5.5, 5.5), L(18.5, 18.5), M(18.5, 5.5), L(5.5, 18.5), S(3.6)}},
        {IconId::ArrowLeft, "arrow-left", {M(15, 4.5), L(7.5, 12), L(15, 19.5), S(3.4)}},
        {IconId::ArrowRight, "arrow-right", kArrowRight},
        {IconId::Lock, "lock",
         {M(7.4, 11), L(7.4, 8), A(12, 8, 4.6, pi, 2 * pi), L(16.6, 11), S(2.6), RR(4.4, 10.4, 15.2, 11, 2.6),
          O(12, 14.6, 1.8), R(11.2, 15, 1.6, 3.4), EvenOdd}},
        {IconId::Star, "star", {StarOf(12, 12.8, 10, 4.4), FillPreserve, S(1.6)}},
        {IconId::Music, "music",
         {Save, T(7, 18), Sc(1.25, 1), O(0, 0, 2.8), Restore, Save, T(17, 16), Sc(1.25, 1), O(0, 0, 2.8), Restore,
          Fill, M(9.8, 18), L(9.8, 5.8), L(19.8, 3.4), L(19.8, 16), S(2.2), M(9.8, 5.8), L(19.8, 3.4),
          L(19.8, 6.6), L(9.8, 9), Z, Fill}},
        {IconId::Speaker, "speaker",
         {M(2.5, 9), L(6.8, 9), L(12, 4.4), L(12, 19.6), L(6.8, 15), L(2.5, 15), Z, FillPreserve, S(1.6),
          A(12.5, 12, 4.4, -pi / 4, pi / 4), SubPath, A(12.5, 12, 8.4, -pi / 4, pi / 4), S(2.3)}},
        {IconId::Check, "check", {M(4.5, 12.5), L(9.8, 17.8), L(19.5, 6.5), S(3.6)}},
        {IconId::Restart, "restart",
         {A(12, 12.6, 7.6, kRestartFrom, kRestartTo), S(3), FromArcEnd(12, 12.6, 7.6, kRestartTo), M(4.4, -0.4),
          L(-0.6, -4.2), L(-0.8, 3.8), Z, FillPreserve, S(1.4)}},
        {IconId::List, "list",
         {O(4.8, 6 + 0 * 6, 1.9), Fill, M(9.5, 6 + 0 * 6), L(20.5, 6 + 0 * 6), S(3), O(4.8, 6 + 1 * 6, 1.9), Fill,
          M(9.5, 6 + 1 * 6), L(20.5, 6 + 1 * 6), S(3), O(4.8, 6 + 2 * 6, 1.9), Fill, M(9.5, 6 + 2 * 6),
          L(20.5, 6 + 2 * 6), S(3)}},
        {IconId::Save, "save",
         {M(12, 3.5), L(12, 14), M(7.2, 9.6), L(12, 14.4), L(16.8, 9.6), M(3.6, 15), L(3.6, 19.4), L(20.4, 19.4),
          L(20.4, 15), S(3)}},
        {IconId::Exit, "exit",
         {M(13.5, 4), L(5, 4), L(5, 20), L(13.5, 20), S(2.6), M(10, 12), L(20.5, 12), M(16.5, 8), L(20.5, 12),
          L(16.5, 16), S(2.8)}},
        {IconId::Hamster, "hamster",
         {O(5.6, 6.6, 3.2), O(18.4, 6.6, 3.2), Fill, Save, T(12, 13.4), Sc(1.0, 0.86), O(0, 0, 9.6), Restore,
          O(8.4, 12.4, 1.5), O(15.6, 12.4, 1.5), Save, T(12, 15.6), Sc(1.4, 1), O(0, 0, 1.1), Restore, EvenOdd}},
        {IconId::Picture, "picture",
         {RR(3, 4.5, 18, 15, 2.6), S(2.4), O(15.6, 9.4, 1.9), Fill, M(5.2, 17.6), L(10, 11.4), L(13.4, 15.2),
          L(15.4, 13.2), L(18.8, 17.6), Z, Fill}},
        {IconId::ArrowUp, "arrow-up", join({{T(12, 12), Rot(-pi / 2), T(-12, -12)}, kArrowRight})},
        {IconId::ArrowDown, "arrow-down", join({{T(12, 12), Rot(pi / 2), T(-12, -12)}, kArrowRight})},
        {IconId::Move, "move", kMove},
        {IconId::Target, "target", kTarget},
        {IconId::DPad, "d-pad", kDPad},
        {IconId::Tap, "tap", kTap},
        {IconId::Contrast, "contrast", {O(12, 12, 8.4), S(2.4), A(12, 12, 8.4, -pi / 2, pi / 2), Z, Fill}},
    };
    return table;
}

void strokeRound(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The winding rule is put back because the fill rule lives in the cairo context and a later plain
// Fill would otherwise inherit it.
void fillEvenOdd(cairo_t* cr)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting at the
// top. For the star icon (12, 12.8, 10, 4.4) the first is (12, 2.8) and the second about (14.6,
// 9.2).
void starPath(cairo_t* cr, const double* v)
{
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? v[2] : v[3];
        const double a = -pi / 2 + i * pi / 5;
        if (i == 0)
            cairo_move_to(cr, v[0] + r * std::cos(a), v[1] + r * std::sin(a));
        else
            cairo_line_to(cr, v[0] + r * std::cos(a), v[1] + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Four points make a tooth, two on the outer radius and two on the inner, evenly spaced. Eight
// teeth give 32 points, 11.25 degrees apart, the first at the top; sloped flanks join the two
// radii.
void gearPath(cairo_t* cr, const double* v)
{
    const int points = static_cast<int>(v[2]) * 4;
    for (int i = 0; i < points; ++i) {
        const double a = (i / double(points)) * 2 * pi - pi / 2;
        const int phase = i % 4;
        const double r = (phase == 0 || phase == 1) ? v[3] : v[4];
        const double x = v[0] + r * std::cos(a), y = v[1] + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Path steps; points are offsets from (ox, oy) after a FromArcEnd.
void addToPath(cairo_t* cr, const Step& s, double ox, double oy)
{
    const double* v = s.v;
    switch (s.op) {
    case Op::Move: cairo_move_to(cr, ox + v[0], oy + v[1]); return;
    case Op::Line: cairo_line_to(cr, ox + v[0], oy + v[1]); return;
    // Only Move and Line add the offset; from here on the coordinates are taken as they stand, so
    // an icon that uses FromArcEnd has to continue with those two.
    case Op::Curve: cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); return;
    case Op::Arc: cairo_arc(cr, v[0], v[1], v[2], v[3], v[4]); return;
    case Op::Close: cairo_close_path(cr); return;
    case Op::SubPath: cairo_new_sub_path(cr); return;
    case Op::Circle: path::circle(cr, v[0], v[1], v[2]); return;
    case Op::RoundRect: path::rrect(cr, v[0], v[1], v[2], v[3], v[4]); return;
    case Op::Rectangle: cairo_rectangle(cr, v[0], v[1], v[2], v[3]); return;
    case Op::Star: starPath(cr, v); return;
    case Op::Gear: gearPath(cr, v); return;
    default: return;
    }
}

// Plays the steps in order on the caller's context, which must already hold the colour and the
// grid scale. Saves and restores in a list have to balance, or the context would be left in the
// wrong state.
void run(cairo_t* cr, const Steps& steps)
{
    double ox = 0, oy = 0;
    for (const Step& s : steps) {
        const double* v = s.v;
        switch (s.op) {
        case Op::FromArcEnd:
            // For the restart icon this gives about (8.36, 5.93), so its M(4.4, -0.4) starts the
            // arrowhead near (12.76, 5.53).
            ox = v[0] + v[2] * std::cos(v[3]);
            oy = v[1] + v[2] * std::sin(v[3]);
            break;
        case Op::Stroke: strokeRound(cr, v[0]); break;
        case Op::Fill: cairo_fill(cr); break;
        // Keeps the path for the Stroke that follows, whose round joins soften the filled shape's
        // corners.
        case Op::FillPreserve: cairo_fill_preserve(cr); break;
        case Op::FillEvenOdd: fillEvenOdd(cr); break;
        // The path is not part of what cairo saves. A circle added under a Scale therefore stays
        // an ellipse after Restore, and the later paint step works in plain grid units again; the
        // note heads and the hamster's face are made this way.
        case Op::Save: cairo_save(cr); break;
        case Op::Restore: cairo_restore(cr); break;
        case Op::Translate: cairo_translate(cr, v[0], v[1]); break;
        case Op::Scale: cairo_scale(cr, v[0], v[1]); break;
        case Op::Rotate: cairo_rotate(cr, v[0]); break;
        default: addToPath(cr, s, ox, oy); break;
        }
    }
}

// Matches on id, so the table's rows may stand in another order than the enum. An id with no row,
// such as Count_, gives nullptr.
const IconDef* defOf(IconId id)
{
    const auto& table = iconTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const IconDef& d) { return d.id == id; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

const char* iconName(IconId id)
{
    const IconDef* d = defOf(id);
    return d ? d->name : "?";
}

void paintIcon(cairo_t* cr, IconId id, const Rect& box, Colour colour)
{
    if (box.empty() || id == IconId::None || id == IconId::Count_) return;
    const IconDef* d = defOf(id);
    if (!d) return;
    // A 48 x 30 box gives side 30: the icon moves 9 to the right and is scaled by 1.25.
    const double side = std::min(box.width, box.height);
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.width - side) / 2, box.y + (box.height - side) / 2);
    cairo_scale(cr, side / 24.0, side / 24.0);
    // Drops a path the caller may have left open, which the first paint step would otherwise
    // include.
    cairo_new_path(cr);
    setSource(cr, colour);
    run(cr, d->steps);
    // cairo_restore() does not bring back or clear a path, so anything left over is dropped here.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace tg
