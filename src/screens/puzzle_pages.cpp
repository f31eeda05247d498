/*
 * Shows one category's puzzles as pages of thumbnails in a fixed set of reused ListItems.
 * SLISTcopy::setDataMap picks the category and its remembered page, and requesPage hands entries
 * to the slots through ListItem::obj, which cuts each picture from the shared sheet but draws it
 * only for a solved puzzle. The arrows and the stage's swipe go through nextPage and prevPage back
 * to requesPage, which also stores the page number for the category. A tap on a thumbnail goes to
 * the host's SMapSelect. Pages count from 1, categories and slots from 0.
 */
#include "screens/puzzle_pages.h"

#include <algorithm>

#include "game/selection_hosts.h"
#include "data/game_data.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/art.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kGridTop = 206;
constexpr double kRowPitch = 140;
constexpr double kColGap = 44;
constexpr double kPagesControlsY = 924;
constexpr Rect kItemBox{0, 0, ListItem::kWidth, ListItem::kHeight};
// The picture area of a thumbnail and the title room under it.
const Rect kPic = thumbnailPictureRect(kItemBox);
const Rect kThumbTitleBox{2, kPic.bottom() + 6, ListItem::kWidth - 4, ListItem::kHeight - kPic.bottom() - 6};

// Long titles shrink to the room, never below the theme's smallest label;
// one still too wide there takes more lines rather than leave its thumbnail.
void fitTitle(TextField& t, double maxSize) {
    // Back to the full size with wrapping off first: a reused thumbnail may still hold the smaller
    // type of its last title, and textWidth has to measure one line. The height is read last, once
    // size and wrapping are settled.
    TextFormat f = t.format();
    f.size = maxSize;
    t.setFormat(f);
    t.setWordWrap(false);
    while (t.textWidth() > kThumbTitleBox.width && f.size > th::minLabelSize) {
        f.size -= 1;
        t.setFormat(f);
    }
    if (t.textWidth() > kThumbTitleBox.width) t.setWordWrap(true);
    t.setPosition(kThumbTitleBox.x, kThumbTitleBox.y + (kThumbTitleBox.height - t.textHeight()) / 2);
}

} // namespace

// ------------------------------------------------------------------ ListItem

ListItem::ListItem(PuzzlePagesHost& root, int slot) : Sprite(joined({"m", std::to_string(slot)})), root_(root), slot_(slot) {
    // The whole footprint takes the tap, not only the painted parts.
    graphics.beginFill(th::paper.rgb(), 0.0);
    graphics.drawRect(kItemBox.x, kItemBox.y, kItemBox.width, kItemBox.height);
    graphics.endFill();
    setMouseChildren(false);

    whiteBtn = make<Sprite>("whiteBtn");
    whiteBtn->graphics.paint(kItemBox, [](cairo_t* cr) { paintThumbnailCover(cr, kItemBox); });
    addChild(whiteBtn);

    gridTxt = makeTextField("gridTxt", th::fontCaption, th::cocoaSoft, TextAlign::Center, kPic.width);
    gridTxt->setText("10x10");
    gridTxt->setPosition(kPic.x, kPic.bottom() - 26);
    addChild(gridTxt);

    layer = make<Sprite>("layer");
    addChild(layer);

    txt = makeTextField("txt", th::fontCaption, th::cocoa, TextAlign::Center, kThumbTitleBox.width);
    addChild(txt);

    pensel = make<Sprite>("pensel");
    pensel->graphics.paint({kItemBox.width - 30, 0, 30, 30},
                           [](cairo_t* cr) { paintPencilMark(cr, {ListItem::kWidth - 30, 0, 30, 30}); });
    pensel->setVisible(false);
    addChild(pensel);

    addEventListener("click", [this](Event&) {
        if (_obj) root_.SMapSelect(*_obj, slot_);
    });
}

