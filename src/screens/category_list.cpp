/*
 * Shows the categories as a two-column list of buttons and reports a tap on one to the root. SLIST
 * builds one List0 for each category, named "list" plus its index; a click is turned back into an
 * index through that name. In List0, changing the frame runs onFrame, which sets the count's
 * visibility and repaints the button, so counts and language changes both go through gotoAndStop.
 */
#include "screens/category_list.h"

#include <cmath>
#include <cstdlib>

#include "game/selection_hosts.h"
#include "ui/art.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kMargin = 24;
constexpr double kGap = 14;
constexpr double kTop = 214;
constexpr double kButtonHeight = 128;

// "a/b" as a/b; anything that does not read as two numbers gives NaN.
double countQuotient(const std::string& count) {
    // Splits at the first slash, so "1/2/3" leaves "2/3" as the second half, which strtod does not
    // read to its end, and the result is NaN.
    const auto slash = count.find('/');
    if (slash == std::string::npos) return std::nan("");
    const std::string a = count.substr(0, slash), b = count.substr(slash + 1);
    char* endA = nullptr;
    char* endB = nullptr;
    const double na = std::strtod(a.c_str(), &endA), nb = std::strtod(b.c_str(), &endB);
    // An empty half leaves its end pointer at the terminator just as a full number does, so it
    // needs its own test: "7/" is NaN, not 7/0.
    if (a.empty() || b.empty() || *endA || *endB) return std::nan("");
    return na / nb; // 0/0 is NaN, never 1
}

} // namespace

int categoryIndexOfName(const std::string& name) {
    // The first four characters are skipped without being compared: "list7" gives 7. A name with
    // nothing after them stops here, so strtol always has text to read.
    if (name.size() <= 4) return -1;
    const std::string digits = name.substr(4);
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, 10);
    if (*end || v < 0 || v >= categoryCount) return -1;
    return static_cast<int>(v);
}

List0::List0(CategoryListHost& root, int categoryIndex, Rect box)
    : StateClip(2, joined({"list", std::to_string(categoryIndex)})), root_(root), index_(categoryIndex), box_(box) {
    setMouseChildren(false);
    txt = makeTextField("txt", th::fontCaption, th::cocoaSoft, TextAlign::Left, 0);
    txt->setText("0/0");
    const Rect cb = categoryCountRect(box_);
    txt->setPosition(cb.x, cb.y + (cb.height - txt->textHeight()) / 2);
    addChild(txt);
    onFrame = [this](Clip&, int frame) {
        txt->setVisible(frame == 1);
        repaint();
    };
    addEventListener("mouseDown", [this](Event&) { state_ = ButtonState::Pressed; repaint(); });
    // Serves mouseUp and mouseOut alike, so a press dragged off the button does not stay sunk.
    auto release = [this](Event&) {
        if (state_ == ButtonState::Normal) return;
        state_ = ButtonState::Normal;
        repaint();
    };
    addEventListener("mouseUp", release);
    addEventListener("mouseOut", release);
    gotoAndStop(1);
}

void List0::repaint() {
    graphics.clear();
    const bool finished = currentFrame() == 2;
    graphics.paint(box_, [this, finished, s = state_](cairo_t* cr) {
        paintCategoryButton(cr, box_, index_, root_.gLanguageMode(), {}, finished, s);
    });
    // The face sinks with the press; the count sinks with it.
    const Rect cb = categoryCountRect(box_);
    const double sink = state_ == ButtonState::Pressed ? th::buttonLip * 0.7 : 0;
    txt->setY(cb.y + sink + (cb.height - txt->textHeight()) / 2);
}

// Only moves towards the finished look: "3/3" goes to frame 2 and leaves the old text in the
// hidden field, while "2/3" changes the text and not the frame. "0/0" is NaN and so counts as
// unfinished.
void List0::setTxt(const std::string& count) {
    if (countQuotient(count) == 1.0) {
        gotoAndStop(2);
        txt->setVisible(false);
        return;
    }
    txt->setText(count);
}

// Fills rows from left to right: index 3 is column 1, row 1, with y = 214 + 142 = 356.
Rect SLIST::buttonBox(int index) {
    const double w = (th::stageWidth - 2 * kMargin - kGap) / 2;
    const int col = index % 2, row = index / 2;
    return {kMargin + col * (w + kGap), kTop + row * (kButtonHeight + kGap), w, kButtonHeight};
}

SLIST::SLIST(CategoryListHost& root) : Sprite(kName), root_(root) {
    bg_ = make<CachedPainting>("bg", Rect{0, 0, th::stageWidth, th::stageHeight}, [this](cairo_t* cr) {
        const Rect all{0, 0, th::stageWidth, th::stageHeight};
        paintBackdrop(cr, Backdrop::List, all);
        const Lang lang = root_.gLanguageMode();
        drawLabel(cr, words::categories(lang), th::fontTitle, {kMargin, 140, th::stageWidth - 2 * kMargin, 60},
                  th::cocoa);
    });
    addChild(bg_);
    for (int i = 0; i < categoryCount; ++i) {
        auto b = make<List0>(root_, i, buttonBox(i));
        tempArray.push_back(b);
        addChild(b);
    }
    init();
}

void SLIST::init() {
    for (auto& b : tempArray) {
        b->addEventListener("click", [this](Event& e) { listFn(e); });
        b->gotoAndStop(1);
    }
}

void SLIST::listFn(Event& e) {
    root_.playSound("clickSound");
    const DisplayObject* target = e.currentTarget ? e.currentTarget : e.target;
    if (!target) return;
    const int index = categoryIndexOfName(target->name);
    if (index < 0) return;
    root_.packListToMapSelectFn(index);
}

void SLIST::applyPercent(const std::vector<std::string>& counts) {
    for (std::size_t i = 0; i < tempArray.size() && i < counts.size(); ++i) {
        // Back to frame 1 first, because setTxt never leaves frame 2 by itself.
        tempArray[i]->gotoAndStop(1);
        tempArray[i]->setTxt(counts[i]);
    }
}

void SLIST::refreshLanguage() {
    bg_->repaint();
    for (auto& b : tempArray) b->gotoAndStop(b->currentFrame());
}

} // namespace tg
