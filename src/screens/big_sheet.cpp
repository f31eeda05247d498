/*
 * Shows one big picture a page under a grid of piece buttons and turns a click on a button into a
 * cut-out piece for the host. The "InitStart" event, the page buttons and swipes all lead to
 * requesPage, which sets page and modeGrid, starts the load and renews the labels. The loader then
 * calls onComplete, which computes the layout, draws the picture and builds the buttons. Until
 * that happens btnArr and _bmd still belong to the page before, so the button holder's mouse input
 * stays off in between.
 */
#include "screens/big_sheet.h"

#include <algorithm>
#include <cmath>

#include "data/game_data.h"
#include "data/title_map_data.h"
#include "game/selection_hosts.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/art.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kControlsY = 924;
constexpr Rect kTitleBox{48, 100, th::stageWidth - 96, 70};
constexpr double kGridBadgeWidth = 120;
constexpr double kGridBadgeHeight = 31;
constexpr double kGridBadgeAbove = 4;  // the badge's top above gridTxt's
constexpr Point kCaptionCentre{th::stageWidth / 2, 806};
constexpr Rect kKoreanCaptionBox{48, 736, th::stageWidth - 96, 140};
constexpr double kKoreanCaptionSize = 30;
constexpr double kPictureFrame = 14;   // the card's margin around the picture
constexpr double kOutline = 2;         // the picture's white outline
constexpr double kPanelShort = 5;      // the panel stands this much short of the drawn picture
constexpr double kCaptionStart = 20;   // the caption's font size grows from here
constexpr double kCaptionStep = 0.5;

const Rect kPictureBox{BIGSCEAN::startX, BIGSCEAN::startY, BIGSCEAN::maxW, BIGSCEAN::maxW};

// Long titles shrink to the room, never below the theme's smallest label.
void fitTitle(TextField& t) {
    TextFormat f = t.format();
    // Starting again from the theme's size lets a short title regain it after a long one has
    // shrunk the field.
    f.size = th::fontTitle.size;
    t.setFormat(f);
    while (t.textWidth() > kTitleBox.width && f.size > th::minLabelSize) {
        f.size -= 1;
        t.setFormat(f);
    }
    placeInBox(t, kTitleBox);
}

// The two lines a long one-line caption breaks into, at the space nearest its middle.
std::vector<std::string> captionLines(const std::string& caption, const th::FontSpec& font, double width) {
    if (measureText(caption, font).width <= width) return {caption};
    std::size_t best = std::string::npos;
    // Distances are in bytes, and a space is a single byte in UTF-8, so the cut cannot split a
    // character. "aaa bb cccc" has 11 bytes and its middle at 5.5: the space at 6 beats the one at
    // 3, giving "aaa bb" and "cccc". On a tie the earlier space stays.
    for (std::size_t at = caption.find(' '); at != std::string::npos; at = caption.find(' ', at + 1))
        if (best == std::string::npos || std::abs(double(at) - caption.size() / 2.0) <
                                             std::abs(double(best) - caption.size() / 2.0))
            best = at;
    if (best == std::string::npos) return {caption};
    return {caption.substr(0, best), caption.substr(best + 1)};
}

} // namespace

// The longer side decides both the button size and the scale. A 1000 x 800 picture with modeGrid
// 100 and maxW 458 gives 10 columns, 8 rows, btnSize 45.8 and scale 0.46. Integer division leaves
// pixels beyond the last whole piece without a button.
PieceLayout pieceLayoutFor(int width, int height, int modeGrid, double maxW) {
    PieceLayout l;
    if (width <= 0 || height <= 0 || modeGrid <= 0) return l;
    l.garoCount = width / modeGrid;
    l.seroCount = height / modeGrid;
    // A picture smaller than one piece in either direction returns with btnSize and scale still 0.
    // One count is 0 as well, so addBtn's loops create no buttons.
    if (l.garoCount <= 0 || l.seroCount <= 0) return l;
    const bool wide = width > height;
    l.btnSize = maxW / (wide ? l.garoCount : l.seroCount);
    l.scale = std::round(maxW / (wide ? width : height) * 100) / 100;
    return l;
}

