/*
 * Checks a store of JSON values by key, kept in one SQLite file, for what it holds in memory, what
 * reaches the disk and what it prints. set() changes memory, flush() writes, and in batching mode
 * the write waits for commit() or for the store's end. Tests damage the file between two opens, or
 * make a write fail through a trigger or the beforeWriteStep hook, then compare the disk with the
 * state before or after. Stores are often closed by an inner scope first, so that the next step
 * meets a finished file. A folder lock and a folder that cannot be created are covered too.
 */
#include "platform/store.h"
#include "platform/store_lock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <fstream>
#include <iterator>
#include <regex>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each test gets its own temporary folder, so leftover store files, copies and locks cannot reach
// the next one.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tg-store-XXXXXX").string();
        // mkdtemp writes the real name over the X's in `tmpl`, which is why `dir` is assigned only
        // afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file() const { return dir / "Tumblegrid0718.sqlite"; }

    // Reads the raw bytes, so that a kept copy can be compared with its source exactly. A file
    // that cannot be opened gives an empty string.
    static std::string readBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Runs SQL on the file through a second connection, as another process would.
    void rawSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        // The message is copied before it is freed, and the connection closed before the check,
        // because a failing ASSERT_EQ returns at once and would leave it open. That return leaves
        // only this helper; the calling test goes on.
        std::string msg = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << msg;
    }
    // Lists the bad files the store has moved out of the way, known by the ".corrupt-" in their
    // names.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
        return out;
    }

    fs::path dir;
};

TEST_F(StoreTest, ValuesSurviveFlushAndReopen) {
    // Covers nested values, an empty array, and text outside ASCII, which must come back
    // unchanged.
    const std::map<std::string, json> values = {
        {"sharedSetting", json{{"levelCount", 151}, {"pageArr", {1, 2, 1, 1, 1, 1, 1, 1, 1, 3}}}},
        {"containerDataPack", json::array({{{"uniqueMapName", "고양이"}, {"complete", true}}})},
        {"SLOT_ARRAY", json::array()},
        // A key shaped like SQL must stay a key.
        {"x'); DROP TABLE kv; --", "日本語"},
    };
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718");
        EXPECT_EQ(store->filePath(), file());
        EXPECT_FALSE(store->has("sharedSetting"));
        for (const auto& [k, v] : values) store->set(k, v);
        // Before any flush, has() already answers from memory, while the file still holds nothing.
        EXPECT_TRUE(store->has("SLOT_ARRAY"));
        EXPECT_TRUE(store->readBackFromDisk().empty()) << "set alone must not reach the disk";
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(store->readBackFromDisk(), values);
    }
    // A second store has no memory of the first, so these values can only come from the file.
    auto again = tg::Store::open(dir, "Tumblegrid0718");
    for (const auto& [k, v] : values) {
        ASSERT_TRUE(again->has(k)) << k;
        EXPECT_EQ(*again->get(k), v) << k;
    }
    EXPECT_EQ(again->get("SLOT_BIG_ARRAY"), std::nullopt);
    EXPECT_TRUE(asideFiles().empty());
}

// Writing a key that already has a row must replace its value, not fail on the duplicate or keep
// the old one.
TEST_F(StoreTest, LaterFlushReplacesValues) {
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    store->set("sharedSetting", json{{"visited", 1}});
    ASSERT_TRUE(store->flush());
    store->set("sharedSetting", json{{"visited", 2}});
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->readBackFromDisk().at("sharedSetting"), (json{{"visited", 2}}));
}

