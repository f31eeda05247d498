/*
 * Shows a solved picture under its title, either whole or as coloured tiles that appear one per
 * timer tick, with sparkles around it. The constructor builds the layers once. For each picture,
 * makeViewPuzzle then uses one of two picture layers, moves the other off screen, and either draws
 * at once or sets up the cell state and starts the timer. applyChange works through that state one
 * cell per tick. Both ways end in reportLater, which tells the root after a short pause.
 */
#include "screens/result_screen.h"

#include <algorithm>
#include <cmath>

#include "game/result_host.h"
#include "platform/runtime.h"
#include "ui/art.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kFrameTop = 250;
constexpr double kFrameWidth = 480;
constexpr double kPlateHeight = 64; // the widget kit's title plate
constexpr double kTileArt = 50;
constexpr int kHmcFrames = 24;
// The large picture's fill sits at (-7, 1) of its layer.
constexpr double kShapeDx = -7, kShapeDy = 1;

Rect frameRect() {
    return {(th::stageWidth - kFrameWidth) / 2, kFrameTop, kFrameWidth, 440};
}

// The celebration: sparkles that rise and fade around the picture.
void paintSparkles(cairo_t* cr, int frame) {
    // Frame 2 gives t = 1/23 and frame 24 gives t = 1. Over that run each star rises by up to 30
    // units and fades to half opacity, while its size swells to 1.2 times r at the middle and
    // shrinks back to 0.6.
    const Rect pic = RESULT::pictureRect();
    const double t = std::clamp((frame - 1) / double(kHmcFrames - 1), 0.0, 1.0);
    struct Spark { double x, y, r; Colour c; };
    const Spark sparks[] = {
        {pic.x - 44, pic.y + 30, 16, th::honey},     {pic.right() + 40, pic.y + 10, 20, th::rose},
        {pic.x - 30, pic.bottom() - 40, 12, th::sky}, {pic.right() + 30, pic.bottom() - 70, 14, th::leaf},
        {pic.x + 40, pic.y - 150, 14, th::lavender}, {pic.right() - 30, pic.y - 160, 18, th::honey},
    };
    for (const auto& s : sparks) {
        const double lift = 30 * t;
        const double grow = 0.6 + 0.6 * std::sin(t * M_PI);
        paintIcon(cr, IconId::Star, {s.x - s.r * grow, s.y - lift - s.r * grow, 2 * s.r * grow, 2 * s.r * grow},
                  s.c.withAlpha(1.0 - 0.5 * t));
    }
}

} // namespace

Rect RESULT::pictureRect() { return resultPictureRect(frameRect()); }

Point RESULT::backMenuBtnPosition() {
    const Rect f = frameRect();
    // The 320 has to match the button width in makeBackMenuBtn, or the button sits off centre.
    return {(th::stageWidth - 320) / 2, f.bottom() + th::spaceXL};
}

