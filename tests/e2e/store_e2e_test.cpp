// Progress is never lost, through the real binary and a prepared store on
// disk: a solve reaches the disk whole or not at all, a damaged catalogue
// hides no solve for good, one bad value falls back alone, and a second copy
// of the game on the same store is refused.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "e2e.h"
#include "platform/store.h"
#include "puzzles.h"

using namespace e2e;
using nlohmann::json;

namespace {

constexpr int kSolved = 14;  // puzzles 1 to 14 of the catalogue, solved in the prepared store

// Reads through a handle of its own that lives only for this expression, so the test holds no
// store open when it next starts the game. Called after the game has exited.
std::map<std::string, json> onDisk(const fs::path& store)
{
    return tg::Store::open(store, "Tumblegrid0718")->readBackFromDisk();
}

// Gives the names in catalogue order, which the tests compare too. An entry without `complete`
// counts as unsolved, while a value there that is no boolean makes value() throw; a store without
// the key makes at() throw.
std::vector<std::string> solvedOf(const std::map<std::string, json>& disk)
{
    std::vector<std::string> out;
    for (const auto& e : disk.at("containerDataPack"))
        if (e.value("complete", false) == true) out.push_back(e["uniqueMapName"]);
    return out;
}

std::vector<std::string> savedOf(const std::map<std::string, json>& disk)
{
    std::vector<std::string> out;
    for (const auto& b : disk.at("SLOT_ARRAY")) out.push_back(b["uniqueMapName"]);
    return out;
}

// The tests take their expectations from here and not from fixed names. Index i in `names` is
// entry i of containerDataPack, so `solved` is names[1] to names[14] and `other` is names[20],
// outside that range. `store` lies in the caller's TempDir.
struct Prepared {
    fs::path store;
    std::vector<std::string> names;  // the catalogue's puzzles in order
    std::vector<std::string> solved;
    std::string other;  // a puzzle with a saved board besides the first one
};

// A store as a player leaves it: level 14 from 14 solved puzzles, and saved
// boards of the first puzzle (unsolved) and of another one.
Prepared prepare(const TempDir& dir)
{
    Prepared p;
    p.store = dir / "store";
    // The game itself creates the store on this run. The edits below dereference containerDataPack
    // and sharedSetting at once, so both must be there by then.
    const GameRun first = play(p.store, "wait 3\n");
    EXPECT_EQ(first.status, 0) << first.err;
    auto store = tg::Store::open(p.store, "Tumblegrid0718");
    json pack = *store->get("containerDataPack");
    for (std::size_t i = 0; i < pack.size(); ++i) {
        p.names.push_back(pack[i]["uniqueMapName"]);
        if (i >= 1 && i <= kSolved) {
            pack[i]["complete"] = true;
            p.solved.push_back(p.names.back());
        }
    }
    store->set("containerDataPack", pack);
    json setting = *store->get("sharedSetting");
    setting["levelCount"] = kSolved;
    store->set("sharedSetting", setting);
    const FirstPuzzle& a = firstPuzzle();
    p.other = p.names.at(20);
    const auto board = [](const std::string& name, int size) {
        return json{{"uniqueMapName", name},
                    {"dataArray", std::vector<std::vector<std::string>>(size, std::vector<std::string>(size, "N"))},
                    {"heartCount", 3}, {"hintCount", 1}, {"autoCheck", 1}};
    };
    // The order counts: savedOf returns the other board first, and the repair test damages
    // slots[0], which is that one.
    store->set("SLOT_ARRAY", json::array({board(p.other, 5), board(a.name, a.width)}));
    EXPECT_TRUE(store->flush());
    return p;
}

// Works on the database file directly through SQLite, past tg::Store. It returns void because the
// ASSERT macros need that.
void sql(const fs::path& store, const std::string& text)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((store / "Tumblegrid0718.sqlite").c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err);
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    // Checked last: a failing ASSERT returns at once and would skip the free and the close above.
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// A copy of the shipped assets with the catalogue and the puzzle sheet as given.
fs::path assetsWith(const TempDir& dir, const std::string& catalogue, const tg::BitmapData* sheet = nullptr)
{
    const fs::path real = fs::path(TG_SOURCE_DIR) / "assets", out = dir / "assets";
    // xml and img must be real directories here, because files are written into them. Through a
    // linked directory those writes would land in the source tree.
    fs::create_directories(out / "xml");
    fs::create_directories(out / "img");
    for (const char* sub : {"fonts", "sound", "movies"}) fs::create_directory_symlink(real / sub, out / sub);
    // Linked file by file so that thema.png alone can be replaced. The shipped one is left out, or
    // savePng would write through its link.
    for (const auto& f : fs::directory_iterator(real / "img"))
        if (f.path().filename() != "thema.png") fs::create_symlink(f.path(), out / "img" / f.path().filename());
    if (sheet)
        EXPECT_TRUE(sheet->savePng(out / "img/thema.png"));
    else
        fs::create_symlink(real / "img/thema.png", out / "img/thema.png");
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // game is started on it.
    std::ofstream(out / "xml/picross.xml") << catalogue;
    return out;
}

// The shipped catalogue without the puzzles `drop` names.
std::string catalogueWithout(const std::vector<std::string>& drop)
{
    std::istringstream in(readFile(fs::path(TG_SOURCE_DIR) / "assets/xml/picross.xml"));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        bool keep = true;
        // The quotes are part of the search, so dropping a puzzle named a1 would keep a10. An
        // empty `drop` keeps every line.
        for (const auto& name : drop) keep = keep && line.find("uniqueMapName=\"" + name + "\"") == std::string::npos;
        if (keep) out += line + "\n";
    }
    return out;
}

