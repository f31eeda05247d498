/*
 * Checks how the program finds its assets: a share/tumblegrid folder beside the bin folder of its
 * own path wins, and otherwise the build tree's folder is returned. The cases lay out a temporary
 * prefix, removed when they end.
 */
#include "platform/install_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace tg {
namespace {

namespace fs = std::filesystem;

// A prefix in a temp folder, laid out as each case needs.
struct Prefix {
    Prefix() {
        // mkdtemp writes the final name over the X's, so it needs a writable string.
        std::string tmpl = (fs::temp_directory_path() / "tg-prefix-XXXXXX").string();
        root = ::mkdtemp(tmpl.data());
        fs::create_directories(root / "bin");
    }
    ~Prefix() {
        // The error code overload is used so that a failed removal does not throw out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST(InstallPaths, AnInstalledBinaryUsesItsPrefixsAssets) {
    Prefix p;
    fs::create_directories(p.root / "share/tumblegrid");
    EXPECT_EQ(installedAssetsDir(p.root / "bin/tumblegrid", "/src/assets"), p.root / "share/tumblegrid");
}

TEST(InstallPaths, ElseTheBuildTreesAssets) {
    Prefix p;
    EXPECT_EQ(installedAssetsDir(p.root / "bin/tumblegrid", "/src/assets"), "/src/assets") << "no share folder";
    // Looking for tumblegrid below a plain file must count as not found.
    std::ofstream(p.root / "share") << "a file, not a folder";
    EXPECT_EQ(installedAssetsDir(p.root / "bin/tumblegrid", "/src/assets"), "/src/assets");
    EXPECT_EQ(installedAssetsDir({}, "/src/assets"), "/src/assets") << "the program's own path unknown";
}

TEST(InstallPaths, TheProgramKnowsItsOwnFile) {
    const fs::path self = selfExecutable();
    EXPECT_TRUE(self.is_absolute()) << self;
    EXPECT_TRUE(fs::is_regular_file(self)) << self;
}

} // namespace
} // namespace tg
