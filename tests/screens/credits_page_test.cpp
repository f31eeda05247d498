#include "screens/credits_page.h"

#include <gtest/gtest.h>

#include "../data/fake_store.h"
#include "category_fixture.h"
#include "render.h"
#include "screens/settings_panel.h"

namespace tg {
namespace {

using testing::FakeRoot;
using testing::FakeStore;

struct PageBreaks {
    std::vector<CreditsBlock> blocks;
    double room;
    std::vector<std::size_t> starts;
};
class CreditsPaging : public ::testing::TestWithParam<PageBreaks> {};
TEST_P(CreditsPaging, FillsPagesInOrder) {
    EXPECT_EQ(creditsPageStarts(GetParam().blocks, 10, GetParam().room), GetParam().starts);
}
INSTANTIATE_TEST_SUITE_P(
    Credits, CreditsPaging,
    ::testing::Values(
        // Everything fits on one page (gaps counted between blocks only).
        PageBreaks{{{50}, {50}, {50}}, 170, {0}},
        // One more pixel of gap would not fit: the third block starts page 2.
        PageBreaks{{{50}, {50}, {50}}, 169, {0, 2}},
        // A heading at the foot of a page moves over with its first entry.
        PageBreaks{{{50}, {30, true}, {80}}, 120, {0, 1}},
        // A block taller than a page still gets a page of its own.
        PageBreaks{{{50}, {400}, {50}}, 100, {0, 1, 2}},
        // Nothing to show is still one (empty) page.
        PageBreaks{{}, 100, {0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct CreditsPanel {
    explicit CreditsPanel(const std::filesystem::path& assets = std::filesystem::path(TG_SOURCE_DIR) / "assets")
        : root(assets, 0, &store) {
        root.game.sharedStart();
        panel = make<SETTINGMain>(root);
        root.rt.stage().addChild(panel);
        root.rt.stage().dispatch("InitStart");
    }
    void tap(const DisplayObject& o) { testing::tapCentre(root.rt.stage(), o); }
    FakeStore store;
    FakeRoot root;
    std::shared_ptr<SETTINGMain> panel;
};

TEST(CreditsPage, OpensFromThePanelAndTurnsItsPages) {
    CreditsPanel p;
    EXPECT_TRUE(p.panel->creditsJson().is_null());
    p.tap(*p.panel->creditsBtn);
    ASSERT_TRUE(p.panel->creditsMc);
    const auto& page = *p.panel->creditsMc;
    EXPECT_EQ(page.page(), 1);
    EXPECT_GE(page.pages(), 3) << "the shipped credits need several pages";
    p.tap(*page.getChildByName("prevBtn"));
    EXPECT_EQ(page.page(), 1) << "no page before the first";
    p.tap(*page.getChildByName("nextBtn"));
    EXPECT_EQ(p.panel->creditsJson(), (nlohmann::json{{"page", 2}, {"pages", page.pages()}}));
    for (int i = 0; i < page.pages() + 2; ++i) p.tap(*page.getChildByName("nextBtn"));
    EXPECT_EQ(page.page(), page.pages()) << "no page after the last";
    // The page covers the panel: its switches cannot be reached through it.
    const int before = p.panel->autoCheckBtn->currentFrame();
    p.tap(*p.panel->autoCheckBtn);
    EXPECT_EQ(p.panel->autoCheckBtn->currentFrame(), before);
}

TEST(CreditsPage, CloseButtonLeavesThePanel) {
    CreditsPanel p;
    p.tap(*p.panel->creditsBtn);
    p.root.sounds.clear();
    p.tap(*p.panel->creditsMc->closeBtn);
    EXPECT_FALSE(p.panel->creditsMc);
    EXPECT_EQ(p.root.soundNames(), std::vector<std::string>{"clickSound"});
    EXPECT_FALSE(p.panel->closeCredits()) << "nothing left to close";
    EXPECT_TRUE(p.panel->onStage());
}

TEST(CreditsPage, UnreadableCreditsSayTheyAreMissing) {
    // An assets folder without the credits file.
    CreditsPanel p(std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts");
    ::testing::internal::CaptureStderr();
    p.tap(*p.panel->creditsBtn);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read the credits"), std::string::npos) << err;
    ASSERT_TRUE(p.panel->creditsMc);
    EXPECT_EQ(p.panel->creditsMc->pages(), 1);
}

} // namespace
} // namespace tg
