#include "app/overlays.h"

#include "game/dialog_hosts.h"
#include "game/hamster_host.h"
#include "game/tutorial_hosts.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "screens/pop_dialog.h"
#include "ui/dialog_card.h"
#include "ui/words.h"

namespace tg::overlays {

namespace th = theme;

namespace {
// The intro card stands below the toast the intro button shows at y = 350.
constexpr double kIntroPanelY = 440;
} // namespace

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
    auto d = std::make_shared<Container>("howMc");
    auto close = makeRoundIconButton("closeBtn", IconId::Cross, th::iconButtonSize);
    close->setPosition(th::stageWidth - th::iconButtonSize - th::spaceM, th::spaceM);
    close->onClick = [&host] { host.erasehowMcPop(); };
    d->addChild(close);
    return d;
}

DisplayPtr tipMc(TipHost& host)
{
    const Lang l = host.gLanguageMode();
    auto d = std::make_shared<DialogCard>("tipMc", 1, words::howTo(l));
    d->setBody(words::tipsBody(l));
    d->addButton("closeBtn", words::close(l), [&host] { host.tipErase(); });
    return d;
}

DisplayPtr intro(Shell& shell, std::function<void()> close)
{
    const Lang l = shell.gLanguageMode();
    const int frame = l == Lang::kor ? 1 : l == Lang::jp ? 2 : 3;
    auto d = std::make_shared<DialogCard>("intro", frame, words::intro(l), kIntroPanelY);
    d->setBody(words::introBody(l));
    d->addButton("okBtn", words::close(l), std::move(close));
    return d;
}

DisplayPtr endClip(Shell& shell, std::function<void()> close)
{
    const Lang l = shell.gLanguageMode();
    auto d = std::make_shared<DialogCard>("endClip", 1, words::finished(l));
    d->setBody(words::endingBody(l));
    d->addButton("closeBtn", words::close(l), std::move(close));
    return d;
}

} // namespace tg::overlays
