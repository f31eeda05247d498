/*
 * Lays the player's pictures out as an overlay of nine reused card buttons over the whole stage.
 * The constructor copies each thumbnail into a bitmap and builds the controls, then calls
 * showPage, as the arrows and the stage's swipe do later. Painters and click handlers read page_
 * when they run and add their slot to find the entry. Since thumbs_ is filled once, the host's
 * list has to keep its order and not grow while the overlay exists.
 */
#include "screens/my_pictures_list.h"

#include <algorithm>

#include "data/my_pictures.h"
#include "game/my_pictures_host.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "ui/my_pictures_words.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {
constexpr double kListPanelWidth = 540;
constexpr double kListPanelHeight = 900;
constexpr double kListCardWidth = 156;
constexpr double kListCardHeight = 196;
constexpr double kListCardGap = 12;
constexpr double kListGridTop = 96;
constexpr double kListThumbSide = 116;
constexpr double kListArrow = 64;
} // namespace

Rect MyPicturesList::panelRect()
{
    return {(th::stageWidth - kListPanelWidth) / 2, (th::stageHeight - kListPanelHeight) / 2, kListPanelWidth, kListPanelHeight};
}

Rect MyPicturesList::cardRect(int slot)
{
    const Rect p = panelRect();
    // Three cards and two gaps make 3 * 156 + 2 * 12 = 492, which leaves 24 at each side of the
    // panel. Slot 4 is column 1, row 1: 24 + 168 = 192 from the panel's left and 96 + 208 = 304
    // from its top.
    const double gridW = 3 * kListCardWidth + 2 * kListCardGap;
    const int col = slot % 3, row = slot / 3;
    return {p.x + (p.width - gridW) / 2 + col * (kListCardWidth + kListCardGap), p.y + kListGridTop + row * (kListCardHeight + kListCardGap),
            kListCardWidth, kListCardHeight};
}

MyPicturesList::MyPicturesList(MyPicturesHost& host) : Sprite(kName), host_(host)
{
    const Lang lang = host_.gLanguageMode();
    const bool empty = host_.myPictureList().empty();
    // A solid scrim: what lies below takes no taps while the list is up.
    addChild(std::make_shared<PaintedLayer>(
        "bg", Rect{0, 0, th::stageWidth, th::stageHeight},
        [lang, empty](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            const Rect p = panelRect();
            paintDialogPanel(cr, p, words::myPictures(lang));
            if (empty) {
                paintIcon(cr, IconId::Picture, {p.x + p.width / 2 - 60, p.y + 240, 120, 120}, th::cocoaFaint);
                const Rect text{p.x + 40, p.y + 390, p.width - 80, 120};
                // One paragraph, spaced like every other card's text.
                drawParagraph(cr, words::myPicturesEmpty(lang), th::fontBody, text, th::cocoa, 6);
            } else {
                drawLabel(cr, words::myPicturesHint(lang), th::fontCaption,
                          {p.x + 20, p.bottom() - 186, p.width - 40, 24}, th::cocoaSoft);
            }
        },
        true));
    for (const MyPicture& e : host_.myPictureList()) {
        auto bmp = std::make_shared<BitmapData>(kMyPictureThumbSide, kMyPictureThumbSide);
        // The thumbnail is stored row by row, so pixel (x, y) sits at y * side + x. Pushing in
        // list order lets paintCard use one index for both the entry and its bitmap.
        for (int y = 0; y < kMyPictureThumbSide; ++y)
            for (int x = 0; x < kMyPictureThumbSide; ++x)
                bmp->setPixel32(x, y, e.thumb[std::size_t(y * kMyPictureThumbSide + x)]);
        thumbs_.push_back(std::move(bmp));
    }
    for (int slot = 0; slot < kPerPage; ++slot) {
        const Rect r = cardRect(slot);
        auto card = std::make_shared<Button>("p" + std::to_string(slot), Rect{0, 0, r.width, r.height},
                                             [this, slot](cairo_t* cr, const Rect& box, ButtonState s) {
                                                 paintCard(cr, box, s, slot);
                                             });
        card->setPosition(r.x, r.y);
        // The entry is worked out at the tap, so the same button serves every page: slot 4 on
        // page_ 2 opens entry 2 * 9 + 4 = 22. The size check drops a tap on a slot the last page
        // doesn't fill.
        card->onClick = [this, slot] {
            const int index = page_ * kPerPage + slot;
            if (index < int(host_.myPictureList().size())) host_.openMyPicture(index);
        };
        addChild(card);
        cards.push_back(card);
    }
    const Rect p = panelRect();
    // Measured from the panel's top, the grid ends at 96 + 3 * 196 + 2 * 12 = 708, the hint takes
    // 714 to 738 and the arrows start at 740, so taller cards would run into them.
    const double arrowsY = p.bottom() - 160;
    prevBtn = makeRoundIconButton("prevBtn", IconId::ArrowLeft, kListArrow);
    nextBtn = makeRoundIconButton("nextBtn", IconId::ArrowRight, kListArrow);
    prevBtn->setPosition(p.x + 40, arrowsY);
    nextBtn->setPosition(p.right() - 40 - kListArrow, arrowsY);
    prevBtn->onClick = [this] { host_.playSound("clickSound"), showPage(page_ - 1); };
    nextBtn->onClick = [this] { host_.playSound("clickSound"), showPage(page_ + 1); };
    pageDots_ = std::make_shared<PaintedLayer>("pageDots", Rect{p.x + 120, arrowsY + 20, p.width - 240, 24},
                                               [this](cairo_t* cr, const Rect& r) {
                                                   if (pageCount() > 1) paintPageDots(cr, r, pageCount(), page_);
                                               });
    closeBtn = makePillButton("closeBtn", 300, words::close(lang), ButtonKind::Primary, IconId::Check);
    closeBtn->setPosition((th::stageWidth - 300) / 2, p.bottom() - 40 - th::buttonHeight);
    closeBtn->onClick = [this] { host_.playSound("clickSound"), host_.closeMyPictures(); };
    for (const DisplayPtr& b : {DisplayPtr(prevBtn), DisplayPtr(nextBtn), DisplayPtr(pageDots_), DisplayPtr(closeBtn)})
        addChild(b);

    Stage& stage = host_.runtime().stage();
    stage_ = stage.shared_from_this();
    // The handler holds a bare this, so the destructor has to take it off the stage. stage_ is
    // weak because the stage may go first, and then there is nothing left to remove.
    swipeId_ = stage.on<SwipeEvent>("swipe", [this](SwipeEvent& e) { onSwipe(e.offsetX); });
    // Comes last because showPage touches the cards, both arrows and the dots, which must all
    // exist by now.
    showPage(0);
}

