/*
 * Builds the notice as a painted panel with a looping hamster, two text cards and an OK button
 * stacked on it. The Korean words are painted into the panel itself, so the cards and fields are
 * hidden in Korean, while in Japanese and English they cover those words. The picture uses its
 * clip frame to choose the hamster and a separate counter to animate it. OK leads through removeFn
 * to the host, which takes the notice down.
 */
#include "hamsters/cat_new.h"

#include <algorithm>
#include <numbers>

#include "game/hamster_host.h"
#include "hamsters/hamster_art.h"
#include "hamsters/card_pieces.h"
#include "hamsters/yard_paint.h"
#include "ui/icons.h"
#include "ui/paint.h"
#include "ui/theme.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr Rect kNoticeStage{0, 0, th::stageWidth, th::stageHeight};
constexpr Point kPictureAt{288, 420};

// Only the vertical place is worked out here; the caller has already narrowed the field by spaceS
// on each side. A text 36 high in a box of 56 starts 10 down, and one taller than the box starts
// at its top edge.
void centreIn(TextField& t, const Rect& box) {
    t.setPosition(box.x + th::spaceS, box.y + std::max(0.0, (box.height - t.textHeight()) / 2));
}

} // namespace

CatPicture::CatPicture() : Clip(kHamsterKinds, "catMc") {
    gotoAndStop(1);
}

void CatPicture::frameTick() {
    Clip::frameTick();
    // The clip's own frame stays on the chosen hamster, so the animation needs its own count.
    ++phase_;
    invalidate();
}

constexpr double kRays = 150, kRaysY = -20;

Rect CatPicture::selfBounds() const {
    const double top = std::min(kHamsterHeartTop * kScale, kRaysY - kRays) - 4;
    const double bottom = std::max((kHamsterBounds.y + kHamsterBounds.height) * kScale, kRaysY + kRays) + 4;
    return {-kRays - 4, top, 2 * kRays + 8, bottom - top};
}

void CatPicture::drawSelf(cairo_t* cr) {
    // A few rays behind the hamster; the loop of the heart animation in front.
    cairo_save(cr);
    // The wedges are collected in a group, which then becomes the source painted through the
    // radial mask. Only the mask's alpha counts: 0.8 up to 20 units from the centre, falling to 0
    // at the rim.
    cairo_push_group(cr);
    setSource(cr, th::honeyLight);
    // Filling every second one of 18 sectors leaves nine rays of 20 degrees each.
    for (int i = 0; i < 18; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / 18, a1 = 2 * std::numbers::pi * (i + 1) / 18;
        cairo_move_to(cr, 0, kRaysY);
        cairo_arc(cr, 0, kRaysY, kRays, a0, a1);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // The rays fade out towards their ends.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, kRaysY, 20, 0, kRaysY, kRays);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    using T = HamsterTimeline;
    const int span = T::heartEnd - T::heartFrame + 12; // a short rest between loops
    const int f = T::heartFrame + phase_ % span;
    // Frames past heartEnd are clamped to it, so the last pose is held for 12 ticks before the
    // loop restarts.
    paintHamster(cr, currentFrame(), poseAt(std::min(f, T::heartEnd)), kScale);
}

CatNew::CatNew(HamsterHost& root)
    : Container("newCat"),
      jp(kNoticeCongrats.jp), eng(kNoticeCongrats.eng), jp2(kNoticeAnnounce.jp), eng2(kNoticeAnnounce.eng),
      root_(root) {
    const std::string title = kNoticeTitle(root_.gLanguageMode());
    addChild(std::make_shared<PaintedLayer>("panel", kNoticeStage, [title](cairo_t* cr, const Rect& r) {
        paintScrim(cr, r);
        paintDialogPanel(cr, kPanel, title);
        drawParagraph(cr, kNoticeAnnounce.kor, {th::displayFamilies, 26, false}, kAnnounceBox, th::honeyDeep, 4);
        drawParagraph(cr, kNoticeCongrats.kor, th::fontBody, kCongratsBox, th::cocoa, 6);
    }, true));
    catMc = std::make_shared<CatPicture>();
    catMc->setPosition(kPictureAt.x, kPictureAt.y);
    addChild(catMc);
    bgBtn2 = makePaperCard("bgBtn2", kAnnounceBox, th::radiusSmall * 1.6);
    bgBtn = makePaperCard("bgBtn", kCongratsBox, th::radiusSmall * 1.6);
    txt2 = makeWrappedLabel("txt2", 26, th::honeyDeep, kAnnounceBox.width - 2 * th::spaceS);
    txt = makeWrappedLabel("txt", th::fontBody.size, th::cocoa, kCongratsBox.width - 2 * th::spaceS);
    // The cards go in before the fields, so the words lie over the paper.
    for (const DisplayPtr& d : {DisplayPtr(bgBtn2), DisplayPtr(bgBtn), DisplayPtr(txt2), DisplayPtr(txt)}) addChild(d);
    okBtn = makePillButton("okBtn", 220, words::ok(root_.gLanguageMode()), ButtonKind::Primary, IconId::Check);
    okBtn->setPosition(288 - 110, kPanel.bottom() - th::buttonHeight - 34);
    addChild(okBtn);

    okBtn->onClick = [this] { removeFn(); };
    switch (root_.gLanguageMode()) {
    case Lang::kor:
        for (const DisplayPtr& d : {DisplayPtr(bgBtn), DisplayPtr(bgBtn2), DisplayPtr(txt), DisplayPtr(txt2)}) d->setVisible(false);
        break;
    case Lang::jp:
        txt->setText(jp);
        txt2->setText(jp2);
        break;
    case Lang::eng:
        txt->setText(eng);
        txt2->setText(eng2);
        break;
    }
    // The announcement is one line: a long translation steps its size down
    // rather than breaking inside a word.
    for (TextFormat f = txt2->format(); txt2->numLines() > 1 && f.size > 18; txt2->setFormat(f)) f.size -= 1;
    // Centring comes last, because both the words and the final type size decide the measured
    // height.
    centreIn(*txt, kCongratsBox);
    centreIn(*txt2, kAnnounceBox);
    root_.playSound("newCatSound");
}

// The host may let go of the notice during this call, so nothing here should touch a member after
// it.
void CatNew::removeFn() { root_.eraseNewCat(); }

} // namespace tg
