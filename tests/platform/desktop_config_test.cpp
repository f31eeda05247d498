// The desktop's small config files: what reads, what is refused, and that a
// write lands whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/desktop_config.h"

using namespace tg;

namespace {

// Gives each test an empty folder of its own and deletes it with everything in it afterwards.
struct TempConfig : ::testing::Test {
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tg-config-XXXXXX").string();
        // mkdtemp replaces the X's in place and creates the folder, so it needs a writable buffer
        // and not a constant string.
        dir = ::mkdtemp(tmpl.data());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load.
    void write(const char* name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    std::filesystem::path dir;
};

TEST(DesktopIni, ReadsKeysValuesCommentsAndSpaces) {
    // Covers a comment, an empty line, blanks around key and value, and a carriage return before
    // the line break. "name=a=b" splits at the first equals sign only.
    const auto v = parseIni("# where the window was\n\n x = 12 \r\nwidth=400\nname=a=b\n");
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, (IniValues{{"x", "12"}, {"width", "400"}, {"name", "a=b"}}));
    EXPECT_EQ(parseIni(formatIni(*v)), v) << "what is written reads back the same";
}

TEST(DesktopIni, RefusesBrokenText) {
    // Line numbers in the reasons count from 1. The last text is one long comment, which would be
    // valid if it weren't one byte over the limit.
    const struct {
        std::string text, why;
    } cases[] = {
        {"x=1\nnonsense\n", "line 2 is not key=value"},
        {"=5\n", "line 1 is not key=value"},
        {"x=1\nx=2\n", "line 2 gives x again"},
        {std::string(kMaxIniBytes + 1, '#'), "longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(parseIni(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why);
    }
}

TEST_F(TempConfig, WindowMemoryRoundTripsAndAMissingFileIsQuiet) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadWindowMemory(dir));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The negative x must survive: a window may hang over the screen's left edge.
    const WindowMemory w{-30, 40, 500, 900, true};
    ASSERT_TRUE(saveWindowMemory(dir / "nested", w)) << "the folder is made when missing";
    EXPECT_EQ(loadWindowMemory(dir / "nested"), w);
    // No file with the .new suffix may stay behind beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "nested" / "window.ini.new"));
}

TEST_F(TempConfig, ABrokenWindowFileIsIgnoredWithOneLine) {
    const char* broken[] = {
        "x=1\ny=2\nwidth=500\n",                              // a key missing
        "x=1\ny=2\nwidth=5\nheight=900\nfullscreen=0\n",      // a window of 5 px
        "x=1\ny=2\nwidth=500\nheight=9e9\nfullscreen=0\n",    // not a whole number
        "x=1\ny=2\nwidth=500\nheight=900\nfullscreen=yes\n",  // not 0 or 1
        "\x01\x02garbage",
    };
    for (const char* text : broken) {
        write(kWindowFile, text);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(loadWindowMemory(dir)) << text;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // One line break means exactly one message for each broken file, however much is wrong in
        // it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("window.ini"), std::string::npos) << err;
    }
}

TEST_F(TempConfig, DisplayOptionsPersistAndABadValueKeepsTheDefault) {
    EXPECT_FALSE(loadDisplayOptions(dir).highContrast);
    ASSERT_TRUE(saveDisplayOptions(dir, {true}));
    EXPECT_TRUE(loadDisplayOptions(dir).highContrast);
    // Replaces the saved file that held true, so reading false shows a return to the default and
    // not to the last good value.
    write(kDisplayFile, "highContrast=2\n");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadDisplayOptions(dir).highContrast);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("display.ini"), std::string::npos);
}

TEST(DesktopIni, TheFolderFollowsXdgThenHome) {
    const char* oldX = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer from getenv. The
    // environment belongs to the whole process, so the old value is put back at the end.
    const std::string keepX = oldX ? oldX : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(defaultConfigDir(), std::filesystem::path("/tmp/xdg-here/tumblegrid"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset. Without a HOME there is no path to compare, so the
    // check is skipped.
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(defaultConfigDir(), std::filesystem::path(home) / ".config/tumblegrid");
    }
    if (oldX) ::setenv("XDG_CONFIG_HOME", keepX.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
