#include "screens/big_sheet.h"

#include "game/selection_hosts.h"
#include "ui/art.h"
#include "ui/widgets.h"

namespace tg {

namespace th = theme;

BIGSCEAN::BIGSCEAN(BigSheetHost& host) : Container(kName), host_(host)
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    addChild(std::make_shared<PaintedLayer>("backdrop", stage, [](cairo_t* cr, const Rect& r) {
        paintBackdrop(cr, Backdrop::List, r);
    }));
}

} // namespace tg
