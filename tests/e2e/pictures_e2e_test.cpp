// The player's own pictures through the real binary: a picture given with
// --picture opens as a fair puzzle, solving it shows its result without a
// level, its board saves apart from the catalogue's, and a bad file is
// refused on screen and on stderr while the game goes on.
#include <gtest/gtest.h>

#include "e2e.h"
#include "data/my_pictures.h"
#include "platform/store.h"
#include "support/picture_fixtures.h"

namespace {

using e2e::GameRun;
using e2e::lastDump;
using e2e::TempDir;

// Each test writes its pictures into a temporary folder of its own, runs the game headless with a
// script of driver lines and judges it by the JSON dumps it prints. Where a result must outlive
// the process, a second run is started on the same store folder, so what it shows has come from
// disk. withPicture hands a picture over on the command line, while the later tests drop theirs on
// the window with a driver line. solveLines links two runs: it turns the answer dumped by the
// first into the moves of the second.
GameRun withPicture(const TempDir& dir, const std::string& picture, const std::string& script,
                    std::vector<std::string> more = {})
{
    // English is fixed because the tests compare toast words and titles, and the store path is the
    // one the tests later give to e2e::play, which is how a second run finds the first one's
    // pictures.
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
        // A row is one string with six characters to a cell, either a colour or six dashes for an
        // empty cell. The row "------ff8800" at r = 2 gives only "cell 1 2": the column comes
        // first, then the row.
        for (std::size_t c = 0; c * 6 < row.size(); ++c)
            if (row.substr(c * 6, 6) != "------") s += "cell " + std::to_string(c) + " " + std::to_string(r) + "\n";
    }
    return s;
}

} // namespace

// The first run only takes the picture in and leaves the board alone. The second run reaches the
// same picture through the list and solves it, so it passes only if the answer was stored.
TEST(PicturesE2E, APictureOpensSolvesAndComesBackToItsList)
{
    TempDir dir;
    const auto cat = dir / "my_cat.png";
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    // The board is open when the script starts, at the size asked for.
    GameRun first = withPicture(dir, cat.string(), "dump -\nwait 4\ndump -\n", {"--size", "15"});
    ASSERT_EQ(first.status, 0) << first.err;
    // Two dumps follow each other on stdout, so they cannot be parsed as one. The brace that
    // closes a dump stands alone on its line while inner ones are indented; at + 2 characters take
    // in that brace but not the newline after it.
    const auto at = first.out.find("\n}\n");
    const nlohmann::json opened = nlohmann::json::parse(first.out.substr(0, at + 2));
    EXPECT_EQ(opened["gameMode"], "sPlayScean");
    ASSERT_FALSE(opened["board"].is_null());
    EXPECT_EQ(opened["board"]["width"], 15);
    EXPECT_EQ(opened["board"]["autoCheck"], true) << "checked mode, as the settings say";
    const nlohmann::json later = lastDump(first);
    const auto& stored = later["myPictures"]["stored"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].contains("title")) << "no title is stored, so nothing of the file's name";
    // The title is in the list's entries though the stored record has none, so it is made up when
    // the list is shown.
    EXPECT_EQ(later["myPictures"]["entries"][0]["title"], "My picture 1");
    EXPECT_EQ(stored[0]["size"], 15);
    // The search covers the whole output, both dumps with their store contents, so a path in any
    // field fails here.
    EXPECT_EQ(first.out.find(dir.path().string()), std::string::npos) << "the picture's path is kept nowhere";
    EXPECT_EQ(first.out.find("my_cat"), std::string::npos) << "nor its file's name";

    // From the mode screen's corner: the list, its card, the board; solved by its answer.
    const std::string script = "wait 4\ntap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.myPicsBtn\nwait 0.1\n"
                               "dump -\ntap myPictures.p0\nwait 0.3\ntap tipMc.skipbtn\nwait 0.2\n" +
                               solveLines(stored[0]) + "wait 2.5\ndump -\ntap backMenuBtn\nwait 0.2\ndump -\n";
    GameRun second = e2e::play(dir / "store", script);
    ASSERT_EQ(second.status, 0) << second.err;
    std::vector<nlohmann::json> dumps;
    // Cuts the output into its dumps. With a first match at end = 10, characters 0 to 11 are
    // parsed and the next dump starts at 13, after the newline.
    for (std::size_t from = 0; from < second.out.size();) {
        const std::size_t end = second.out.find("\n}\n", from);
        dumps.push_back(nlohmann::json::parse(second.out.substr(from, end + 2 - from)));
        from = end + 3;
    }
    // One dump of the open list, one of the solved board and one after leaving it, read below in
    // that order.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0]["overlays"]["myPictures"].is_null());
    const nlohmann::json& result = dumps[1];
    EXPECT_EQ(result["gameMode"], "end");
    EXPECT_EQ(result["levelCount"], 0) << "a picture of the player's raises no level";
    EXPECT_EQ(result["store"]["sharedSetting"]["levelCount"], 0);
    // The solve may mark only the player's own entry, so no catalogue record may have become
    // complete.
    for (const auto& e : result["store"]["containerDataPack"]) EXPECT_FALSE(e["complete"].get<bool>());
    EXPECT_EQ(result["myPictures"]["stored"][0]["complete"], true);
    const nlohmann::json& back = dumps[2];
    EXPECT_EQ(back["gameMode"], "modeScean");
    EXPECT_FALSE(back["overlays"]["myPictures"].is_null()) << "back to the list it came from";
    EXPECT_EQ(back["screens"]["select_SCEAN"]["x"], 0);
}

