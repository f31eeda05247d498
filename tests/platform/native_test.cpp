/*
 * Checks the small pieces between the stage and the desktop: the app object's back key,
 * activation, frame rate and quit flag, the language read from the environment, link schemes and
 * opening, and the offline ads client. The objects are driven directly, without a running game.
 * The locale and opener tests set environment variables, which hold for the whole test process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ads.h"
#include "platform/native_app.h"
#include "platform/stage.h"
#include "platform/url_opener.h"

using namespace tg;

TEST(NativeApp, BackKeyGoesToTheStageAndActivationIsSentOncePerChange) {
    auto stage = make<Stage>();
    NativeApp app(*stage, "ko", "x86-64");
    std::vector<std::string> seen;
    stage->on<KeyEvent>("keyDown", [&](KeyEvent& e) { seen.push_back(e.key); });
    stage->addEventListener("deactivate", [&](Event&) { seen.push_back("deactivate"); });
    stage->addEventListener("activate", [&](Event&) { seen.push_back("activate"); });
    app.pressBack();
    app.notifyDeactivate();
    // A repeat with no change between sends nothing, so four calls give two events.
    app.notifyDeactivate();
    app.notifyActivate();
    app.notifyActivate();
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "deactivate", "activate"}));
    app.setFrameRate(1);
    EXPECT_DOUBLE_EQ(stage->frameRate(), 1);
    app.setFrameRate(0); // nonsense is ignored
    EXPECT_DOUBLE_EQ(stage->frameRate(), 1);
    EXPECT_FALSE(app.quitRequested());
    app.requestQuit();
    EXPECT_TRUE(app.quitRequested());
}

struct LocaleCase {
    const char* lcAll;
    const char* lang;
    const char* expected;
};
class DesktopLocale : public ::testing::TestWithParam<LocaleCase> {};
TEST_P(DesktopLocale, LanguagePart) {
    const auto& p = GetParam();
    ::unsetenv("LC_MESSAGES");
    // LC_ALL wins over LANG. LC_MESSAGES is cleared above so that the machine's own setting cannot
    // decide the result.
    p.lcAll ? ::setenv("LC_ALL", p.lcAll, 1) : ::unsetenv("LC_ALL");
    p.lang ? ::setenv("LANG", p.lang, 1) : ::unsetenv("LANG");
    EXPECT_EQ(desktopLanguage(), p.expected);
}
// An empty LC_ALL counts as unset, which lets de_DE@euro give de. C names no language and gives an
// empty result.
INSTANTIATE_TEST_SUITE_P(NativeApp, DesktopLocale,
                         ::testing::Values(LocaleCase{nullptr, "ko_KR.UTF-8", "ko"},
                                           LocaleCase{"ja_JP.UTF-8", "ko_KR.UTF-8", "ja"},
                                           LocaleCase{nullptr, "en_GB", "en"}, LocaleCase{nullptr, "C.UTF-8", ""},
                                           LocaleCase{nullptr, nullptr, ""}, LocaleCase{"", "de_DE@euro", "de"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(UrlOpener, SchemeIsReadSafely) {
    EXPECT_EQ(urlScheme("market://details?id=x"), "market");
    // Schemes come back in lower case, so callers can compare them directly.
    EXPECT_EQ(urlScheme("HTTPS://example.org"), "https");
    EXPECT_EQ(urlScheme("no scheme here"), "");
    EXPECT_EQ(urlScheme(":x"), "");
    EXPECT_EQ(urlScheme("a b:c"), "");
}

TEST(UrlOpener, DesktopOpenerRefusesAMarketLinkWithoutAHandler) {
    // A fresh test machine has no handler for market: links; the opener must say so and report false.
    ::setenv("XDG_DATA_HOME", "/nonexistent-tg", 1);
    ::setenv("XDG_CONFIG_HOME", "/nonexistent-tg", 1);
    auto u = makeDesktopUrlOpener();
    testing::internal::CaptureStderr();
    // If a shell ever ran the link, the part after the semicolon would create a file; its absence
    // is checked below.
    EXPECT_FALSE(u->open("market://details?id=com.example;touch /tmp/tg-should-not-exist"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("market"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("/tmp/tg-should-not-exist"));
}

TEST(Ads, OfflineClientKeepsTheStateAndNeedsStarting) {
    OfflineAds a;
    a.showBanner();
    // Requests before start() are dropped, not kept for later: the count afterwards is 2, not 3.
    a.showInterstitial();
    EXPECT_FALSE(a.bannerShowing());
    EXPECT_EQ(a.interstitialsShown(), 0);
    a.start("banner-unit", "interstitial-unit");
    a.showBanner();
    a.showInterstitial();
    a.showInterstitial();
    EXPECT_TRUE(a.bannerShowing());
    EXPECT_EQ(a.interstitialsShown(), 2);
    a.hideBanner();
    EXPECT_FALSE(a.bannerShowing());
}