BIGSCEAN::BIGSCEAN(BigSheetHost& host) : Container(kName), host_(host), loader_(host.runtime().clock()) {
    bg_ = make<CachedPainting>("bg", Rect{0, 0, th::stageWidth, th::stageHeight}, [](cairo_t* cr) {
        paintBackdrop(cr, Backdrop::List, {0, 0, th::stageWidth, th::stageHeight});
        // The frame is the 458 square plus 14 at each edge, 486 a side; the shadow allowances are
        // added outside it.
        const Rect frame = kPictureBox.inflated(kPictureFrame);
        paintCard(cr, {frame.x - th::shadowSide, frame.y - th::shadowTop, frame.width + 2 * th::shadowSide,
                       frame.height + th::shadowTop + th::shadowBottom});
        paintPageTray(cr, kControlsY);
    });
    addChild(bg_);

    bgBtn = make<Sprite>("bgBtn");
    bgBtn->setMouseEnabled(false);
    addChild(bgBtn);
    layer = make<Sprite>("layer");
    layer->setPosition(startX, startY);
    addChild(layer);
    missing_ = make<PaintedLayer>("missing", kPictureBox, [this](cairo_t* cr, const Rect& r) {
        paintPictureMissing(cr, r, words::pictureMissing(host_.gLanguageMode()));
    });
    missing_->setVisible(false);
    addChild(missing_);
    btnHolder = make<Container>("btnHolder");
    // The tiles are many and still: a repaint over them copies them instead.
    btnHolder->setCacheAsBitmap(true);
    addChild(btnHolder);

    titletxt = makeTextField("titletxt", th::fontTitle, th::cocoa, TextAlign::Center, kTitleBox.width);
    addChild(titletxt);
    format = TextFormat{th::fontTitle.families, kCaptionStart, th::cocoaSoft.rgb(), false, TextAlign::Center};
    txt = std::make_shared<TextField>(format);
    txt->name = "txt";
    txt->setMouseEnabled(false);
    addChild(txt);
    descMc = make<StateClip>(static_cast<int>(titleMapData().size()), "descMc");
    // Each frame change clears the old drawing first, so the texts of successive pages do not pile
    // up. The frame number is captured by value for the painter, which may run later.
    descMc->onFrame = [this](Clip& c, int frame) {
        c.graphics.clear();
        c.graphics.paint({0, kTitleBox.y, th::stageWidth, kKoreanCaptionBox.bottom() - kTitleBox.y},
                         [this, frame](cairo_t* cr) { paintDesc(cr, frame); });
    };
    descMc->setMouseEnabled(false);
    descMc->setVisible(false);
    addChild(descMc);

    gridBadge_ = make<PaintedLayer>("gridBadge", Rect{0, 0, kGridBadgeWidth, kGridBadgeHeight},
                                    [](cairo_t* cr, const Rect& r) {
                                        paintCard(cr, r, {th::honeyPale, th::honeyLight, r.height / 2, false});
                                    });
    addChild(gridBadge_);
    gridTxt = makeTextField("gridTxt", th::fontCaption, th::cocoa, TextAlign::Center, kGridBadgeWidth);
    gridTxt->setX((th::stageWidth - kGridBadgeWidth) / 2);
    addChild(gridTxt);

    controls_ = addPageControls(*this, kControlsY, [this] { prevPage(); }, [this] { nextPage(); });
    prevBtn = controls_.prevBtn;
    nextBtn = controls_.nextBtn;
    pageTxt = controls_.pageTxt;

    // The listeners capture this, so their ids are kept for the destructor to remove. The stage is
    // held weakly because it may be gone by then.
    Stage& stage = host_.runtime().stage();
    stage_ = std::static_pointer_cast<Stage>(stage.shared_from_this());
    swipeId_ = stage.on<SwipeEvent>("swipe", [this](SwipeEvent& e) { onSwipe(e.offsetX); });
    initId_ = stage.addEventListener("InitStart", [this](Event&) { init(); });
}

BIGSCEAN::~BIGSCEAN() {
    if (auto s = stage_.lock()) {
        s->removeEventListener(swipeId_);
        s->removeEventListener(initId_);
    }
}

// ------------------------------------------------------------------ pages

void BIGSCEAN::init() {
    MapData = host_.data().containerBigDataPack;
    totalItem = static_cast<int>(MapData.size());
    // This return also protects the clamp below, whose upper bound must not be less than 1. With
    // an empty table shown() stays false and swipes are ignored.
    if (totalItem == 0) return;
    // A remembered page the table does not have (a damaged record) opens the nearest one.
    requesPage(std::clamp(host_.data().sharedSetting.BIGpage, 1, totalItem));
}

