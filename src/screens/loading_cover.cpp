/*
 * Covers the stage with a painted card and icon, and a text field below them that first holds the
 * loading word and can later hold a problem message.
 */
#include "screens/loading_cover.h"

#include "ui/art.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

LoadingCover::LoadingCover(Lang lang) : Container("swfLoadMc")
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    // Solid, so nothing underneath can be tapped while it shows.
    addChild(std::make_shared<PaintedLayer>(
        "cover", stage,
        [](cairo_t* cr, const Rect& r) {
            // The cream goes down first over the whole stage; the card, name and icon are painted
            // on top of it.
            setSource(cr, th::cream);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_fill(cr);
            const Rect card{88, 360, 400, 150};
            paintCard(cr, card);
            const Rect body = shadowedBody(card);
            drawLabel(cr, "Tumblegrid", {th::displayFamilies, 60, false}, body, th::cocoa);
            paintIcon(cr, IconId::Hamster, {th::stageWidth / 2 - 32, 540, 64, 64}, th::honeyDeep);
        },
        true));
    message = makeLabel("message", th::fontBody, th::cocoaSoft, th::stageWidth - 2 * th::spaceXL);
    message->setPosition(th::spaceXL, 630);
    message->setText(words::loading(lang));
    addChild(message);
}

// Reuses the loading field, so the loading word is lost. The colour changes from cocoaSoft to
// cocoa, and nothing in this class sets it back.
void LoadingCover::showProblem(const std::string& text)
{
    message->setColor(th::cocoa.rgb());
    message->setText(text);
}

} // namespace tg
