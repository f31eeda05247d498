/*
 * Runs the puzzle board on screen: it builds the layers and controls, passes touches and button
 * clicks on to game_, and shows what comes back. The constructor builds the lasting parts once; a
 * load clears the board, hands game_ the picture and code rows, then redraws grid lines, clue
 * strips and cells. A grid touch runs through doTouchBegin, doTouchOver and doTouchOut as one
 * stroke. Undo, redo, hints and the load's report go through applyOutcome, which repaints, plays
 * the loss effects and dispatches events. inkEpoch_ and the cell layer's version tell the guide
 * bars' tinted picture when to be drawn anew.
 */
#include "board/map_picross.h"


#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iostream>

#include <nlohmann/json.hpp>

#include "game/board_host.h"
#include "board/board_pieces.h"
#include "ui/widgets.h"
#include "board/cell_layer.h"
#include "board/clue_layout.h"
#include "board/clue_strip_view.h"
#include "board/keypad_view.h"
#include "board/life_row.h"
#include "board/pointer_view.h"
#include "board/menu_event.h"
#include "data/game_data.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/stage.h"
#include "platform/text_bubble.h"
#include "ui/art.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace tg {

namespace {

constexpr int kGridPad = 2; // room for the thick border lines around the grid-lines layer

// The layout of the board's controls, which depend on no puzzle.
const BoardLayout& chromeLayout()
{
    static const BoardLayout l = boardLayout(BoardMetrics{}, theme::stageWidth);
    return l;
}

// Copies the bitmap row by row: pixel (3, 2) of a picture 10 wide lands at index 23. The cast
// comes before the multiplication, so it is done in std::size_t rather than int.
Picture pictureOf(const BitmapData& bmp)
{
    Picture p;
    p.width = bmp.width();
    p.height = bmp.height();
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels[static_cast<std::size_t>(y) * p.width + x] = bmp.getPixel32(x, y);
    return p;
}

} // namespace

// The key for the delayed bar call holds this object's address, so with two boards alive each
// cancels its own call and not the other's.
MapPicross::MapPicross(BoardHost& root)
    : root_(root), barCallKey_("MapPicross.addBar." + std::to_string(reinterpret_cast<std::uintptr_t>(this))),
      shake_(root.runtime().clock())
{
    name = "mapPicross";
    buildChrome();
}

MapPicross::~MapPicross()
{
    // touchUp_ listens on the stage and its handler captures this, so the listeners are dropped
    // before the board goes.
    for (PressListener* l : {&touchUp_, &padUp_, &pointerMove_, &pointerUp_}) l->drop();
    // The bars' picture draws from this board: a bar kept elsewhere goes back to a plain fill.
    for (auto& bar : {RMC_, VMC_})
        if (bar) bar->setSource(nullptr);
    // The call captures this and would run on a destroyed board if it were still pending.
    root_.runtime().clock().cancelDelayedCalls(barCallKey_);
    if (navLayer_)
        for (const auto& m : navLayer_->children()) root_.runtime().clock().killTweensOf(m.get());
}

const theme::BoardPalette& MapPicross::palette() const
{
    return theme::boardPalette(root_.runtime().display().highContrast);
}

bool MapPicross::effectsOn() const { return root_.data().sharedSetting.effectSound != 0; }

// ------------------------------------------------------------------ set-up

void MapPicross::buildChrome()
{
    // The backdrop never changes: paint it once into a bitmap so a repaint of
    // a few cells copies pixels instead of redrawing the scene.
    auto bg = std::make_shared<BitmapData>(static_cast<int>(theme::stageWidth), static_cast<int>(theme::stageHeight));
    {
        cairo_t* cr = cairo_create(bg->surface());
        paintBackdrop(cr, Backdrop::Board, {0, 0, theme::stageWidth, theme::stageHeight});
        cairo_destroy(cr);
        bg->markDirty();
    }
    backdrop_ = std::make_shared<Bitmap>(bg);
    backdrop_->name = "backdrop";
    // The backdrop, the card and the paper under the grid never change while
    // a puzzle is open: they are kept as one solid picture at the window's
    // scale, which a drag's repaints copy rather than draw again.
    auto underlay = std::make_shared<Container>("underlay");
    underlay->setCacheAsBitmap(true, true);
    underlay->setMouseChildren(false);
    underlay->addChild(backdrop_);
    addChild(underlay);

    // Everything that lies on the grid stands at its top-left corner.
    const auto atGrid = [this](DisplayPtr o, bool takesTouches) {
        o->setPosition(gridX, gridY);
        o->setMouseEnabled(takesTouches);
        addChild(o);
    };
    // The frame is a child of the underlay, so the card joins the backdrop's picture. clearBoard
    // and drawPad find it by the path underlay.boxFrame and skip it silently when the path fails,
    // so both names must stay.
    auto frame = std::make_shared<Sprite>("boxFrame");
    frame->setMouseEnabled(false);
    frame->setPosition(gridX, gridY);
    underlay->addChild(frame);
    box_ = std::make_shared<Sprite>("box");
    box_->addEventListener("mouseDown", [this](Event& e) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&e)) doTouchBegin(*pe);
    });
    atGrid(box_, true);

    // Must run before the bars are made: it creates tinted_, their source, and adds the ink to
    // box_ first, which puts the bars above it.
    buildInkLayers(underlay);
    // The bars lie over the ink, copying their bands from the tinted picture.
    RMC_ = std::make_shared<GuideBar>("RMC");
    VMC_ = std::make_shared<GuideBar>("VMC");
    for (auto& bar : {RMC_, VMC_}) {
        bar->setMouseEnabled(false);
        bar->setVisible(false);
        bar->setSource(tinted_);
        box_->addChild(bar);
    }
    buildControls();

    containerV_ = std::make_shared<Container>("containerV");
    containerH_ = std::make_shared<Container>("containerH");
    // Each set of strips is kept as one picture too: a guide bar's repaint
    // then lays in one picture instead of every strip it crosses.
    containerV_->setCacheAsBitmap(true);
    containerH_->setCacheAsBitmap(true);
    atGrid(containerV_, true);
    atGrid(containerH_, true);
    outlineSprite_ = std::make_shared<OutlineBox>("outlineSprite");
    atGrid(outlineSprite_, false);
    buildTipBubble();
    lifeSlots_ = std::make_shared<LifeSlots>(root_.runtime().clock(), chromeLayout().hearts);
    atGrid(lifeSlots_, false);
    lifeLayer_ = std::make_shared<Container>("lifeArray");
    atGrid(lifeLayer_, false);
    buildPointer();
    navLayer_ = std::make_shared<Container>("navLayer");
    atGrid(navLayer_, false);

    showHintCount();
}

