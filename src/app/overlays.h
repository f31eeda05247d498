#pragma once
// Where each overlay is made: one function per overlay slot of the root, so
// the root composes each from the floors below in one place (the lesson gets
// its hamsters here, from the hamster art).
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
// howMc: the lesson `HowToDesc`, with its talking and pointing hamster.
DisplayPtr howMc(LessonHost& host);
// tipMc: the tip pages `Tip`.
DisplayPtr tipMc(TipHost& host);
// intro: the intro card `Intro` (its markMc on frame 1 Korean, 2 Japanese, 3 English).
DisplayPtr intro(Shell& shell, std::function<void()> close);
// endClip: the ending card `EndMc`, celebrating with up to five of the yard's `hamsters`.
DisplayPtr endClip(Shell& shell, int hamsters, std::function<void()> close);

} // namespace overlays
} // namespace tg
