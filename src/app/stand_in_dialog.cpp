/*
 * Builds a dialog from one painted backdrop and a column of buttons. The constructor adds the
 * backdrop first, then each addButton call places a button over it and moves nextY_ down for the
 * next.
 */
#include "app/stand_in_dialog.h"

namespace tg {

namespace th = theme;

namespace {
constexpr double kPanelX = 48, kPanelY = 250, kPanelW = 480, kPanelH = 520;
constexpr double kButtonW = 320;
} // namespace

// The first button's top is at 250 + 150 = 400, below the title.
StandInDialog::StandInDialog(std::string n, int frame, std::string title)
    : Clip(3, std::move(n)), nextY_(kPanelY + 150)
{
    stop();
    gotoAndStop(frame);
    // The title is captured by copy because painting can happen after the constructor's argument
    // is gone.
    addChild(std::make_shared<PaintedLayer>(
        "panel", Rect{0, 0, th::stageWidth, th::stageHeight},
        [title](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            paintDialogPanel(cr, {kPanelX, kPanelY, kPanelW, kPanelH}, title);
        },
        true));
}

std::shared_ptr<AppButton> StandInDialog::addButton(const std::string& n, const std::string& label,
                                                        std::function<void()> onClick)
{
    auto b = std::make_shared<AppButton>(n, kButtonW, th::buttonHeight,
                                             [label](cairo_t* cr, const Rect& r, ButtonState s) {
                                                 paintPillButton(cr, r, label, ButtonKind::Secondary, s);
                                             });
    b->onClick = std::move(onClick);
    b->setPosition((th::stageWidth - kButtonW) / 2, nextY_);
    nextY_ += th::buttonHeight + th::spaceM;
    addChild(b);
    return b;
}

} // namespace tg