BigMapEntry* BIGSCEAN::record() const {
    if (page < 1 || page > static_cast<int>(MapData.size())) return nullptr;
    return MapData[static_cast<std::size_t>(page - 1)].get();
}

void BIGSCEAN::showLabels(int p) {
    const Lang lang = host_.gLanguageMode();
    titletxt->setVisible(true);
    txt->setVisible(true);
    MapTitleArr.clear();
    const auto& titles = titleMapData();
    // A page beyond the title table gets a null row, which ends as an empty title and caption
    // outside Korean.
    const TitleRow* row = p - 1 < static_cast<int>(titles.size()) ? &titles[static_cast<std::size_t>(p - 1)] : nullptr;
    if (lang == Lang::kor) {
        gridTxt->setY(kKoreanGridTxtY);
        titletxt->setVisible(false);
        txt->setVisible(false);
        descMc->setVisible(true);
        descMc->gotoAndStop(p);
    } else {
        gridTxt->setY(kGridTxtY);
        descMc->setVisible(false);
        const std::string text = row ? (lang == Lang::jp ? row->jp : row->eng) : std::string();
        // The first dash parts title from caption: "Sea-Boats-1" becomes "Sea" and "Boats-1".
        // Without a dash the whole text is the title and the caption is empty.
        const auto dash = text.find('-');
        MapTitleArr = {text.substr(0, dash), dash == std::string::npos ? std::string() : text.substr(dash + 1)};
        titletxt->setText(MapTitleArr[0]);
        fitTitle(*titletxt);
        Autosize(MapTitleArr[1]);
    }
    // This comes after both branches because the badge follows gridTxt's new y: 181 for Korean,
    // 176 otherwise.
    gridBadge_->setPosition(gridTxt->x(), gridTxt->y() - kGridBadgeAbove);
}

void BIGSCEAN::requesPage(int p) {
    // A page outside the table changes nothing, neither the current page nor the stored one.
    if (p < 1 || p > static_cast<int>(MapData.size())) return;
    page = p;
    pagesu = totalItem;
    const BigMapEntry& entry = *MapData[static_cast<std::size_t>(p - 1)];
    modeGrid = entry.modeGrid;
    gridTxt->setText(joined({std::to_string(modeGrid), "x", std::to_string(modeGrid)}));
    // The pieces on screen belong to the page before: they wait for the new picture.
    btnHolder->setMouseChildren(false);
    // Mouse input is switched off before this call because onComplete switches it on again; the
    // reverse order could undo that if the callback ran at once.
    const bool loading = loader_.loadPicture(host_.runtime().asset("img/" + entry.fileName),
                                             [this](std::shared_ptr<BitmapData> bmp) { onComplete(std::move(bmp)); });
    if (!loading) showMissing();
    showLabels(p);
    controls_.setPage(p, pagesu);
    host_.data().sharedFlushbigMapsharedFn(p);
}

// The number moves first and is pulled back when it passes pagesu, so on the last page nothing is
// reloaded. Before the first request both are 0 and page returns to 0.
void BIGSCEAN::nextPage() {
    ++page;
    if (page == pagesu + 1) {
        page = pagesu;
        return;
    }
    requesPage(page);
}

// From page 1 the number drops to 0 and is put back to 1 without a reload.
void BIGSCEAN::prevPage() {
    --page;
    if (page == 0) {
        page = 1;
        return;
    }
    requesPage(page);
}

void BIGSCEAN::onSwipe(int offsetX) {
    // Swipes are heard on the stage, not on this sheet, so one made while the sheet is out of view
    // has to be dropped here.
    if (!shown() || !standsInView(*this)) return;
    if (offsetX == 1) prevPage();
    else if (offsetX == -1) nextPage();
}

// ------------------------------------------------------------------ labels

void BIGSCEAN::updateFormat(double size, TextField& field) {
    TextFormat f = field.format();
    f.size = size;
    field.setFormat(f);
}

// Growth stops when the floored width reaches 300. The half steps are floored, so 20 and 20.5 both
// measure size 20. A caption already that wide at 20 stays there, and one that never gets so wide,
// such as an empty one, ends at 49.
void BIGSCEAN::Autosize(const std::string& caption) {
    txt->setText(caption);
    // The smallest whole size at which the caption is kCaptionWidth wide, below maxllLimit.
    for (double s = kCaptionStart; s < maxllLimit;) {
        updateFormat(std::floor(s), *txt);
        if (std::floor(txt->textWidth()) < kCaptionWidth) s += kCaptionStep;
        else break;
    }
    format = txt->format();
    // Centring has to wait for the final size, since it uses the measured width and height.
    txt->setPosition(kCaptionCentre.x - txt->textWidth() / 2, kCaptionCentre.y - txt->textHeight() / 2);
}

