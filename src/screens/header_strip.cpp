/*
 * Paints the header strip with the level word in it and lays two text fields over it for the level
 * and the count. The word belongs to the painted layer and is fixed at construction.
 */
#include "screens/header_strip.h"

#include <algorithm>

#include "ui/words.h"

namespace tg {

namespace th = theme;

HeadMC::HeadMC(Lang lang) : Container("headMC")
{
    const Rect box{0, 0, th::stageWidth, kHeight};
    const HeaderLayout l = headerLayout(box);
    // The star pill is the level: its word stands before the number.
    const std::string word = words::level(lang);
    // The word gets at most half the level area, so a long translation leaves room for the number:
    // in an area of 120, a word of 80 is held to 60.
    const double wordW = std::min(measureText(word, th::fontCaption).width, l.levelText.width / 2);
    const Rect caption{l.levelText.x, l.levelText.y, wordW, l.levelText.height};
    const double numberX = caption.right() + th::spaceS;
    const Rect number{numberX, l.levelText.y, l.levelText.right() - numberX, l.levelText.height};
    addChild(std::make_shared<PaintedLayer>("strip", box, [word, caption](cairo_t* cr, const Rect& r) {
        paintHeaderStrip(cr, r);
        drawLabel(cr, word, th::fontCaption, caption, th::cocoaSoft, TextAlign::Left);
    }));
    auto place = [this](const char* name, const Rect& at, TextAlign align) {
        auto t = makeLabel(name, th::fontBody, th::cocoa, at.width, align);
        // Centres the line by taking its height as 1.3 times the font size.
        t->setPosition(at.x, at.y + (at.height - th::fontBody.size * 1.3) / 2);
        addChild(t);
        return t;
    };
    levelTxt = place("levelTxt", number, TextAlign::Left);
    catCountTxt = place("catCountTxt", l.catText, TextAlign::Center);
    levelTxt->setText("0");
    catCountTxt->setText("1/15");
}

} // namespace tg