void MapPicross::buildInkLayers(const DisplayPtr& underlay)
{
    // The grid lines and the cells change only when a stroke ends, while a
    // drag repaints the guide bars many times a second. The two are kept as
    // one solid picture at the window's scale, with the card they lie on
    // painted in beneath, so a repaint copies it rather than blending it.
    auto ink = std::make_shared<Container>("gridAndCells");
    ink->setMouseEnabled(false);
    ink->setCacheAsBitmap(true, true);
    box_->addChild(ink);
    inkUnder_ = std::make_shared<UnderlayView>("inkUnder", underlay);
    ink->addChild(inkUnder_);
    gridLayer_ = std::make_shared<Bitmap>();
    gridLayer_->name = "gridBitmapData";
    gridLayer_->setMouseEnabled(false);
    gridLayer_->setPosition(-kGridPad, -kGridPad);
    ink->addChild(gridLayer_);
    cellLayer_ = std::make_shared<CellLayer>();
    ink->addChild(cellLayer_);
    tinted_ = std::make_shared<TintedInk>([this](cairo_t* cr) { paintTintedInk(cr); },
                                          [this] { return inkVersion(); });
}

void MapPicross::paintTintedInk(cairo_t* cr)
{
    // The order is card, tint, ink: the tint colours the paper, while grid lines and cells painted
    // after it keep their own colours.
    inkUnder_->paintUnder(cr, tintArea_);
    // The tint on every pixel of the picture, so any band copied from it is tinted whole.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    setSource(cr, guideColour_);
    cairo_paint(cr);
    cairo_restore(cr);
    for (const DisplayPtr& layer : {DisplayPtr(gridLayer_), DisplayPtr(cellLayer_)}) {
        cairo_save(cr);
        // paintSubtree is given the layer's own space, so its local matrix goes on first; for
        // gridLayer_ that is the shift by -kGridPad.
        const Matrix m = layer->localMatrix();
        const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &cm);
        paintSubtree(cr, *layer);
        cairo_restore(cr);
    }
}

// Folds into one number what paintTintedInk depends on: the epoch, the cells' version and the
// grid's position. TintedInk compares it for equality before reusing its picture, so a change to
// the card, lines or tint that leaves inkEpoch_ alone would leave the bars copying old pixels.
std::uint64_t MapPicross::inkVersion() const
{
    // The card moves with the board when it shakes; the backdrop does not.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return (inkEpoch_ * 1000003u + cellLayer_->version()) * 31u + bits(box_->x()) * 7u + bits(box_->y());
}

void MapPicross::buildControls()
{
    // Each a round button placed once, hidden until its mode is playable.
    const BoardLayout& l = chromeLayout();
    const auto addButton = [this](const char* name, IconId icon, const Rect& at, bool shown,
                                  std::function<void()> click) {
        auto b = makeRoundIconButton(name, icon, at.width);
        // Kept as pictures: a load redraws the whole top of the board around them.
        b->setCacheAsBitmap(true);
        b->setPosition(at.x, at.y);
        b->setVisible(shown);
        b->onClick = std::move(click);
        addChild(b);
        return b;
    };
    const char* modeNames[3] = {"modeBtn1", "modeBtn2", "modeBtn3"};
    const IconId modeIcons[3] = {IconId::Tap, IconId::Target, IconId::DPad};
    const std::function<void()> modeClicks[3] = {[this] { gameMode1Fn(); }, [this] { gameMode2Fn(); },
                                                 [this] { gameMode3Fn(); }};
    for (std::size_t i = 0; i < 3; ++i)
        modeBtn_[i] = addButton(modeNames[i], modeIcons[i], l.modeButtons[i], true, modeClicks[i]);

    buildKeypad();

    clickBtn_ = addButton("clickBtn", IconId::FillSquare, l.fillButton, false, [this] { clickBtnUpFn(); });
    checkBlockBtn_ = addButton("checkBlockBtn", IconId::Cross, l.markButton, false, [this] { checkBlickBtnFn(); });
    hintBtn_ = addButton("hintBtn", IconId::Hint, l.hintButton, true, [this] { hintFn(); });
    hintBtn_->gotoAndStop(2); // the bulb reads best on honey
    hintLimitTxt_ = std::make_shared<CounterLabel>("hintLimitTxt");
    hintLimitTxt_->setPosition(l.hintCounter.x, l.hintCounter.y);
    addChild(hintLimitTxt_);
    // Undo and redo start hidden. afterLoad shows them for a puzzle without auto check, the one
    // case in which backPFN and nextPFN act.
    backP_ = addButton("backP", IconId::Undo, l.undoButton, false, [this] { backPFN(); });
    nextP_ = addButton("nextP", IconId::Redo, l.redoButton, false, [this] { nextPFN(); });
}