void BIGSCEAN::paintDesc(cairo_t* cr, int frame) const {
    const auto& titles = titleMapData();
    if (frame < 1 || frame > static_cast<int>(titles.size())) return;
    const TitleRow& row = titles[static_cast<std::size_t>(frame - 1)];
    drawLabel(cr, row.korTitle, th::fontTitle, kTitleBox, th::cocoa);
    const th::FontSpec captionFont{th::fontTitle.families, kKoreanCaptionSize, false};
    const auto lines = captionLines(row.korCaption, captionFont, kKoreanCaptionBox.width);
    const double lineHeight = kKoreanCaptionSize * 1.5;
    // The block of lines is centred on y 806 with a line height of 45: one line starts at 783.5,
    // two at 761.
    double y = kCaptionCentre.y - lineHeight * lines.size() / 2;
    for (const std::string& line : lines) {
        drawLabel(cr, line, captionFont, {kKoreanCaptionBox.x, y, kKoreanCaptionBox.width, lineHeight},
                  th::cocoaSoft);
        y += lineHeight;
    }
}

// ------------------------------------------------------------------ the picture and its pieces

void BIGSCEAN::showMissing() {
    // Picture, buttons and panel of the page before all go. With _bmd empty, makeIcon draws
    // nothing and myFun hands out no piece.
    eraseALL();
    _bmd.reset();
    bmdWidth = bmdHeight = 0;
    bgBtn->graphics.clear();
    missing_->setVisible(true);
}

void BIGSCEAN::onComplete(std::shared_ptr<BitmapData> picture) {
    if (!picture) return;
    _bmd = std::move(picture);
    bmdWidth = _bmd->width();
    bmdHeight = _bmd->height();
    eraseALL();
    missing_->setVisible(false);
    // The layout goes into the fields before makeIcon and addBtn run, because addBtn reads the
    // counts and btnSize from there. Mouse input returns last, when the buttons match the new
    // picture.
    const PieceLayout l = pieceLayoutFor(bmdWidth, bmdHeight, modeGrid, maxW);
    garoCount = l.garoCount;
    seroCount = l.seroCount;
    btnSize = l.btnSize;
    scale = l.scale;
    makeIcon(scale);
    addBtn();
    btnHolder->setMouseChildren(true);
}

void BIGSCEAN::makeIcon(double s) {
    Graphics& g = layer->graphics;
    g.clear();
    if (!_bmd) return;
    // With the 1000 x 800 example the drawn picture is 460 x 368, slightly wider than the 458 its
    // buttons span, because the scale is rounded and btnSize is not.
    const double w = std::floor(bmdWidth * s), h = std::floor(bmdHeight * s);
    g.beginBitmapFill(_bmd, Matrix{s, 0, 0, s, 0, 0}, false, false);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.lineStyle(kOutline, th::white.rgb(), 1.0);
    g.drawRect(0, 0, w, h);
    g.lineStyle(0);
    // The bounds are read after the picture and outline are drawn, since the panel takes its size
    // from them. layer and bgBtn share this parent, so the position can be copied as it is.
    const Rect drawn = layer->getBounds(this);
    bgBtn->setPosition(layer->x(), layer->y());
    bgBtn->graphics.clear();
    // The floor of 0 keeps a tiny picture from giving the panel a negative size.
    const Rect panel{0, 0, std::max(0.0, drawn.width - kPanelShort), std::max(0.0, drawn.height - kPanelShort)};
    bgBtn->graphics.paint(panel, [panel](cairo_t* cr) {
        setSource(cr, th::paper);
        cairo_rectangle(cr, panel.x, panel.y, panel.width, panel.height);
        cairo_fill(cr);
    });
}

