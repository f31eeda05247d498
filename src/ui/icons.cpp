#include "ui/icons.h"
#include "ui/path.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

using path::circle;
using path::pi;
using path::rrect;

void stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillEvenOdd(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}


void heartPath(cairo_t* cr) {
    cairo_move_to(cr, 12, 21);
    cairo_curve_to(cr, 5, 15.8, 2, 12.2, 2, 8.6);
    cairo_curve_to(cr, 2, 5.6, 4.4, 3.4, 7.1, 3.4);
    cairo_curve_to(cr, 9.1, 3.4, 11, 4.6, 12, 6.4);
    cairo_curve_to(cr, 13, 4.6, 14.9, 3.4, 16.9, 3.4);
    cairo_curve_to(cr, 19.6, 3.4, 22, 5.6, 22, 8.6);
    cairo_curve_to(cr, 22, 12.2, 19, 15.8, 12, 21);
    cairo_close_path(cr);
}

void undoPath(cairo_t* cr) {
    cairo_move_to(cr, 8.5, 4.5);
    cairo_line_to(cr, 4, 9);
    cairo_line_to(cr, 8.5, 13.5);
    cairo_move_to(cr, 4.5, 9);
    cairo_line_to(cr, 14, 9);
    cairo_curve_to(cr, 17.8, 9, 20.5, 11.6, 20.5, 14.8);
    cairo_curve_to(cr, 20.5, 18, 17.8, 20.2, 14, 20.2);
    cairo_line_to(cr, 9.5, 20.2);
}

