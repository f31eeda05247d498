// The real window on a bare X server (Xvfb, started by the script): F11 there
// has no window manager to act on it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

TEST(WindowX11, FullScreenWithoutAWindowManagerCoversTheScreenAndComesBack) {
    const std::string cmd = std::string("bash " TG_SOURCE_DIR "/tests/e2e/fullscreen_x11.sh ") + TG_GAME_BINARY;
    const int st = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st));
    if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no Xvfb, xdotool or xwd here";
    EXPECT_EQ(WEXITSTATUS(st), 0) << "the script says why on stderr";
}

} // namespace
