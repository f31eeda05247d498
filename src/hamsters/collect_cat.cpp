/*
 * Shows the hamsters as a paged grid of slots, with one profile card that opens over the whole
 * stage. The slots are built once and turning a page only hands them new hamster numbers, so no
 * slot belongs to a fixed hamster. A tap runs from the slot's fn to slotTapped, which ignores
 * locked slots and otherwise gives the card its frame and its text. A hamster is open when its
 * number is no greater than the count passed to the book. The card's OK hides the card for later
 * use, while the book's OK asks the host to drop the book.
 */
#include "hamsters/collect_cat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/hamster_host.h"
#include "hamsters/hamster_art.h"
#include "hamsters/hamster_profiles.h"
#include "hamsters/card_pieces.h"
#include "hamsters/yard_paint.h"
#include "ui/icons.h"
#include "ui/paint.h"
#include "ui/theme.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr Rect kStage{0, 0, th::stageWidth, th::stageHeight};
constexpr Rect kPanel = CATCATALOG::kBox;
constexpr double kSlotGap = 12;
constexpr double kSlotScale = 0.8;
constexpr double kSlotAnchorY = 92;

// Adds a circle to the path and leaves painting to the caller. The new sub-path keeps cairo_arc
// from drawing a line to the circle from an earlier current point.
void disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
}

// Soft rays behind a portrait: the hamster is the star of its card.
void sunburst(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r);
    setSource(cr, th::honeyPale);
    cairo_fill(cr);
    cairo_save(cr);
    disc(cr, cx, cy, r);
    cairo_clip(cr);
    setSource(cr, th::honeyLight.withAlpha(0.55));
    const int rays = 16;
    // Every second one of 16 sectors is filled, giving eight rays of 22.5 degrees.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / rays, a1 = 2 * std::numbers::pi * (i + 1) / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim is stroked after the restore has lifted the clip, which would have cut away the
    // outer half of the 3-unit line.
    disc(cr, cx, cy, r);
    setSource(cr, th::honey.withAlpha(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Both looks of a slot use this, so the card and number badge stay in place when lifeView is shown
// or hidden. The badge is measured first because its size depends on the number.
void slotFace(cairo_t* cr, const Rect& r, Colour face, int number) {
    paintCard(cr, r, {face, th::outline, th::radiusCard, true});
    const std::string no = std::to_string(number);
    const Size s = measureCounterBadge(no);
    paintCounterBadge(cr, {r.x + 8, r.y + 8, s.width, s.height}, no);
}

} // namespace

// ---------------------------------------------------------------- Symbol2

Symbol2::Symbol2(std::string n, HamsterHost& root) : Clip(kHamsterKinds, std::move(n)), root_(root) {
    // Each slot copies the texts of all hamsters, since paging can give it a different one.
    // Hamster k is stored at index k - 1; kHamsterKinds must not exceed the 15 entries, and each
    // number needs a profile.
    for (int k = 1; k <= kHamsterKinds; ++k) {
        const HamsterProfile* p = hamsterProfile(k);
        introDuce[static_cast<size_t>(k - 1)] = {std::string(p->profile.jp), std::string(p->profile.eng)};
    }
    // The unlocked look: the hamster in colour with its name.
    lifeView = std::make_shared<PaintedLayer>("lifeView", Rect{0, 0, kWidth, kHeight}, [this](cairo_t* cr, const Rect& r) {
        // The frame is read at paint time, so one layer serves whichever hamster the page has put
        // in this slot.
        const int k = currentFrame();
        slotFace(cr, shadowedBody(r), th::paper, k);
        const Rect body = shadowedBody(r);
        disc(cr, body.x + body.width / 2, body.y + 78, 56);
        setSource(cr, th::honeyPale);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, body.x + body.width / 2, body.y + kSlotAnchorY - 8);
        paintHamster(cr, k, HamsterPose{}, kSlotScale);
        cairo_restore(cr);
        const HamsterProfile* p = hamsterProfile(k);
        drawLabel(cr, p ? p->name.forLanguage(root_.gLanguageMode()) : "", th::fontCaption,
                  {body.x + 6, body.bottom() - 36, body.width - 12, 30}, th::cocoa);
    });
    addChild(lifeView);
    // The book sets fn after construction; until then a tap does nothing.
    addEventListener("click", [this](Event&) {
        if (fn) fn(*this);
    });
    isOK = false;
    gotoAndStop(1);
}

