/*
 * Turns the credits into a column of measured blocks, cuts the column into pages by height and
 * shows one page at a time. The constructor has to add every block before it works out the page
 * starts, and needs both, as well as the controls, before the first showPage. blocks_ and sizes_
 * run in parallel and grow together in addBlock; starts_ holds indices into both. Arrows and
 * swipes all end in showPage, which keeps the page number in range.
 */
#include "screens/credits_page.h"

#include <algorithm>

#include "platform/event.h"
#include "platform/stage.h"
#include "ui/credits_words.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr Rect kCreditsPanel{24, 28, th::stageWidth - 48, 968};
constexpr double kCreditsCloseWidth = 300;
// The foot of the panel is laid out from the bottom up: the close button, then the page controls
// over it, then the end of the text column. A taller button therefore shortens the room for the
// blocks.
constexpr double kCreditsCloseY = kCreditsPanel.y + kCreditsPanel.height - th::shadowBottom - th::spaceL - th::buttonHeight;
constexpr double kCreditsControlsY = kCreditsCloseY - th::spaceM - th::iconButtonSize;
constexpr double kCreditsGap = th::spaceM;
constexpr double kCreditsCardInset = 14;
// Small print for the sources and licences, in the body face.
constexpr th::FontSpec kCreditsDetailFont{th::bodyFamilies, 17, false};
constexpr th::FontSpec kCreditsNoteFont{th::bodyFamilies, 17, false};

Rect creditsContentRect() {
    const Rect c = dialogContentRect(kCreditsPanel);
    // The page tray stands above the controls: the column ends over it.
    return {c.x, c.y, c.width, kCreditsControlsY - th::spaceS - th::spaceM - c.y};
}

} // namespace

// Fills each page greedily. With three blocks of 40, a gap of 10 and room for 100, two blocks use
// 90 and a third would need 140, so the starts are 0 and 2. If the second block must keep with the
// next, it moves over and the starts are 0 and 1.
std::vector<std::size_t> creditsPageStarts(const std::vector<CreditsBlock>& blocks, double gap, double room) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < blocks.size()) {
        starts.push_back(i);
        double used = 0;
        std::size_t end = i; // one past the last block that fits
        // The first block of a page is taken whatever its height, so a block taller than the room
        // still gets placed.
        while (end < blocks.size() && (end == i || used + gap + blocks[end].height <= room)) {
            used += (end == i ? 0 : gap) + blocks[end].height;
            ++end;
        }
        // A heading left at the foot of a page goes over with what it heads.
        while (end < blocks.size() && end > i + 1 && blocks[end - 1].keepWithNext) --end;
        // At least one block has been taken, even after headings were handed on, so the loop
        // always moves forward.
        i = end;
    }
    // An empty list still makes one page; showPage clamps between 1 and pages(), which needs
    // pages() to be at least 1.
    if (starts.empty()) starts.push_back(0);
    return starts;
}

CreditsPage::CreditsPage(Stage& stage, Lang lang, const std::optional<Credits>& credits, std::function<void()> close)
    : Sprite(kName), lang_(lang) {
    addChild(make<PaintedLayer>(
        "bg", Rect{0, 0, th::stageWidth, th::stageHeight},
        [lang](cairo_t* cr, const Rect& r) {
            paintScrim(cr, r);
            paintDialogPanel(cr, kCreditsPanel, words::credits(lang));
            paintPageTray(cr, kCreditsControlsY);
        },
        true));
    if (credits) {
        buildBlocks(*credits);
    } else {
        addBlock(textBlock(words::creditsUnreadable(lang), th::fontBody, th::cocoa), false);
    }
    starts_ = creditsPageStarts(sizes_, kCreditsGap, creditsContentRect().height);

    controls_ = addPageControls(*this, kCreditsControlsY, [this] { prevPage(); }, [this] { nextPage(); });
    closeBtn = make<Button>("closeBtn", Rect{0, 0, kCreditsCloseWidth, th::buttonHeight},
                            [lang](cairo_t* cr, const Rect& box, ButtonState s) {
                                paintPillButton(cr, box, words::close(lang), ButtonKind::Primary, s, IconId::Check);
                            });
    closeBtn->setPosition((th::stageWidth - kCreditsCloseWidth) / 2, kCreditsCloseY);
    closeBtn->onClick = std::move(close);
    addChild(closeBtn);

    // Held weakly, so the page does not keep the stage alive and the destructor can tell whether
    // it is still there.
    stage_ = stage.shared_from_this();
    // The listener sits on the stage and captures this page, so the destructor must remove it by
    // its id. Swipes come from the whole stage, hence the check that the page is in view.
    swipeId_ = stage.on<SwipeEvent>("swipe", [this](SwipeEvent& e) {
        if (!standsInView(*this)) return;
        if (e.offsetX == 1) prevPage();
        else if (e.offsetX == -1) nextPage();
    });
    showPage(1);
}

