/*
 * Builds the main screen from back to front: backdrop, name plaque, start button, hint strip with
 * its text, an empty yard and the row of round buttons. Words are fixed in the given language at
 * construction. The hint and the yard are the parts that change later, through showHint, hideHint
 * and setYard.
 */
#include "screens/main_screen.h"

#include "ui/art.h"
#include "ui/icons.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kRoundW = 132, kRoundH = 118;

// The painter keeps the caption pointer rather than a copy, so the text must outlive the button.
std::shared_ptr<Button> roundButton(const char* name, IconId icon, const char* caption)
{
    return std::make_shared<Button>(
        name, kRoundW, kRoundH, [icon, caption](cairo_t* cr, const Rect& r, ButtonState s) {
            // The round icon is centred at the top of the box, and the caption takes the height
            // left under it, less a gap of 2.
            const double d = th::iconButtonSize;
            paintRoundIconButton(cr, {r.x + (r.width - d) / 2, r.y, d, d}, icon, ButtonKind::Secondary, s);
            drawLabel(cr, caption, th::fontCaption, {r.x, r.y + d + 2, r.width, r.height - d - 2}, th::cocoa);
        });
}

} // namespace

MainScean::MainScean(Lang lang) : Container("mainScean")
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    addChild(std::make_shared<PaintedLayer>("backdrop", stage, [](cairo_t* cr, const Rect& r) {
        paintBackdrop(cr, Backdrop::Main, r);
    }));

    // The game's name on a paper plaque under the header.
    addChild(std::make_shared<PaintedLayer>("logo", Rect{88, 128, 400, 128}, [lang](cairo_t* cr, const Rect& r) {
        paintCard(cr, r);
        const Rect body = shadowedBody(r);
        // Name and sign share the plaque by fractions of its body: at a height of 100 the name's
        // box spans 6 to 68 and the sign's 64 to 94.
        drawLabel(cr, "Tumblegrid", {th::displayFamilies, 60, false}, {body.x, body.y + 6, body.width, body.height * 0.62},
                  th::cocoa);
        drawLabel(cr, words::townSign(lang), th::fontCaption,
                  {body.x, body.y + body.height * 0.64, body.width, body.height * 0.3}, th::honeyDeep);
    }));

    const std::string startLabel = words::start(lang);
    const double startW = 300;
    startBtn = std::make_shared<Button>(
        "startBtn", startW, th::buttonHeight + 8, [startLabel](cairo_t* cr, const Rect& r, ButtonState s) {
            paintPillButton(cr, r, startLabel, ButtonKind::Primary, s, IconId::Play);
        });
    startBtn->setPosition((th::stageWidth - startW) / 2, 300);
    addChild(startBtn);

    // The hint sits on a soft paper strip so it reads over the town.
    hintCard_ = std::make_shared<PaintedLayer>("hintCard", Rect{28, 402, 520, 64}, [](cairo_t* cr, const Rect& r) {
        paintCard(cr, r, CardStyle{th::paper.withAlpha(0.92), th::outline, th::radiusSmall * 2, true});
    });
    addChild(hintCard_);
    txt = makeLabel("txt", th::fontBody, th::cocoa, th::stageWidth - 2 * th::spaceXL);
    txt->setPosition(th::spaceXL, 416);
    addChild(txt);
    // The screen starts without a hint until showHint is called.
    hideHint();

    yard_ = std::make_shared<Container>("yard");
    yard_->setPosition(yardArea().x, yardArea().y);
    addChild(yard_);

    // Round buttons along the bottom edge, below the lawn.
    introBtn = roundButton("introBtn", IconId::Film, words::intro(lang));
    collectBtn = roundButton("collectBtn", IconId::Book, words::collection(lang));
    settingMc = roundButton("settingMc", IconId::Gear, words::settings(lang));
    howBtn = roundButton("howBtn", IconId::Question, words::howTo(lang));
    // Each button is centred in its own quarter of the width: the third one starts at two steps
    // plus half of what a step leaves beside 132.
    const double step = th::stageWidth / 4;
    int i = 0;
    for (const auto& b : {introBtn, collectBtn, settingMc, howBtn}) {
        b->setPosition(step * i + (step - kRoundW) / 2, th::stageHeight - kRoundH - th::spaceM);
        addChild(b);
        ++i;
    }
}

// The strip and the text are separate children, so both are switched here and in hideHint;
// otherwise an empty strip or bare text would remain.
void MainScean::showHint(const std::string& text)
{
    txt->setText(text);
    txt->setVisible(true);
    hintCard_->setVisible(true);
}

void MainScean::hideHint()
{
    txt->setVisible(false);
    hintCard_->setVisible(false);
}

Rect MainScean::yardArea() { return mainYardArea({0, 0, th::stageWidth, th::stageHeight}); }

void MainScean::setYard(DisplayPtr yard)
{
    // The yard places itself, and goes on top: its hamsters stand over the
    // screen's buttons and hint line, and taps between them reach the buttons.
    removeChild(yard_);
    // The old yard is removed before this assignment, because yard_ is what identifies it in the
    // child list.
    yard_ = std::move(yard);
    addChild(yard_);
}

} // namespace tg