void ListItem::obj(std::shared_ptr<MapEntry> entry) {
    _obj = std::move(entry);
    // With no entry the old look stays, but the click listener finds _obj empty and does nothing.
    if (!_obj) return;
    whiteBtn->setVisible(true);
    txt->setVisible(true);
    gridTxt->setVisible(true);
    gridTxt->setText(joined({_obj->grid, "x", _obj->grid}));
    _titleLabel = _obj->titleLabel;

    setPensel(root_.data().conformPensel(_obj->uniqueMapName));

    _bmdTotal = root_.SImage();
    // The old bitmap goes before a new one is cut. The layer may still be filled with it, and both
    // branches below clear that.
    erase();

    setChildIndex(txt, numChildren() - 1);
    txt->setText(_obj->titleLabel);
    fitTitle(*txt, th::fontCaption.size);
    // The title was just raised to the top, so a visible pencil has to be raised over it again.
    if (pensel->visible()) setChildIndex(pensel, numChildren() - 1);
    const SheetRect& r = _obj->dataRectangle;
    if (r.width > 0 && r.height > 0) {
        // Cut for unsolved puzzles too, so that redraw has the picture ready. With no sheet the
        // bitmap stays blank; with an empty rectangle there is none, and drawIcon paints only the
        // frame.
        _bmd = std::make_shared<BitmapData>(r.width, r.height, 0);
        if (_bmdTotal) _bmd->copyPixels(*_bmdTotal, r.x, r.y, r.width, r.height, 0, 0);
        _scale = _aSize / r.width;
    }

    if (_obj->complete) {
        txt->setVisible(true);
        drawIcon();
    } else {
        txt->setVisible(false);
        layer->graphics.clear();
    }
    const bool taps = !_obj->complete;
    setMouseEnabled(taps);
}

void ListItem::setPensel(bool on) {
    pensel->setVisible(on);
    if (on) setChildIndex(pensel, numChildren() - 1);
}

void ListItem::fire(bool burst) {
    if (burst) {
        const Point p = localToGlobal({0, 0});
        root_.FireBoom(p.x, p.y);
    }
    // The item may be gone when the half second is over, so the timer holds only a weak pointer.
    // redraw then acts only if _isComplete is set by that time.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    root_.runtime().clock().delayedCall(0.5, [self] {
        if (auto me = std::static_pointer_cast<ListItem>(self.lock())) me->redraw();
    });
}

void ListItem::redraw() {
    if (!_isComplete) return;
    drawIcon();
    txt->setText(_titleLabel);
    fitTitle(*txt, th::fontCaption.size);
    txt->setVisible(true);
    pensel->setVisible(false);
    gridTxt->setVisible(false);
    whiteBtn->setVisible(false);
}

void ListItem::erase() {
    if (_bmd) {
        _bmd->dispose();
        _bmd.reset();
    }
}

void ListItem::drawIcon() {
    layer->graphics.clear();
    txt->setVisible(true);
    whiteBtn->setVisible(false);
    gridTxt->setVisible(false);
    layer->graphics.paint(kItemBox, [](cairo_t* cr) { paintThumbnailFrame(cr, kItemBox); });
    if (!_bmd) return;
    const Rect pic = thumbnailPictureRect(kItemBox); // (17, 5)
    // Scales first and moves after, so the bitmap's top left pixel lands on the picture area's
    // corner. The one scale, taken from the width, keeps the proportions.
    const Matrix m{_scale, 0, 0, _scale, pic.x, pic.y};
    layer->graphics.beginBitmapFill(_bmd, m, false, false);
    layer->graphics.drawRect(pic.x, pic.y, _bmd->width() * _scale, _bmd->height() * _scale);
    layer->graphics.endFill();
}

// ----------------------------------------------------------------- SLISTcopy

Point SLISTcopy::slotPosition(int k) {
    // Three scaled thumbnails and two gaps of 44 are centred on the stage. Slot 4 is column 1, row
    // 1: one thumbnail and a gap from the left edge, at y = 206 + 140 = 346.
    const double w = ListItem::kWidth * kItemScale;
    const double left = (th::stageWidth - 3 * w - 2 * kColGap) / 2;
    return {left + (k % 3) * (w + kColGap), kGridTop + (k / 3) * kRowPitch};
}

