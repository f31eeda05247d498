/*
 * Runs a panel of tip pages as a four-frame clip in which frame n shows page n - 1. The
 * constructor builds the children, hooks up onFrame and copies the texts before it moves to frame
 * 2, since showPage needs all of these. The arrow buttons merely step the frame; showPage then
 * refills the fields, arrows and movie, while the skip button asks the host to take the panel
 * away.
 */
#include "tutorial/tip.h"

#include "game/tutorial_hosts.h"
#include "tutorial/text_breaks.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;

namespace {
// These boxes share the coordinates of kPanel and are centred on it: 188 + 100 and 40 + 248 are
// both 288.
constexpr Rect kDots{188, 250, 200, 16};
constexpr Rect kQuestion{72, 276, 432, 48};
constexpr Point kMovieAt{88, 336};
constexpr Rect kAnswer{72, 650, 432, 96};
constexpr double kRowY = 770, kRoundSize = 72, kSkipWidth = 220;
// The question's starting size and the size at which shrinking stops.
constexpr double kQuestionSize = 30, kSmallestQuestion = 20;
} // namespace

Tip::Tip(TipHost& host) : Clip(4, "tipMc"), host_(host)
{
    // Keeps the clip from playing through its pages by itself.
    stop();
    build();
    onFrame = [this](Clip&, int frame) { showPage(frame); };
    // Frame 1: the language and the texts, then on to the first page at once.
    gLanguageMode = languageMode(host_.gLanguageMode());
    // Each tip takes two neighbouring entries, the question and then its answer.
    for (int i = 0; i < 2 * tips::kTipCount; ++i) {
        kor[static_cast<std::size_t>(i)] = tips::kor[static_cast<std::size_t>(i)];
        jp[static_cast<std::size_t>(i)] = tips::jp[static_cast<std::size_t>(i)];
        eng[static_cast<std::size_t>(i)] = tips::eng[static_cast<std::size_t>(i)];
    }
    // Has to come last, because showing the first page reads the texts and the children set up
    // above.
    gotoAndStop(2);
}

Tip::~Tip() { removedFromStageHandler(); }

void Tip::build()
{
    const Lang lang = host_.gLanguageMode();
    panel_ = std::make_shared<PaintedLayer>(
        "panel", Rect{0, 0, th::stageWidth, th::stageHeight},
        [this, lang](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            paintDialogPanel(cr, kPanel, tips::kTitle.forLanguage(lang).data());
            // Frame 2 is the first page and lights dot 0. The frame is read at paint time, which
            // is why showPage invalidates this layer.
            paintPageDots(cr, kDots, tips::kTipCount, currentFrame() - 2);
        },
        true);
    // Added before the other children so that they are drawn over it.
    addChild(panel_);
    mc = std::make_shared<TipMovie>(lang);
    mc->setPosition(kMovieAt.x, kMovieAt.y);
    // Korean reads in the body face, which has every syllable the tips' wording uses.
    const char* families = lang == Lang::kor ? th::bodyFamilies : th::displayFamilies;
    txt1 = makeTextField("txt1", th::fontFor({families, kQuestionSize, lang == Lang::kor}, lang), th::cocoa,
                         TextAlign::Centre, kQuestion.width, Wrap::Words);
    txt2 = makeTextField("txt2", th::fontFor({families, 24, false}, lang), th::cocoaSoft, TextAlign::Centre,
                         kAnswer.width, Wrap::Words);
    leftBtn = makeRoundIconButton("leftBtn", IconId::ArrowLeft, kRoundSize);
    rightBtn = makeRoundIconButton("rightBtn", IconId::ArrowRight, kRoundSize);
    leftBtn->setPosition(kPanel.x + 32, kRowY);
    rightBtn->setPosition(kPanel.right() - 32 - kRoundSize, kRowY);
    const std::string skip = tips::kSkip.forLanguage(lang).data();
    skipbtn = std::make_shared<Button>("skipbtn", Rect{0, 0, kSkipWidth, th::buttonHeight},
                                       [skip, lang](cairo_t* cr, const Rect& r, ButtonState s) {
                                           paintPillButton(cr, r, "", ButtonKind::Primary, s);
                                           drawLabel(cr, skip, th::fontFor(th::fontButton, lang),
                                                     pillButtonLabelRect(r, false, s), th::cocoa);
                                       });
    skipbtn->setPosition((th::stageWidth - kSkipWidth) / 2, kRowY);
    for (const DisplayPtr& d : {DisplayPtr(mc), DisplayPtr(txt1), DisplayPtr(txt2), DisplayPtr(leftBtn),
                                DisplayPtr(rightBtn), DisplayPtr(skipbtn)})
        addChild(d);
    skipbtn->onClick = [this] { skipEn(); };
    leftBtn->onClick = [this] { leftEn(); };
    rightBtn->onClick = [this] { rightEn(); };
}

void Tip::showPage(int frame)
{
    // Frame 1 has no page; going on would give a negative text index.
    if (frame < 2) return;
    const int page = frame - 1;
    // Mode 1 is Korean, 2 Japanese, and any other value falls back to English.
    const auto& texts = gLanguageMode == 1 ? kor : (gLanguageMode == 2 ? jp : eng);
    const auto shown = [this](const std::string& t) { return keepWords(t, langFromMode(gLanguageMode)); };
    // A question stays on one line where it can: it shrinks a little first.
    TextFormat f = txt1->format();
    // Back to full size first, since the previous page may have shrunk the field.
    f.size = kQuestionSize;
    txt1->setFormat(f);
    txt1->setText(shown(texts[static_cast<std::size_t>(2 * (page - 1))]));
    // Goes from 30 down to 20 in steps of 1; a question that still wraps at 20 stays on several
    // lines.
    while (txt1->numLines() > 1 && f.size > kSmallestQuestion) {
        f.size -= 1;
        txt1->setFormat(f);
    }
    txt2->setText(shown(texts[static_cast<std::size_t>(2 * (page - 1) + 1)]));
    // Centres the text in its box: 36 high in 48 starts 6 lower. Text taller than the box starts
    // at its top instead of above it.
    txt1->setPosition(kQuestion.x, kQuestion.y + std::max(0.0, (kQuestion.height - txt1->textHeight()) / 2));
    txt2->setPosition(kAnswer.x, kAnswer.y + std::max(0.0, (kAnswer.height - txt2->textHeight()) / 2));
    leftBtn->setVisible(page > 1);
    rightBtn->setVisible(page < tips::kTipCount);
    mc->showTip(page);
    panel_->invalidate();
}

void Tip::skipEn() { host_.tipErase(); }

void Tip::removedFromStageHandler()
{
    // The movie is stopped here as well as on destruction, so this may run twice; the second run
    // finds the click handler already empty.
    if (mc) mc->stop();
    skipbtn->onClick = nullptr;
}

} // namespace tg