void MapPicross::buildTipBubble()
{
    // The stroke's length, in the clue face over the finger.
    tipNum_ = std::make_shared<TextBubble>(countBubbleStyle(25, theme::countBubbleAlpha));
    tipNum_->keepPictures();
    tipNum_->name = "tipNum";
    tipNum_->setMouseEnabled(false);
    tipNum_->setMouseChildren(false);
    tipNum_->hide();
    addChild(tipNum_);
}

// ------------------------------------------------------------------ loading

void MapPicross::loadCommon(bool howTo)
{
    clearBoard(true); // a load over an open puzzle starts from a clean board
    if (!howTo) {
        const int level = root_.data().sharedSetting.levelCount;
        if (level == 0 || level == 25) root_.makeTip();
    }
    selectMode(false);
    // showInputMode and not gameMode1Fn: the load resets what is shown without calling
    // settingGameMode on root_.
    showInputMode(1);
    pad_.load();
    lastIntent_.reset();
}

// Common start of both loads. The open board is cleared before the picture is looked at, so a null
// picture returns false with the old puzzle already gone, and the callers stop there.
bool MapPicross::takePicture(std::shared_ptr<BitmapData> picture, const MapOptions& options, bool howTo)
{
    loadCommon(howTo);
    if (!picture) {
        std::cerr << (howTo ? "tumblegrid: the lesson was given no picture\n"
                            : "tumblegrid: the board was given no puzzle picture\n");
        return false;
    }
    orgBitmapData_ = std::move(picture);
    baseColor_ = options.baseColor;
    return true;
}

void MapPicross::getDataMap(std::shared_ptr<BitmapData> picture, CodeRows grid, MapOptions options, bool isSaved,
                            int savedLives, bool savedCheckFlag, int savedHints)
{
    if (!takePicture(std::move(picture), options, false)) return;
    const SharedSetting& setting = root_.data().sharedSetting;
    LoadRequest req;
    req.picture = pictureOf(*orgBitmapData_);
    req.baseColor = baseColor_;
    req.autoCheck = setting.autoCheck != 0;
    req.autoFill = setting.autoFill != 0;
    req.grid = std::move(grid);
    req.isSaved = isSaved;
    req.savedLives = savedLives;
    req.savedCheckFlag = savedCheckFlag;
    req.savedHints = savedHints;
    const LoadReport report = game_.load(std::move(req));
    // When game_ does not accept the request, the board stays cleared and the report's toasts are
    // not shown.
    if (!game_.loaded()) return;
    for (const ToastAsk& t : report.toasts) root_.toast(t.index, t.y);
    afterLoad(report, false);
}

void MapPicross::getDataMap_howTo(std::shared_ptr<BitmapData> picture, CodeRows grid, MapOptions options)
{
    if (!takePicture(std::move(picture), options, true)) return;
    const LoadReport report = game_.loadHowTo(pictureOf(*orgBitmapData_), std::move(grid), baseColor_);
    if (!game_.loaded()) return;
    afterLoad(report, true);
}

// Brings the view in line with a puzzle game_ has accepted. Buttons and hearts come first, then
// the bars' size, the grid, clues and cells; the report's outcome goes last, because it may
// dispatch events and needs the clue views and hearts to be there.
void MapPicross::afterLoad(const LoadReport& report, bool howTo)
{
    viewUndo(!game_.autoCheck());
    if (!howTo) showHintCount();
    lifeHeartCreate();

    const BoardLayout l = boardLayout(game_.metrics(), theme::stageWidth);
    guideColour_ = palette().guideBar;
    RMC_->setBand(l.columnGuide, guideColour_);
    VMC_->setBand(l.rowGuide, guideColour_);
    // The tint is painted into the bars' picture, so a new guideColour_ needs a new epoch.
    ++inkEpoch_;

    drawPad();
    buildClueViews();
    repaintAll();
    cellLayer_->flushDamage();
    if (!game_.autoCheck()) buttomReset();

    // The load's own checks (a restored board): events, clue states, maybe the solve.
    Outcome events = report.outcome;
    // repaintAll has painted the whole grid, so the list is emptied and applyOutcome deals with
    // the other results.
    events.repaint.clear();
    applyOutcome(events);
    if (game_.autoCheck() && report.restored) guideMCHide();
}

void MapPicross::refreshMap() { clearBoard(false); }

void MapPicross::refreshMapForreDraw() { clearBoard(true); }

