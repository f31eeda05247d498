/*
 * Assembles the drag pointer from a tip ring, three round buttons and a count bubble, placed by
 * the measurements pointerArt returns. No press listeners are attached here.
 */
#include "board/pointer_view.h"

#include "board/board_layout.h"
#include "board/board_pieces.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace tg {

namespace {

// The rectangle's width alone sets the button's size, and its centre becomes the button's
// position.
std::shared_ptr<Button> part(const char* name, IconId icon, const Rect& at)
{
    auto b = makeRoundIconButton(name, icon, at.width, ButtonKind::Secondary, true);
    b->setPosition(at.centre().x, at.centre().y);
    return b;
}

} // namespace

ZOOMNAV::ZOOMNAV() : Container("dragPointer")
{
    const PointerArt art = pointerArt();
    tip = std::make_shared<PointerTip>(art.tipRadius, art.moveMc.centre());
    addChild(tip);
    moveMc = part("moveMc", IconId::Move, art.moveMc);
    clickMc = part("clickMc", IconId::FillSquare, art.clickMc);
    checkMc = part("checkMc", IconId::Cross, art.checkMc);
    for (const auto& b : {moveMc, clickMc, checkMc}) addChild(b);

    // The stroke's length, in the clue face, beside the tip.
    txt = std::make_shared<TextBubble>(countBubbleStyle(20, theme::pointerBubbleAlpha));
    txt->keepPictures();
    txt->name = "txt";
    txt->setMouseEnabled(false);
    txt->setMouseChildren(false);
    txt->setPosition(art.txt.x, art.txt.y);
    // Stays hidden until the board starts a pointer stroke, which sets the count before showing
    // it; ending the drag hides it again.
    txt->hide();
    addChild(txt);
}

} // namespace tg
