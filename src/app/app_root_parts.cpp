// Where the root meets the components of the other parts of the game: the
// board, the selection screens, the result, the hamsters, the dialogs and the
// lesson. A component not in the scene yet is stood in for by a named
// placeholder, so the flow around it works and can be tested.
#include "app/app_root.h"

#include "app/loading_cover.h"
#include "app/main_screen.h"
#include "app/stand_in_dialog.h"
#include "app/widgets.h"
#include "platform/runtime.h"
#include "platform/url_opener.h"
#include "platform/stage.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

// ------------------------------------------------------------------ overlays

DisplayPtr AppRoot::makePop(int frame)
{
    const Lang l = langFromMode(gLanguageMode_);
    const char* title = frame == 1 ? words::paused(l) : frame == 2 ? words::gameOver(l) : words::exitTitle(l);
    auto d = std::make_shared<StandInDialog>("popMc", frame, title);
    if (frame == 1) {
        d->addButton("closeBtn", words::resume(l), [this] { erasePop(); });
        d->addButton("reloadBtn", words::restart(l), [this] { reloadPop(); });
        d->addButton("saveBtn", words::save(l), [this] { savePop(); });
        d->addButton("listBtn", words::list(l), [this] { goListPop(); });
    } else if (frame == 2) {
        d->addButton("reloadBtn", words::restart(l), [this] { reloadPop(); });
        d->addButton("listBtn", words::list(l), [this] { goListPop(); });
    } else {
        d->addButton("exitBtn", words::exit(l), [this] { quitFn(); });
        d->addButton("closeBtn", words::close(l), [this] { erasePop(); });
    }
    return d;
}

DisplayPtr AppRoot::makeCollectCat(int /*nowCatNum*/)
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("collectCat", 1, words::collection(l));
    d->addButton("closeBtn", words::close(l), [this] { eraseCollectFn(); });
    return d;
}

DisplayPtr AppRoot::makeIntroCard()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("intro", gLanguageMode_ == 1 ? 1 : gLanguageMode_ == 2 ? 2 : 3,
                                             words::intro(l));
    d->addButton("okBtn", words::close(l), [this] { removeiItroFn(); });
    return d;
}

DisplayPtr AppRoot::makeTipPages()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("tipMc", 1, words::howTo(l));
    d->addButton("closeBtn", words::close(l), [this] { tipErase(); });
    return d;
}

DisplayPtr AppRoot::makeHowTo()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<Container>("howMc");
    auto close = std::make_shared<PaintedButton>("closeBtn", th::iconButtonSize, th::iconButtonSize,
                                                 [](cairo_t* cr, const Rect& r, ButtonState s) {
                                                     paintRoundIconButton(cr, r, IconId::Cross, ButtonKind::Secondary, s);
                                                 });
    close->setPosition(th::stageWidth - th::iconButtonSize - th::spaceM, th::spaceM);
    close->onClick = [this] { erasehowMcPop(); };
    d->addChild(close);
    (void)l;
    return d;
}

DisplayPtr AppRoot::makeCatNew(int k)
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("viewcat", 1, words::collection(l));
    d->addButton("okBtn", words::close(l), [this] { eraseNewCat(); });
    playSound("newCatSound");
    (void)k;
    return d;
}

DisplayPtr AppRoot::makeReplay()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("replayMc", 1, words::reviewAsk(l));
    d->addButton("yesBtn", words::review(l), [this] {
        rt_.urlOpener().open("market://details?id=" + storeIdentifier());
        replayErase(1);
    });
    d->addButton("noBtn", words::later(l), [this] { replayErase(0); });
    return d;
}

DisplayPtr AppRoot::makeEndCard()
{
    const Lang l = langFromMode(gLanguageMode_);
    auto d = std::make_shared<StandInDialog>("endClip", 1, words::finished(l));
    d->addButton("closeBtn", words::close(l), [this] { endingFn(); });
    return d;
}

// ------------------------------------------------------------------ effects

void AppRoot::FireBoom(double /*x*/, double /*y*/) { playSound("airSound"); }

void AppRoot::FireClearStart()
{
    timerBootmClear->reset();
    timerBootmClear->start();
    playSound("firesound");
}

void AppRoot::FireBoomClear2() {}

// ------------------------------------------------------------------ screens

void AppRoot::displayCatPlayHook(int /*n*/) {}
void AppRoot::refreshUpdateHook(int /*n*/) {}
void AppRoot::applyPercentHook() {}
void AppRoot::setDataMapHook(int /*index*/) {}
void AppRoot::thumbnailFireHook() {}
void AppRoot::thumbnailPenselHook(bool /*on*/) {}
void AppRoot::thumbnailCompleteHook() {}
void AppRoot::pieceButtonHook(bool /*pencil*/, bool /*complete*/) {}
void AppRoot::resultHideNextHook() {}

void AppRoot::showResult(const std::shared_ptr<BitmapData>& /*picture*/, const std::string& /*title*/)
{
    rt_.clock().killTweensOf(ResultMc.get());
    ResultMc->setPosition(0, 0);
    ResultMc->setAlpha(0);
    TweenSpec spec;
    spec.target = ResultMc.get();
    spec.duration = 0.7;
    spec.from = 0;
    spec.to = 1;
    DisplayObject* r = ResultMc.get();
    spec.set = [r](double v) { r->setAlpha(v); };
    rt_.clock().tween(std::move(spec));
    // The result screen reports back once it has drawn the picture.
    rt_.clock().delayedCall(0.7, [this] { displayBack(); }, delayKey("displayBack"));
}

// ------------------------------------------------------------------ board

void AppRoot::boardRefreshMapHook() {}
void AppRoot::boardHowToHook() {}
void AppRoot::boardGetDataMapHook(bool /*resumed*/) {}
void AppRoot::boardRedrawHook() {}

bool AppRoot::boardLiveState(PlayerGrid& /*grid*/, int& lives, int& hints)
{
    lives = data_.heartCount;
    hints = data_.hintCount;
    return false;
}

nlohmann::json AppRoot::boardDump() { return nullptr; }

std::optional<Point> AppRoot::boardCellCentre(int /*col*/, int /*row*/) { return std::nullopt; }

} // namespace tg