// Empties the board, even in the middle of a stroke or shake: listeners, tweens and delayed calls
// go along with the views they would touch. With keepPicture false the puzzle's picture is
// released as well; a load passes true and then sets the new one.
void MapPicross::clearBoard(bool keepPicture)
{
    touchUp_.drop();
    if (moveListener_) box_->removeEventListener(moveListener_);
    moveListener_ = 0;
    stroke_.end();
    shake_.stop();
    tipNum_->hide();
    stopRepeat();
    stopPointerDrag();
    clearOutline();
    guideMCHide();
    // A bar call left from the last puzzle walks the strip lists as they are when it fires, so
    // after a quick reload it would add bars to the new strips.
    root_.runtime().clock().cancelDelayedCalls(barCallKey_);
    containerV_->removeChildren();
    containerH_->removeChildren();
    stripViewsV_.clear();
    stripViewsH_.clear();
    gridLayer_->setBitmapData(nullptr);
    cellLayer_->release();
    for (const auto& mk : navLayer_->children()) root_.runtime().clock().killTweensOf(mk.get());
    navLayer_->removeChildren();
    if (auto frame = findByPath("underlay.boxFrame")) {
        if (auto* sp = dynamic_cast<Sprite*>(frame.get())) sp->graphics.clear();
    }
    underlayChanged();
    box_->graphics.clear();
    game_.clear(keepPicture);
    if (!keepPicture) orgBitmapData_.reset();
}

// ------------------------------------------------------------------ drawing

void MapPicross::drawPad()
{
    const BoardMetrics& m = game_.metrics();
    // The paper the grid lies on, and a soft card around it; the grid area
    // itself takes the touches.
    box_->graphics.clear();
    const theme::BoardPalette& pal = palette();
    // Alpha 0: this rectangle just gives box_ an area to be touched. The paper that shows is drawn
    // in the frame, inside the underlay's picture.
    box_->graphics.beginFill(pal.paper.rgb(), 0.0);
    box_->graphics.drawRect(0, 0, m.maxSizeX, m.maxSizeY);
    box_->graphics.endFill();
    if (auto frame = std::dynamic_pointer_cast<Sprite>(findByPath("underlay.boxFrame"))) {
        const Rect card = boardLayout(m, theme::stageWidth).frame;
        frame->graphics.clear();
        frame->graphics.paint(card, [card](cairo_t* cr) {
            paintCard(cr, card, CardStyle{theme::paper, theme::outline, theme::radiusSmall, true});
        });
        frame->graphics.beginFill(pal.paper.rgb());
        frame->graphics.drawRect(0, 0, m.maxSizeX, m.maxSizeY);
        frame->graphics.endFill();
    }
    underlayChanged();
    cellLayer_->reset(game_.width(), game_.height(), m.size, baseColor_, pal);
    gridLine();
    // The ink's picture covers the grid lines' layer; the tinted one every place a bar can be.
    const Rect ink = Rect{-kGridPad, -kGridPad, m.maxSizeX + 1.0 + 2 * kGridPad, m.maxSizeY + 1.0 + 2 * kGridPad}.inflated(2);
    inkUnder_->setArea(ink);
    const BoardLayout l = boardLayout(m, theme::stageWidth);
    // The far ends of the bars' travel, as barColor places them. With cells of 20 and 10 columns,
    // the column bar goes from -2 to 9 * 20 - 2 = 178. The union with both ends covers every place
    // between; a bar outside tintArea_ would find no picture to copy.
    const double lastCol = (game_.width() - 1) * m.size - 2, lastRow = (game_.height() - 1) * m.size;
    const auto moved = [](Rect r, double dx, double dy) { return Rect{r.x + dx, r.y + dy, r.width, r.height}; };
    tintArea_ = ink.united(moved(l.columnGuide, -2, 0))
                    .united(moved(l.columnGuide, lastCol, 0))
                    .united(l.rowGuide)
                    .united(moved(l.rowGuide, 0, lastRow))
                    .inflated(1);
    tinted_->setArea(tintArea_);
}

// To be called after each change to the card or the paper. Two pictures hold a copy of them: the
// cached ink, renewed through inkUnder_, and the bars' tinted picture, renewed through inkEpoch_.
void MapPicross::underlayChanged()
{
    // The ink's solid picture has the card painted in.
    inkUnder_->invalidate();
    ++inkEpoch_;
}

