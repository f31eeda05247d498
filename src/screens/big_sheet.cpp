#include "screens/big_sheet.h"

#include "game/selection_hosts.h"
#include "ui/art.h"
#include "ui/widgets.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

BIGSCEAN::BIGSCEAN(BigSheetHost& host) : Container(kName), host_(host)
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    addChild(std::make_shared<PaintedLayer>("backdrop", stage, [](cairo_t* cr, const Rect& r) {
        paintBackdrop(cr, Backdrop::List, r);
    }));
    const std::string soon = words::bigPicturesSoon(host_.gLanguageMode());
    addChild(std::make_shared<PaintedLayer>("soon", Rect{68, 400, 440, 140}, [soon](cairo_t* cr, const Rect& r) {
        paintCard(cr, r);
        const Rect body = shadowedBody(r);
        paintIcon(cr, IconId::Lock, {body.x + th::spaceL, body.y + (body.height - 48) / 2, 48, 48}, th::honeyDeep);
        drawLabel(cr, soon, th::fontBody, {body.x + 88, body.y, body.width - 88 - th::spaceL, body.height},
                  th::cocoa);
    }));
}

} // namespace tg