RESULT::RESULT(ResultHost& root)
    : Sprite(kName), timer(root.runtime().clock(), kTickInterval, 0), root_(root) {
    // The painter runs when the background is painted, not here, and reads the language and
    // plateWidth_ at that moment. A change to either therefore needs bg_->repaint() to show.
    bg_ = make<CachedPainting>("bg", Rect{0, 0, th::stageWidth, th::stageHeight}, [this](cairo_t* cr) {
        paintBackdrop(cr, Backdrop::Result, {0, 0, th::stageWidth, th::stageHeight});
        const Lang lang = root_.gLanguageMode();
        drawLabel(cr, words::wellDone(lang), th::fontTitle, {th::spaceL, 140, th::stageWidth - 2 * th::spaceL, 64},
                  th::cocoa);
        const Rect f = frameRect();
        paintResultFrame(cr, f, {});
        // A plate as wide as the title needs, over the kit's own.
        const double pw = std::min(f.width - 8, std::max(220.0, plateWidth_));
        paintPillButton(cr, {f.x + (f.width - pw) / 2, f.y, pw, kPlateHeight}, {}, ButtonKind::Primary,
                        ButtonState::Normal);
    });
    addChild(bg_);

    hmc = make<Clip>(kHmcFrames, "hmc");
    hmc->setMouseEnabled(false);
    // Frame 1 stays empty, so the clip shows nothing while it rests there; makeViewPuzzle starts
    // it at frame 2.
    hmc->onFrame = [](Clip& c, int frame) {
        c.graphics.clear();
        if (frame > 1)
            c.graphics.paint({0, 0, th::stageWidth, th::stageHeight}, [frame](cairo_t* cr) { paintSparkles(cr, frame); });
    };
    // The clip halts on its last frame, so those sparkles stay visible at half opacity.
    hmc->setFrameScript(kHmcFrames, [](Clip& c) { c.stop(); });
    hmc->stop();
    addChild(hmc);

    Titletxt = makeTextField("Titletxt", th::fontHeading, th::cocoa, TextAlign::Center, 0);
    addChild(Titletxt);

    // Tile art: a rounded square that takes the cell's colour, and a soft gloss.
    colorBlock1 = make<Sprite>("colorBlock1");
    auto mc = make<Sprite>("mc");
    mc->graphics.beginFill(th::white.rgb());
    mc->graphics.drawRoundRect(1, 1, kTileArt - 2, kTileArt - 2, 12);
    mc->graphics.endFill();
    colorBlock1->addChild(mc);
    auto gloss = make<Sprite>("gloss");
    gloss->graphics.beginFill(th::white.rgb(), 0.28);
    gloss->graphics.drawRoundRect(7, 5, kTileArt - 14, 12, 6);
    gloss->graphics.endFill();
    // Added after mc because _padColor draws the children in order: the gloss has to land on top
    // of the coloured square.
    colorBlock1->addChild(gloss);
    colorBlock1->setVisible(false);
    addChild(colorBlock1);

    const Rect pic = pictureRect();
    shape = make<Sprite>("shape");
    // The layer is shifted by the opposite of the fill's offset, so the fill lands on the picture
    // area: x is pic.x + 7 - 7.
    shape->setPosition(pic.x - kShapeDx, pic.y - kShapeDy);
    addChild(shape);
    puzzlebitmap = make<Bitmap>();
    puzzlebitmap->name = "puzzlebitmap";
    puzzlebitmap->setPosition(pic.x, pic.y);
    addChild(puzzlebitmap);

    // The screen offers no "next" action: the button exists for the root to hide.
    nextBtn = make<Button>("nextBtn", Rect{0, 0, th::iconButtonSize, th::iconButtonSize},
                                  [](cairo_t* cr, const Rect& r, ButtonState s) {
                                      paintRoundIconButton(cr, r, IconId::ArrowRight, ButtonKind::Secondary, s);
                                  });
    nextBtn->setVisible(false);
    addChild(nextBtn);

    timer.onTick = [this] { applyChange(); };
    setTitle({});
}

// Fits the title by lowering the font size one step at a time until it is at most 424 wide (480 -
// 8 - 48) or reaches the smallest label size. It starts again from the heading size on each call,
// so a long title does not leave the next one small.
void RESULT::setTitle(const std::string& title) {
    Titletxt->setText(title);
    const Rect f = frameRect();
    TextFormat fmt = Titletxt->format();
    fmt.size = th::fontHeading.size;
    Titletxt->setFormat(fmt);
    const double room = f.width - 8 - 48;
    while (Titletxt->textWidth() > room && fmt.size > th::minLabelSize) {
        fmt.size -= 1;
        Titletxt->setFormat(fmt);
    }
    // The painter clamps this to 220..472: a text 100 wide gives 164 and a plate of 220, one 300
    // wide gives a plate of 364.
    plateWidth_ = Titletxt->textWidth() + 64;
    const double plateFace = kPlateHeight - th::buttonLip - th::shadowBottom;
    Titletxt->setWidth(f.width);
    // Centres the text on the visible face of the plate, leaving out its lip and shadow.
    Titletxt->setPosition(f.x, f.y + th::shadowTop + (plateFace - Titletxt->textHeight()) / 2);
    bg_->repaint();
}

void RESULT::refreshLanguage() { bg_->repaint(); }

void RESULT::reportLater() {
    // The weak pointer lets the delayed call do nothing if the screen is gone by then. It is empty
    // until a shared_ptr owns the screen, so this cannot be used from the constructor.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    root_.runtime().clock().delayedCall(0.7, [this, self] {
        if (self.lock()) root_.displayBack();
    });
}

