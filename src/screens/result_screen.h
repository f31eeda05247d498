#pragma once
// The result screen: the solved picture drawn large under the puzzle's title.
// A picture of at most 12 cells a side is built up one cell per tick as
// coloured tiles; a larger one is drawn whole. 0.7 s after the drawing is done
// the root is told (displayBack), which offers the way back to the list.
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/clock.h"
#include "platform/sprite.h"
#include "platform/text_field.h"
#include "ui/widgets.h"

namespace tg {

class ResultHost;

class RESULT : public Sprite {
public:
    static constexpr const char* kName = "ResultMc";
    static constexpr double maxW = 290;
    static constexpr std::uint32_t baseColor = 0;
    static constexpr int kCellByCellLimit = 12; // widest picture built cell by cell
    // A zero-delay timer ticks as fast as the platform allows: we tick at 60 Hz.
    static constexpr double kTickInterval = 1.0 / 60.0;

    explicit RESULT(ResultHost& root);

    // `autoCheck` and `rows` do not change the display.
    void makeViewPuzzle(std::shared_ptr<BitmapData> picture, bool autoCheck = true, int rows = 5);
    void applyChange();
    std::shared_ptr<BitmapData> _padColor(std::uint32_t color32, std::uint32_t color24);
    void refresh() {}
    // The picture area on the screen (where both layers put the picture).
    static Rect pictureRect();
    // Where the root puts its back-to-list button on this screen.
    static Point backMenuBtnPosition();
    void refreshLanguage();

    std::shared_ptr<TextField> Titletxt;
    std::shared_ptr<Clip> hmc;
    std::shared_ptr<Sprite> colorBlock1; // the tile art; its child "mc" takes the colour
    std::shared_ptr<Button> nextBtn;
    std::shared_ptr<Sprite> shape;
    std::shared_ptr<Bitmap> puzzlebitmap;
    std::shared_ptr<BitmapData> PuzzlebitmapData;
    std::shared_ptr<BitmapData> bmd;
    int row = 0, col = 0, totalCount = 0, timerCount = 0;
    double size = 0, scale = 1;
    Timer timer;

private:
    void setTitle(const std::string& title);
    void reportLater();
    ResultHost& root_;
    std::shared_ptr<CachedPainting> bg_;
    double plateWidth_ = 0;
};

// The root's back-to-list button of the result screen ("backMenuBtn").
std::shared_ptr<Button> makeBackMenuBtn(ResultHost& root);

} // namespace tg
