#pragma once
// The two celebrations: a burst over a solved puzzle's thumbnail, and six
// fireworks over the big-picture sheet when a big picture is complete. The
// root owns one FireEffects; the players go on top of the layer it names and
// are taken away when they finish.
#include <memory>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "screens/blit_sprite.h"

namespace tg {

class Shell;

class FireEffects {
public:
    // `layer` is the root's scene; players are added on top of it. The sheets
    // are large pictures: they are read from img/fire.png and img/fireclear.png
    // at the first celebration, not at start, so the main screen comes up sooner.
    FireEffects(Shell& root, DisplayObject& layer);
    FireEffects(Shell& root, DisplayObject& layer, std::shared_ptr<BitmapData> fire,
                std::shared_ptr<BitmapData> fireClear);

    // A burst standing 20 px left of the point, 1.2 times its 128 px cells.
    void FireBoom(double x, double y);
    // Six fireworks 0.2 s apart; a show already running starts its count over.
    void FireClearStart();
    void FireBoomClear2();

    const CellTable containFire;
    const CellTable containFireClear;
    Timer timerBootmClear;

    // Players still in the air.
    int playing() const;

private:
    void endFire2(const std::shared_ptr<BlitSprite>& p);
    void endFireClear(const std::shared_ptr<BlitSprite>& p);
    std::shared_ptr<BitmapData> copyOf(const std::shared_ptr<BitmapData>& sheet) const;
    void readSheets();
    Shell& root_;
    DisplayObject& layer_;
    std::shared_ptr<BitmapData> fire_, fireClear_;
    bool sheetsRead_ = false;
};

} // namespace tg