GameRun playWith(const fs::path& store, const fs::path& assets, const std::string& script)
{
    return runGame({"--headless", "--script", "-", "--store", store.string(), "--assets", assets.string(), "--lang",
                    "en", "--seed", "7"},
                   script);
}

} // namespace

// A solve raises the level, drops its saved board and marks the puzzle in one
// transaction: when the disk refuses part of it, none of it is there.
TEST(StoreE2e, ASolveReachesTheDiskWholeOrNotAtAll)
{
    const FirstPuzzle& a = firstPuzzle();
    ASSERT_FALSE(a.name.empty());
    for (const bool refused : {false, true}) {
        TempDir dir;
        const Prepared p = prepare(dir);
        // The triggers go in after prepare, whose own writes of the catalogue must pass. They fire
        // only for a value whose first entry is complete: json_extract gives 1 for true, but 0 for
        // false and NULL for a missing field, which let the write through. Both statements are
        // covered, so it does not matter which one the store uses. ABORT undoes only the failing
        // statement, so the level and the saved boards stay as they were only if the store rolls
        // back its transaction.
        if (refused)
            for (const char* when : {"INSERT", "UPDATE"})
                sql(p.store, std::string("CREATE TRIGGER refuse") + when + " BEFORE " + when +
                                 " ON kv WHEN NEW.key = 'containerDataPack' AND "
                                 "json_extract(NEW.value, '$[0].complete') BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        const GameRun r = play(p.store, toFirstPuzzle(false, false) + "dump -\n" + cells(a.filled) + "wait 3\ndump -\n");
        // A refused write does not end the game: in both passes it exits with 0 and shows the
        // puzzle as ended.
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(lastDump(r)["gameMode"], "end") << "the puzzle was solved";
        const auto disk = onDisk(p.store);
        auto solved = p.solved;
        if (!refused) solved.insert(solved.begin(), a.name);
        EXPECT_EQ(solvedOf(disk), solved) << refused;
        EXPECT_EQ(disk.at("sharedSetting")["levelCount"], kSolved + (refused ? 0 : 1)) << refused;
        const std::vector<std::string> saved =
            refused ? std::vector<std::string>{p.other, a.name} : std::vector<std::string>{p.other};
        EXPECT_EQ(savedOf(disk), saved) << refused;
        EXPECT_EQ(r.err.find("flush failed") != std::string::npos, refused) << r.err;
    }
}

// Each case plays once with damaged assets and once with the shipped ones on the same store. The
// first run must not write the solves away, and the second must bring them all back.
TEST(StoreE2e, ADamagedCatalogueHidesNoSolveForGood)
{
    const auto sheet = tg::BitmapData::loadPng(fs::path(TG_SOURCE_DIR) / "assets/img/thema.png");
    ASSERT_TRUE(sheet);
    const auto halfSheet = sheet->copyRect(0, 0, sheet->width(), sheet->height() / 2);
    const struct {
        const char* what;
        std::function<fs::path(const TempDir&, const Prepared&)> assets;
        bool coverStays;  // nothing playable: the cover and its word, the store untouched
    } cases[] = {
        {"reduced to its root element",
         [](const TempDir& d, const Prepared&) { return assetsWith(d, "<?xml version=\"1.0\"?>\n<PicrossMap/>\n"); },
         true},
        {"entries missing",
         [](const TempDir& d, const Prepared& p) {
             // Drops names[1] to names[7], half of the solved puzzles, so the game meets solves it
             // can show and solves it cannot.
             return assetsWith(d, catalogueWithout({p.solved.begin(), p.solved.begin() + 7}));
         },
         false},
        {"a sheet of the wrong size", [&](const TempDir& d, const Prepared&) {
             return assetsWith(d, readFile(fs::path(TG_SOURCE_DIR) / "assets/xml/picross.xml"), halfSheet.get());
         },
         false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const Prepared p = prepare(dir);
        const std::string bytes = readFile(p.store / "Tumblegrid0718.sqlite");
        const GameRun damaged = playWith(p.store, c.assets(dir, p), "wait 3\ndump -\n");
        ASSERT_EQ(damaged.status, 0) << c.what << damaged.err;
        const auto shown = lastDump(damaged);
        if (c.coverStays) {
            EXPECT_NE(damaged.err.find("holds no playable puzzle"), std::string::npos) << damaged.err;
            EXPECT_TRUE(shown["screens"]["swfLoadMc"]["visible"].get<bool>()) << c.what;
            EXPECT_EQ(readFile(p.store / "Tumblegrid0718.sqlite"), bytes) << c.what << ": the store is untouched";
        } else {
            // The puzzles the catalogue lacks are not shown, and their solves wait on disk.
            EXPECT_EQ(shown["levelCount"], kSolved) << c.what;
            // The count reads the store part of the dump, which must still hold the entries of
            // puzzles this catalogue lacks.
            size_t onDiskSolved = 0;
            for (const auto& e : shown["store"]["containerDataPack"]) onDiskSolved += e["complete"] == true;
            EXPECT_EQ(onDiskSolved, static_cast<size_t>(kSolved)) << c.what << ": every solve stays on disk";
        }
        const GameRun good = play(p.store, "wait 3\ndump -\n");
        ASSERT_EQ(good.status, 0) << good.err;
        const auto disk = onDisk(p.store);
        EXPECT_EQ(solvedOf(disk), p.solved) << c.what << ": the good catalogue brings every solve back";
        EXPECT_EQ(disk.at("containerDataPack").size(), p.names.size()) << c.what;
        EXPECT_EQ(disk.at("sharedSetting")["levelCount"], kSolved) << c.what;
    }
}

// Wrongly shaped values fall back one by one; everything that reads well stays,
// and the file as it was is kept beside the store.
TEST(StoreE2e, BadFieldsFallBackAloneAndTheOriginalIsKept)
{
    TempDir dir;
    const Prepared p = prepare(dir);
    {
        // The block ends the life of this handle before the file is read and the game started.
        auto store = tg::Store::open(p.store, "Tumblegrid0718");
        json setting = *store->get("sharedSetting");
        setting["pageArr"] = std::vector<int>(9, 2);
        store->set("sharedSetting", setting);
        json pack = *store->get("containerDataPack");
        pack[3]["complete"] = 1;
        store->set("containerDataPack", pack);
        json slots = *store->get("SLOT_ARRAY");
        slots[0].erase("autoCheck");
        store->set("SLOT_ARRAY", slots);
        json big = *store->get("containerBigDataPack");
        // This one is well formed and must come through unchanged and without a message.
        big[0]["mapCompleteAlreadyNum"] = {0, 1};
        big[1].erase("mapCompleteAlreadyNum");
        store->set("containerBigDataPack", big);
        ASSERT_TRUE(store->flush());
    }
    const std::string original = readFile(p.store / "Tumblegrid0718.sqlite");
    const GameRun r = play(p.store, "wait 3\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* says : {"sharedSetting.pageArr", "containerDataPack[3]", "SLOT_ARRAY[0]",
                             "containerBigDataPack[1]", "before the repair is kept as"})
        EXPECT_NE(r.err.find(says), std::string::npos) << says << "\n" << r.err;
    // Four lines for the bad values and one for the kept copy, so nothing that reads well is
    // reported.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 5) << r.err;

    std::vector<fs::path> copies;
    for (const auto& f : fs::directory_iterator(p.store))
        if (f.path().filename().string().find(".before-repair-") != std::string::npos) copies.push_back(f.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), original);

    const auto disk = onDisk(p.store);
    auto solved = p.solved;
    // names[3] lies within 1 to 14, so find succeeds and erase gets a valid position. Its solve is
    // the one the bad value costs.
    solved.erase(std::find(solved.begin(), solved.end(), p.names[3]));
    EXPECT_EQ(solvedOf(disk), solved);
    // The level stays 14 though 13 puzzles are still marked: it is not counted again from the
    // marks.
    EXPECT_EQ(disk.at("sharedSetting")["levelCount"], kSolved);
    EXPECT_EQ(disk.at("sharedSetting")["pageArr"], std::vector<int>(10, 1));
    EXPECT_EQ(savedOf(disk), (std::vector<std::string>{p.other, firstPuzzle().name}));
    EXPECT_EQ(disk.at("SLOT_ARRAY")[0]["autoCheck"], 0);
    EXPECT_EQ(disk.at("containerBigDataPack")[0]["mapCompleteAlreadyNum"], json({0, 1}));

    const GameRun again = play(p.store, "wait 3\n");
    EXPECT_EQ(again.err, "") << "the repaired store reads cleanly";
}

