#pragma once
// BIGSCEAN, the big-picture sheet (the root's BIT_DETAIL_LIST_SCEAN): one big
// picture a page, twenty pages, turned with two buttons or a horizontal swipe.
// The whole picture is drawn with a piece button over every unsolved piece,
// so the picture shows through wherever a piece is solved. A tapped piece is
// cut out of the picture and handed to the root, which plays it on the board
// (or counts a nearly empty one solved at once) and later hides its button.
// The page shown last is remembered in the settings record and written to
// the store on every page shown.
#include <memory>
#include <string>
#include <vector>

#include "data/map_entry.h"
#include "platform/bitmap.h"
#include "platform/loader.h"
#include "platform/sprite.h"
#include "platform/text_field.h"
#include "screens/piece_button.h"
#include "ui/widgets.h"

namespace tg {

class BigSheetHost;
class Stage;

// How a picture of width x height pixels is cut into pieces of modeGrid and
// drawn into the sheet's square of maxW.
struct PieceLayout {
    int garoCount = 0;  // piece columns
    int seroCount = 0;  // piece rows
    double btnSize = 0; // a piece button's side on screen (not rounded)
    double scale = 0;   // the picture's scale, rounded to two decimals
};
PieceLayout pieceLayoutFor(int width, int height, int modeGrid, double maxW);

class BIGSCEAN : public Container {
public:
    static constexpr const char* kName = "BIT_DETAIL_LIST_SCEAN";
    static constexpr double maxW = 458;
    static constexpr double startX = 59;
    static constexpr double startY = 224;
    static constexpr double kKoreanGridTxtY = 185;
    static constexpr double kGridTxtY = 180;
    static constexpr double maxllLimit = 50;   // the caption's font size stays below this
    static constexpr double kCaptionWidth = 300; // the width the caption grows to

    explicit BIGSCEAN(BigSheetHost& host);
    ~BIGSCEAN() override;

    // On "InitStart": the stored page of the settings record.
    void init();
    void requesPage(int p);
    void nextPage();
    void prevPage();
    void onSwipe(int offsetX);
    void Autosize(const std::string& caption);
    void updateFormat(double size, TextField& field);
    void onComplete(std::shared_ptr<BitmapData> picture);
    void makeIcon(double scale);
    void addBtn();
    void myFun(MyBtn& btn);
    bool totalCompleteFn();
    void eraseALL();
    // Told when a piece counts as solved without play; the sheet shows nothing for it.
    void viewCoin5() {}

    // The page's record, or null before the first page.
    BigMapEntry* record() const;
    // The button of piece `index` on the page shown, or null.
    MyBtn* pieceButton(int index) const;
    // The solved piece indices of the page shown, in order.
    std::vector<int> solvedOnPage() const;
    // A page has been requested (after "InitStart").
    bool shown() const { return page > 0 && record() != nullptr; }
    // The page's picture could not be read: its place shows a short word instead.
    bool pictureMissing() const { return missing_->visible(); }
    // The driver names a piece by its button's name ("b3/2") or its index ("23").
    DisplayPtr childForPath(const std::string& part) const override;

    // --- children --------------------------------------------------------------
    std::shared_ptr<TextField> titletxt;
    std::shared_ptr<TextField> txt;
    std::shared_ptr<StateClip> descMc;  // the Korean title and caption, frame p for page p
    std::shared_ptr<TextField> gridTxt;
    std::shared_ptr<TextField> pageTxt;
    std::shared_ptr<Button> prevBtn, nextBtn;
    std::shared_ptr<Sprite> bgBtn;      // the panel behind the picture
    std::shared_ptr<Sprite> layer;      // the picture, at (startX, startY)
    std::shared_ptr<Container> btnHolder;

    // --- fields ----------------------------------------------------------------------
    int page = 0;
    int pagesu = 0;
    int totalItem = 0;
    BigMapList MapData;
    int modeGrid = 0;
    std::shared_ptr<BitmapData> _bmd;
    int bmdWidth = 0, bmdHeight = 0;
    int garoCount = 0, seroCount = 0;
    double btnSize = 0;
    double scale = 0;
    std::vector<std::shared_ptr<MyBtn>> btnArr;
    int totalIndex = 0;
    std::string BigMapUniquName;
    std::vector<std::string> MapTitleArr; // title, caption
    std::weak_ptr<MyBtn> target;
    TextFormat format;
    bool totalComplete = false;

private:
    void showLabels(int p);
    void paintDesc(cairo_t* cr, int frame) const;
    void showMissing();

    BigSheetHost& host_;
    Loader loader_;
    PageControls controls_;
    std::shared_ptr<CachedPainting> bg_;
    std::shared_ptr<PaintedLayer> gridBadge_;
    std::shared_ptr<PaintedLayer> missing_;
    ListenerId swipeId_ = 0, initId_ = 0;
    std::weak_ptr<Stage> stage_;
};

} // namespace tg
