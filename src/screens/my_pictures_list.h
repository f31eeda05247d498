#pragma once
// "My pictures": the puzzles made from the player's own pictures, nine a
// page, newest first. Each card shows the picture as it was given (a small
// thumbnail), its size, title and date, a tick once solved and a pencil
// while a board is saved. A card opens its puzzle; the close button and the
// back key put the list away. The root holds it in its myPictures slot.
#include <memory>
#include <vector>

#include "platform/sprite.h"
#include "ui/widgets.h"

namespace tg {

class MyPicturesHost;
class BitmapData;

class MyPicturesList : public Sprite {
public:
    static constexpr const char* kName = "myPictures";
    static constexpr int kPerPage = 9;

    explicit MyPicturesList(MyPicturesHost& host);
    ~MyPicturesList() override;

    // Shows page `page` (0-based, kept within the pages there are).
    void showPage(int page);
    int page() const { return page_; }
    int pageCount() const;

    std::vector<std::shared_ptr<Button>> cards;  // p0 .. p8
    std::shared_ptr<Button> prevBtn, nextBtn, closeBtn;

    static Rect panelRect();
    static Rect cardRect(int slot);

private:
    void paintCard(cairo_t* cr, const Rect& r, ButtonState s, int slot);
    void onSwipe(int offset);

    MyPicturesHost& host_;
    int page_ = 0;
    std::shared_ptr<PaintedLayer> pageDots_;
    std::vector<std::shared_ptr<BitmapData>> thumbs_;  // one per entry, in list order
    ListenerId swipeId_ = 0;
    std::weak_ptr<DisplayObject> stage_;
};

} // namespace tg