// A flush is one transaction: when writing one key fails, no key of that flush
// reaches the disk, and the values stay in memory for the next flush.
TEST_F(StoreTest, FailedFlushLeavesThePreviousStateWhole) {
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    store->set("a", 1);
    ASSERT_TRUE(store->flush());

    // The trigger refuses only key "b". The new value of "a" would be accepted by itself, so
    // finding the old 1 on disk afterwards shows that the whole flush was rolled back.
    rawSql("CREATE TRIGGER refuseB BEFORE INSERT ON kv WHEN NEW.key = 'b' "
           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    store->set("a", 2);
    store->set("b", 3);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store->flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("disk trouble"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    EXPECT_EQ(store->readBackFromDisk(), (std::map<std::string, json>{{"a", 1}}));
    EXPECT_EQ(*store->get("a"), 2);

    rawSql("DROP TRIGGER refuseB;");
    // Neither key is set again: the failed flush must have left both marked as still to be
    // written.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->readBackFromDisk(), (std::map<std::string, json>{{"a", 2}, {"b", 3}}));
}

// One way to ruin a store file. `name` also becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BadFile {
    const char* name;
    // Turns a good store file (keys written by the test) into a bad one.
    void (*spoil)(const fs::path& file);
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

void truncateTo(const fs::path& f, std::uintmax_t size) { fs::resize_file(f, size); }

// The damage ranges from obvious to subtle. SQLite's header is 100 bytes, so 60 cuts into it, and
// 4096 leaves one whole page of its default size. Half of a file made of such pages is a multiple
// of 2048, so 100 more ends inside a page. The last case is a sound database whose kv table has
// the wrong columns.
const BadFile kBadFiles[] = {
    {"not_a_database", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "{\"levelCount\": 3}\n"; }},
    {"cut_inside_header", [](const fs::path& f) { truncateTo(f, 60); }},
    {"cut_after_first_page", [](const fs::path& f) { truncateTo(f, 4096); }},
    {"cut_mid_page", [](const fs::path& f) { truncateTo(f, fs::file_size(f) / 2 + 100); }},
    {"other_table_shape",
     [](const fs::path& f) {
         // The file stays a valid database here, so only a look at the table's columns can tell
         // that it is not a store.
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "DROP TABLE kv; CREATE TABLE kv(k TEXT, v BLOB); INSERT INTO kv VALUES('a', x'00');",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

class StoreBadFileTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFileTest, BadFileIsMovedAsideAndTheStoreStartsFresh) {
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718");
        store->set("sharedSetting", json{{"levelCount", 7}});
        // Big enough to span several pages, so truncation cuts real content.
        store->set("containerDataPack", json(std::string(20000, 'x')));
        // The store closes right after this, so the damage is done to a finished file that no
        // connection holds.
        ASSERT_TRUE(store->flush());
    }
    GetParam().spoil(file());
    // Taken after the damage and before the open, to prove later that the store moved the file
    // without changing it.
    const std::string badBytes = readBytes(file());

    ::testing::internal::CaptureStderr();
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    const std::string err = ::testing::internal::GetCapturedStderr();

    const auto aside = asideFiles();
    // Has to stop the test on failure, since aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u) << err;
    // The name ends in a date and time such as 20300102T030405Z; regex_match demands that the
    // whole name fits.
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                 std::regex(R"(Tumblegrid0718\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
        << aside[0];
    EXPECT_EQ(readBytes(aside[0]), badBytes) << "the bad file must be kept as it was";
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    EXPECT_FALSE(store->has("sharedSetting"));
    // Uses 0 where the ruined file had 7, so the reopened store cannot pass by finding the old
    // value.
    store->set("sharedSetting", json{{"levelCount", 0}});
    ASSERT_TRUE(store->flush());
    auto reopened = tg::Store::open(dir, "Tumblegrid0718");
    EXPECT_EQ(*reopened->get("sharedSetting"), (json{{"levelCount", 0}}));
}

// Names each case after its damage, so a failure reads as "cut_mid_page" and not as an index.
INSTANTIATE_TEST_SUITE_P(Cases, StoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Files SQLite opens but that hold no game data start a new store, and say so.
TEST_F(StoreTest, EmptyFileOrOtherTablesStartANewStoreAndSaySo) {
    const struct {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"zero-length file", [this] { writeBytes(file(), ""); }, "is empty"},
        {"only another table", [this] { rawSql("CREATE TABLE notes(n TEXT); INSERT INTO notes VALUES('keep');"); },
         "only other tables (notes)"},
    };
    for (const auto& c : cases) {
        // Each case starts without a file. In the first round there is nothing to remove, which
        // fs::remove reports by returning false, not by throwing.
        fs::remove(file());
        c.make();
        ::testing::internal::CaptureStderr();
        {
            auto store = tg::Store::open(dir, "Tumblegrid0718");
            EXPECT_FALSE(store->has("sharedSetting")) << c.what;
            store->set("k", 1);
            // The table for the store's values is missing in both cases, so a successful flush
            // shows that it was created.
            EXPECT_TRUE(store->flush()) << c.what;
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_TRUE(asideFiles().empty()) << c.what;
        EXPECT_EQ(*tg::Store::open(dir, "Tumblegrid0718")->get("k"), 1) << c.what;
    }
    // The other table is left as it was.
    sqlite3* db = nullptr;
    // The loop removes the file only at the start of a round, so the one from the last case, with
    // its notes table, is still here.
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT n FROM notes", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before sqlite3_finalize frees it.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "keep");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// One value that is not JSON is the reader's to repair: the file stays, the
// value reads as discarded, and its row is left as it was until it is assigned.
TEST_F(StoreTest, ValueThatIsNotJsonReadsAsDiscardedAndStaysUntilAssigned) {
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718");
        store->set("sharedSetting", json{{"levelCount", 7}});
        store->set("SLOT_ARRAY", json::array());
        ASSERT_TRUE(store->flush());
    }
    // Cuts the JSON off after the colon. The row and the database stay valid; only the text no
    // longer parses.
    rawSql("UPDATE kv SET value = '{\"levelCount\": ' WHERE key = 'sharedSetting'");
    ::testing::internal::CaptureStderr();
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(asideFiles().empty());
    ASSERT_TRUE(store->has("sharedSetting"));
    // The key still counts as present, so a reader can tell a broken value from a missing one:
    // is_discarded() here, no value at all there.
    EXPECT_TRUE(store->get("sharedSetting")->is_discarded());
    EXPECT_EQ(*store->get("SLOT_ARRAY"), json::array());

    // Writes another key, to show that a flush leaves the broken row alone and does not replace it
    // with null.
    store->set("SLOT_ARRAY", json::array({1}));
    ASSERT_TRUE(store->flush());
    // Text that does not parse is read back as a JSON string holding the raw text.
    EXPECT_EQ(store->readBackFromDisk().at("sharedSetting"), json("{\"levelCount\": "));
    store->set("sharedSetting", json{{"levelCount", 0}});
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->readBackFromDisk().at("sharedSetting"), (json{{"levelCount", 0}}));
}

TEST_F(StoreTest, ARepairKeepsACopyOfTheFileBeforeItsFirstWrite) {
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718");
        store->set("sharedSetting", json{{"pageArr", {1, 2}}});
        ASSERT_TRUE(store->flush());
    }
    const std::string original = readBytes(file());
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    ::testing::internal::CaptureStderr();
    // Prints the message at once but touches no file; the copy waits until the next flush has
    // something to write.
    store->reportRepair("sharedSetting.pageArr is not a list of ten page numbers");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "tumblegrid: store: sharedSetting.pageArr is not a list of ten page numbers\n");
    // Scans the folder anew on each call, so the same lambda serves before and after the flush.
    const auto copies = [&] {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".before-repair-") != std::string::npos) out.push_back(e.path());
        return out;
    };
    EXPECT_TRUE(copies().empty()) << "nothing is copied before something is written";

    store->set("sharedSetting", json{{"pageArr", std::vector<int>(10, 1)}});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(store->flush());
    err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_TRUE(std::regex_match(copies()[0].filename().string(),
                                 std::regex(R"(Tumblegrid0718\.sqlite\.before-repair-\d{8}T\d{6}Z)")));
    // The copy equals the file as it was before the repair, so it must be made before the flush
    // writes its first row.
    EXPECT_EQ(readBytes(copies()[0]), original);
    EXPECT_NE(err.find(copies()[0].string()), std::string::npos) << err;
    store->set("sharedSetting", json{{"visited", 1}});
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(copies().size(), 1u) << "one copy, before the first write only";
}

