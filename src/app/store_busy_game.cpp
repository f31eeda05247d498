/*
 * Puts a loading cover with a message on the stage, in the language from the options or else the
 * desktop's, and removes it on destruction.
 */
#include "app/store_busy_game.h"

#include "game/language.h"
#include "screens/loading_cover.h"
#include "platform/native_app.h"
#include "ui/words.h"

namespace tg {

void StoreBusyGame::start(Runtime& rt)
{
    if (cover_) return;
    const auto& lang = rt.options().lang;
    const Lang l = langFromMode(languageModeFor(lang ? *lang : desktopLanguage()));
    cover_ = std::make_shared<LoadingCover>(l);
    cover_->showProblem(words::storeBusy(l));
    rt.stage().addChild(cover_);
}

StoreBusyGame::~StoreBusyGame()
{
    if (cover_) cover_->removeFromParent();
}

// Needs start() to have run, which creates the cover.
DisplayObject& StoreBusyGame::root() { return *cover_; }

} // namespace tg
