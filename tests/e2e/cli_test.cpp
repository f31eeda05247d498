/*
 * Starts the real game binary as a child process for each case and judges it from outside, by exit
 * status and captured text. Help and version must land on standard output with status 0. A table
 * of wrong argument lists goes through one parameterised test that looks for the complaint on
 * standard error. The driver tests then send a script through standard input, one checking the
 * screenshot and the JSON dump, the other the report of a bad line.
 */
#include <gtest/gtest.h>

#include "e2e.h"
#include "platform/bitmap.h"

using namespace e2e;

TEST(Cli, HelpAndVersion) {
    const GameRun h = runGame({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("--headless"), std::string::npos);
    const GameRun v = runGame({"--version"});
    EXPECT_EQ(v.status, 0);
    // rfind limited to position 0 is a prefix test: it gives 0 only when the output starts with
    // this text.
    EXPECT_EQ(v.out.rfind("tumblegrid ", 0), 0u) << v.out;
}

// says is a fragment to be found anywhere in standard error, so the rest of the message may change
// freely.
struct BadArgs {
    std::vector<std::string> args;
    int status;
    const char* says;
};
class CliErrors : public ::testing::TestWithParam<BadArgs> {};
TEST_P(CliErrors, ExitWithAClearMessage) {
    const GameRun r = runGame(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}
// Bad usage and an unreadable script expect status 2, while a missing assets folder expects 1.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliErrors,
    ::testing::Values(BadArgs{{"--fly"}, 2, "unknown option '--fly'"}, BadArgs{{"--seed", "x"}, 2, "whole number"},
                      BadArgs{{"--store"}, 2, "--store needs"},
                      BadArgs{{"--script", "x.txt"}, 2, "only with --headless"},
                      BadArgs{{"--headless", "--assets", "/nonexistent/tg"}, 1, "/nonexistent/tg"},
                      BadArgs{{"--headless", "--script", "/nonexistent/s.txt"}, 2, "cannot read the script"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Driver, ScreenshotAndDumpFromStandardInput) {
    TempDir dir;
    const auto png = dir / "s.png";
    const GameRun r = play(dir / "store", "wait 1\nscreenshot " + png.string() + "\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "a normal start says nothing on stderr";
    auto shot = tg::BitmapData::loadPng(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 576);
    EXPECT_EQ(shot->height(), 1024);
    const auto d = lastDump(r);
    ASSERT_TRUE(d.is_object()) << r.out;
    for (const char* key : {"gameMode", "language", "levelCount", "sharedSetting", "screens", "overlays", "toast",
                            "sounds", "music", "ads", "board", "store"})
        EXPECT_TRUE(d.contains(key)) << key;
}

TEST(Driver, BadScriptLineGivesItsNumber) {
    TempDir dir;
    const GameRun r = play(dir / "store", "wait 0.1\n\njump\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
}