// The first run fills a cell and saves through the pause dialog; the second opens the same card
// and must find that board, not a fresh one.
TEST(PicturesE2E, ASavedBoardStaysWithItsPicture)
{
    TempDir dir;
    const auto cat = dir / "cat.png";
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    // The cell is filled before the back key opens the dialog. Without it a resumed board would
    // look the same as a new one.
    GameRun save = withPicture(dir, cat.string(),
                               std::string(e2e::kPastTheIntro) +
                                   "wait 1\ntap tipMc.skipbtn\nwait 0.2\ncell 0 0\nkey back\nwait 0.6\ntap popMc.saveBtn\n"
                               "wait 0.6\ndump -\n",
                               {"--size", "10"});
    ASSERT_EQ(save.status, 0) << save.err;
    const nlohmann::json saved = lastDump(save);
    EXPECT_TRUE(saved["store"]["SLOT_ARRAY"].empty()) << "the catalogue's saved boards are untouched";
    // The saved rows are read from this board further down, so a missing one has to end the test
    // here.
    ASSERT_FALSE(saved["myPictures"]["stored"][0]["board"].is_null());
    EXPECT_FALSE(saved["overlays"]["myPictures"].is_null()) << "the pause dialog's way back leads to the list";
    EXPECT_EQ(saved["gameMode"], "mainScean") << "over the screen the picture came from";

    // The dump comes 0.1 seconds after the tap on the card, soon enough for the toast checked at
    // the end to be in it.
    GameRun resume = e2e::play(dir / "store", "wait 4\ntap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.myPicsBtn\n"
                                              "tap myPictures.p0\nwait 0.1\ndump -\n");
    ASSERT_EQ(resume.status, 0) << resume.err;
    const nlohmann::json again = lastDump(resume);
    ASSERT_FALSE(again["board"].is_null());
    // A saved board keeps a row as an array with one string per cell, but the dump of an open
    // board gives it as one string, so the cells are joined before the two are compared.
    std::string firstRow;
    for (const auto& cell : saved["myPictures"]["stored"][0]["board"]["dataArray"][0]) firstRow += cell.get<std::string>();
    EXPECT_EQ(again["board"]["rows"][0], firstRow) << "the board as it was saved";
    EXPECT_NE(firstRow[0], 'N') << "with the cell filled before the save";
    // Saved before any fetch in that run, its check flag is 0: toast 4.
    EXPECT_EQ(again["toast"]["index"], 4) << "resumed as any saved board is";
}

// The three cases share one store, so a count of 0 in the later ones also shows that the earlier
// refusals left nothing behind.
TEST(PicturesE2E, ABadPictureIsRefusedAndTheGameGoesOn)
{
    TempDir dir;
    // A file name, a function that makes the file and words the toast must contain. The
    // missing.png case makes nothing, so its path leads nowhere.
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
        // A refused picture is no failed start: the game still ends with status 0.
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find("--picture"), std::string::npos) << r.err;
        const nlohmann::json d = lastDump(r);
        EXPECT_EQ(d["gameMode"], "mainScean");
        EXPECT_TRUE(d["board"].is_null());
        EXPECT_EQ(d["myPictures"]["count"], 0);
        // A null toast has no text to read, so this has to hold before the next line.
        ASSERT_FALSE(d["toast"].is_null());
        EXPECT_NE(d["toast"]["text"].get<std::string>().find(c.says), std::string::npos) << d["toast"];
    }
}

// Pictures are named in the order they arrive, so my1 is the one from the command line. The
// dropped one raises the count to 2 but must not take over the board.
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