void MapPicross::gridLine()
{
    const BoardMetrics& m = game_.metrics();
    // The extra pixel holds the seam after the last cell, and kGridPad on both sides leaves room
    // for the thick border lines: a grid 200 wide gets a bitmap of 205.
    auto bmp = std::make_shared<BitmapData>(m.maxSizeX + 1 + 2 * kGridPad, m.maxSizeY + 1 + 2 * kGridPad, 0);
    cairo_t* cr = cairo_create(bmp->surface());
    cairo_translate(cr, kGridPad, kGridPad);
    const theme::BoardPalette& pal = palette();
    const Colour line = pal.gridLine;
    // Lines sit on the one-pixel seam each cell leaves at its left and top, so
    // hairlines stay a single crisp pixel.
    const auto at = [&](int i) { return std::floor(i * m.size) + 0.5; };
    for (int pass = 0; pass < 2; ++pass) {
        const bool thick = pass == 1; // thick lines over the hairlines where they meet
        cairo_set_line_width(cr, thick ? pal.gridThickWidth : pal.gridThinWidth);
        // Square caps run past a line's ends by half its width, which closes the corners of the
        // border; butt caps end the hairlines exactly at the edge.
        cairo_set_line_cap(cr, thick ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
        setSource(cr, line.withAlpha(thick ? pal.gridThickAlpha : pal.gridThinAlpha));
        for (int i = 0; i <= game_.width(); ++i) {
            if ((i % 5 == 0) != thick) continue;
            cairo_move_to(cr, at(i), 0);
            cairo_line_to(cr, at(i), m.maxSizeY);
        }
        for (int i = 0; i <= game_.height(); ++i) {
            if ((i % 5 == 0) != thick) continue;
            cairo_move_to(cr, 0, at(i));
            cairo_line_to(cr, m.maxSizeX, at(i));
        }
        // One stroke for the whole pass: where translucent lines of a single path cross, the
        // crossing is not blended twice.
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    bmp->markDirty();
    gridLayer_->setBitmapData(bmp);
    ++inkEpoch_;
}

void MapPicross::buildClueViews()
{
    buildColumnClues();
    buildRowClues();
    // The bars follow a moment later, behind the numbers.
    std::weak_ptr<DisplayObject> weakV = containerV_, weakH = containerH_;
    root_.runtime().clock().delayedCall(
        0.1,
        [this, weakV, weakH] {
            if (weakV.expired() || weakH.expired()) return;
            for (auto& v : stripViewsV_) v->addBar();
            for (auto& v : stripViewsH_) v->addBar();
        },
        barCallKey_);
    syncClueViews();
}

void MapPicross::buildColumnClues()
{
    const BoardMetrics& m = game_.metrics();
    for (const ClueStrip& s : game_.columnStrips()) {
        auto view = std::make_shared<ClueStripView>(s.line, m.size);
        // Each strip is kept as pixels: a drag repaints over them, and a
        // stroke's check redraws only the strips it changed.
        view->setCacheAsBitmap(true);
        // The strip's origin is the middle of its column, one pixel above the grid: column 3 with
        // cells of 20 stands at x = 70.
        view->setPosition(s.line.index * m.size + m.size / 2, -1);
        const int n = static_cast<int>(s.labels.size());
        for (int k = 0; k < n; ++k) {
            const int num = s.labels[k].num;
            // Each column number gets its own font size; a row instead takes one size for the
            // whole line from packRowClues.
            const double font = columnClueFont(num, m.fontSize, m.size, 10,
                                               [](int v, double f) { return HintText::inkSpan(v, f).second; });
            auto label = std::make_shared<HintText>(num, font);
            label->setPosition(columnClueLeft(label->TW()), columnClueTop(m.fontSize, n - 1 - k, label->textHeight()));
            view->addLabel(label);
        }
        containerV_->addChild(view);
        stripViewsV_.push_back(view);
    }
}

void MapPicross::buildRowClues()
{
    const BoardMetrics& m = game_.metrics();
    static const NumberMeasure measure{
        [](int num, double size) { return HintText::measure(num, size).width; },
        [](int num, double size) { return HintText::inkSpan(num, size).first; },
        [](int num, double size) { return HintText::inkSpan(num, size).second; },
    };
    const RowClueRules rules{kRowClueRoom, m.rowLabelGap, 10, kRowClueReach};
    std::vector<int> clue;
    for (const ClueStrip& s : game_.rowStrips()) {
        auto view = std::make_shared<ClueStripView>(s.line, m.size);
        view->setCacheAsBitmap(true);
        view->setPosition(-1, s.line.index * m.size + m.size / 2);
        clue.clear();
        for (const ClueLabel& l : s.labels) clue.push_back(l.num);
        const RowCluePlan plan = packRowClues(clue, m.fontSize, rules, measure);
        for (std::size_t k = 0; k < clue.size(); ++k) {
            auto label = std::make_shared<HintText>(clue[k], plan.fontSize);
            label->setPosition(plan.left[k], -label->textHeight() / 2);
            view->addLabel(label);
        }
        containerH_->addChild(view);
        stripViewsH_.push_back(view);
    }
}

void MapPicross::syncClueViews()
{
    // Strips and views are paired by index, which holds because buildColumnClues and buildRowClues
    // add one view per strip and one label per number, in game_'s order. The double bound skips
    // strips that have no view.
    const auto sync = [](const std::vector<ClueStrip>& strips, std::vector<std::shared_ptr<ClueStripView>>& views) {
        for (std::size_t i = 0; i < strips.size() && i < views.size(); ++i) {
            const ClueStrip& s = strips[i];
            ClueStripView& v = *views[i];
            v.setBarShown(s.barVisible);
            for (std::size_t k = 0; k < s.labels.size(); ++k) v.setLabelDimmed(k, s.labels[k].dimmed);
        }
    };
    sync(game_.columnStrips(), stripViewsV_);
    sync(game_.rowStrips(), stripViewsH_);
}

void MapPicross::repaintCell(CellPos p)
{
    if (!game_.grid().contains(p)) return;
    cellLayer_->paint(p, game_.lookOf(p), game_.pixelAt(p));
}

void MapPicross::repaintAll()
{
    for (int r = 0; r < game_.height(); ++r)
        for (int c = 0; c < game_.width(); ++c) repaintCell({c, r});
}

void MapPicross::drawOutline(CellPos a, CellPos b)
{
    // The cursor is moved before the early return below, so it stands on the stroke's end cell
    // even when the rectangle needs no repaint.
    pad_.moveTo(b);
    // Moves within one cell ask for the same rectangle: nothing to repaint.
    const OutlineShown shown{a, b, false};
    if (outlineDrawn_ && *outlineDrawn_ == shown) return;
    outlineDrawn_ = shown;
    const double size = game_.metrics().size;
    // A stroke can run backwards, so the corners are sorted, and both end cells count: columns 5
    // to 2 with cells of 20 give x = 40 and a width of 80.
    const int c0 = std::min(a.col, b.col), c1 = std::max(a.col, b.col);
    const int r0 = std::min(a.row, b.row), r1 = std::max(a.row, b.row);
    const theme::BoardPalette& pal = palette();
    outlineSprite_->show({c0 * size, r0 * size, (c1 - c0 + 1) * size, (r1 - r0 + 1) * size},
                         {pal.strokeBorder, pal.strokeFill});
}

void MapPicross::drawCursorSquare(CellPos p)
{
    // The true sets this apart from a stroke rectangle on the same single cell; otherwise the
    // comparison would keep the stroke's colours.
    const OutlineShown shown{p, p, true};
    if (outlineDrawn_ && *outlineDrawn_ == shown) return;
    outlineDrawn_ = shown;
    const double size = game_.metrics().size;
    outlineSprite_->show({p.col * size, p.row * size, size, size}, {theme::cursorBorder, theme::cursorFill});
}

void MapPicross::clearOutline()
{
    outlineDrawn_.reset();
    outlineSprite_->clear();
}

void MapPicross::barColor(CellPos p)
{
    const double size = game_.metrics().size;
    // The shift by 2 is repeated in drawPad's tintArea_; the two must change together.
    RMC_->setPosition(p.col * size - 2, 0);
    VMC_->setPosition(0, p.row * size);
    RMC_->setVisible(true);
    VMC_->setVisible(true);
}

void MapPicross::guideMCHide()
{
    RMC_->setVisible(false);
    VMC_->setVisible(false);
}

void MapPicross::showTip(Point grid, int count)
{
    // A drag reports many moves within one cell: the bubble keeps its place
    // over the cell under the pointer and lays its text out only when the
    // count changes, so such moves repaint nothing.
    std::string text = std::to_string(count);
    if (tipNum_->text() != text) tipNum_->setText(std::move(text));
    const double size = game_.metrics().size;
    // Snaps to the middle of the cell: with cells of 20, x = 47 gives (2 + 0.5) * 20 = 50. gridX
    // and gridY are added below because the bubble is a child of the board, not of box_.
    const double cx = (std::floor(grid.x / size) + 0.5) * size, cy = (std::floor(grid.y / size) + 0.5) * size;
    tipNum_->setPosition(cx + gridX - 50, cy + gridY - 100);
    tipNum_->show();
}

// ------------------------------------------------------------------ outcomes

void MapPicross::dispatchOnStage(const std::string& type)
{
    // A board that is on no stage sends the event from itself, so listeners on the board still get
    // it.
    if (Stage* s = stage()) {
        s->dispatch(type);
    } else {
        dispatchEvent(type);
    }
}

void MapPicross::applyOutcome(const Outcome& out)
{
    // Results are shown in a fixed order: cells, lost lives, the end of the game, the check event,
    // clue states, then the solve. The solved event goes out last, when cells, hearts and clues
    // already show the final state to its listeners.
    for (CellPos p : out.repaint) repaintCell(p);
    cellLayer_->flushDamage();
    if (out.livesLost > 0) {
        for (int i = 0; i < out.livesLost; ++i)
            if (effectsOn()) root_.playSound("xSound", 1.0);
        lifeHeartCreate();
        // lifeHeart() is already the lowered count, so it names the first slot just emptied: going
        // from 3 to 1 breaks slots 1 and 2.
        for (int i = 0; i < out.livesLost; ++i) lifeSlots_->breakHeart(game_.lifeHeart() + i);
        // The card lies in the underlay, so it is listed by itself to move with the grid. The
        // moving x of box_ changes inkVersion, which has the bars' picture drawn anew during the
        // shake.
        shake_.start({box_, containerV_, containerH_, outlineSprite_, navLayer_, findByPath("underlay.boxFrame")});
    }
    if (out.gameOver) {
        stopRepeat(); // a lost game stops a held arrow
        dispatchOnStage("gameIngEnd");
    }
    if (out.checkSent) dispatchOnStage("check");
    syncClueViews();
    for (const std::string& line : out.fitEvents) {
        MenuEvent ev(MenuEvent::FIT_SEND, {line});
        if (Stage* s = stage()) {
            s->dispatchEvent(ev);
        } else {
            dispatchEvent(ev);
        }
    }
    if (!game_.autoCheck()) buttomReset();
    if (out.solved) dispatchOnStage(game_.solvedEventName());
}

// ------------------------------------------------------------------ strokes

Point MapPicross::toGrid(double stageX, double stageY) const { return box_->globalToLocal({stageX, stageY}); }

bool MapPicross::overClueArea(double stageX, double stageY) const
{
    Stage* s = stage();
    if (!s) return false;
    const DisplayPtr hit = s->hitTarget(stageX, stageY);
    // The hit can be a label deep inside a strip, so the parents are walked up to the top.
    for (const DisplayObject* o = hit.get(); o; o = o->parent())
        if (o == containerV_.get() || o == containerH_.get()) return true;
    return false;
}

void MapPicross::doTouchBegin(PointerEvent& e)
{
    if (!PointerMode_ || !game_.loaded() || game_.finished()) return;
    endKeyStroke();
    if (!game_.beginStroke()) return;
    keyPadMc_->nowClickM->setVisible(!checkedMode_);
    keyPadMc_->nowCheckM->setVisible(checkedMode_);
    // Any grid touch resets the keypad's continuous toggles and its cursor.
    radioInit();
    pad_.setPaddStatus(false);
    // A right-button stroke marks, whatever mode is selected.
    strokeMark_ = e.button == PointerButton::Right ? true : checkedMode_;

    // A listener left from a stroke that never saw its release would make each move count twice.
    if (moveListener_) box_->removeEventListener(moveListener_);
    moveListener_ = box_->addEventListener("mouseMove", [this](Event& ev) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&ev)) doTouchOver(*pe);
    });
    // The release is caught on the stage, so a stroke also ends when the finger lifts outside the
    // grid.
    touchUp_ = listenOnStage("mouseUp", [this](PointerEvent& ev) { doTouchOut(ev); });

    const double size = game_.metrics().size;
    const Point g = toGrid(e.stageX, e.stageY);
    CellPos cell = findGridPoint(g.x, g.y, size);
    // The stroke must start on the board: with 10 columns, a column of 10 becomes 9 and one of -1
    // becomes 0.
    cell.col = std::clamp(cell.col, 0, game_.width() - 1);
    cell.row = std::clamp(cell.row, 0, game_.height() - 1);
    stroke_.begin(cell, g.x, g.y);
    barColor(cell);
    drawOutline(cell, cell);
    showTip(g, 1);
}

