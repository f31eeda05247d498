/*
 * Runs the hamster book and the panel that announces a new hamster on a headless stage. A fake
 * root stands in for the game: it supplies the language, records the sounds and counts the
 * requests to close. Taps are pointer events at the centre of a button or slot, so they also cover
 * what lies on top of what. The book is built for a number of unlocked hamsters, and that number
 * decides which slots open a profile card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/fake_root.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "hamsters/hamster_profiles.h"

namespace tg {
namespace {

using testing::FakeRoot;

// The component is built on the root, so root is declared first: it is constructed before book and
// destroyed after it.
struct Book {
    explicit Book(int count, int lang = 0) : root(7, lang) {
        book = std::make_shared<CollectCat>(root, count);
        root.rt.stage().addChild(book);
    }
    // Taps through real hit testing, like the driver does.
    void tap(const DisplayObject& o) {
        const Point c = o.getBounds().centre();
        root.rt.stage().pointerDown(c.x, c.y);
        root.rt.stage().pointerUp(c.x, c.y);
    }
    FakeRoot root;
    std::shared_ptr<CollectCat> book;
};

struct SlotView { bool shown; int number; bool unlocked; };

// A copy of the slots as they are now, so it has to be taken again after a page change. A slot
// counts as unlocked only if it is visible, shows its lifeView and has isOK set.
std::vector<SlotView> slotsOf(const CollectCat& b) {
    std::vector<SlotView> out;
    for (const auto& s : b.slots)
        out.push_back({s->visible(), s->myCurrnetFrame, s->visible() && s->lifeView->visible() && s->isOK});
    return out;
}

// The pages for the unlocked counts the root passes at 1, 7 and 15 hamsters
// (and the 9/10 edge between the pages).
TEST(CollectCatTest, PagesShowUnlockedAndLockedSlots) {
    // 9 fills the first page and leaves the second locked, while 10 also unlocks the first slot of
    // the second.
    for (int count : {1, 7, 9, 10, 15}) {
        SCOPED_TRACE(count);
        Book b(count);
        EXPECT_EQ(b.book->_viewCount, count);
        EXPECT_FALSE(b.book->top->visible());
        for (int page : {1, 2}) {
            if (page == 2) b.tap(*b.book->nextBtn);
            EXPECT_EQ(b.book->page, page);
            EXPECT_EQ(b.book->txt->text(), std::to_string(page) + "/2");
            EXPECT_EQ(b.book->shade->visible(), page == 2);
            const auto views = slotsOf(*b.book);
            for (int i = 0; i < 9; ++i) {
                // On page 2, i = 0 is hamster 10 and i = 5 is 15. From i = 6 the number is 16 or
                // more, so those three slots must be hidden.
                const int k = (page - 1) * 9 + i + 1;
                if (k > 15) {
                    EXPECT_FALSE(views[static_cast<size_t>(i)].shown) << "m" << i;
                    continue;
                }
                EXPECT_TRUE(views[static_cast<size_t>(i)].shown) << k;
                EXPECT_EQ(views[static_cast<size_t>(i)].number, k);
                EXPECT_EQ(b.book->slots[static_cast<size_t>(i)]->currentFrame(), k);
                EXPECT_EQ(views[static_cast<size_t>(i)].unlocked, k <= count) << k;
            }
        }
    }
}

TEST(CollectCatTest, PagingStopsAtBothEnds) {
    Book b(3);
    b.tap(*b.book->prevBtn);
    EXPECT_EQ(b.book->page, 1);
    EXPECT_EQ(b.book->txt->text(), "1/2");
    b.tap(*b.book->nextBtn);
    b.tap(*b.book->nextBtn);
    EXPECT_EQ(b.book->page, 2);
    EXPECT_EQ(b.book->txt->text(), "2/2");
    b.tap(*b.book->prevBtn);
    EXPECT_EQ(b.book->page, 1);
    EXPECT_FALSE(b.book->shade->visible());
}

TEST(CollectCatTest, TappingAHamsterOpensItsProfileInThePlayersLanguage) {
    struct Case { int lang; int tapped; bool opens; bool textShown; };
    const Case cases[] = {
        {0, 1, true, true}, {2, 7, true, true}, {1, 15, true, false}, {0, 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // The tapped hamster is the last one unlocked, except 8: with 7 unlocked it is the first
        // locked one and must open nothing.
        Book b(c.tapped == 8 ? 7 : c.tapped, c.lang);
        if (c.tapped > 9) b.tap(*b.book->nextBtn);
        // Slots are counted within the page: hamster 15 gives 14 % 9 = 5, the sixth slot of page
        // 2.
        b.tap(*b.book->slots[static_cast<size_t>((c.tapped - 1) % 9)]);
        CATCATALOG& card = *b.book->top;
        ASSERT_EQ(card.visible(), c.opens);
        if (!c.opens) continue;
        EXPECT_EQ(card.currentFrame(), c.tapped);
        EXPECT_EQ(card.txt->visible(), c.textShown);
        EXPECT_EQ(card.bgBtn->visible(), c.textShown);
        const HamsterProfile& p = *hamsterProfile(c.tapped);
        if (c.textShown) {
            EXPECT_EQ(card.txt->text(), c.lang == 2 ? p.profile.jp : p.profile.eng);
        }
        // While open the card covers the book's buttons; a page change does not reset it.
        b.tap(*b.book->prevBtn);
        // For hamster 15 the book stands on page 2, so a tap that got through to the button would
        // show here as page 1.
        EXPECT_EQ(b.book->page, c.tapped > 9 ? 2 : 1);
        // Called directly, because taps do not reach the buttons while the card is open.
        c.tapped > 9 ? b.book->prevPage() : b.book->nextPage();
        EXPECT_TRUE(card.visible());
        EXPECT_EQ(card.currentFrame(), c.tapped);
        b.tap(*card.okBtn);
        EXPECT_FALSE(card.visible());
        // Closing the card must not close the book as well.
        EXPECT_EQ(b.root.collectErased, 0);
    }
}

TEST(CollectCatTest, OkAsksTheRootToCloseTheBook) {
    Book b(2);
    b.tap(*b.book->okBtn);
    EXPECT_EQ(b.root.collectErased, 1);
}

TEST(CatNewTest, TextsFollowTheLanguageAndTheJinglePlays) {
    struct Case { int lang; bool texts; };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.lang);
        FakeRoot root(7, c.lang);
        auto n = std::make_shared<CatNew>(root);
        root.rt.stage().addChild(n);
        for (const DisplayPtr& d : {DisplayPtr(n->txt), DisplayPtr(n->txt2), DisplayPtr(n->bgBtn), DisplayPtr(n->bgBtn2)})
            EXPECT_EQ(d->visible(), c.texts) << d->name;
        if (c.lang == 0) {
            EXPECT_EQ(n->txt->text(), n->eng);
            EXPECT_EQ(n->txt2->text(), n->eng2);
        }
        if (c.lang == 2) {
            EXPECT_EQ(n->txt->text(), n->jp);
            EXPECT_EQ(n->txt2->text(), n->jp2);
        }
        // No tap has been sent, so making the panel and adding it to the stage is enough to play
        // the one sound.
        ASSERT_EQ(root.sounds.size(), 1u);
        EXPECT_EQ(root.sounds[0].name, "newCatSound");
    }
}

TEST(CatNewTest, CongratulationIsFourLinesEndingInBrackets) {
    FakeRoot root;
    CatNew n(root);
    // Japanese brackets are full width.
    const struct {
        const std::string& text;
        std::string open, close;
    } cases[] = {{n.jp, "（", "）"}, {n.eng, "(", ")"}};
    for (const auto& c : cases) {
        const std::string& t = c.text;
        EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 3) << t;
        // Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text would
        // count as the last line.
        const std::string last = t.substr(t.rfind('\n') + 1);
        EXPECT_EQ(last.substr(0, c.open.size()), c.open) << last;
        EXPECT_EQ(last.substr(last.size() - c.close.size()), c.close) << last;
    }
    EXPECT_EQ(std::count(n.eng2.begin(), n.eng2.end(), '\n'), 0);
    // The fourth line adds to the announcement above it instead of repeating it.
    for (Lang l : {Lang::kor, Lang::jp, Lang::eng}) {
        const std::string congrats(kNoticeCongrats(l)), announce(kNoticeAnnounce(l));
        EXPECT_EQ(congrats.find(announce), std::string::npos) << congrats;
    }
}

TEST(CatNewTest, AnnouncementFitsOnOneLineInEveryLanguage) {
    for (int mode : {0, 2}) {
        FakeRoot root(7, mode);
        CatNew n(root);
        EXPECT_EQ(n.txt2->numLines(), 1) << n.txt2->text();
        EXPECT_LE(n.txt2->textWidth(), CatNew::kAnnounceBox.width) << n.txt2->text();
    }
}

TEST(CatNewTest, ShowsTheNewHamsterAndOkAsksTheRootToClose) {
    FakeRoot root;
    auto n = std::make_shared<CatNew>(root);
    root.rt.stage().addChild(n);
    for (int k : {2, 15}) {
        n->showCat(k);
        EXPECT_EQ(n->catMc->currentFrame(), k);
    }
    const Point c = n->okBtn->getBounds().centre();
    root.rt.stage().pointerDown(c.x, c.y);
    root.rt.stage().pointerUp(c.x, c.y);
    EXPECT_EQ(root.newCatErased, 1);
    // The panel keeps taps off what lies beneath it.
    EXPECT_NE(root.rt.stage().hitTarget(20, 20).get(), &root.rt.stage());
}

} // namespace
} // namespace tg