CreditsPage::~CreditsPage() {
    if (auto s = stage_.lock()) s->removeEventListener(swipeId_);
}

// A heading keeps with whatever follows it: the note if the section has one, otherwise the first
// entry. The note itself may end a page.
void CreditsPage::buildBlocks(const Credits& credits) {
    for (const CreditSection& s : credits.sections) {
        addBlock(textBlock(s.heading(lang_), th::fontCardName, th::cocoa), true);
        if (!s.note.empty()) addBlock(textBlock(withoutCodeMarks(s.note(lang_)), kCreditsNoteFont, th::cocoaSoft), false);
        for (const CreditEntry& e : s.entries) addBlock(entryBlock(e), false);
    }
    addBlock(textBlock(credits.footer(lang_), kCreditsNoteFont, th::cocoa), false);
}

// Blocks start hidden and without a y position; showPage gives them both. The order of the calls
// is the reading order.
void CreditsPage::addBlock(Block b, bool keepWithNext) {
    b.object->setX(creditsContentRect().x);
    b.object->setVisible(false);
    addChild(b.object);
    blocks_.push_back(std::move(b.object));
    sizes_.push_back({b.height, keepWithNext});
}

CreditsPage::Block CreditsPage::textBlock(const std::string& text, const th::FontSpec& font, Colour colour) {
    auto field = makeTextField("txt", font, colour, TextAlign::Left, creditsContentRect().width, Wrap::Words);
    field->setText(text);
    // Measured after the text is set, since wrapping to the column decides the height.
    const double height = field->textHeight();
    return {field, height};
}

// An entry on a soft card: what it is, then where it came from, whose it is
// and under which licence.
CreditsPage::Block CreditsPage::entryBlock(const CreditEntry& e) {
    const double w = creditsContentRect().width, inner = w - 2 * kCreditsCardInset;
    auto block = make<Sprite>("entry");
    auto title = makeTextField("what", th::fontBody, th::cocoa, TextAlign::Left, inner, Wrap::Words);
    title->setText(withoutCodeMarks(e.what(lang_)));
    auto detail = makeTextField("detail", kCreditsDetailFont, th::cocoaSoft, TextAlign::Left, inner, Wrap::Words);
    detail->setText(withoutCodeMarks(joined({e.source(lang_), "\n", e.copyright(lang_), "\n", e.licence(lang_)})));
    title->setPosition(kCreditsCardInset, kCreditsCardInset - 2);
    // The title may wrap to several lines, so the detail is placed from its measured height.
    detail->setPosition(kCreditsCardInset, title->y() + title->textHeight() + th::spaceXS);
    const double height = detail->y() + detail->textHeight() + kCreditsCardInset - 2;
    // The card's height depends on both texts, so it is made after them, but it is added first to
    // lie behind them.
    block->addChild(make<PaintedLayer>("card", Rect{0, 0, w, height}, [](cairo_t* cr, const Rect& r) {
        paintCard(cr, r, {th::cream, th::outline, th::radiusSmall, false});
    }));
    block->addChild(title);
    block->addChild(detail);
    return {block, height};
}

void CreditsPage::showPage(int page) {
    page_ = std::clamp(page, 1, pages());
    const std::size_t first = starts_[static_cast<std::size_t>(page_ - 1)];
    // A page ends where the next one starts; the last one runs to the end of the blocks.
    const std::size_t end = page_ < pages() ? starts_[static_cast<std::size_t>(page_)] : blocks_.size();
    double y = creditsContentRect().y;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const bool shown = i >= first && i < end;
        blocks_[i]->setVisible(shown);
        if (!shown) continue;
        blocks_[i]->setY(y);
        // Uses the same gap as creditsPageStarts was given; a different one here would make pages
        // overrun or fall short of the room.
        y += sizes_[i].height + kCreditsGap;
    }
    controls_.setPage(page_, pages());
}

nlohmann::json CreditsPage::dumpJson() const {
    return {{"page", page_}, {"pages", pages()}};
}

} // namespace tg
