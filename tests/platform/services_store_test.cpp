#include "platform/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tg-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file() const { return dir / "Tumblegrid0718.sqlite"; }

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
        std::string msg = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << msg;
    }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
        return out;
    }

    fs::path dir;
};

TEST_F(StoreTest, ValuesSurviveFlushAndReopen) {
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
        EXPECT_TRUE(store->has("SLOT_ARRAY"));
        EXPECT_TRUE(store->readBackFromDisk().empty()) << "set alone must not reach the disk";
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(store->readBackFromDisk(), values);
    }
    auto again = tg::Store::open(dir, "Tumblegrid0718");
    for (const auto& [k, v] : values) {
        ASSERT_TRUE(again->has(k)) << k;
        EXPECT_EQ(*again->get(k), v) << k;
    }
    EXPECT_EQ(again->get("SLOT_BIG_ARRAY"), std::nullopt);
    EXPECT_TRUE(asideFiles().empty());
}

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
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->readBackFromDisk(), (std::map<std::string, json>{{"a", 2}, {"b", 3}}));
}

struct BadFile {
    const char* name;
    // Turns a good store file (keys written by the test) into a bad one.
    void (*spoil)(const fs::path& file);
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

void truncateTo(const fs::path& f, std::uintmax_t size) { fs::resize_file(f, size); }

const BadFile kBadFiles[] = {
    {"not_a_database", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "{\"levelCount\": 3}\n"; }},
    {"cut_inside_header", [](const fs::path& f) { truncateTo(f, 60); }},
    {"cut_after_first_page", [](const fs::path& f) { truncateTo(f, 4096); }},
    {"cut_mid_page", [](const fs::path& f) { truncateTo(f, fs::file_size(f) / 2 + 100); }},
    {"value_not_json",
     [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "UPDATE kv SET value = '{\"levelCount\": ' WHERE key = 'sharedSetting'", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     }},
    {"other_table_shape",
     [](const fs::path& f) {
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
        ASSERT_TRUE(store->flush());
    }
    GetParam().spoil(file());
    const std::string badBytes = readBytes(file());

    ::testing::internal::CaptureStderr();
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    const std::string err = ::testing::internal::GetCapturedStderr();

    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u) << err;
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                 std::regex(R"(Tumblegrid0718\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
        << aside[0];
    EXPECT_EQ(readBytes(aside[0]), badBytes) << "the bad file must be kept as it was";
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    EXPECT_FALSE(store->has("sharedSetting"));
    store->set("sharedSetting", json{{"levelCount", 0}});
    ASSERT_TRUE(store->flush());
    auto reopened = tg::Store::open(dir, "Tumblegrid0718");
    EXPECT_EQ(*reopened->get("sharedSetting"), (json{{"levelCount", 0}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    writeBytes(file(), "");
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    EXPECT_FALSE(store->has("sharedSetting"));
    store->set("k", 1);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(StoreTest, QuarantineMovesContentAsideAndContinuesEmpty) {
    {
        auto store = tg::Store::open(dir, "Tumblegrid0718");
        store->set("sharedSetting", "not a record");
        ASSERT_TRUE(store->flush());
    }
    auto store = tg::Store::open(dir, "Tumblegrid0718");
    ASSERT_TRUE(store->has("sharedSetting"));
    ::testing::internal::CaptureStderr();
    store->quarantine("sharedSetting is not a record");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("sharedSetting is not a record"), std::string::npos) << err;
    EXPECT_FALSE(store->has("sharedSetting"));
    EXPECT_TRUE(store->readBackFromDisk().empty());
    ASSERT_EQ(asideFiles().size(), 1u);

    store->set("sharedSetting", json{{"visited", 1}});
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(tg::Store::open(dir, "Tumblegrid0718")->get("sharedSetting"), (json{{"visited", 1}}));
}

// As root, permissions do not stop writing; a directory under a regular file
// cannot be created by anyone.
TEST_F(StoreTest, UnwritableDirectoryIsReportedOnceAndTheStoreLivesInMemory) {
    writeBytes(dir / "file", "plain file");
    const fs::path target = dir / "file" / "dir";

    ::testing::internal::CaptureStderr();
    auto store = tg::Store::open(target, "Tumblegrid0718");
    store->set("sharedSetting", json{{"levelCount", 3}});
    const bool flushed = store->flush();
    store->set("SLOT_ARRAY", json::array());
    store->flush();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(flushed) << "nothing reached a disk";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(target.string()), std::string::npos) << err;
    EXPECT_EQ(*store->get("sharedSetting"), (json{{"levelCount", 3}}));
    EXPECT_TRUE(store->has("SLOT_ARRAY"));
    EXPECT_TRUE(store->readBackFromDisk().empty());
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