TEST(PicturesE2E, AFullListNeverDropsThePictureOnTheBoard)
{
    // Fifty pictures kept; the oldest is open on the board when a new one is
    // dropped. The new one must push out the next oldest, and the open one's
    // save must still reach it.
    TempDir dir;
    {
        // Filling the list directly saves fifty runs of the game. The inner block ends the life of
        // the store and the list before the game opens the same folder.
        auto store = tg::Store::open(dir / "store", "Tumblegrid0718");
        tg::MyPictures pics;
        pics.load(store.get());
        for (int i = 0; i < tg::kMyPicturesLimit; ++i) {
            tg::MyPicture p;
            p.size = 10;
            p.date = "2026-12-24";
            p.cells.assign(100, 0);
            // Every even index is filled. The picture is ten cells wide, so each row fills columns
            // 0, 2, 4, 6 and 8, and column 1 is empty in the answer.
            for (int c = 0; c < 100; c += 2) p.cells[std::size_t(c)] = 0xff603020u;
            p.thumb.assign(std::size_t(tg::kMyPictureThumbSide * tg::kMyPictureThumbSide), 0xff603020u);
            pics.add(std::move(p));
        }
    }
    const auto cat = dir / "cat.png";
    // The script below swipes five times: with fifty cards and five on the last page, the pages
    // before it hold nine each, 5 * 9 + 5 = 50.
    ASSERT_TRUE(tg::testing::writeCatPng(cat));
    // The list's last page holds the oldest, my1, last of its five cards.
    GameRun r = e2e::play(dir / "store", std::string(e2e::kPastTheOpening) +
                                             "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.myPicsBtn\n"
                                             "swipe left\nswipe left\nswipe left\nswipe left\nswipe left\n"
                                             "tap myPictures.p4\nwait 0.3\ntap tipMc.skipbtn\nwait 0.2\ncell 1 0\n"
                                             "drop " + cat.string() + "\nkey back\nwait 0.6\ntap popMc.saveBtn\nwait 0.6\n"
                                             "dump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json d = lastDump(r);
    EXPECT_EQ(d["myPictures"]["count"], tg::kMyPicturesLimit);
    const auto& stored = d["myPictures"]["stored"];
    ASSERT_EQ(stored.size(), std::size_t(tg::kMyPicturesLimit));
    EXPECT_EQ(stored.front()["uniqueMapName"], "my51") << "the dropped picture is kept";
    // Gives a copy of the entry, or null when no entry has the name, so the same call can prove
    // that one is there and another is gone.
    const auto named = [&](const std::string& name) {
        for (const auto& e : stored)
            if (e["uniqueMapName"] == name) return e;
        return nlohmann::json(nullptr);
    };
    // my1 is older but is open on the board, so the place for my51 has to come from my2.
    EXPECT_TRUE(named("my2").is_null()) << "the oldest entry not on the board goes";
    const nlohmann::json open = named("my1");
    ASSERT_FALSE(open.is_null()) << "the picture on the board stays";
    ASSERT_FALSE(open["board"].is_null()) << "and its save reached it";
    // The script filled column 1 of row 0, which the answer leaves empty. The test asks only that
    // the cell no longer holds the untouched mark N.
    EXPECT_NE(open["board"]["dataArray"][0][1], "N");
}

TEST(PicturesE2E, APetOnABusySofaBecomesAPuzzleOfThePet)
{
    // A photo-sized picture of a dark dog leaning on a yellow cushion, dropped
    // on the window: the puzzle shows the dog, and no cell of the cushion.
    TempDir dir;
    tg::testing::PetScene sofa = tg::testing::petPhotos()[3];
    // The scene is picked by its place in the list, so its name is checked in case the list is
    // reordered.
    ASSERT_NE(sofa.name.find("sofa"), std::string::npos);
    // This is a copy of the scene. Four times each side makes sixteen times the pixels.
    sofa.width *= 4, sofa.height *= 4;
    const auto file = dir / "IMG_0001.png";
    ASSERT_TRUE(tg::testing::writePetPng(file, sofa));
    GameRun r = e2e::play(dir / "store", std::string(e2e::kPastTheIntro) + "drop " + file.string() + "\nwait 0.3\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json d = lastDump(r);
    EXPECT_EQ(d["gameMode"], "sPlayScean");
    // The toast is printed on failure because it carries the reason when a picture is refused.
    ASSERT_EQ(d["myPictures"]["stored"].size(), 1u) << d["toast"];
    int filled = 0, cushion = 0;
    for (const auto& row : d["myPictures"]["stored"][0]["cells"]) {
        const std::string text = row;
        for (std::size_t c = 0; c + 6 <= text.size(); c += 6) {
            if (text.substr(c, 6) == "------") continue;
            const unsigned rgb = unsigned(std::stoul(text.substr(c, 6), nullptr, 16));
            ++filled;
            // Adds 1 when both red and green are high. A yellow such as e0c060 has red 224 and
            // green 192 and counts; a brown such as 603020 has red 96 and does not.
            cushion += (rgb >> 16 & 255) > 150 && (rgb >> 8 & 255) > 120;  // light yellow, not dark brown
        }
    }
    // Without this a puzzle with no filled cell would pass the cushion check.
    EXPECT_GT(filled, 0);
    EXPECT_EQ(cushion, 0) << "the cushion is background, not part of the dog";
}
