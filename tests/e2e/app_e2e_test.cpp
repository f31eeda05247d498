// The road of one play through the real binary: start-up and the store on
// disk, a puzzle solved from its answer, a saved board resumed after a
// restart, game over and retry, and the back key from the driver.
#include <gtest/gtest.h>

#include "e2e.h"
#include "puzzles.h"

using namespace e2e;

namespace {

// Gives 1 for a solved map, 0 for an unsolved one and -1 when no entry has that name, so a missing
// entry cannot pass for an unsolved one.
int storedComplete(const nlohmann::json& dump, const std::string& name)
{
    for (const auto& e : dump["store"]["containerDataPack"])
        if (e["uniqueMapName"] == name) return e["complete"].get<bool>() ? 1 : 0;
    return -1;
}

} // namespace

// Both runs use one directory: the first has to create the store in an empty place, the second has
// to find it and count a further visit.
TEST(Road, FirstRunAndSecondRunOfTheStore)
{
    TempDir dir;
    const GameRun first = play(dir / "store", "wait 3\ndump -\n", "ko");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto d1 = lastDump(first);
    EXPECT_EQ(d1["gameMode"], "mainScean");
    EXPECT_EQ(d1["language"], 1);
    EXPECT_EQ(d1["store"]["sharedSetting"]["visited"], 1);
    for (const char* key : {"sharedSetting", "containerDataPack", "containerBigDataPack", "SLOT_ARRAY",
                            "SLOT_BIG_ARRAY"})
        EXPECT_FALSE(d1["store"][key].is_null()) << key;
    // A lower bound rather than an exact size, so adding maps to the pack does not break the test.
    EXPECT_GE(d1["store"]["containerDataPack"].size(), 400u);
    EXPECT_TRUE(fs::exists(dir / "store/Tumblegrid0718.sqlite"));

    const GameRun second = play(dir / "store", "wait 3\ndump -\n", "ko");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto d2 = lastDump(second);
    EXPECT_EQ(d2["store"]["sharedSetting"]["visited"], 2);
    // The live setting is compared as well as the stored one, since either could be right while
    // the other lags behind.
    EXPECT_EQ(d2["sharedSetting"]["visited"], 2);
}

TEST(Road, SolveTheFirstPuzzleFromItsAnswer)
{
    const FirstPuzzle& p = firstPuzzle();
    ASSERT_FALSE(p.name.empty());
    TempDir dir;
    const std::string script = toFirstPuzzle(true, true) + "dump -\n" + cells(p.filled) +
                               "wait 3\ndump -\ntap backMenuBtn\nwait 1\ndump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    // Three dumps: on the board, on the result, back on the pages.
    std::vector<nlohmann::json> dumps;
    // Cuts the output into dumps wherever a line begins with an opening brace, which relies on
    // nested braces not standing at the start of a line. For "{a}" followed by "{b}" on the next
    // line, at is 0 and next is 3, so the first piece is three characters long and at moves on to
    // 4. With no further match the rest is taken and npos ends the loop.
    for (size_t at = r.out.find('{'); at != std::string::npos;) {
        size_t next = r.out.find("\n{", at + 1);
        dumps.push_back(nlohmann::json::parse(r.out.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        at = next == std::string::npos ? next : next + 1;
    }
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0]["gameMode"], "sPlayScean");
    EXPECT_EQ(dumps[0]["board"]["width"], p.width);
    EXPECT_EQ(dumps[1]["gameMode"], "end");
    EXPECT_EQ(dumps[1]["levelCount"], 1);
    // This dump was taken on the result screen, so the store must hold the new level before the
    // player leaves that screen.
    EXPECT_EQ(dumps[1]["store"]["sharedSetting"]["levelCount"], 1);
    EXPECT_EQ(storedComplete(dumps[1], p.name), 1);
    EXPECT_EQ(dumps[2]["gameMode"], "nlistScean");
    EXPECT_EQ(dumps[2]["screens"]["Detail_LIST_SCEAN"]["x"], 0);
    EXPECT_EQ(dumps[2]["screens"]["backBtn"]["x"], 50);

    // A new process on the same directory has only the files to go by, so this shows that the
    // solved puzzle reached the disk.
    const GameRun again = play(dir / "store", "wait 3\ndump -\n");
    const auto d = lastDump(again);
    EXPECT_EQ(d["levelCount"], 1);
    EXPECT_EQ(storedComplete(d, p.name), 1);
}

