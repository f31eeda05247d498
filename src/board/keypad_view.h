#pragma once
// The keypad under the grid (keyPadMc): its fill and mark buttons with their
// mode indicators, the four arrows on their backdrop and the two continuous
// toggles. It only shows; the board wires what the parts do.
#include <functional>
#include <memory>

#include "board/board_layout.h"
#include "board/keypad.h"
#include "game/language.h"
#include "platform/display_object.h"

namespace tg {

class Button;
class PaintedLayer;

class KeyPadMc : public Container {
public:
    // The toggles' label follows the player's language when it is painted.
    explicit KeyPadMc(std::function<Lang()> language);

    // First layout: the two large buttons alone. Second: with the arrows.
    void keyPad1();
    void keyPad2();
    int layout() const { return layout_; }

    const std::shared_ptr<Button>& arrowButton(Arrow arrow) const;
    // radioshow, and the toggles hidden again by radioInit.
    void showToggles(bool shown);

    std::shared_ptr<Button> clickBtn, checkBlockBtn;
    std::shared_ptr<Button> upBtn, downBtn, leftBtn, rightBtn;
    std::shared_ptr<Button> ck1, ck2;
    std::shared_ptr<PaintedLayer> bgAr, nowClickM, nowCheckM;

private:
    void place(const KeypadLayout& l);
    int layout_ = 1;
};

} // namespace tg
