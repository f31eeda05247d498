/*
 * Builds the keypad's parts once in the constructor and afterwards only moves, scales, shows or
 * hides them. keyPad1 and keyPad2 pick a layout and hand it to place, which sets the fill and mark
 * buttons, puts their indicator dots on them and shows or hides the arrows with their backdrop.
 * The layout number is kept for layout(), and no clicks are wired here.
 */
#include "board/keypad_view.h"

#include "board/board_pieces.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/words.h"

namespace tg {

namespace {

std::shared_ptr<Button> continuousToggle(const char* name, const Rect& box, std::function<Lang()> language)
{
    // The faces keep the function, not its answer, so a change of language shows at the next
    // paint.
    const auto face = [language](bool on) {
        return [language, on](cairo_t* cr, const Rect& r, ButtonState s) {
            paintToggleChip(cr, r, words::continuous(language()), on, s);
        };
    };
    auto b = std::make_shared<Button>(name, Rect{0, 0, box.width, box.height}, face(false), face(true));
    b->setPosition(box.x, box.y);
    return b;
}

std::shared_ptr<PaintedLayer> indicator(const char* name)
{
    const Rect r = keypadIndicatorBox({});
    return std::make_shared<PaintedLayer>(name, Rect{0, 0, r.width, r.height}, paintModeDot);
}

} // namespace

KeyPadMc::KeyPadMc(std::function<Lang()> language) : Container("keyPadMc")
{
    const KeypadArt art = keypadArt();
    bgAr = std::make_shared<PaintedLayer>("bgAr", art.bgAr, [](cairo_t* cr, const Rect& r) {
        paintCard(cr, r, CardStyle{theme::keypadBackdrop, theme::outline, theme::radiusCard, true});
    });
    addChild(bgAr);
    const char* arrowNames[4] = {"upBtn", "downBtn", "leftBtn", "rightBtn"};
    const IconId arrowIcons[4] = {IconId::ArrowUp, IconId::ArrowDown, IconId::ArrowLeft, IconId::ArrowRight};
    // Addresses of the members, so the loop creates each arrow in its own field; the arrays here
    // and art.arrows must share one order.
    std::shared_ptr<Button>* arrows[4] = {&upBtn, &downBtn, &leftBtn, &rightBtn};
    for (std::size_t i = 0; i < 4; ++i) {
        const Rect& r = art.arrows[i];
        *arrows[i] = makeRoundIconButton(arrowNames[i], arrowIcons[i], r.width);
        (*arrows[i])->setPosition(r.x, r.y);
        addChild(*arrows[i]);
    }
    clickBtn = makeRoundIconButton("clickBtn", IconId::FillSquare, kKeypadButton, ButtonKind::Secondary, true);
    checkBlockBtn = makeRoundIconButton("checkBlockBtn", IconId::Cross, kKeypadButton, ButtonKind::Secondary, true);
    addChild(clickBtn);
    addChild(checkBlockBtn);
    nowClickM = indicator("nowClickM");
    nowCheckM = indicator("nowCheckM");
    for (const auto& dot : {nowClickM, nowCheckM}) {
        dot->setVisible(false);
        addChild(dot);
    }
    // ck1 takes a copy of language and ck2 the moved original, so this order cannot be swapped.
    ck1 = continuousToggle("ck1", art.ck1, language);
    ck2 = continuousToggle("ck2", art.ck2, std::move(language));
    addChild(ck1);
    addChild(ck2);
    showToggles(false);
    // Comes last because place reaches through the buttons, dots and backdrop made above.
    keyPad1();
}

void KeyPadMc::place(const KeypadLayout& l)
{
    for (auto [button, centre] : {std::pair{clickBtn, l.fillCentre}, std::pair{checkBlockBtn, l.markCentre}}) {
        button->setPosition(centre.x, centre.y);
        button->setScale(l.buttonScale);
    }
    const auto dotOn = [&l](PaintedLayer& dot, Point centre) {
        // The dot is placed from the button's box in this layout, so it moves along when the
        // centre changes.
        const Rect r = keypadIndicatorBox(keypadButtonBox(l, centre));
        dot.setPosition(r.x, r.y);
    };
    dotOn(*nowClickM, l.fillCentre);
    dotOn(*nowCheckM, l.markCentre);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{bgAr.get(), upBtn.get(), downBtn.get(), leftBtn.get(), rightBtn.get()})
        part->setVisible(l.arrows);
}

void KeyPadMc::keyPad1()
{
    layout_ = 1;
    place(keyPad1Layout());
}

void KeyPadMc::keyPad2()
{
    layout_ = 2;
    place(keyPad2Layout());
}

const std::shared_ptr<Button>& KeyPadMc::arrowButton(Arrow arrow) const
{
    switch (arrow) {
    case Arrow::Up: return upBtn;
    case Arrow::Down: return downBtn;
    case Arrow::Left: return leftBtn;
    // Right leaves the switch so that the function ends in a return on every path.
    case Arrow::Right: break;
    }
    return rightBtn;
}

void KeyPadMc::showToggles(bool shown)
{
    ck1->setVisible(shown);
    ck2->setVisible(shown);
}

} // namespace tg
