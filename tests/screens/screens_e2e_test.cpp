// The selection screens, settings and dialogs driven through the real game:
// real hit testing, the real catalogue, the store on disk in a temp folder.
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "../e2e/e2e.h"

namespace {

using e2e::TempDir;

// Main screen -> mode screen -> category list, past the opening of a first
// or a later start.
const std::string kToCategories = std::string(e2e::kPastTheOpening) +
                                  "tap mainScean.startBtn\n"
                                  "wait 1\n"
                                  "tap select_SCEAN.normalBtn\n"
                                  "wait 1\n";

// Every `dump -` of a run, in order.
std::vector<nlohmann::json> dumpsOf(const e2e::GameRun& r) {
    std::vector<nlohmann::json> out;
    std::istringstream in(r.out);
    // std::ws skips the line breaks between dumps before peek looks for the end, so a trailing
    // newline is not parsed as one more, broken, value.
    while (in >> std::ws && in.peek() != EOF) {
        nlohmann::json j;
        try {
            in >> j;
        } catch (const nlohmann::json::exception&) {
            // Output that is not JSON ends the list quietly. The callers notice through the number
            // of dumps, which they assert with the raw output as the message, so a new caller
            // should check the count before indexing.
            break;
        }
        out.push_back(std::move(j));
    }
    return out;
}

TEST(ScreensE2E, PageOfACategoryIsRememberedAcrossRuns) {
    TempDir dir;
    // Both runs play on this one folder, which is the only thing that carries the page from the
    // first to the second.
    const auto store = dir / "store";
    std::string script = kToCategories;
    script += "tap SMALL_LIST_SCEAN.list0\nwait 1\n"
              "tap Detail_LIST_SCEAN.nextBtn\nwait 0.2\n"
              "dump -\n";
    auto r = e2e::play(store, script);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 1u) << r.out;
    auto d = dumps[0];
    EXPECT_EQ(d["gameMode"], "nlistScean");
    // The top-level sharedSetting is the running game's copy and the one under store is what has
    // been saved; comparing both tells a changed setting from a written one. Index 0 belongs to
    // the category opened by list0.
    EXPECT_EQ(d["sharedSetting"]["pageArr"][0], 2);
    EXPECT_EQ(d["store"]["sharedSetting"]["pageArr"][0], 2) << "written to disk at once";

    // A later run opens the category on the same page (showing it writes it again).
    script = kToCategories;
    // No page is turned before the first dump, so the 2 it shows has to come from the earlier run.
    // The swipe then takes it from 2 to 1.
    script += "tap SMALL_LIST_SCEAN.list0\nwait 1\ndump -\n"
              "swipe right\nwait 0.2\ndump -\n";
    r = e2e::play(store, script);
    ASSERT_EQ(r.status, 0) << r.err;
    dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["store"]["sharedSetting"]["pageArr"][0], 2);
    EXPECT_EQ(dumps[1]["store"]["sharedSetting"]["pageArr"][0], 1) << "a swipe to the right turns back a page";
}

TEST(ScreensE2E, SettingsSwitchesStoreAndToast) {
    TempDir dir;
    // One dump follows each of the three steps: answer checking switched, music switched, panel
    // closed. The waits of 0.6 s cover the opening and closing of the panel, the shorter ones a
    // single switch.
    const std::string script =
        std::string(e2e::kPastTheIntro) +
        "tap mainScean.settingMc\nwait 0.6\n"
        "tap SetMc.autoCheckBtn\nwait 0.1\ndump -\n"
        "tap SetMc.bgmBtn\nwait 0.1\ndump -\n"
        "tap SetMc.exitSetBtn\nwait 0.6\ndump -\n";
    const auto r = e2e::play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0]["toast"]["index"], 7);
    // Answer checking starts at 1 in a fresh store, so one tap makes it 0, and it is on disk while
    // the panel is still open.
    EXPECT_EQ(dumps[0]["store"]["sharedSetting"]["autoCheck"], 0);
    // Music goes the other way: the live value is already 0 here while the store still holds 1,
    // and only the third dump, after exitSetBtn, finds 0 in the store.
    EXPECT_EQ(dumps[1]["sharedSetting"]["bgSound"], 0);
    EXPECT_EQ(dumps[1]["store"]["sharedSetting"]["bgSound"], 1) << "music is stored when the panel closes";
    EXPECT_EQ(dumps[2]["store"]["sharedSetting"]["bgSound"], 0);
}