TEST(Road, SavedBoardResumesAfterARestart)
{
    const FirstPuzzle& p = firstPuzzle();
    ASSERT_GE(p.filled.size(), 2u);
    ASSERT_GE(p.empty.size(), 1u);
    TempDir dir;
    // Two right cells and one wrong one (it costs a life), then save from the pause dialog.
    const std::string script = toFirstPuzzle(true, true) + cells(p.filled, 2) + cells(p.empty, 1) +
                               "dump -\nkey back\nwait 0.6\ntap popMc.saveBtn\nwait 0.5\ndump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    // The first dump runs from the start of the output to the line break before the second. It is
    // taken before the back key, so it holds the board exactly as the save should keep it.
    const auto saved = nlohmann::json::parse(r.out.substr(0, r.out.find("\n{")));
    const auto after = lastDump(r);
    EXPECT_EQ(after["gameMode"], "nlistScean");
    ASSERT_EQ(after["store"]["SLOT_ARRAY"].size(), 1u);
    EXPECT_EQ(after["store"]["SLOT_ARRAY"][0]["uniqueMapName"], p.name);

    // Reopens the same puzzle from the same store. Rows, lives and hints must all match the
    // earlier dump, so a fresh board would fail: it would lack the two filled cells and have its
    // lost life back.
    const GameRun resumed = play(dir / "store", toFirstPuzzle(false, false) + "dump -\n");
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    const auto board = lastDump(resumed)["board"];
    EXPECT_EQ(board["rows"], saved["board"]["rows"]);
    EXPECT_EQ(board["lives"], saved["board"]["lives"]);
    EXPECT_EQ(board["hints"], saved["board"]["hints"]);
    // The saved check flag is the one fetched last in that run: none yet, so 0 and toast 4.
    EXPECT_EQ(lastDump(resumed)["toast"]["index"], 4);
}