SLISTcopy::SLISTcopy(PuzzlePagesHost& root) : StateClip(10, kName), root_(root) {
    bg_ = make<CachedPainting>("bg", Rect{0, 0, th::stageWidth, th::stageHeight}, [this](cairo_t* cr) {
        const Rect all{0, 0, th::stageWidth, th::stageHeight};
        paintBackdrop(cr, Backdrop::List, all);
        // The category's emblem and name head the page.
        const int g = currentFrame() - 1;
        const Lang lang = root_.gLanguageMode();
        const double em = 58;
        const double nameW = std::min(360.0, measureText(categoryName(g, lang), th::fontHeading).width);
        const double left = (th::stageWidth - em - th::spaceM - nameW) / 2;
        paintCategoryEmblem(cr, g, {left, 132, em, em});
        drawLabel(cr, categoryName(g, lang), th::fontHeading, {left + em + th::spaceM, 132, nameW, em}, th::cocoa,
                  TextAlign::Left);
        paintPageTray(cr, kPagesControlsY);
    });
    addChild(bg_);
    // The heading is painted from the frame number, frame 1 being category 0, so each change of
    // frame needs a new painting. Set before the gotoAndStop at the end.
    onFrame = [this](Clip&, int) { bg_->repaint(); };

    for (int k = 0; k < A_page; ++k) {
        auto item = make<ListItem>(root_, k);
        const Point p = slotPosition(k);
        item->setPosition(p.x, p.y);
        item->setScale(kItemScale);
        item->setVisible(false);
        slots[k] = item;
        addChild(item);
    }

    controls_ = addPageControls(*this, kPagesControlsY, [this] { prevPage(); }, [this] { nextPage(); });
    prevBtn = controls_.prevBtn;
    nextBtn = controls_.nextBtn;
    pageTxt = controls_.pageTxt;

    // The swipe gesture arrives on the stage; only the screen in view turns.
    Stage& stage = root_.runtime().stage();
    stage_ = std::static_pointer_cast<Stage>(stage.shared_from_this());
    // The handler uses a bare this, so the destructor removes it; stage_ is weak in case the stage
    // is gone by then.
    swipeId_ = stage.on<SwipeEvent>("swipe", [this](SwipeEvent& e) { onSwipe(e.offsetX); });
    gotoAndStop(1);
}

SLISTcopy::~SLISTcopy() {
    if (auto s = stage_.lock()) s->removeEventListener(swipeId_);
}

void SLISTcopy::setDataMap(const MapList& list, int index) {
    groupIndex = std::clamp(index, 0, 9);
    gotoAndStop(groupIndex + 1);
    pageArray = &root_.data().sharedSetting.pageArr;
    MapData = list;
    totalItem = static_cast<int>(MapData.size());
    // A remembered page the category no longer has (the catalogue shrank, or a
    // damaged record) opens the nearest page that exists.
    const int pages = std::max(1, (totalItem + A_page - 1) / A_page);
    // With three pages a stored 7 becomes 3 and a stored 0 becomes 1.
    page = std::clamp((*pageArray)[groupIndex], 1, pages);
    requesPage(page);
}

ListItem* SLISTcopy::slot(int index) const {
    // The pointer handed out is borrowed from slots, and a hidden slot is returned like any other.
    if (index < 0 || index >= A_page) return nullptr;
    return slots[static_cast<std::size_t>(index)].get();
}

void SLISTcopy::initReset() {
    for (auto& s : slots) s->setVisible(false);
}

void SLISTcopy::requesPage(int p) {
    initReset();
    page = p;
    // Rounds up, and is 0 for an empty category; nextPage allows for that with its max. If A_page
    // were 15, 20 entries would make 2 pages, and page 2 would fill slots 0 to 4 with entries 15
    // to 19.
    pagesu = (totalItem + A_page - 1) / A_page;
    const int first = (p - 1) * A_page;
    const int end = std::min(first + A_page, totalItem);
    for (int j = std::max(first, 0); j < end; ++j) {
        auto& item = slots[j - first];
        item->setVisible(true);
        item->obj(MapData[j]);
    }
    controls_.setPage(p, pagesu);
    // Still null when a page is asked for before setDataMap has run.
    if (!pageArray) pageArray = &root_.data().sharedSetting.pageArr;
    (*pageArray)[groupIndex] = p;
    root_.data().updateSmapShared(*pageArray);
}

void SLISTcopy::nextPage() {
    ++page;
    // Past the end, page is put back and nothing is redrawn or stored: on page 3 of 3 it goes to 4
    // and returns to 3.
    if (page > std::max(pagesu, 1)) {
        page = std::max(pagesu, 1);
        return;
    }
    requesPage(page);
}

void SLISTcopy::prevPage() {
    --page;
    if (page < 1) {
        page = 1;
        return;
    }
    requesPage(page);
}

void SLISTcopy::onSwipe(int offsetX) {
    if (!standsInView(*this)) return;
    if (offsetX == 1) prevPage();
    else if (offsetX == -1) nextPage();
}

void SLISTcopy::refreshLanguage() {
    // The heading reads the language as it is painted, so a new painting is all it takes here.
    bg_->repaint();
}

} // namespace tg