void Symbol2::drawSelf(cairo_t* cr) {
    // The locked look, under lifeView: a silhouette and a little padlock.
    const Rect body = shadowedBody({0, 0, kWidth, kHeight});
    slotFace(cr, body, th::creamDeep, currentFrame());
    cairo_save(cr);
    // The same anchor and scale as in lifeView, so the silhouette stands where the coloured
    // hamster will.
    cairo_translate(cr, body.x + body.width / 2, body.y + kSlotAnchorY - 8);
    const Colour ink = th::cocoaSoft;
    // Colour channels run from 0 to 255, while the silhouette takes them from 0 to 1.
    paintHamsterSilhouette(cr, currentFrame(), kSlotScale, {ink.r / 255.0, ink.g / 255.0, ink.b / 255.0, 0.35});
    cairo_restore(cr);
    const double d = 30;
    disc(cr, body.right() - d / 2 - 10, body.y + d / 2 + 10, d / 2);
    setSource(cr, th::paper);
    cairo_fill(cr);
    // The 18-unit icon shares its centre with the 30-unit disc, 25 units in from the top and right
    // edges of the body.
    paintIcon(cr, IconId::Lock, {body.right() - d - 4, body.y + 16, d - 12, d - 12}, th::cocoaSoft);
    drawLabel(cr, kLockedName(root_.gLanguageMode()), th::fontCaption,
              {body.x + 6, body.bottom() - 36, body.width - 12, 30}, th::cocoaSoft);
}

// ---------------------------------------------------------------- CATCATALOG

CATCATALOG::CATCATALOG(HamsterHost& root) : Clip(kHamsterKinds, "top"), root_(root) {
    bgBtn = makePaperCard("bgBtn", kTextBox, th::radiusCard);
    addChild(bgBtn);
    txt = makeWrappedLabel("txt", th::fontBody.size, th::cocoa, kTextBox.width - 2 * th::spaceM);
    txt->setPosition(kTextBox.x + th::spaceM, kTextBox.y + th::spaceM);
    addChild(txt);
    okBtn = makePillButton("okBtn", 200, words::ok(root_.gLanguageMode()), ButtonKind::Primary, IconId::Check);
    okBtn->setPosition(kBox.x + (kBox.width - 200) / 2, kBox.bottom() - th::buttonHeight - 30);
    okBtn->onClick = [this] { removeFN(); };
    addChild(okBtn);
    gotoAndStop(1);
}

// Shows the backdrop and field again in case lanugageKo hid them. The text must be set before its
// height is measured; a long text still keeps a gap of spaceS above it.
void CATCATALOG::lanugage(const std::string& text) {
    bgBtn->setVisible(true);
    txt->setVisible(true);
    txt->setText(text);
    txt->setY(kTextBox.y + std::max(th::spaceS, (kTextBox.height - txt->textHeight()) / 2));
}

// drawSelf paints the Korean profile beneath these two, so hiding them is enough to reveal it.
void CATCATALOG::lanugageKo() {
    bgBtn->setVisible(false);
    txt->setVisible(false);
}

// Hidden rather than removed, because the book reuses this one card for the next tap.
void CATCATALOG::removeFN() { setVisible(false); }

