// The player's own pictures through the real binary: a picture given with
// --picture opens as a fair puzzle, solving it shows its result without a
// level, its board saves apart from the catalogue's, and a bad file is
// refused on screen and on stderr while the game goes on.
#include <gtest/gtest.h>

#include "e2e.h"
#include "support/picture_fixtures.h"

namespace {

using e2e::GameRun;
using e2e::lastDump;
using e2e::TempDir;

GameRun withPicture(const TempDir& dir, const std::string& picture, const std::string& script,
                    std::vector<std::string> more = {})
{
    std::vector<std::string> args{"--headless", "--script", "-", "--store", (dir / "store").string(), "--lang", "en",
                                  "--seed", "7", "--picture", picture};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::runGame(args, script);
}

// The driver lines that fill every filled cell of a stored picture's answer.
std::string solveLines(const nlohmann::json& entry)
{
    std::string s;
    const auto& rows = entry["cells"];
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string row = rows[r];
        for (std::size_t c = 0; c * 6 < row.size(); ++c)
            if (row.substr(c * 6, 6) != "------") s += "cell " + std::to_string(c) + " " + std::to_string(r) + "\n";
    }
    return s;
}

} // namespace

TEST(PicturesE2E, APictureOpensSolvesAndComesBackToItsList)
{
    TempDir dir;
    const auto cat = dir / "my_cat.png";
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    // The board is open when the script starts, at the size asked for.
    GameRun first = withPicture(dir, cat.string(), "dump -\nwait 4\ndump -\n", {"--size", "15"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto at = first.out.find("\n}\n");
    const nlohmann::json opened = nlohmann::json::parse(first.out.substr(0, at + 2));
    EXPECT_EQ(opened["gameMode"], "sPlayScean");
    ASSERT_FALSE(opened["board"].is_null());
    EXPECT_EQ(opened["board"]["width"], 15);
    EXPECT_EQ(opened["board"]["autoCheck"], true) << "checked mode, as the settings say";
    const nlohmann::json later = lastDump(first);
    const auto& stored = later["myPictures"]["stored"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["title"], "my cat");
    EXPECT_EQ(stored[0]["size"], 15);
    EXPECT_EQ(first.out.find(dir.path().string()), std::string::npos) << "the picture's path is kept nowhere";

    // From the mode screen's corner: the list, its card, the board; solved by its answer.
    const std::string script = "wait 4\ntap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.myPicsBtn\nwait 0.1\n"
                               "dump -\ntap myPictures.p0\nwait 0.3\ntap tipMc.closeBtn\nwait 0.2\n" +
                               solveLines(stored[0]) + "wait 2.5\ndump -\ntap backMenuBtn\nwait 0.2\ndump -\n";
    GameRun second = e2e::play(dir / "store", script);
    ASSERT_EQ(second.status, 0) << second.err;
    std::vector<nlohmann::json> dumps;
    for (std::size_t from = 0; from < second.out.size();) {
        const std::size_t end = second.out.find("\n}\n", from);
        dumps.push_back(nlohmann::json::parse(second.out.substr(from, end + 2 - from)));
        from = end + 3;
    }
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0]["overlays"]["myPictures"].is_null());
    const nlohmann::json& result = dumps[1];
    EXPECT_EQ(result["gameMode"], "end");
    EXPECT_EQ(result["levelCount"], 0) << "a picture of the player's raises no level";
    EXPECT_EQ(result["store"]["sharedSetting"]["levelCount"], 0);
    for (const auto& e : result["store"]["containerDataPack"]) EXPECT_FALSE(e["complete"].get<bool>());
    EXPECT_EQ(result["myPictures"]["stored"][0]["complete"], true);
    const nlohmann::json& back = dumps[2];
    EXPECT_EQ(back["gameMode"], "modeScean");
    EXPECT_FALSE(back["overlays"]["myPictures"].is_null()) << "back to the list it came from";
    EXPECT_EQ(back["screens"]["select_SCEAN"]["x"], 0);
}

TEST(PicturesE2E, ASavedBoardStaysWithItsPicture)
{
    TempDir dir;
    const auto cat = dir / "cat.png";
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    GameRun save = withPicture(dir, cat.string(),
                               "wait 4\ntap tipMc.closeBtn\nwait 0.2\ncell 0 0\nkey back\nwait 0.6\ntap popMc.saveBtn\n"
                               "wait 0.6\ndump -\n",
                               {"--size", "10"});
    ASSERT_EQ(save.status, 0) << save.err;
    const nlohmann::json saved = lastDump(save);
    EXPECT_TRUE(saved["store"]["SLOT_ARRAY"].empty()) << "the catalogue's saved boards are untouched";
    ASSERT_FALSE(saved["myPictures"]["stored"][0]["board"].is_null());
    EXPECT_FALSE(saved["overlays"]["myPictures"].is_null()) << "the pause dialog's way back leads to the list";
    EXPECT_EQ(saved["gameMode"], "mainScean") << "over the screen the picture came from";

    GameRun resume = e2e::play(dir / "store", "wait 4\ntap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.myPicsBtn\n"
                                              "tap myPictures.p0\nwait 0.1\ndump -\n");
    ASSERT_EQ(resume.status, 0) << resume.err;
    const nlohmann::json again = lastDump(resume);
    ASSERT_FALSE(again["board"].is_null());
    std::string firstRow;
    for (const auto& cell : saved["myPictures"]["stored"][0]["board"]["dataArray"][0]) firstRow += cell.get<std::string>();
    EXPECT_EQ(again["board"]["rows"][0], firstRow) << "the board as it was saved";
    EXPECT_NE(firstRow[0], 'N') << "with the cell filled before the save";
    // Saved before any fetch in that run, its check flag is 0: toast 4.
    EXPECT_EQ(again["toast"]["index"], 4) << "resumed as any saved board is";
}

TEST(PicturesE2E, ABadPictureIsRefusedAndTheGameGoesOn)
{
    TempDir dir;
    struct Bad {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    } cases[] = {
        {"notes.png", [](const auto& f) { tg::testing::writeText(f, "shopping list: cheese\n"); }, "not a picture"},
        {"blank.png", [](const auto& f) { tg::testing::writePlainPng(f, 200, 200, 0.8); }, "nothing to see"},
        {"missing.png", [](const auto&) {}, "could not be opened"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / c.name;
        c.make(file);
        GameRun r = withPicture(dir, file.string(), "dump -\nwait 1\ndump -\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find("--picture"), std::string::npos) << r.err;
        const nlohmann::json d = lastDump(r);
        EXPECT_EQ(d["gameMode"], "mainScean");
        EXPECT_TRUE(d["board"].is_null());
        EXPECT_EQ(d["myPictures"]["count"], 0);
        ASSERT_FALSE(d["toast"].is_null());
        EXPECT_NE(d["toast"]["text"].get<std::string>().find(c.says), std::string::npos) << d["toast"];
    }
}

TEST(PicturesE2E, APictureDroppedDuringPlayWaitsInTheList)
{
    TempDir dir;
    const auto cat = dir / "cat.png", other = dir / "other.png";
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    ASSERT_TRUE(tg::testing::writeCatPng(other, 300, 300, 0.3));
    GameRun r = withPicture(dir, cat.string(), "wait 4\ndrop " + other.string() + "\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json d = lastDump(r);
    EXPECT_EQ(d["myPictures"]["count"], 2);
    EXPECT_EQ(d["myPictures"]["opened"], "my1") << "the board in play stays";
    EXPECT_NE(d["toast"]["text"].get<std::string>().find("My pictures"), std::string::npos);
}