void MapPicross::doTouchOver(PointerEvent& e)
{
    if (!stroke_.active()) return;
    const Point g = toGrid(e.stageX, e.stageY);
    if (!stroke_.move(g.x, g.y, game_.metrics().size)) return;
    showTip(g, stroke_.count());
    // From StrokeEdge down the count still follows the finger, while the bars and the rectangle
    // stay where they were.
    if (g.y < StrokeEdge) {
        barColor(stroke_.endCell());
        drawOutline(stroke_.start(), stroke_.endCell());
    }
}

void MapPicross::doTouchOut(PointerEvent& e)
{
    tipNum_->hide();
    touchUp_.drop();
    if (moveListener_) box_->removeEventListener(moveListener_);
    moveListener_ = 0;
    if (!stroke_.active()) return;
    // stroke_ still answers start() and endCell() after end(), and the lines below rely on it.
    stroke_.end();

    // Letting go over the clue numbers cancels the stroke: no cell changes and no sound is played.
    if (overClueArea(e.stageX, e.stageY)) {
        clearOutline();
        guideMCHide();
        return;
    }
    if (effectsOn()) root_.playSound("clickSound", 1.0);
    applyStrokeAt(stroke_.start(), stroke_.endCell(), strokeMark_);
    strokeEnded();
    guideMCHide();
}

