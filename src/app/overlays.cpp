/*
 * Builds overlay objects around the host or shell passed in and returns them as shared pointers
 * for the caller to show. Nothing is kept here between calls. Where an overlay needs a frame, a
 * name or a hamster number, it is set before the object is handed over, and the closing callbacks
 * of the two cards are moved into them.
 */
#include "app/overlays.h"

#include "app/movie_cards.h"

#include "game/dialog_hosts.h"
#include "game/hamster_host.h"
#include "game/tutorial_hosts.h"
#include "hamsters/acting_ham.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "screens/pop_dialog.h"
#include "tutorial/how_to_desc.h"
#include "tutorial/tip.h"

namespace tg::overlays {

DisplayPtr popMc(DialogHost& host, int frame)
{
    auto pop = std::make_shared<Pop>(host);
    pop->show(frame);
    return pop;
}

DisplayPtr replayMc(ReviewHost& host) { return makeReplayPrompt(host); }

DisplayPtr collectCat(HamsterHost& host, int nowCatNum)
{
    auto book = std::make_shared<CollectCat>(host, nowCatNum);
    book->name = "collectCat";
    return book;
}

DisplayPtr viewcat(HamsterHost& host, int k)
{
    auto notice = std::make_shared<CatNew>(host);
    notice->name = "viewcat";
    notice->showCat(k);
    return notice;
}

DisplayPtr howMc(LessonHost& host)
{
    return std::make_shared<HowToDesc>(host, LessonArt{makeTeacherHam(1), std::make_shared<PointingHam>(1)});
}

DisplayPtr tipMc(TipHost& host) { return std::make_shared<Tip>(host); }

DisplayPtr intro(Shell& shell, std::function<void()> close)
{
    // The language is read once, as the card is made.
    return std::make_shared<Intro>(shell.gLanguageMode(), std::move(close));
}

DisplayPtr endClip(Shell& shell, int hamsters, std::function<void()> close)
{
    return std::make_shared<EndMc>(shell.gLanguageMode(), hamsters, std::move(close));
}

} // namespace tg::overlays