void CATCATALOG::drawSelf(cairo_t* cr) {
    const int k = currentFrame();
    const HamsterProfile* p = hamsterProfile(k);
    if (!p) return;
    paintScrim(cr, kStage);
    paintDialogPanel(cr, kBox, p->name.forLanguage(root_.gLanguageMode()));
    const double cx = kBox.x + kBox.width / 2;
    sunburst(cr, cx, 318, 128);
    cairo_save(cr);
    cairo_translate(cr, cx, 330);
    paintHamster(cr, k, HamsterPose{}, 1.55);
    cairo_restore(cr);
    // Favourite things under the portrait.
    const std::string fav(p->favourites.forLanguage(root_.gLanguageMode()));
    paintIcon(cr, IconId::HeartFull, {kTextBox.x + 8, 482, 30, 30}, th::strawberry);
    drawLabel(cr, fav, th::fontBody, {kTextBox.x + 44, 474, kTextBox.width - 52, 46}, th::cocoaSoft, TextAlign::Left);
    // The Korean profile is part of the card's art; the backdrop covers it in the other languages.
    drawParagraph(cr, p->profile.kor, th::fontBody, kTextBox.inflated(-th::spaceM), th::cocoa, 6);
}

// ---------------------------------------------------------------- CollectCat

CollectCat::CollectCat(HamsterHost& root, int count) : Container("collectCat"), root_(root) {
    const std::string title = kBookTitle(root_.gLanguageMode());
    addChild(std::make_shared<PaintedLayer>("panel", kStage, [title](cairo_t* cr, const Rect& r) {
        paintScrim(cr, r);
        paintDialogPanel(cr, kPanel, title);
    }, true));

    const Rect content = dialogContentRect(kPanel);
    // Three slots of 156 and two gaps of 12 make 492, which leaves 22 on each side of the 536-wide
    // panel, so x0 is 42.
    const double gridW = 3 * Symbol2::kWidth + 2 * kSlotGap;
    const double x0 = kPanel.x + (kPanel.width - gridW) / 2, y0 = content.y;
    for (int i = 0; i < kSlots; ++i) {
        auto s = std::make_shared<Symbol2>("m" + std::to_string(i), root_);
        // Column is i % 3 and row is i / 3: slot 5 lands in column 2 of row 1, at x0 + 336 and y0
        // + 190.
        s->setPosition(x0 + (i % 3) * (Symbol2::kWidth + kSlotGap), y0 + (i / 3) * (Symbol2::kHeight + kSlotGap));
        s->fn = [this](Symbol2& slot) { slotTapped(slot); };
        slots[static_cast<size_t>(i)] = s;
        addChild(s);
    }
    // Page two has only six hamsters: a quiet patch of meadow fills the last row.
    const Rect lastRow{x0, y0 + 2 * (Symbol2::kHeight + kSlotGap), gridW, Symbol2::kHeight};
    shade = std::make_shared<PaintedLayer>("shade", lastRow, [](cairo_t* cr, const Rect& r) {
        const Rect body = shadowedBody(r);
        paintCard(cr, body, {th::honeyPale, th::outline, th::radiusCard, false});
        // Seven icons spread evenly, from 36 units inside the left edge to 36 inside the right,
        // alternating between a lower and a higher line.
        for (int i = 0; i < 7; ++i) {
            const double x = body.x + 36 + i * (body.width - 72) / 6, y = body.y + body.height * (i % 2 ? 0.38 : 0.62);
            paintIcon(cr, IconId::Hamster, {x - 14, y - 14, 28, 28}, th::honeyDeep.withAlpha(0.35));
        }
    });
    addChild(shade);

    const double navY = y0 + 3 * Symbol2::kHeight + 2 * kSlotGap + th::spaceS;
    prevBtn = makeRoundIconButton("prevBtn", IconId::ArrowLeft, th::iconButtonSize);
    prevBtn->setPosition(kPanel.x + 48, navY);
    prevBtn->onClick = [this] { prevPage(); };
    nextBtn = makeRoundIconButton("nextBtn", IconId::ArrowRight, th::iconButtonSize);
    nextBtn->setPosition(kPanel.right() - 48 - th::iconButtonSize, navY);
    nextBtn->onClick = [this] { nextPage(); };
    txt = makeWrappedLabel("txt", th::fontHeading.size, th::cocoa, 160);
    txt->setPosition(288 - 80, navY + (th::iconButtonSize - th::fontHeading.size * 1.3) / 2 - 4);
    okBtn = makePillButton("okBtn", 220, words::ok(root_.gLanguageMode()), ButtonKind::Primary, IconId::Check);
    okBtn->setPosition(288 - 110, kPanel.bottom() - th::buttonHeight - 34);
    okBtn->onClick = [this] { eraserFn(); };
    for (const DisplayPtr& d : {DisplayPtr(prevBtn), DisplayPtr(nextBtn), DisplayPtr(txt), DisplayPtr(okBtn)}) addChild(d);

    // Added last, so that the open card lies above the slots and the book's buttons.
    top = std::make_shared<CATCATALOG>(root_);
    addChild(top);

    txt->setText("1/2");
    // requesPage compares against this count, so it has to be set before the first page is laid
    // out.
    _viewCount = count;
    top->setVisible(false);
    requesPage(1);
}

