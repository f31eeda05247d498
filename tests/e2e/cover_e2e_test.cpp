// The loading cover of a returning player, through the real binary: a click
// or a key cuts it short with a quick fade and presses nothing beneath it.
#include <gtest/gtest.h>

#include "e2e.h"

using namespace e2e;

namespace {

struct CoverCase {
    const char* name;
    const char* beforeSkip; // when the player acts
    const char* skip;       // "" lets the cover run its course
    const char* untilTap;   // then, how long before tapping Start
    int status;             // 0: Start was tapped; 2: the driver found it covered
};

class ReturningCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ReturningCover, ClickOrKeyEndsItQuickly) {
    const CoverCase& c = GetParam();
    TempDir dir;
    ASSERT_EQ(play(dir / "store", "wait 4\n").status, 0);
    // The second start: the cover holds from about 0.5 s to 2 s, then fades for a second.
    // Start sits under the cover's centre of clicks (288, 335).
    const std::string script = std::string(c.beforeSkip) + c.skip + "dump -\n" + c.untilTap +
                               "tap mainScean.startBtn\nwait 0.6\ndump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, c.status) << c.name << "\n" << r.err;
    const size_t second = r.out.find("\n{");
    const auto first = nlohmann::json::parse(second == std::string::npos ? r.out : r.out.substr(0, second + 1),
                                             nullptr, false);
    ASSERT_FALSE(first.is_discarded()) << r.out;
    EXPECT_EQ(first["gameMode"], "mainScean") << c.name << ": the skipping click pressed nothing";
    EXPECT_EQ(first["sounds"].size(), 0u) << c.name;
    EXPECT_TRUE(first["overlays"]["popMc"].is_null()) << c.name << ": the back key only ended the cover";
    if (c.status != 0) {
        EXPECT_NE(r.err.find("covered"), std::string::npos) << r.err;
        return;
    }
    const auto last = lastDump(r);
    EXPECT_EQ(last["gameMode"], "modeScean") << c.name;
    EXPECT_FALSE(last["screens"]["swfLoadMc"]["visible"].get<bool>()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReturningCover,
    ::testing::Values(CoverCase{"click during the hold", "wait 1\n", "tap 288 335\n", "wait 0.3\n", 0},
                      CoverCase{"key during the hold", "wait 1\n", "key space\n", "wait 0.3\n", 0},
                      CoverCase{"back key during the hold", "wait 1\n", "key escape\n", "wait 0.3\n", 0},
                      CoverCase{"click while loading", "wait 0.1\n", "tap 288 335\n", "wait 0.7\n", 0},
                      CoverCase{"no skip: still covered", "wait 1\n", "", "wait 0.3\n", 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

} // namespace