TEST(ScreensE2E, PauseThenSaveKeepsTheBoard) {
    TempDir dir;
    std::string script = kToCategories;
    // The two back keys do different work: the first closes the tip pages, the second, after a
    // cell has been played, opens the pause dialog that the first dump looks for. Dropping either
    // one would leave the later tap on saveBtn without its dialog.
    script += "tap SMALL_LIST_SCEAN.list0\nwait 1\n"
              "tap Detail_LIST_SCEAN.m0\nwait 1\n"
              "key back\nwait 0.6\n" // the first play opens the tip pages: close them
              "cell 0 0\nwait 0.1\n"
              "key back\nwait 0.6\ndump -\n"
              "tap popMc.saveBtn\nwait 1\ndump -\n";
    const auto r = e2e::play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["overlays"]["popMc"], 1) << "the pause dialog";
    const auto& d = dumps[1];
    // Saving has to do four things by the second dump: close the dialog, show toast 5, return to
    // the puzzle list and leave exactly one slot in the store.
    EXPECT_TRUE(d["overlays"]["popMc"].is_null());
    EXPECT_EQ(d["toast"]["index"], 5);
    EXPECT_EQ(d["gameMode"], "nlistScean");
    ASSERT_EQ(d["store"]["SLOT_ARRAY"].size(), 1u);
}

TEST(ScreensE2E, BackKeyOpensAndClosesTheExitDialog) {
    TempDir dir;
    // The exit dialog is opened twice. The first time eraseBtn closes it and the game goes on,
    // which the second dump shows; the second time exitBtn is tapped, and as no dump follows, the
    // exit status is what is left to check.
    const auto r = e2e::play(dir / "store",
                             std::string(e2e::kPastTheIntro) +
                             "key back\nwait 0.6\ndump -\ntap popMc.reviewBtn\nwait 0.1\n"
                             "tap popMc.eraseBtn\nwait 0.6\ndump -\nkey back\nwait 0.6\ntap popMc.exitBtn\n"
                             "wait 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    // The number under popMc tells which dialog is open: 3 is the exit dialog, while the pause
    // dialog of the test above is 1.
    EXPECT_EQ(dumps[0]["overlays"]["popMc"], 3);
    EXPECT_TRUE(dumps[1]["overlays"]["popMc"].is_null());
}

} // namespace

// The credits page opens over the settings panel; the back key closes it
// first, then the panel.
TEST(ScreensE2E, CreditsPageOpensFromSettingsAndBackClosesItFirst) {
    // This test stands after the unnamed namespace, whose names, TempDir and dumpsOf among them,
    // can still be used in the rest of the file.
    TempDir dir;
    const auto r = e2e::play(dir / "store",
                             std::string(e2e::kPastTheIntro) +
                             "tap mainScean.settingMc\nwait 0.6\ntap SetMc.creditsBtn\nwait 0.1\n"
                             "tap SetMc.creditsMc.nextBtn\nwait 0.1\nswipe left\nwait 0.1\ndump -\n"
                             "swipe right\nwait 0.1\nkey back\nwait 0.6\ndump -\nkey back\nwait 0.6\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0]["credits"]["page"], 3) << "a tap and a swipe forward";
    // The swipe to the right comes before this back key, yet one press closes the credits as a
    // whole; it does not step back through the pages.
    EXPECT_TRUE(dumps[1]["credits"].is_null());
    EXPECT_TRUE(dumps[1]["screens"]["SetMc"]["visible"]) << "the panel stays under the page";
    EXPECT_FALSE(dumps[2]["screens"]["SetMc"]["visible"]);
    EXPECT_TRUE(dumps[2]["overlays"]["popMc"].is_null()) << "the second press closed the panel, not more";
}