void BIGSCEAN::addBtn() {
    BigMapEntry* entry = record();
    if (!entry) return;
    BigMapUniquName = entry->uniqueMapName;
    btnArr.clear();
    // A finished picture gets no buttons and shows whole; btnArr stays empty.
    if (entry->complete) return;
    const auto& solved = entry->mapCompleteAlreadyNum;
    const GameData& data = host_.data();
    // One tile set is shared by all buttons of the page, as they have the same size.
    const auto tiles = std::make_shared<const PieceTiles>(btnSize);
    totalIndex = 0;
    // Pieces are numbered row by row, so the index is r * garoCount + c: with 10 columns, column 3
    // of row 2 is piece 23, named "b3/2". Solved indices and pieceButton rely on this order.
    for (int r = 0; r < seroCount; ++r) {
        for (int c = 0; c < garoCount; ++c) {
            auto b = make<MyBtn>(modeGrid, btnSize, tiles);
            btnArr.push_back(b);
            b->totalIndex = totalIndex;
            const std::string col = std::to_string(c), row = std::to_string(r);
            b->uniqueMapName = joined({BigMapUniquName, "_", col, "_", row});
            b->setPensel(data.forBigConformPensel(b->uniqueMapName));
            b->name = joined({"b", col, "/", row});
            b->titleName = joined({"Position", " (", col, ",", row, ")"});
            // The position is in sheet units and POS in picture pixels. With btnSize 45.8 and
            // modeGrid 100, column 3 of row 2 stands at (196.4, 315.6) and has POS (300, 200).
            b->setPosition(c * btnSize + startX, r * btnSize + startY);
            b->POS = {static_cast<double>(c * modeGrid), static_cast<double>(r * modeGrid)};
            // The handler captures a plain pointer: a shared one stored in the button's own
            // onClick would keep the button alive forever.
            MyBtn* raw = b.get();
            b->onClick = [this, raw] { myFun(*raw); };
            btnHolder->addChild(b);
            if (std::find(solved.begin(), solved.end(), totalIndex) != solved.end()) b->isComplete(true);
            ++totalIndex;
        }
    }
}

void BIGSCEAN::myFun(MyBtn& btn) {
    BigMapEntry* entry = record();
    // While a new page's picture is on its way the buttons are the page before's.
    if (!_bmd || !entry || btn.isComplete() || !btnHolder->mouseChildren()) return;
    // btn is a plain reference, so the owning pointer is looked up in btnArr to set the weak
    // target.
    for (const auto& b : btnArr)
        if (b.get() == &btn) target = b;
    const Rect r = btn.PixelRect();
    // The piece is copied from the loaded picture at its own resolution, not from the scaled
    // drawing on the sheet.
    auto piece = std::make_shared<BitmapData>(btn._size, btn._size, 0);
    piece->copyPixels(*_bmd, static_cast<int>(r.x), static_cast<int>(r.y), btn._size, btn._size, 0, 0);
    host_.BMapSelect(BigPiece{piece, btn.totalIndex, garoCount * seroCount, btn.uniqueMapName, btn.titleName},
                     *entry);
}

// An empty btnArr counts as complete, which suits a finished record, for which addBtn makes no
// buttons.
bool BIGSCEAN::totalCompleteFn() {
    totalComplete = std::all_of(btnArr.begin(), btnArr.end(), [](const auto& b) { return b->isComplete(); });
    return totalComplete;
}

// btnHolder and btnArr both hold the buttons, so both must let go of them together; target, being
// weak, does not keep one alive.
void BIGSCEAN::eraseALL() {
    layer->graphics.clear();
    btnHolder->removeChildren();
    btnArr.clear();
}

// ------------------------------------------------------------------ lookups

MyBtn* BIGSCEAN::pieceButton(int index) const {
    if (index < 0 || index >= static_cast<int>(btnArr.size())) return nullptr;
    return btnArr[static_cast<std::size_t>(index)].get();
}

std::vector<int> BIGSCEAN::solvedOnPage() const {
    const BigMapEntry* entry = record();
    if (!entry) return {};
    std::vector<int> out = entry->mapCompleteAlreadyNum;
    // Sorting has to come first, because unique drops only neighbouring repeats: 5, 2, 5 becomes
    // 2, 5. The work is on a copy, so the record keeps its own order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

DisplayPtr BIGSCEAN::childForPath(const std::string& part) const {
    // Named children win over piece buttons, and a button's name is tried before its index.
    if (DisplayPtr own = getChildByName(part)) return own;
    for (const auto& b : btnArr)
        if (b->name == part) return b;
    // At most five digits are accepted, so stoi cannot overflow or throw. An index past the last
    // button gives null.
    const bool number = !part.empty() && part.size() < 6 &&
                        std::all_of(part.begin(), part.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (MyBtn* b = number ? pieceButton(std::stoi(part)) : nullptr) return b->shared_from_this();
    return nullptr;
}

} // namespace tg
