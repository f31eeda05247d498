/*
 * Builds the mode choice: a painted title, two large cards one under the other, and a smaller
 * button for the player's own pictures. It only lays out and paints the buttons and attaches no
 * click handlers. The language is captured by the painters at construction, so another language
 * takes a new screen.
 */
#include "screens/mode_screen.h"

#include "ui/art.h"
#include "ui/my_pictures_words.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

ModeScean::ModeScean(Lang lang) : Container("select_SCEAN")
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    addChild(std::make_shared<PaintedLayer>("backdrop", stage, [](cairo_t* cr, const Rect& r) {
        paintBackdrop(cr, Backdrop::Mode, r);
    }));
    const std::string title = words::chooseMode(lang);
    addChild(std::make_shared<PaintedLayer>("title", Rect{60, 150, 456, 80}, [title](cairo_t* cr, const Rect& r) {
        drawLabel(cr, title, th::fontTitle, r, th::cocoa);
    }));
    const double w = 496, h = 240;
    normalBtn = std::make_shared<Button>("normalBtn", w, h, [lang](cairo_t* cr, const Rect& r, ButtonState s) {
        paintModeCard(cr, r, ModeCard::Small, lang, s);
    });
    BigBtn = std::make_shared<Button>("BigBtn", w, h, [lang](cairo_t* cr, const Rect& r, ButtonState s) {
        paintModeCard(cr, r, ModeCard::Big, lang, s);
    });
    normalBtn->setPosition((th::stageWidth - w) / 2, 290);
    // The second card starts one card height and a spaceXL gap below the first, at 530 plus the
    // gap.
    BigBtn->setPosition((th::stageWidth - w) / 2, 290 + h + th::spaceXL);
    addChild(normalBtn);
    addChild(BigBtn);
    // Bottom right, on the grass, clear of the two cards.
    const std::string mine = words::myPictures(lang);
    // Measured first, because the width both sizes the button and sets its x, which keeps the
    // right margin the same for words of any length.
    const double mineW = measurePillButton(mine, true).width;
    myPicsBtn = makePillButton("myPicsBtn", mineW, mine, ButtonKind::Secondary, IconId::Picture);
    myPicsBtn->setPosition(th::stageWidth - th::spaceXL - mineW, th::stageHeight - th::spaceXL - th::buttonHeight);
    addChild(myPicsBtn);
}

} // namespace tg
