// The game installed into a prefix of its own: the files a desktop expects,
// and the installed binary playing from its prefix's assets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e.h"
#include "platform/bitmap.h"

using namespace e2e;

namespace {

const std::string kAppId = "town.tumblegrid.Tumblegrid";

// One install for the whole suite: copying the assets is the slow part.
class Installed : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The exit status is only stored here and judged in
    // SetUp, so that a failed install fails each test with the log as its message.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        const std::string cmd = std::string("'") + TG_CMAKE_COMMAND + "' --install '" + TG_BINARY_DIR +
                                "' --prefix '" + prefix().string() + "' > '" + (*dir_ / "install.log").string() +
                                "' 2>&1";
        status_ = std::system(cmd.c_str());
    }
    // Deleting the TempDir removes the prefix, the logs and the shared store together, so nothing
    // under dir_ may be used after this.
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test looks at a half-made
    // prefix.
    void SetUp() override { ASSERT_EQ(status_, 0) << readFile(*dir_ / "install.log"); }

    static fs::path prefix() { return *dir_ / "prefix"; }
    static fs::path share() { return prefix() / "share"; }
    // All runs of the suite share one store folder, so a script can't assume a first start or a
    // later one. The arguments in more come after the usual ones.
    static GameRun playInstalled(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--headless", "--script", "-", "--store", (*dir_ / "store").string(),
                                      "--lang", "en", "--seed", "3"};
        args.insert(args.end(), more.begin(), more.end());
        return runProgram((prefix() / "bin" / "tumblegrid").string(), args, script);
    }
    // Runs a validator on an installed file; false when the tool is not on this machine.
    static bool validate(const std::string& tool, const std::string& args, const fs::path& file, std::string& said) {
        // command -v is the shell's own lookup and returns non-zero for an unknown tool. The
        // caller turns that false into a skipped test instead of a failure.
        if (std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) != 0) return false;
        const fs::path log = *dir_ / (tool + ".log");
        const int st =
            std::system((tool + " " + args + " '" + file.string() + "' > '" + log.string() + "' 2>&1").c_str());
        said = readFile(log);
        // said carries text only when the tool exits non-zero. Remarks printed along with a zero
        // exit are dropped, so callers can simply compare said with the empty string.
        if (st != 0) said = "exit " + std::to_string(st) + ": " + said;
        else said.clear();
        return true;
    }

    // A pointer, so that the folder is made in SetUpTestSuite and removed in TearDownTestSuite
    // rather than living as long as the program.
    static TempDir* dir_;
    static int status_;
};
TempDir* Installed::dir_ = nullptr;
// Starts at -1 so that SetUp fails unless the install command has really run and returned 0.
int Installed::status_ = -1;

TEST_F(Installed, PutsEveryFileWhereTheDesktopLooks) {
    for (const std::string& rel : std::vector<std::string>{"bin/tumblegrid", "share/tumblegrid/xml/picross.xml", "share/tumblegrid/img/thema.png",
          "share/tumblegrid/sound/clickSound.wav", "share/tumblegrid/fonts/fonts.conf",
          "share/tumblegrid/credits.json", "share/applications/" + kAppId + ".desktop",
          "share/metainfo/" + kAppId + ".metainfo.xml", "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
          "share/doc/tumblegrid/LICENSE", "share/doc/tumblegrid/CREDITS.md",
          "share/doc/tumblegrid/licenses/NanumGothic-OFL-1.1.txt", "share/doc/tumblegrid/licenses/Jua-OFL-1.1.txt",
          "share/doc/tumblegrid/licenses/IPAexGothic-IPA-1.0.txt", "share/doc/tumblegrid/licenses/Apache-2.0.txt"})
        EXPECT_TRUE(fs::is_regular_file(prefix() / rel)) << rel;
    // The menu entry starts this very binary, wherever the prefix is.
    const std::string entry = readFile(share() / "applications" / (kAppId + ".desktop"));
    // The newlines on both sides make this match a whole line: a longer command, or a path outside
    // this prefix, would not pass.
    EXPECT_NE(entry.find("\nExec=" + (prefix() / "bin/tumblegrid").string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos) << entry;
    // Each size has its own folder, such as icons/hicolor/48x48/apps for 48, and the decoded
    // picture must really measure that many pixels on both sides.
    for (int size : {48, 128, 256}) {
        const std::string side = std::to_string(size);
        const auto png = tg::BitmapData::loadPng(share() / "icons/hicolor" / (side + "x" + side) / "apps" /
                                                 (kAppId + ".png"));
        ASSERT_TRUE(png) << size;
        EXPECT_EQ(png->width(), size);
        EXPECT_EQ(png->height(), size);
    }
}

TEST_F(Installed, BinaryPlaysFromItsOwnPrefix) {
    const fs::path shot = *dir_ / "credits.png";
    // The middle click of kPastTheOpening works for a new store and a used one, which matters
    // because another test may have played in the shared store before.
    const GameRun r = playInstalled(std::string(kPastTheOpening) +
                                    "tap mainScean.settingMc\nwait 0.6\ntap SetMc.creditsBtn\nwait 0.2\n"
                                    "screenshot " + shot.string() + "\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto d = lastDump(r);
    ASSERT_TRUE(d.is_object()) << r.out;
    EXPECT_EQ(d["gameMode"], "mainScean");
    ASSERT_TRUE(d["credits"].is_object()) << d["credits"];
    EXPECT_EQ(d["credits"]["page"], 1);
    // The screenshot only has to exist and decode; its contents are not compared.
    EXPECT_TRUE(tg::BitmapData::loadPng(shot));
}

// Without its catalogue the installed game names the one in its prefix;
// --assets still points it elsewhere.
TEST_F(Installed, AssetsComeFromThePrefixUnlessToldOtherwise) {
    const fs::path xml = share() / "tumblegrid/xml/picross.xml", aside = *dir_ / "picross.xml";
    // Both games run while the catalogue is set aside. The first has nowhere else to look and must
    // name the missing path; the second can start only because --assets leads it to the source
    // tree. The file goes back before any check, since the other tests use the same install.
    fs::rename(xml, aside);
    const GameRun missing = playInstalled("wait 1\n");
    const GameRun told = playInstalled("wait 1\ndump -\n", {"--assets", std::string(TG_SOURCE_DIR) + "/assets"});
    fs::rename(aside, xml);
    EXPECT_NE(missing.err.find(xml.string()), std::string::npos) << missing.err;
    EXPECT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.err, "");
}

TEST_F(Installed, DesktopEntryPassesItsValidator) {
    std::string said;
    if (!validate("desktop-file-validate", "", share() / "applications" / (kAppId + ".desktop"), said))
        GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(said, "");
}

TEST_F(Installed, MetainfoPassesItsValidator) {
    std::string said;
    // With --no-net the validator checks the file without fetching the addresses in it, so the
    // result doesn't depend on a connection.
    if (!validate("appstreamcli", "validate --no-net", share() / "metainfo" / (kAppId + ".metainfo.xml"), said))
        GTEST_SKIP() << "appstreamcli is not installed";
    EXPECT_EQ(said, "");
}

} // namespace
