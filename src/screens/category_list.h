#pragma once
// The category list: ten buttons, one per category of small puzzles, each
// showing its done/total count or, once the category is finished, the
// finished look. A tap opens that category's puzzle pages through the root.
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "platform/text_field.h"
#include "ui/widgets.h"

namespace tg {

class CategoryListHost;

// One category button: frame 1 in progress (count shown), frame 2 finished.
class List0 : public StateClip {
public:
    List0(CategoryListHost& root, int categoryIndex, Rect box);

    // The count "done/total": exactly all done gives the finished look.
    void setTxt(const std::string& count);
    int categoryIndex() const { return index_; }
    std::shared_ptr<TextField> txt;

private:
    void repaint();
    CategoryListHost& root_;
    int index_;
    Rect box_;
    ButtonState state_ = ButtonState::Normal;
};

class SLIST : public Sprite {
public:
    static constexpr const char* kName = "SMALL_LIST_SCEAN";
    explicit SLIST(CategoryListHost& root);

    // Ten "done/total" strings in category order; fewer leaves the rest as they are.
    void applyPercent(const std::vector<std::string>& counts);
    // Repaints the art after the language is known or changed.
    void refreshLanguage();

    std::vector<std::shared_ptr<List0>> tempArray;

    // Button i's rectangle in screen coordinates (the layout of the ten buttons).
    static Rect buttonBox(int index);

private:
    void init();
    void listFn(Event& e);
    CategoryListHost& root_;
    std::shared_ptr<CachedPainting> bg_;
};

// The category index an instance name "list<i>" carries, or -1.
int categoryIndexOfName(const std::string& name);

} // namespace tg