void chevron(cairo_t* cr, bool left) {
    if (left) {
        cairo_move_to(cr, 15, 4.5);
        cairo_line_to(cr, 7.5, 12);
        cairo_line_to(cr, 15, 19.5);
    } else {
        cairo_move_to(cr, 9, 4.5);
        cairo_line_to(cr, 16.5, 12);
        cairo_line_to(cr, 9, 19.5);
    }
    stroke(cr, 3.4);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -pi / 2 + i * pi / 5;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void drawIcon(cairo_t* cr, IconId id) {
    switch (id) {
    case IconId::None:
    case IconId::Count_: return;
    case IconId::Back:
        cairo_move_to(cr, 19.5, 12);
        cairo_line_to(cr, 5.5, 12);
        cairo_move_to(cr, 11, 5.5);
        cairo_line_to(cr, 4.5, 12);
        cairo_line_to(cr, 11, 18.5);
        stroke(cr, 3.2);
        return;
    case IconId::Home:
        cairo_move_to(cr, 2.8, 11.6);
        cairo_line_to(cr, 12, 3.6);
        cairo_line_to(cr, 21.2, 11.6);
        stroke(cr, 2.6);
        cairo_move_to(cr, 5.8, 10.2);
        cairo_line_to(cr, 12, 5);
        cairo_line_to(cr, 18.2, 10.2);
        cairo_line_to(cr, 18.2, 19.2);
        cairo_curve_to(cr, 18.2, 20.2, 17.6, 20.8, 16.6, 20.8);
        cairo_line_to(cr, 7.4, 20.8);
        cairo_curve_to(cr, 6.4, 20.8, 5.8, 20.2, 5.8, 19.2);
        cairo_close_path(cr);
        rrect(cr, 10, 13.6, 4, 7.2, 1.6);
        fillEvenOdd(cr);
        return;
    case IconId::Gear: {
        const int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            const double a = (i / double(teeth * 4)) * 2 * pi - pi / 2;
            const int phase = i % 4;
            const double r = (phase == 0 || phase == 1) ? 10.4 : 7.8;
            const double x = 12 + r * std::cos(a), y = 12 + r * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        circle(cr, 12, 12, 3.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillEvenOdd(cr);
        return;
    }
    case IconId::Book:
        cairo_move_to(cr, 12, 6.2);
        cairo_curve_to(cr, 9.5, 4.6, 6.2, 4.2, 2.8, 4.8);
        cairo_line_to(cr, 2.8, 18.6);
        cairo_curve_to(cr, 6.2, 18, 9.5, 18.4, 12, 20);
        cairo_curve_to(cr, 14.5, 18.4, 17.8, 18, 21.2, 18.6);
        cairo_line_to(cr, 21.2, 4.8);
        cairo_curve_to(cr, 17.8, 4.2, 14.5, 4.6, 12, 6.2);
        cairo_close_path(cr);
        cairo_move_to(cr, 12, 6.2);
        cairo_line_to(cr, 12, 19.4);
        stroke(cr, 2.4);
        return;
    case IconId::Question:
        cairo_arc(cr, 12, 8.6, 4.8, pi * 1.05, pi * 2.25);
        cairo_curve_to(cr, 13.2, 12.6, 12, 13, 12, 15);
        stroke(cr, 3.2);
        circle(cr, 12, 19.8, 1.9);
        cairo_fill(cr);
        return;
    case IconId::Play:
        cairo_move_to(cr, 8, 5.2);
        cairo_line_to(cr, 18.8, 12);
        cairo_line_to(cr, 8, 18.8);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        stroke(cr, 2.4);
        return;
    case IconId::Film:
        rrect(cr, 2.5, 5, 19, 14, 2.4);
        for (int i = 0; i < 5; ++i) {
            rrect(cr, 4.2 + i * 3.4, 6.4, 2, 1.8, 0.5);
            rrect(cr, 4.2 + i * 3.4, 15.8, 2, 1.8, 0.5);
        }
        cairo_move_to(cr, 10, 9.6);
        cairo_line_to(cr, 15, 12);
        cairo_line_to(cr, 10, 14.4);
        cairo_close_path(cr);
        fillEvenOdd(cr);
        return;
    case IconId::HeartFull:
        heartPath(cr);
        cairo_fill(cr);
        return;
    case IconId::HeartEmpty:
        cairo_translate(cr, 12, 12);
        cairo_scale(cr, 0.88, 0.88);
        cairo_translate(cr, -12, -12);
        heartPath(cr);
        stroke(cr, 2.6);
        return;
    case IconId::Hint:
        cairo_move_to(cr, 8.8, 15.6);
        cairo_curve_to(cr, 6.8, 14.2, 5.6, 12.2, 5.6, 10);
        cairo_arc(cr, 12, 10, 6.4, pi, 2 * pi);
        cairo_curve_to(cr, 18.4, 12.2, 17.2, 14.2, 15.2, 15.6);
        cairo_close_path(cr);
        cairo_fill(cr);
        rrect(cr, 8.8, 16.6, 6.4, 2, 1);
        rrect(cr, 9.8, 19.4, 4.4, 2.2, 1.1);
        cairo_fill(cr);
        return;
    case IconId::Undo:
        undoPath(cr);
        stroke(cr, 3);
        return;
    case IconId::Redo:
        cairo_translate(cr, 24, 0);
        cairo_scale(cr, -1, 1);
        undoPath(cr);
        stroke(cr, 3);
        return;
    case IconId::Pencil:
        cairo_translate(cr, 12, 12);
        cairo_rotate(cr, -pi / 4);
        rrect(cr, -10, -3.4, 3.4, 6.8, 1.2);  // eraser
        cairo_rectangle(cr, -5.6, -3.4, 10.2, 6.8);
        cairo_move_to(cr, 5.6, -3.4);
        cairo_line_to(cr, 10.6, 0);
        cairo_line_to(cr, 5.6, 3.4);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    case IconId::FillSquare:
        rrect(cr, 4, 4, 16, 16, 3.2);
        cairo_fill(cr);
        return;
    case IconId::Cross:
        cairo_move_to(cr, 5.5, 5.5);
        cairo_line_to(cr, 18.5, 18.5);
        cairo_move_to(cr, 18.5, 5.5);
        cairo_line_to(cr, 5.5, 18.5);
        stroke(cr, 3.6);
        return;
    case IconId::ArrowLeft: chevron(cr, true); return;
    case IconId::ArrowRight: chevron(cr, false); return;
    case IconId::Lock:
        cairo_move_to(cr, 7.4, 11);
        cairo_line_to(cr, 7.4, 8);
        cairo_arc(cr, 12, 8, 4.6, pi, 2 * pi);
        cairo_line_to(cr, 16.6, 11);
        stroke(cr, 2.6);
        rrect(cr, 4.4, 10.4, 15.2, 11, 2.6);
        circle(cr, 12, 14.6, 1.8);
        cairo_rectangle(cr, 11.2, 15, 1.6, 3.4);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    case IconId::Star:
        starPath(cr, 12, 12.8, 10, 4.4);
        cairo_fill_preserve(cr);
        stroke(cr, 1.6);
        return;
    case IconId::Music:
        cairo_save(cr);
        cairo_translate(cr, 7, 18);
        cairo_scale(cr, 1.25, 1);
        circle(cr, 0, 0, 2.8);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 17, 16);
        cairo_scale(cr, 1.25, 1);
        circle(cr, 0, 0, 2.8);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_move_to(cr, 9.8, 18);
        cairo_line_to(cr, 9.8, 5.8);
        cairo_line_to(cr, 19.8, 3.4);
        cairo_line_to(cr, 19.8, 16);
        stroke(cr, 2.2);
        cairo_move_to(cr, 9.8, 5.8);
        cairo_line_to(cr, 19.8, 3.4);
        cairo_line_to(cr, 19.8, 6.6);
        cairo_line_to(cr, 9.8, 9);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    case IconId::Speaker:
        cairo_move_to(cr, 2.5, 9);
        cairo_line_to(cr, 6.8, 9);
        cairo_line_to(cr, 12, 4.4);
        cairo_line_to(cr, 12, 19.6);
        cairo_line_to(cr, 6.8, 15);
        cairo_line_to(cr, 2.5, 15);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        stroke(cr, 1.6);
        cairo_arc(cr, 12.5, 12, 4.4, -pi / 4, pi / 4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 12.5, 12, 8.4, -pi / 4, pi / 4);
        stroke(cr, 2.3);
        return;
    case IconId::Check:
        cairo_move_to(cr, 4.5, 12.5);
        cairo_line_to(cr, 9.8, 17.8);
        cairo_line_to(cr, 19.5, 6.5);
        stroke(cr, 3.6);
        return;
    case IconId::Restart: {
        const double a0 = -pi / 2 + 0.5, a1 = -pi / 2 + 2 * pi - 0.5;
        cairo_arc(cr, 12, 12.6, 7.6, a0, a1);
        stroke(cr, 3);
        const double ex = 12 + 7.6 * std::cos(a1), ey = 12.6 + 7.6 * std::sin(a1);
        cairo_move_to(cr, ex + 4.4, ey - 0.4);
        cairo_line_to(cr, ex - 0.6, ey - 4.2);
        cairo_line_to(cr, ex - 0.8, ey + 3.8);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        stroke(cr, 1.4);
        return;
    }
    case IconId::List:
        for (int i = 0; i < 3; ++i) {
            const double y = 6 + i * 6;
            circle(cr, 4.8, y, 1.9);
            cairo_fill(cr);
            cairo_move_to(cr, 9.5, y);
            cairo_line_to(cr, 20.5, y);
            stroke(cr, 3);
        }
        return;
    case IconId::Save:
        cairo_move_to(cr, 12, 3.5);
        cairo_line_to(cr, 12, 14);
        cairo_move_to(cr, 7.2, 9.6);
        cairo_line_to(cr, 12, 14.4);
        cairo_line_to(cr, 16.8, 9.6);
        cairo_move_to(cr, 3.6, 15);
        cairo_line_to(cr, 3.6, 19.4);
        cairo_line_to(cr, 20.4, 19.4);
        cairo_line_to(cr, 20.4, 15);
        stroke(cr, 3);
        return;
    case IconId::Exit:
        cairo_move_to(cr, 13.5, 4);
        cairo_line_to(cr, 5, 4);
        cairo_line_to(cr, 5, 20);
        cairo_line_to(cr, 13.5, 20);
        stroke(cr, 2.6);
        cairo_move_to(cr, 10, 12);
        cairo_line_to(cr, 20.5, 12);
        cairo_move_to(cr, 16.5, 8);
        cairo_line_to(cr, 20.5, 12);
        cairo_line_to(cr, 16.5, 16);
        stroke(cr, 2.8);
        return;
    case IconId::Hamster:
        circle(cr, 5.6, 6.6, 3.2);
        circle(cr, 18.4, 6.6, 3.2);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 12, 13.4);
        cairo_scale(cr, 1.0, 0.86);
        circle(cr, 0, 0, 9.6);
        cairo_restore(cr);
        circle(cr, 8.4, 12.4, 1.5);
        circle(cr, 15.6, 12.4, 1.5);
        cairo_save(cr);
        cairo_translate(cr, 12, 15.6);
        cairo_scale(cr, 1.4, 1);
        circle(cr, 0, 0, 1.1);
        cairo_restore(cr);
        fillEvenOdd(cr);
        return;
    }
}

} // namespace