void RESULT::makeViewPuzzle(std::shared_ptr<BitmapData> picture, bool, int) {
    // An earlier build has to stop before the fields that applyChange reads are replaced.
    timer.reset();
    hmc->gotoAndPlay(2);
    const std::string title = root_.Map_Title();
    if (!title.empty()) setTitle(title);
    // Without a picture only the sparkles and title change, and no report to the root is
    // scheduled.
    if (!picture) return;

    const Rect pic = pictureRect();
    const int w = picture->width(), h = picture->height();
    // The width alone picks the way: 12 cells are built one by one, 13 are drawn whole.
    if (w > kCellByCellLimit) {
        shape->setVisible(true);
        shape->setX(pic.x - kShapeDx);
        puzzlebitmap->setX(th::stageWidth + 1000); // off screen
        scale = maxW / w;
        shape->graphics.clear();
        // The matrix carries the same offset as the rectangle below, so the picture's first pixel
        // meets the rectangle's corner. A width of 20 gives a scale of 14.5 and a rectangle 290
        // wide.
        shape->graphics.beginBitmapFill(picture, Matrix{scale, 0, 0, scale, kShapeDx, kShapeDy}, false, false);
        shape->graphics.drawRect(kShapeDx, kShapeDy, std::floor(w * scale), std::floor(h * scale));
        shape->graphics.endFill();
        reportLater();
        return;
    }

    shape->setX(th::stageWidth + 1000);
    shape->graphics.clear();
    puzzlebitmap->setX(pic.x);
    bmd = std::move(picture);
    // Mind the names: `row` is the number of cells in a row (the width) and `col` the number of
    // rows (the height).
    row = w;
    col = h;
    totalCount = row * col;
    // The cell size comes from the width: 10 cells give 29 units each and a scale of 0.58 for the
    // 50-unit tile art. The max guards against dividing by zero for an empty picture.
    size = maxW / std::max(row, 1);
    scale = size / kTileArt;
    const int side = static_cast<int>(size * std::max(row, 1));
    PuzzlebitmapData = std::make_shared<BitmapData>(side, static_cast<int>(size * std::max(col, 1)), 0);
    puzzlebitmap->setBitmapData(PuzzlebitmapData);
    timerCount = 0;
    if (totalCount == 0) { // nothing to reveal: a timer would never reach the end
        reportLater();
        return;
    }
    timer.start();
}

void RESULT::applyChange() {
    if (!bmd || timerCount >= totalCount) {
        timer.stop();
        return;
    }
    // Reading order, row by row; a row is `row` (the width) cells long.
    const int cellRow = timerCount / row;
    const int cellCol = timerCount % row;
    const std::uint32_t c32 = bmd->getPixel32(cellCol, cellRow);
    const std::uint32_t c24 = c32 & 0xFFFFFF;
    // Only a fully zero pixel is left blank. Opaque black (0xFF000000) differs from it and gets a
    // tile.
    if (c32 != baseColor) {
        auto tile = _padColor(c32, c24);
        // The product is truncated, not the cell size, so rounding does not add up along a row.
        // With 7 cells of 41.43, the last tile starts at 248, not at 6 * 41 = 246.
        PuzzlebitmapData->copyPixels(*tile, 0, 0, tile->width(), tile->height(), static_cast<int>(cellCol * size),
                                     static_cast<int>(cellRow * size));
        puzzlebitmap->invalidate();
    }
    ++timerCount;
    if (timerCount >= totalCount) {
        timer.stop();
        reportLater();
    }
}

// Renders one tile by scaling the hidden art to the cell size. Only the part "mc" is given the
// colour; the others keep their own. Plain black is replaced by the theme's result black, and the
// alpha of the pixel plays no part.
std::shared_ptr<BitmapData> RESULT::_padColor(std::uint32_t, std::uint32_t color24) {
    if (color24 == 0) color24 = th::resultBlack.rgb();
    const int side = static_cast<int>(size);
    auto tile = std::make_shared<BitmapData>(side, side, 0);
    const Matrix m{scale, 0, 0, scale, 0, 0};
    auto mc = colorBlock1->getChildByName("mc");
    // The art itself stays hidden; its parts are drawn one by one.
    for (const auto& part : colorBlock1->children()) {
        if (part == mc) tile->draw(*part, m, color24);
        else tile->draw(*part, m);
    }
    return tile;
}

std::shared_ptr<Button> makeBackMenuBtn(ResultHost& root) {
    // The painter keeps this pointer to read the current language at each paint, so the root has
    // to outlive the button.
    ResultHost* r = &root;
    return make<Button>("backMenuBtn", Rect{0, 0, 320, th::buttonHeight},
                               [r](cairo_t* cr, const Rect& box, ButtonState s) {
                                   paintPillButton(cr, box, words::toList(r->gLanguageMode()),
                                                   ButtonKind::Primary, s, IconId::List);
                               });
}

} // namespace tg
