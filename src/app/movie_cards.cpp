/*
 * Builds two cards laid over the stage, one introducing the town and one for having solved
 * everything. Both are put together in their constructors from shared helpers: a panel layer
 * first, then a picture or animation, the words, and a button that runs the caller's close
 * function. Two clips draw straight from their current frame number, one using it to pick a
 * language and the other as a clock. Positions are fixed stage coordinates, so the parts of a card
 * have to be moved with each other in mind.
 */
#include "app/movie_cards.h"
#include "app/movie_card_texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "hamsters/acting_ham.h"
#include "hamsters/hamster_moves.h"
#include "hamsters/yard_paint.h"
#include "tutorial/text_breaks.h"
#include "ui/art.h"
#include "ui/paint.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

using namespace cards;

// Both cards' body texts go through here, so they get the same line-break handling; titles and
// button labels do not.
std::string inCard(const LangText& text, Lang lang)
{
    return keepWords(text.forLanguage(lang), lang);
}

// The layer spans the whole stage, not just the panel, because the scrim has to cover everything
// behind the card. The painter owns copies of the panel's rectangle and title, as it runs long
// after the constructor has returned.
std::shared_ptr<PaintedLayer> cardPanel(const Rect& panel, std::string title)
{
    return std::make_shared<PaintedLayer>(
        "panel", Rect{0, 0, th::stageWidth, th::stageHeight},
        [panel, title = std::move(title)](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            paintDialogPanel(cr, panel, title);
        },
        true);
}

// The button's own rectangle starts at 0,0 and takes only its size from `at`; setPosition then
// moves it into place. The label is drawn separately, so that it gets the font for `lang`, within
// a rectangle that follows the button's state.
std::shared_ptr<Button> cardButton(const char* name, const Rect& at, std::string label, Lang lang)
{
    auto b = std::make_shared<Button>(name, Rect{0, 0, at.width, at.height},
                                      [label = std::move(label), lang](cairo_t* cr, const Rect& r, ButtonState s) {
                                          paintPillButton(cr, r, "", ButtonKind::Primary, s);
                                          drawLabel(cr, label, th::fontFor(th::fontButton, lang),
                                                    pillButtonLabelRect(r, false, s), th::cocoa);
                                      });
    b->setPosition(at.x, at.y);
    return b;
}

// A little picture of the town: sky, hill, the house and a tree.
void paintTownPicture(cairo_t* cr, const Rect& r)
{
    cairo_save(cr);
    roundRectPath(cr, r, th::radiusCard);
    cairo_clip(cr);
    paintSky(cr, r, th::skyDeep, th::sky.mix(th::cream, 0.5));
    paintCloud(cr, r.x + 30, r.y + 30, 110, th::white.withAlpha(0.9));
    // Painted from far to near: the front hill comes last and starts at 0.72 of the height, the
    // same line the tree is placed on, so it covers the foot of what stands behind.
    paintHill(cr, r, r.y + r.height * 0.55, 14, 0.5, th::leaf.mix(th::sky, 0.4));
    paintHouse(cr, r.x + r.width - 140, r.y + r.height * 0.3, 84);
    paintTree(cr, r.x + r.width - 180, r.y + r.height * 0.72, 20);
    paintHill(cr, r, r.y + r.height * 0.72, 10, 2.0, th::grass);
    // The clip ends before the outline is stroked; with it still on, the outer half of the line
    // would be cut away.
    cairo_restore(cr);
    cairo_set_line_width(cr, th::outlineWidth);
    setSource(cr, th::outline);
    roundRectPath(cr, r, th::radiusCard);
    cairo_stroke(cr);
}

// markMc: the card's words, drawn in, one language a frame.
class IntroMark : public Clip {
public:
    static constexpr Rect kBox{80, 652, 416, 226};
    // Stopped at once, because a running clip would leaf through the three languages.
    IntroMark() : Clip(3, "markMc") { stop(); }
    Rect selfBounds() const override { return kBox; }
    void drawSelf(cairo_t* cr) override
    {
        // The frame order must match the numbers Intro passes to gotoAndStop.
        const Lang lang = currentFrame() == 1 ? Lang::kor : (currentFrame() == 2 ? Lang::jp : Lang::eng);
        drawParagraph(cr, inCard(kIntroText, lang), th::fontFor({th::displayFamilies, 21, false}, lang), kBox,
                      th::cocoa, 7);
    }
};