MyPicturesList::~MyPicturesList()
{
    if (auto s = stage_.lock()) s->removeEventListener(swipeId_);
}

int MyPicturesList::pageCount() const
{
    const int n = int(host_.myPictureList().size());
    // Rounds up: 19 entries give (19 + 8) / 9 = 3 pages. An empty list still counts as one page,
    // so the clamp in showPage never gets an upper bound below 0.
    return std::max(1, (n + kPerPage - 1) / kPerPage);
}

void MyPicturesList::showPage(int page)
{
    page_ = std::clamp(page, 0, pageCount() - 1);
    const int n = int(host_.myPictureList().size());
    for (int slot = 0; slot < kPerPage; ++slot) {
        cards[std::size_t(slot)]->setVisible(page_ * kPerPage + slot < n);
        cards[std::size_t(slot)]->repaint();
    }
    prevBtn->setVisible(page_ > 0);
    nextBtn->setVisible(page_ + 1 < pageCount());
    pageDots_->invalidate();
}

void MyPicturesList::onSwipe(int offset)
{
    // Only while the list is up (it leaves the stage when closed).
    if (!onStage()) return;
    // An offset of 1 goes back a page and -1 goes forward. On the first page the former asks for
    // -1, which showPage turns into 0.
    showPage(page_ - offset);
}

void MyPicturesList::paintCard(cairo_t* cr, const Rect& r, ButtonState s, int slot)
{
    const int index = page_ * kPerPage + slot;
    const auto& list = host_.myPictureList();
    if (index >= int(list.size())) return;
    const MyPicture& e = list[std::size_t(index)];
    const Rect body = s == ButtonState::Pressed ? r.inflated(-3) : r;
    // The member function of the same name hides the free one, so the tg:: is needed to reach the
    // shared card painter.
    tg::paintCard(cr, body);
    const Rect thumb{body.x + (body.width - kListThumbSide) / 2, body.y + 12, kListThumbSide, kListThumbSide};
    cairo_save(cr);
    roundRectPath(cr, thumb, 10);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const BitmapData& bmp = *thumbs_[std::size_t(index)];
    cairo_translate(cr, thumb.x, thumb.y);
    // The division is in floating point because kListThumbSide is a double. The source is set
    // after the translate and scale, so its origin falls on the thumbnail's corner.
    cairo_scale(cr, kListThumbSide / bmp.width(), kListThumbSide / bmp.height());
    cairo_set_source_surface(cr, bmp.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    const std::string size = std::to_string(e.size) + "x" + std::to_string(e.size);
    drawLabel(cr, words::myPictureTitled(host_.gLanguageMode(), myPictureNumber(e)), th::fontCaption,
              {body.x + 6, thumb.bottom() + 6, body.width - 12, 26}, th::cocoa);
    // The size and date keep clear of the card's rounded border; the label shrinks to fit.
    drawLabel(cr, size + "  " + e.date, th::fontCaption,
              {body.x + 14, thumb.bottom() + 34, body.width - 28, 22}, th::cocoaSoft);
    // The restore above must come first: the badge hangs 8 beyond the thumbnail's top right
    // corner, and the clip would cut it off. A solved entry shows the tick even if it still has a
    // board.
    const double badge = 36;
    if (e.complete) {
        const Rect b{thumb.right() - badge + 8, thumb.y - 8, badge, badge};
        cairo_set_source_rgb(cr, 1, 1, 1);
        roundRectPath(cr, b, badge / 2);
        cairo_fill(cr);
        paintIcon(cr, IconId::Check, b.inflated(-6), th::leafDeep);
    } else if (e.board) {
        paintPencilMark(cr, {thumb.right() - badge + 8, thumb.y - 8, badge, badge});
    }
}

} // namespace tg
