/*
 * Stacks a dialog's content from top to bottom: setBody() and addButton() each place a child at
 * nextY_, move nextY_ below it and call fitPanel() to stretch the paper behind. Call order is
 * therefore screen order, and the text belongs before the buttons.
 */
#include "ui/dialog_card.h"

#include <algorithm>

namespace tg {

namespace th = theme;

namespace {
constexpr double kPanelX = 48, kPanelW = 480, kPanelMinH = 300;
constexpr double kButtonW = 320;
} // namespace

DialogCard::DialogCard(std::string n, int frame, std::string title, double panelY)
    : Clip(3, std::move(n)), nextY_(panelY + 120), panelY_(panelY)
{
    stop();
    gotoAndStop(frame);
    // The painter reads panelY_ and panelH_ through `this` when it runs, so a height set later by
    // fitPanel() is picked up at the next repaint; the title is captured by value.
    panel_ = std::make_shared<PaintedLayer>(
        "panel", Rect{0, 0, th::stageWidth, th::stageHeight},
        [this, title](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            paintDialogPanel(cr, {kPanelX, panelY_, kPanelW, panelH_}, title);
        },
        true);
    addChild(panel_);
}

void DialogCard::setBody(const std::string& text)
{
    auto body = makeLabel("txt", th::fontBody, th::cocoa, kPanelW - 2 * th::spaceL);
    body->setText(text);
    body->setPosition(kPanelX + th::spaceL, nextY_);
    addChild(body);
    nextY_ += body->textHeight() + th::spaceXL;
    fitPanel();
}

void DialogCard::fitPanel()
{
    // The panel grows with its content, never below its smallest size.
    panelH_ = std::max(kPanelMinH, nextY_ - panelY_ + th::spaceXL);
    panel_->invalidate();
}

std::shared_ptr<Button> DialogCard::addButton(const std::string& n, const std::string& label,
                                              std::function<void()> onClick)
{
    auto b = makePillButton(n, kButtonW, label, ButtonKind::Secondary);
    b->onClick = std::move(onClick);
    b->setPosition((th::stageWidth - kButtonW) / 2, nextY_);
    nextY_ += th::buttonHeight + th::spaceM;
    addChild(b);
    fitPanel();
    return b;
}

} // namespace tg