const char* iconName(IconId id) {
    switch (id) {
    case IconId::None: return "none";
    case IconId::Back: return "back";
    case IconId::Home: return "home";
    case IconId::Gear: return "gear";
    case IconId::Book: return "book";
    case IconId::Question: return "question";
    case IconId::Play: return "play";
    case IconId::Film: return "film";
    case IconId::HeartFull: return "heart-full";
    case IconId::HeartEmpty: return "heart-empty";
    case IconId::Hint: return "hint";
    case IconId::Undo: return "undo";
    case IconId::Redo: return "redo";
    case IconId::Pencil: return "pencil";
    case IconId::FillSquare: return "fill-square";
    case IconId::Cross: return "cross";
    case IconId::ArrowLeft: return "arrow-left";
    case IconId::ArrowRight: return "arrow-right";
    case IconId::Lock: return "lock";
    case IconId::Star: return "star";
    case IconId::Music: return "music";
    case IconId::Speaker: return "speaker";
    case IconId::Check: return "check";
    case IconId::Restart: return "restart";
    case IconId::List: return "list";
    case IconId::Save: return "save";
    case IconId::Exit: return "exit";
    case IconId::Hamster: return "hamster";
    case IconId::Count_: break;
    }
    return "?";
}

void paintIcon(cairo_t* cr, IconId id, const Rect& box, Colour colour) {
    if (box.empty() || id == IconId::None || id == IconId::Count_) return;
    const double side = std::min(box.width, box.height);
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.width - side) / 2, box.y + (box.height - side) / 2);
    cairo_scale(cr, side / 24.0, side / 24.0);
    cairo_new_path(cr);
    setSource(cr, colour);
    drawIcon(cr, id);
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace tg