// ------------------------------------------------------------------ buttons

void MapPicross::selectMode(bool mark)
{
    checkedMode_ = mark;
    // Frame 2 is the selected look and frame 1 the plain one, so exactly one of the two buttons
    // stands out.
    clickBtn_->gotoAndStop(mark ? 1 : 2);
    checkBlockBtn_->gotoAndStop(mark ? 2 : 1);
}

void MapPicross::clickBtnUpFn() { selectMode(false); }

void MapPicross::checkBlickBtnFn() { selectMode(true); }

void MapPicross::gameModeIni()
{
    for (auto& b : modeBtn_) b->gotoAndStop(1);
}

void MapPicross::gameMode1Fn()
{
    showInputMode(1);
    root_.settingGameMode(1);
    clearOutline();
}

void MapPicross::gameMode2Fn()
{
    showInputMode(2);
    root_.settingGameMode(2);
}

void MapPicross::gameMode3Fn()
{
    showInputMode(3);
    root_.settingGameMode(3);
}

void MapPicross::showInputMode(int mode)
{
    // What each mode shows: the keypad's layout, the pointer, whether grid
    // touches paint and whether the board's fill and mark buttons show. The
    // keypad mode keeps grid touches painting, so no mode leaves the grid dead.
    stopRepeat();
    stopPointerDrag();
    endKeyStroke();
    gameMode_ = mode;
    gameModeIni();
    // The array starts at 0, so mode must be 1, 2 or 3; another value would index outside
    // modeBtn_.
    modeBtn_[static_cast<std::size_t>(mode - 1)]->gotoAndStop(2);
    keyPadMc_->setVisible(mode != 2);
    if (mode == 3) {
        keyPadMc_->keyPad2();
    } else {
        keyPadMc_->keyPad1();
        radioInit(); // the continuous toggles belong to the arrows: hidden, they are off too
    }
    dragPointer_->setVisible(mode == 2);
    if (mode == 2) placePointer(kPointerHome);
    PointerMode_ = mode != 2;
    clickBtn_->setVisible(mode != 2);
    checkBlockBtn_->setVisible(mode != 2);
}

void MapPicross::showHintCount() { hintLimitTxt_->setText(std::to_string(std::max(0, game_.hintLimit()))); }

void MapPicross::hintFn()
{
    if (!game_.loaded()) return;
    endKeyStroke();
    const HintReport r = game_.hint([this] { return root_.runtime().random(); });
    // ignored leaves the display as it was; refused still updates the counter and shows the
    // toasts, but reveals nothing.
    if (r.ignored) return;
    showHintCount();
    for (const ToastAsk& t : r.toasts) root_.toast(t.index, t.y);
    if (r.refused) return;
    if (r.playSound) root_.playSound("hintSound");
    for (CellPos p : r.revealed) viewNav(p);
    applyOutcome(r.outcome);
}

