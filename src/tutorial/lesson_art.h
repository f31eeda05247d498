#pragma once
// The lesson's look: where its panels stand, and the painters for them, the
// rule examples, the line highlight, the pointers and the keys card.
#include <cairo.h>

#include <vector>

#include "game/language.h"
#include "platform/clip.h"
#include "platform/geometry.h"

namespace tg::lesson {

// Pages 1 to 3: a card over the lower board, the hamster peeking over its edge.
inline constexpr Rect kExplainCard{16, 540, 544, 468};
inline constexpr Point kTeacherOnCard{96, 552};
inline constexpr double kTeacherOnCardScale = 0.95;
inline constexpr Rect kExplainText{44, 620, 488, 180};
inline constexpr Rect kRuleExample{44, 808, 488, 92};
inline constexpr Rect kCardDots{170, 562, 280, 18};
inline constexpr Point kCardClose{484, 552};
inline constexpr Rect kPromptBubble{160, 470, 300, 56};
// Pages 4 to 9: a bar over the top of the board, clear of the column clues
// and of the fill and cross buttons in the corner at its left.
inline constexpr Rect kCoachBar{128, 8, 440, 228};
inline constexpr Point kTeacherOnBar{170, 112};
inline constexpr double kTeacherOnBarScale = 0.55;
inline constexpr Rect kCoachText{206, 30, 336, 132};
inline constexpr Rect kBarDots{206, 206, 180, 16};
inline constexpr Point kBarClose{142, 162};
inline constexpr double kCloseSize = 56;
inline constexpr Rect kNextOnCard{372, 926, 164, 64};
inline constexpr Rect kNextOnBar{396, 164, 160, 62};
inline constexpr Rect kKeysButton{40, 926, 164, 64};
inline constexpr Rect kKeysCard{40, 120, 496, 600};
inline constexpr double kKeyRowsTop = 104, kKeyRowStep = 50;

void paintExplainCard(cairo_t* cr, const Rect& card, int page);
void paintCoachBar(cairo_t* cr, const Rect& bar, int page);
// Page 2: a 3 and its run; page 3: 1 2 and their runs with the gap between.
void paintRuleExample(cairo_t* cr, const Rect& box, int page);
// Honey frames around the lines a practice page asks for.
void paintLineHighlight(cairo_t* cr, const std::vector<Rect>& lines);
// The prompt's bubble, its tail towards the hamster at its lower left.
void paintPromptBubble(cairo_t* cr, const Rect& box);
// The keys card: a title and one row a key (the note under them is a field of its own).
void paintKeysCard(cairo_t* cr, const Rect& card, Lang lang);
// A small pill button face with a label (the lesson's own smaller buttons).
void paintSmallPill(cairo_t* cr, const Rect& r, const char* label, bool primary, bool pressed, Lang lang);

// A pointer that bobs next to a button and points at it, its tip at its
// origin: up at it from below, or left at it from its right. It takes no taps.
class PointerArrow : public Clip {
public:
    enum class Points { Up, Left };
    static constexpr int kFrames = 24;
    explicit PointerArrow(std::string name);
    void pointTo(const Rect& target, Points way);
    Points way() const { return way_; }
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    Points way_ = Points::Up;
};

} // namespace tg::lesson
