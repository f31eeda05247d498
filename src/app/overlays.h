#pragma once
// Where each overlay is made: one function per overlay slot of the root. An
// overlay still stood in for by a plain card (the lesson, the tip pages, the
// intro and ending cards) is made here and nowhere else, so its real
// component plugs in by changing only its function.
#include <functional>

#include "platform/display_object.h"

namespace tg {

class DialogHost;
class ReviewHost;
class HamsterHost;
class LessonHost;
class TipHost;
class Shell;

namespace overlays {

// popMc: the pop-up dialog `Pop` on frame 1 (pause), 2 (game over) or 3 (exit).
DisplayPtr popMc(DialogHost& host, int frame);
// replayMc: the review prompt in the player's language.
DisplayPtr replayMc(ReviewHost& host);
// collectCat: the collection book with hamsters 1..nowCatNum unlocked.
DisplayPtr collectCat(HamsterHost& host, int nowCatNum);
// viewcat: the new-hamster notice for hamster k.
DisplayPtr viewcat(HamsterHost& host, int k);
// howMc: the lesson `HowToDesc`. Stand-in: a close button over the board.
DisplayPtr howMc(LessonHost& host);
// tipMc: the tip pages `Tip`. Stand-in: one card of tips with a close button.
DisplayPtr tipMc(TipHost& host);
// intro: the intro card `Intro` (frame 1 Korean, 2 Japanese, 3 English). Stand-in: a card.
DisplayPtr intro(Shell& shell, std::function<void()> close);
// endClip: the ending card `EndMc`. Stand-in: a card.
DisplayPtr endClip(Shell& shell, std::function<void()> close);

} // namespace overlays
} // namespace tg
