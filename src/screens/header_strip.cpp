#include "screens/header_strip.h"

namespace tg {

namespace th = theme;

HeadMC::HeadMC() : Container("headMC")
{
    const Rect box{0, 0, th::stageWidth, kHeight};
    addChild(std::make_shared<PaintedLayer>("strip", box, [](cairo_t* cr, const Rect& r) {
        paintHeaderStrip(cr, r);
    }));
    const HeaderLayout l = headerLayout(box);
    auto place = [this](const char* name, const Rect& at) {
        auto t = makeLabel(name, th::fontBody, th::cocoa, at.width);
        t->setPosition(at.x, at.y + (at.height - th::fontBody.size * 1.3) / 2);
        addChild(t);
        return t;
    };
    levelTxt = place("levelTxt", l.levelText);
    catCountTxt = place("catCountTxt", l.catText);
    levelTxt->setText("0");
    catCountTxt->setText("1/15");
}

} // namespace tg