// Refills the slots for page p, which is not checked here: nextPage, prevPage and openProfile keep
// it to 1 or 2.
void CollectCat::requesPage(int p) {
    for (const auto& s : slots) s->setVisible(false);
    page = p;
    // Page 1 covers hamsters 1 to 9. Page 2 starts at 10 and is cut from 18 to 15, so it fills
    // slots 0 to 5 and leaves 6 to 8 hidden.
    const int first = (p - 1) * A_page + 1, last = std::min(p * A_page, totalItem);
    for (int k = first, i = 0; k <= last; ++k, ++i) {
        Symbol2& s = *slots[static_cast<size_t>(i)];
        s.setVisible(true);
        // The frame selects what the slot draws, and myCurrnetFrame is what slotTapped reads, so
        // the two must change together.
        s.gotoAndStop(k);
        s.myCurrnetFrame = k;
        const bool open = k <= _viewCount;
        // Hiding lifeView bares the silhouette that the slot draws itself; isOK then makes
        // slotTapped refuse the tap.
        s.lifeView->setVisible(open);
        s.isOK = open;
    }
    txt->setText(std::to_string(p) + "/2");
    shade->setVisible(p == 2);
}

// Steps first and takes the step back at the end: from page 2 it reaches 3, returns to 2 and
// leaves the slots untouched.
void CollectCat::nextPage() {
    ++page;
    if (page == pagesu + 1) {
        page = pagesu;
        return;
    }
    requesPage(page);
}

// Page 0 is undone in the same way, so page 1 stays as it is.
void CollectCat::prevPage() {
    --page;
    if (page == 0) {
        page = 1;
        return;
    }
    requesPage(page);
}

// The host may release the book during this call, so use no member after it.
void CollectCat::eraserFn() { root_.eraseCollectFn(); }

void CollectCat::slotTapped(Symbol2& slot) {
    if (!slot.isOK) return;
    top->setVisible(true);
    top->gotoAndStop(slot.myCurrnetFrame);
    // Hamster numbers start at 1 and the text array at 0, so hamster 10 reads index 9.
    const size_t k = static_cast<size_t>(slot.myCurrnetFrame - 1);
    switch (root_.gLanguageMode()) {
    case Lang::kor: top->lanugageKo(); break;
    case Lang::jp: top->lanugage(slot.introDuce[k].jp); break;
    case Lang::eng: top->lanugage(slot.introDuce[k].eng); break;
    }
}

// Numbers outside 1 to 15 are ignored. For k = 12, p is 11 / 9 + 1 = 2 and the slot index is 11 %
// 9 = 2. The page must be turned first, so that this slot holds hamster k. A locked hamster still
// turns the page but opens no card.
void CollectCat::openProfile(int k) {
    const int p = (k - 1) / A_page + 1;
    if (k < 1 || k > totalItem) return;
    if (p != page) requesPage(p);
    slotTapped(*slots[static_cast<size_t>((k - 1) % A_page)]);
}

} // namespace tg