namespace {

// The game running on a pipe: it reads its script as it comes.
class LiveGame {
public:
    explicit LiveGame(const fs::path& store)
    {
        int in[2], out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            // The child must give up its copy of in[1] above all, or its stdin would never reach
            // an end after finish() closes the parent's.
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
            const std::string s = store.string();
            ::setenv("XDG_CONFIG_HOME", (store / "config").c_str(), 1); // never the tester's own
            ::execl(TG_GAME_BINARY, TG_GAME_BINARY, "--headless", "--script", "-", "--store", s.c_str(), "--lang",
                    "en", nullptr);
            std::_Exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = ::fdopen(out[0], "r");
    }
    void send(const std::string& lines) { EXPECT_EQ(::write(to_, lines.data(), lines.size()), ssize_t(lines.size())); }
    // Blocks until a dump has come out whole.
    json readDump()
    {
        // A dump ends with a line that holds only a closing brace, so no inner brace may stand
        // alone at the start of a line. If the output ends first, the parse does not throw but
        // returns a discarded value.
        std::string text;
        char line[4096];
        while (std::fgets(line, sizeof line, from_)) {
            text += line;
            if (std::string(line) == "}\n") break;
        }
        return json::parse(text, nullptr, false);
    }
    // Closing the script pipe lets the game come to its end, so it precedes waitpid, which could
    // otherwise block for good. A child killed by a signal gives 128 plus its number, 137 for
    // signal 9. Call it once, after the last dump has been read.
    int finish()
    {
        ::close(to_);
        std::fclose(from_);
        int st = 0;
        ::waitpid(pid_, &st, 0);
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    FILE* from_ = nullptr;
};

std::map<std::string, std::string> filesIn(const fs::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& f : fs::directory_iterator(dir)) out[f.path().filename().string()] = readFile(f.path());
    return out;
}

} // namespace

TEST(StoreE2e, ASecondCopyOnTheSameStoreIsRefused)
{
    TempDir dir;
    const Prepared p = prepare(dir);
    LiveGame first(p.store);
    first.send("wait 3\ndump -\n");
    // Reading the dump waits until the first copy is running on the store; starting the second one
    // earlier would be a race.
    ASSERT_EQ(first.readDump()["levelCount"], kSolved) << "the first copy is up";

    // Taken with the first copy up, so its own writes at the start are not blamed on the second.
    const auto before = filesIn(p.store);
    const GameRun second = play(p.store, "wait 3\ndump -\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("in use by another Tumblegrid"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "") << "the second copy runs no script";
    EXPECT_EQ(filesIn(p.store), before) << "the second copy changes nothing";

    first.send("dump -\n");
    EXPECT_EQ(first.readDump()["store"]["sharedSetting"]["levelCount"], kSolved);
    EXPECT_EQ(first.finish(), 0);
    const GameRun after = play(p.store, "wait 3\ndump -\n");
    EXPECT_EQ(after.status, 0) << "the store is free once the first copy has gone";
}