TEST(Road, GameOverThenRetryGivesTheLivesBack)
{
    const FirstPuzzle& p = firstPuzzle();
    ASSERT_GE(p.empty.size(), 5u);
    TempDir dir;
    const GameRun start = play(dir / "store", toFirstPuzzle(true, true) + "dump -\n");
    // The starting lives are read from a real board instead of being written here, so the next
    // script makes exactly as many mistakes as the game allows.
    const int lives = lastDump(start)["board"]["lives"];
    // Besides checking the board, this protects the cast to size_t below, where a negative count
    // would turn into a huge one.
    ASSERT_GT(lives, 0);
    // Still level 0, so the tip pages open again with the puzzle.
    const std::string script = toFirstPuzzle(false, true) + cells(p.empty, static_cast<size_t>(lives)) +
                               "wait 0.2\ndump -\ntap popMc.reGameBtn\nwait 0.2\ndump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto over = nlohmann::json::parse(r.out.substr(0, r.out.find("\n{")));
    // Frame 2 of popMc is the game-over dialog; the tests below meet frame 1 as the pause dialog
    // and frame 3 as the exit dialog.
    EXPECT_EQ(over["overlays"]["popMc"], 2);
    const auto retry = lastDump(r);
    EXPECT_TRUE(retry["overlays"]["popMc"].is_null());
    EXPECT_EQ(retry["board"]["lives"], lives);
    EXPECT_EQ(retry["gameMode"], "sPlayScean");
}

TEST(Road, BackKeyFromTheDriver)
{
    // Each script starts after the intro and names the expected screen and popMc frame, with null
    // for no dialog. On the main screen back opens the exit dialog, and a second press closes it
    // if 0.6 seconds have passed. From the mode screen and the list, back goes up one screen
    // without a dialog.
    const struct {
        const char* script;
        const char* gameMode;
        nlohmann::json popFrame;
    } cases[] = {
        {"key back\n", "mainScean", 3},
        {"key back\nwait 0.6\nkey escape\n", "mainScean", nullptr},
        {"key back\nkey back\n", "mainScean", 3},  // the second press is inside the debounce
        {"tap mainScean.startBtn\nwait 0.6\nkey back\nwait 0.6\n", "mainScean", nullptr},
        {"tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.normalBtn\nwait 0.6\nkey back\nwait 0.6\n",
         "modeScean", nullptr},
    };
    for (const auto& c : cases) {
        // A fresh store for each case keeps what one script leaves behind from changing where the
        // next one starts.
        TempDir dir;
        const GameRun r = play(dir / "store", kPastTheIntro + std::string(c.script) + "dump -\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto d = lastDump(r);
        EXPECT_EQ(d["gameMode"], c.gameMode) << c.script;
        EXPECT_EQ(d["overlays"]["popMc"], c.popFrame) << c.script;
    }
}

TEST(Road, OnlyTheFiveNewestSavedBoardsSurviveARestart)
{
    TempDir dir;
    // Saves the first puzzle untouched; the loop then does the same for m1 to m6, which makes
    // seven saved boards. Nothing is solved on the way, so the tips open every time and have to be
    // skipped.
    std::string script = toFirstPuzzle(true, false) + "tap tipMc.skipbtn\nkey back\nwait 0.6\ntap popMc.saveBtn\nwait 0.6\n";
    for (int k = 1; k < 7; ++k)
        script += "tap Detail_LIST_SCEAN.m" + std::to_string(k) +
                  "\nwait 0.3\ntap tipMc.skipbtn\nkey back\nwait 0.6\ntap popMc.saveBtn\nwait 0.6\n";
    script += "dump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto saved = lastDump(r)["store"]["SLOT_ARRAY"];
    ASSERT_EQ(saved.size(), 7u) << "during a run the list may grow beyond five";

    const GameRun again = play(dir / "store", "wait 3\ndump -\n");
    const auto kept = lastDump(again)["store"]["SLOT_ARRAY"];
    ASSERT_EQ(kept.size(), 5u);
    // New boards are appended at the end, so the restart drops the two at the front: kept 0 to 4
    // must equal saved 2 to 6, in the same order.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(kept[i]["uniqueMapName"], saved[i + 2]["uniqueMapName"]) << i;
}

TEST(Road, BackKeyOnTheBoardAndOnTheResult)
{
    const FirstPuzzle& p = firstPuzzle();
    TempDir dir;
    // The 0.6 second waits keep the presses out of each other's debounce. The first dump follows
    // its key at once, so the pause dialog has to be up without delay.
    const std::string onBoard = toFirstPuzzle(true, true) + "wait 0.6\nkey back\ndump -\nwait 0.6\nkey back\nwait 0.6\ndump -\n";
    const GameRun r = play(dir / "store", onBoard + cells(p.filled) + "wait 3\nkey back\nwait 0.6\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<nlohmann::json> dumps;
    for (size_t at = r.out.find('{'); at != std::string::npos;) {
        const size_t next = r.out.find("\n{", at + 1);
        dumps.push_back(nlohmann::json::parse(r.out.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        at = next == std::string::npos ? next : next + 1;
    }
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["overlays"]["popMc"], 1) << "back on the board pauses";
    EXPECT_TRUE(dumps[1]["overlays"]["popMc"].is_null()) << "back again resumes";
    EXPECT_EQ(dumps[1]["gameMode"], "sPlayScean");
    // Equal rows show that pausing and resuming left the board alone; solving it afterwards shows
    // that it still takes input.
    EXPECT_EQ(dumps[1]["board"]["rows"], dumps[0]["board"]["rows"]);
    EXPECT_EQ(dumps[2]["gameMode"], "end") << "back on the result does nothing";
    EXPECT_TRUE(dumps[2]["overlays"]["popMc"].is_null());
}

TEST(Road, LanguageComesFromTheOptionElseTheDesktopLocale)
{
    // Modes are 0 for the default, 1 for Korean and 2 for Japanese. A given option beats the
    // locale even when it is not recognised: "ko-KR" under a Korean locale gives 0, not 1.
    const struct {
        const char* lcAll;
        const char* langOption;  // nullptr: not given
        int mode;
    } cases[] = {
        {"ko_KR.UTF-8", nullptr, 1}, {"ja_JP.UTF-8", nullptr, 2}, {"de_DE.UTF-8", nullptr, 0},
        {"ja_JP.UTF-8", "ko", 1},    {"ko_KR.UTF-8", "ko-KR", 0}, {"C", nullptr, 0},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ::setenv("LC_ALL", c.lcAll, 1);
        // The arguments are spelled out here so that --lang can be left out entirely, which is the
        // case where the locale decides.
        std::vector<std::string> args{"--headless", "--script", "-", "--store", (dir / "store").string()};
        if (c.langOption) {
            args.push_back("--lang");
            args.push_back(c.langOption);
        }
        const GameRun r = runGame(args, "wait 3\ndump -\n");
        ::unsetenv("LC_ALL");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(lastDump(r)["language"], c.mode) << c.lcAll << " " << (c.langOption ? c.langOption : "-");
    }
}

TEST(Road, TheExitDialogEndsTheRun)
{
    TempDir dir;
    // The dump after the exit tap acts as a probe: had the script gone on, its output would not be
    // empty.
    const GameRun r = play(dir / "store", std::string(kPastTheIntro) + "key back\nwait 0.3\ntap popMc.exitBtn\ndump -\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "") << "nothing after the exit runs";
}