// Drops a marker onto a revealed cell over two seconds, from two cells above it to y1, which
// centres the marker on the cell and then lifts it by markerLift. ElasticOut overshoots the end
// value before settling, so the marker swings about y1 instead of stopping dead.
void MapPicross::viewNav(CellPos p)
{
    const BoardMetrics& m = game_.metrics();
    const double x = std::floor(p.col * m.size), y = std::floor(p.row * m.size);
    auto marker = std::make_shared<NavMarker>();
    const double x0 = x + (m.size - NavMarker::kWidth) / 2;
    const double y0 = y - 2 * m.size;
    const double y1 = y - (NavMarker::kHeight - m.size) / 2 - m.markerLift;
    marker->setPosition(x0, y0);
    marker->setAlpha(0);
    navLayer_->addChild(marker);
    // navLayer_ owns the marker and the tween holds it weakly, so a marker removed by clearBoard
    // is not kept alive by its animation.
    std::weak_ptr<NavMarker> weak = marker;
    TweenSpec spec;
    spec.target = marker.get();
    spec.duration = 2.0;
    spec.from = 0;
    spec.to = 1;
    spec.ease = Ease::ElasticOut;
    spec.set = [weak, y0, y1](double t) {
        if (auto mk = weak.lock()) {
            mk->setAlpha(t);
            mk->setY(y0 + (y1 - y0) * t);
        }
    };
    spec.onComplete = [weak] {
        if (auto mk = weak.lock()) mk->removeFromParent();
    };
    root_.runtime().clock().tween(std::move(spec));
}

void MapPicross::backPFN()
{
    if (!game_.loaded() || game_.autoCheck()) return;
    endKeyStroke();
    applyOutcome(game_.undo());
    buttomReset();
}

void MapPicross::nextPFN()
{
    if (!game_.loaded() || game_.autoCheck()) return;
    endKeyStroke();
    applyOutcome(game_.redo());
    buttomReset();
}

void MapPicross::buttomReset()
{
    // History sets only the opacity; whether the buttons show at all is up to viewUndo.
    backP_->setAlpha(game_.history().undoAlpha());
    nextP_->setAlpha(game_.history().redoAlpha());
}

void MapPicross::viewUndo(bool on)
{
    backP_->setVisible(on);
    nextP_->setVisible(on);
}

void MapPicross::lifeHeartCreate()
{
    if (lifeArray_.size() < static_cast<std::size_t>(MaxHearts)) {
        for (int i = static_cast<int>(lifeArray_.size()); i < MaxHearts; ++i) {
            auto heart = std::make_shared<HeartView>("Life" + std::to_string(i));
            const Rect& at = chromeLayout().hearts[static_cast<std::size_t>(i)];
            heart->setPosition(at.x, at.y);
            lifeLayer_->addChild(heart);
            lifeArray_.push_back(heart);
        }
        // The drag pointer stays above the hearts.
        addChild(dragPointer_);
        // Adding a child again moves it to the top, so the hint markers end up above the drag
        // pointer.
        addChild(navLayer_);
    }
    // Lives are shown with auto check on and outside the lesson. With 2 of 3 left, hearts 0 and 1
    // show and lifeSlots_ outlines slot 2.
    const bool shown = game_.autoCheck() && !game_.isHowTo();
    for (int i = 0; i < MaxHearts; ++i) lifeArray_[i]->setVisible(shown && i < game_.lifeHeart());
    if (shown) lifeSlots_->show(game_.metrics().lives, game_.lifeHeart());
    else lifeSlots_->hide();
}

void MapPicross::lifeHearthide()
{
    for (auto& h : lifeArray_) h->setVisible(false);
    lifeSlots_->hide();
}

// ------------------------------------------------------------------ driver

CodeRows MapPicross::mapDataForViewArray() const { return game_.grid().toCodes(); }

std::optional<Point> MapPicross::cellCentre(int c, int r) const
{
    // No puzzle or a cell off the board gives nullopt. Otherwise the centre goes from grid to
    // stage space: column 2 with cells of 20 is x = 50 in the grid.
    if (!game_.loaded() || !game_.grid().contains({c, r})) return std::nullopt;
    const double size = game_.metrics().size;
    return box_->localToGlobal({(c + 0.5) * size, (r + 0.5) * size});
}

nlohmann::json MapPicross::dumpJson() const
{
    if (!game_.loaded()) return nullptr;
    return {
        {"width", game_.width()},
        {"height", game_.height()},
        {"rows", game_.grid().rowStrings()},
        {"lives", game_.lifeHeart()},
        {"hints", game_.hintLimit()},
        {"autoCheck", game_.autoCheck()},
        {"inputMode", checkedMode_ ? "mark" : "fill"},
        {"cursor", {pad_.lastPoint().col, pad_.lastPoint().row}},
        {"mode", gameMode_},
        {"continuous", static_cast<int>(pad_.continuous())},
        {"pointer", {{"x", pointerTip_.x}, {"y", pointerTip_.y}}},
    };
}

int MapPicross::cellPaintCount() const { return cellLayer_->paintCount(); }

} // namespace tg