// A batching store writes the flushes of a turn together, at commit, and
// only the keys whose value changed.
TEST_F(StoreTest, BatchedFlushesReachTheDiskAsOneTransactionAtCommit) {
    std::vector<int> steps;
    tg::StoreOptions options;
    options.batchUntilCommit = true;
    // The hook is asked before each step, one for each key written and one for the commit, and its
    // answer lets the step go ahead. The numbers are collected to count the writes.
    options.beforeWriteStep = [&](int step) { steps.push_back(step); return tg::WriteStep::Go; };
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718", options);
        store->set("a", 1);
        // In batching mode true means the flush was accepted, not that it is on disk.
        EXPECT_TRUE(store->flush());
        store->set("b", 2);
        store->set("c", 3);
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(store->readBackFromDisk().empty()) << "nothing before the commit";
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3})) << "three keys and one commit";
        EXPECT_EQ(store->readBackFromDisk(), (std::map<std::string, json>{{"a", 1}, {"b", 2}, {"c", 3}}));

        // The same value as on disk, so it must cost no write: the second batch takes two steps, b
        // and the commit, and 4 + 2 makes 6.
        store->set("a", 1);
        store->set("b", 5);
        store->flush();
        store->commit();
        EXPECT_EQ(steps.size(), 6u) << "only b changed: one key and the commit";
        EXPECT_TRUE(store->commit()) << "nothing due";
        EXPECT_EQ(steps.size(), 6u);
        store->set("c", 9);
        // No commit follows; the store's destructor at the end of this scope has to write the
        // batch.
        store->flush();
    }
    EXPECT_EQ(*tg::Store::open(dir, "Tumblegrid0718")->get("c"), 9) << "a batch due at the end is written";
}

