#pragma once
// The puzzle pages of one category: fifteen thumbnails a page, turned with two
// buttons or a horizontal swipe; the page shown last is remembered per
// category in the settings record and written to the store on every page shown.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/map_entry.h"
#include "platform/bitmap.h"
#include "platform/sprite.h"
#include "platform/text_field.h"
#include "ui/widgets.h"

namespace tg {

class PuzzlePagesHost;

// One thumbnail: a blank cover with the size label while unsolved, the
// picture (each pixel a solid square) and the title once solved.
class ListItem : public Sprite {
public:
    static constexpr double kWidth = 104;  // local footprint
    static constexpr double kHeight = 112;

    ListItem(PuzzlePagesHost& root, int slot);

    // Assigns a record and draws the thumbnail for it.
    void obj(std::shared_ptr<MapEntry> entry);
    const std::shared_ptr<MapEntry>& obj() const { return _obj; }
    void setPensel(bool on);
    // The root calls it when the pages come back after this puzzle was solved:
    // a burst (when `burst`), then the solved look 0.5 s later.
    void fire(bool burst = true);
    void redraw();
    void erase();
    bool isComplete() const { return _isComplete; }
    void isComplete(bool v) { _isComplete = v; }
    int slot() const { return slot_; }
    bool takesTaps() const { return mouseEnabled(); }

    std::shared_ptr<TextField> txt;      // title
    std::shared_ptr<TextField> gridTxt;  // size label
    std::shared_ptr<Sprite> pensel;
    std::shared_ptr<Sprite> whiteBtn;    // the unsolved cover
    std::shared_ptr<Sprite> layer;       // the solved picture is drawn here

    std::shared_ptr<MapEntry> _obj;
    std::string _titleLabel;
    std::shared_ptr<BitmapData> _bmdTotal;
    std::shared_ptr<BitmapData> _bmd;
    double _scale = 1;
    static constexpr double _aSize = 70;

private:
    void drawIcon();
    PuzzlePagesHost& root_;
    int slot_;
    bool _isComplete = false;
};

// The page screen; frame g+1 carries the art of category g.
class SLISTcopy : public StateClip {
public:
    static constexpr const char* kName = "Detail_LIST_SCEAN";
    static constexpr int A_page = 15;

    explicit SLISTcopy(PuzzlePagesHost& root);
    ~SLISTcopy() override;

    void setDataMap(const MapList& list, int index);
    void requesPage(int p);
    void nextPage();
    void prevPage();
    void onSwipe(int offsetX);
    void initReset();
    void refreshLanguage();
    // The thumbnail in slot `index` of the page shown, or null.
    ListItem* slot(int index) const;

    std::array<std::shared_ptr<ListItem>, A_page> slots; // m0 .. m14
    std::shared_ptr<Button> prevBtn, nextBtn;
    std::shared_ptr<TextField> pageTxt;

    int page = 1;
    int pagesu = 0;
    int totalItem = 0;
    MapList MapData;
    int groupIndex = 0;
    std::array<int, 10>* pageArray = nullptr; // the settings record's pageArr itself

    // Slot k's position on the screen (the item is drawn scaled by kItemScale).
    static Point slotPosition(int k);
    static constexpr double kItemScale = 1.25;

private:
    PuzzlePagesHost& root_;
    PageControls controls_;
    std::shared_ptr<CachedPainting> bg_;
    ListenerId swipeId_ = 0;
    std::weak_ptr<Stage> stage_;
};

} // namespace tg