// mc of the ending card: up to five of the yard's hamsters hop for joy under
// falling confetti, over and over.
class EndingCheer : public Clip {
public:
    static constexpr Rect kBox{72, 270, 432, 300};
    // 48 frames read at 24 a second make a loop of two seconds. The clamp keeps count_ at 1 or
    // more, which the division for the gap relies on.
    explicit EndingCheer(int hamsters) : Clip(48, "mc"), count_(std::clamp(hamsters, 1, 5)) {}
    Rect selfBounds() const override { return kBox; }
    void drawSelf(cairo_t* cr) override;

private:
    int count_;
};

void EndingCheer::drawSelf(cairo_t* cr)
{
    // Frames count from 1, so the loop begins at t = 0. All movement below follows from t, with
    // nothing stored between frames.
    const double t = (currentFrame() - 1) / 24.0;
    cairo_save(cr);
    roundRectPath(cr, kBox, th::radiusCard);
    cairo_clip(cr);
    paintSky(cr, kBox, th::honeyPale, th::cream);
    static constexpr Colour kConfetti[4] = {th::strawberry, th::honey, th::skyDeep, th::leaf};
    for (int i = 0; i < 18; ++i) {
        const double x = kBox.x + std::fmod(i * 97.0, kBox.width);
        // The remainders spread the pieces and bring each back to the top after it leaves the
        // bottom: piece 10 starts at 530 mod 300 = 230 and a second later is at 650 mod 300 = 50.
        const double y = kBox.y + std::fmod(i * 53.0 + t * 120, kBox.height);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i + t * 3);
        roundRectPath(cr, {-5, -2.5, 10, 5}, 2);
        setSource(cr, kConfetti[i % 4].withAlpha(0.8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Five hamsters could have 86.4 each and so stand 86 apart, from x = 116 to 460 about the
    // centre at 288; a larger count would squeeze them to fit the box.
    const double gap = std::min(86.0, kBox.width / count_);
    for (int i = 0; i < count_; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kBox.x + kBox.width / 2 + (i - (count_ - 1) / 2.0) * gap, kBox.bottom() - 70);
        cairo_scale(cr, 0.9, 0.9);
        // Two seconds make one loop: one hop every 0.5 s or two every second, out of step.
        paintHamster(cr, i + 1, hopMove(t + i * 0.1, i % 2 ? 0.5 : 1.0, 12), 1.0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace

Intro::Intro(Lang lang, std::function<void()> close) : Container("intro")
{
    // The panel goes in first, as the other parts lie on top of it.
    addChild(cardPanel(kPanel, words::intro(lang)));
    const Rect picture{80, 468, 416, 172};
    addChild(std::make_shared<PaintedLayer>("picture", picture, paintTownPicture));
    // The first hamster stands on the grass of the picture.
    auto ham = makeTeacherHam(1);
    ham->setPosition(picture.x + 110, picture.bottom() - 56);
    addChild(ham);
    markMc = std::make_shared<IntroMark>();
    // Picks the frame once; the card has to be built anew to show another language.
    markMc->gotoAndStop(lang == Lang::kor ? 1 : lang == Lang::jp ? 2 : 3);
    addChild(markMc);
    // From the top, the picture ends at 640, the words run from 652 to 878 and the button starts
    // at 906, so a taller text box soon meets the button.
    okBtn = cardButton("okBtn", {(th::stageWidth - 240) / 2, kPanel.bottom() - 100, 240, th::buttonHeight}, words::close(lang), lang);
    okBtn->onClick = std::move(close);
    addChild(okBtn);
}

EndMc::EndMc(Lang lang, int hamsters, std::function<void()> close) : Container("endClip")
{
    addChild(cardPanel(kPanel, kEndTitle.forLanguage(lang).data()));
    mc = std::make_shared<EndingCheer>(hamsters);
    addChild(mc);
    auto words = makeTextField("txt", th::fontFor({th::displayFamilies, 24, false}, lang), th::cocoa, TextAlign::Centre,
                               416, Wrap::Words);
    words->setText(inCard(kEndText, lang));
    // The 416 wide field starts at 80 and so centres on 288, as the panel does. It has the space
    // between the animation's end at 570 and the button at 780.
    words->setPosition(80, 600);
    addChild(words);
    closeBtn = cardButton("closeBtn", {(th::stageWidth - 340) / 2, kPanel.bottom() - 110, 340, th::buttonHeight},
                          kWatchEnding.forLanguage(lang).data(), lang);
    // The animation stops before the card asks for the movie.
    closeBtn->onClick = [this, close = std::move(close)] {
        mc->stop();
        if (close) close();
    };
    addChild(closeBtn);
}

} // namespace tg