// The fault seam: at any step of a transaction, a failure or a stop leaves the
// disk as it was before it; after a failure the next write brings it all.
TEST_F(StoreTest, ACutAtAnyStepLeavesThePreviousStateWhole) {
    const std::map<std::string, json> before{{"a", 1}, {"b", 1}, {"c", 1}};
    const std::map<std::string, json> after{{"a", 2}, {"b", 2}, {"c", 2}};
    for (tg::WriteStep cut : {tg::WriteStep::Fail, tg::WriteStep::Stop}) {
        // Positions 0 to 2 cut before one of the three keys and 3 before the commit, when all the
        // keys have been written but none may count yet.
        for (int at = 0; at <= 3; ++at) {
            fs::remove(file());
            // No step has the number -1, so the first transaction runs undisturbed. The hook reads
            // `armed` by reference, which is why it is declared before the store and outlives it.
            int armed = -1;
            tg::StoreOptions options;
            options.beforeWriteStep = [&](int step) { return step == armed ? cut : tg::WriteStep::Go; };
            auto store = tg::Store::open(dir, "Tumblegrid0718", options);
            for (const auto& [k, v] : before) store->set(k, v);
            ASSERT_TRUE(store->flush());
            armed = 4 + at;  // the first transaction took steps 0 to 3
            for (const auto& [k, v] : after) store->set(k, v);
            ::testing::internal::CaptureStderr();
            EXPECT_FALSE(store->flush()) << at;
            const std::string err = ::testing::internal::GetCapturedStderr();
            // Looks through a second store, as a new process would, while the first is still open
            // with its unwritten values.
            EXPECT_EQ(tg::Store::open(dir, "Tumblegrid0718")->get("b"), before.at("b")) << at;
            if (cut == tg::WriteStep::Fail) {
                EXPECT_NE(err.find("injected fault"), std::string::npos) << err;
                EXPECT_EQ(store->readBackFromDisk(), before);
                // `armed` is still set. Step numbers run on across transactions, so the retry is
                // past the fault and writes all three values from memory.
                EXPECT_TRUE(store->flush());
                EXPECT_EQ(store->readBackFromDisk(), after);
            } else {
                EXPECT_EQ(err, "") << "a stopped process says nothing";
                EXPECT_FALSE(store->flush()) << "nothing is written after a stop";
                // Destroys the stopped store before the check: its destructor, which writes what
                // is due in other cases, must not write the new values here.
                store.reset();
                auto reopened = tg::Store::open(dir, "Tumblegrid0718");
                for (const auto& [k, v] : before) EXPECT_EQ(*reopened->get(k), v) << at << k;
            }
        }
    }
}

// The lock belongs to a folder. A second one on the same folder is refused even inside one process
// and reports busy, while the same store name in another folder can be held at the same time.
TEST_F(StoreTest, OneProcessPerStoreFolder) {
    tg::StoreLock first(dir, "Tumblegrid0718");
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(first.busy());
    {
        tg::StoreLock second(dir, "Tumblegrid0718");
        EXPECT_TRUE(second.busy());
        EXPECT_FALSE(second.held());
    }
    tg::StoreLock otherStore(dir / "elsewhere", "Tumblegrid0718");
    EXPECT_TRUE(otherStore.held());
}

// As root, permissions do not stop writing; a directory under a regular file
// cannot be created by anyone.
TEST_F(StoreTest, UnwritableDirectoryIsReportedOnceAndTheStoreLivesInMemory) {
    writeBytes(dir / "file", "plain file");
    // The parent is a plain file, so creating this folder fails for every user.
    const fs::path target = dir / "file" / "dir";

    ::testing::internal::CaptureStderr();
    auto store = tg::Store::open(target, "Tumblegrid0718");
    store->set("sharedSetting", json{{"levelCount", 3}});
    const bool flushed = store->flush();
    // A new key gives the second flush something to write, yet it must not print the warning
    // again.
    store->set("SLOT_ARRAY", json::array());
    store->flush();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(flushed) << "nothing reached a disk";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(target.string()), std::string::npos) << err;
    // With no file behind it, the store still serves both values from memory for as long as it
    // lives.
    EXPECT_EQ(*store->get("sharedSetting"), (json{{"levelCount", 3}}));
    EXPECT_TRUE(store->has("SLOT_ARRAY"));
    EXPECT_TRUE(store->readBackFromDisk().empty());
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
