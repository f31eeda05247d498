// Store backed by one SQLite file: table kv(key, value) with JSON text values.
// Every statement is prepared with bound parameters; keys never reach SQL text.
#include "platform/store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <system_error>
#include <utility>

namespace tg {
namespace {

namespace fs = std::filesystem;

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

void warn(const std::string& line) { std::cerr << "tumblegrid: store: " << line << '\n'; }

std::string utcStamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Values that cannot be encoded (invalid UTF-8 in a text) are replaced rather
// than thrown on, so a flush never aborts the game.
std::string encode(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

StmtPtr prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return StmtPtr(s);
}

bool execSimple(sqlite3* db, const char* sql) {
    StmtPtr s = prepare(db, sql);
    if (!s) return false;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

// Outcome of opening the file: usable, corrupt (move it aside), or not writable.
enum class OpenResult { Ok, Corrupt, Unwritable };

class SqliteStore final : public Store {
public:
    SqliteStore(fs::path dir, std::string name, StoreOptions options)
        : dir_(std::move(dir)), file_(dir_ / (name + ".sqlite")), options_(std::move(options)) {}

    // A batch still due when the game ends normally is written on the way out.
    ~SqliteStore() override { commit(); }

    void start() {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        if (ec || !fs::is_directory(dir_, ec)) {
            goMemoryOnly("cannot create the directory " + dir_.string() + ": " +
                         (ec ? ec.message() : std::string("not a directory")));
            return;
        }
        std::string why;
        switch (openFile(why)) {
        case OpenResult::Ok:
            return;
        case OpenResult::Unwritable:
            goMemoryOnly("cannot write " + file_.string() + ": " + why);
            return;
        case OpenResult::Corrupt:
            moveAsideAndRestart(why);
            return;
        }
    }

    std::optional<nlohmann::json> get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    bool has(const std::string& key) const override { return values_.count(key) != 0; }

    void set(const std::string& key, nlohmann::json value) override { values_[key] = std::move(value); }

    bool flush() override {
        if (options_.batchUntilCommit) {
            pending_ = true;
            return true;
        }
        return write();
    }

    bool commit() override {
        if (!pending_) return true;
        pending_ = false;
        return write();
    }

    void reportRepair(const std::string& line) override {
        warn(line);
        copyBeforeWrite_ = true;
    }

    std::map<std::string, nlohmann::json> readBackFromDisk() const override {
        std::map<std::string, nlohmann::json> out;
        if (!db_) return out;
        StmtPtr s = prepare(db_.get(), "SELECT key, value FROM kv ORDER BY key");
        if (!s) return out;
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            std::string key = columnText(s.get(), 0);
            std::string text = columnText(s.get(), 1);
            nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
            // The dump shows what is there, even when it is not JSON.
            out[std::move(key)] = v.is_discarded() ? nlohmann::json(text) : std::move(v);
        }
        return out;
    }

    fs::path filePath() const override { return file_; }

private:
    // One transaction with every key whose text differs from what the disk
    // holds; a value that was not JSON on disk is left as it is there.
    bool write() {
        if (!db_) return false; // memory only: reported once when it began
        std::vector<std::pair<std::string, std::string>> changes;
        for (const auto& [key, value] : values_) {
            if (value.is_discarded()) continue;
            std::string text = encode(value);
            const auto on = diskText_.find(key);
            if (on == diskText_.end() || on->second != text) changes.emplace_back(key, std::move(text));
        }
        if (changes.empty()) return true;
        if (copyBeforeWrite_ && !keepCopyBeforeRepair()) return false;

        sqlite3* db = db_.get();
        if (!execSimple(db, "BEGIN IMMEDIATE")) {
            warn("flush failed, could not begin: " + std::string(sqlite3_errmsg(db)));
            return false;
        }
        StmtPtr up = prepare(db, "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        bool ok = up != nullptr;
        std::string why = ok ? std::string() : std::string(sqlite3_errmsg(db));
        for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
            if (!stepGoes(why)) {
                ok = false;
                break;
            }
            sqlite3_bind_text(up.get(), 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(up.get(), 2, it->second.data(), static_cast<int>(it->second.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(up.get()) == SQLITE_DONE;
            if (!ok) why = sqlite3_errmsg(db);
            sqlite3_reset(up.get());
        }
        up.reset();
        if (ok && !stepGoes(why)) ok = false;
        if (ok && !execSimple(db, "COMMIT")) {
            ok = false;
            why = sqlite3_errmsg(db);
        }
        if (!ok) {
            execSimple(db, "ROLLBACK");
            if (stopped_) {
                db_.reset(); // as a killed process: the next open finds the previous state
                return false;
            }
            warn("flush failed, the disk keeps the previous state: " + why);
            return false;
        }
        for (auto& [key, text] : changes) diskText_[key] = std::move(text);
        return true;
    }

    // The fault seam: false when this step is to fail or stop.
    bool stepGoes(std::string& why) {
        const int step = step_++;
        if (!options_.beforeWriteStep) return true;
        switch (options_.beforeWriteStep(step)) {
        case WriteStep::Go: return true;
        case WriteStep::Fail: why = "injected fault at write step " + std::to_string(step); return false;
        case WriteStep::Stop: stopped_ = true; return false;
        }
        return true;
    }

    // "<file><tag><UTC time>", numbered when that name is taken.
    fs::path besideFile(const std::string& tag) const {
        const std::string stamp = utcStamp();
        fs::path p = file_;
        p += tag + stamp;
        std::error_code ec;
        for (int n = 1; fs::exists(p, ec) && n < 1000; ++n) {
            p = file_;
            p += tag + stamp + "-" + std::to_string(n);
        }
        return p;
    }

    // Before a repaired value first reaches the disk, the file as it was is kept
    // beside it. Without that copy nothing is written this run.
    bool keepCopyBeforeRepair() {
        copyBeforeWrite_ = false;
        std::error_code ec;
        if (!fs::exists(file_, ec) || fs::file_size(file_, ec) == 0) return true;
        const fs::path copy = besideFile(".before-repair-");
        fs::copy_file(file_, copy, ec);
        if (ec) {
            goMemoryOnly("cannot keep a copy of " + file_.string() + " before repairing it: " + ec.message());
            return false;
        }
        warn("the store as it was before the repair is kept as " + copy.string());
        return true;
    }

    static std::string columnText(sqlite3_stmt* s, int col) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
    }

    static bool isCorruption(int rc) {
        const int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
               primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
    }

    // What a failed statement says of the file: unwritable (a full disk, no
    // permission, a lock) or not a sound database.
    static OpenResult failure(sqlite3* raw, int code, std::string& why) {
        why = sqlite3_errmsg(raw);
        const int primary = code & 0xff;
        if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
            primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            return OpenResult::Unwritable;
        return OpenResult::Corrupt;
    }

    static int runSql(sqlite3* raw, const char* sql) {
        StmtPtr s = prepare(raw, sql);
        if (!s) return sqlite3_errcode(raw);
        int r;
        while ((r = sqlite3_step(s.get())) == SQLITE_ROW) {
        }
        return r == SQLITE_DONE ? SQLITE_OK : r;
    }

    // A truncated or half-written file can still open; its pages then fail the check.
    static OpenResult checkIntegrity(sqlite3* raw, std::string& why) {
        StmtPtr s = prepare(raw, "PRAGMA quick_check");
        if (!s) return failure(raw, sqlite3_errcode(raw), why);
        int r = sqlite3_step(s.get());
        if (r != SQLITE_ROW) return failure(raw, r, why);
        std::string first = columnText(s.get(), 0);
        if (first != "ok") {
            why = "integrity check: " + first;
            return OpenResult::Corrupt;
        }
        return OpenResult::Ok;
    }

    // The kv table, made when the file has none (beside any other tables it holds).
    OpenResult ensureKvTable(sqlite3* raw, std::string& why) {
        StmtPtr s = prepare(raw, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        if (!s) return failure(raw, sqlite3_errcode(raw), why);
        bool haveKv = false;
        std::string others;
        int r;
        while ((r = sqlite3_step(s.get())) == SQLITE_ROW) {
            const std::string table = columnText(s.get(), 0);
            if (table == "kv") haveKv = true;
            else others += (others.empty() ? "" : ", ") + table;
        }
        if (r != SQLITE_DONE) return failure(raw, r, why);
        s.reset();
        if (haveKv) return OpenResult::Ok;
        if (!others.empty())
            warn("the store file " + file_.string() + " holds no game data, only other tables (" + others +
                 "); a new store starts beside them");
        if (int c = runSql(raw, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)"); c != SQLITE_OK)
            return failure(raw, c, why);
        return OpenResult::Ok;
    }

    OpenResult readRows(sqlite3* raw, std::string& why) {
        StmtPtr sel = prepare(raw, "SELECT key, value FROM kv");
        if (!sel) return failure(raw, sqlite3_errcode(raw), why);
        int r;
        while ((r = sqlite3_step(sel.get())) == SQLITE_ROW) {
            std::string key = columnText(sel.get(), 0);
            // A value that is not JSON is the reader's to repair; its row stays as it is.
            std::string text = sqlite3_column_type(sel.get(), 1) == SQLITE_NULL ? std::string() : columnText(sel.get(), 1);
            nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
            diskText_[key] = std::move(text);
            values_[std::move(key)] = std::move(v);
        }
        if (r != SQLITE_DONE) return failure(raw, r, why);
        return OpenResult::Ok;
    }

    OpenResult openFile(std::string& why) {
        values_.clear();
        diskText_.clear();
        std::error_code sizeEc;
        if (fs::exists(file_, sizeEc) && fs::file_size(file_, sizeEc) == 0 && !sizeEc)
            warn("the store file " + file_.string() + " is empty; a new store starts in it");
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unwritable;
        }
        sqlite3_extended_result_codes(raw, 1);
        // The header is read lazily: the first statement tells a database from other bytes.
        if (int r = runSql(raw, "PRAGMA synchronous = FULL"); r != SQLITE_OK) return failure(raw, r, why);
        if (OpenResult step = checkIntegrity(raw, why); step != OpenResult::Ok) return step;
        if (OpenResult step = ensureKvTable(raw, why); step != OpenResult::Ok) return step;
        if (OpenResult step = readRows(raw, why); step != OpenResult::Ok) return step;
        if (sqlite3_db_readonly(raw, "main") == 1) {
            // Readable but not writable: keep what was stored, write nothing.
            warn("cannot write " + file_.string() + " (read-only); progress is kept in memory only for this run");
            return OpenResult::Ok;
        }
        db_ = std::move(db);
        return OpenResult::Ok;
    }

    // Renames the file (and a journal beside it, which belongs to the bad file) to
    // "<file>.corrupt-<UTC time>", then continues with a fresh, empty store.
    void moveAsideAndRestart(const std::string& why) {
        db_.reset();
        values_.clear();
        diskText_.clear();
        const fs::path aside = besideFile(".corrupt-");
        std::error_code ec;
        fs::rename(file_, aside, ec);
        if (ec) {
            goMemoryOnly("the store " + file_.string() + " is unreadable (" + why + ") and could not be moved aside: " +
                         ec.message());
            return;
        }
        for (const char* side : {"-journal", "-wal", "-shm"}) {
            fs::path extra = file_;
            extra += side;
            if (fs::exists(extra, ec)) {
                fs::path extraAside = aside;
                extraAside += side;
                fs::rename(extra, extraAside, ec);
            }
        }
        warn("the store " + file_.string() + " is unreadable (" + why + "); moved aside to " + aside.string() +
             ", starting fresh");
        std::string again;
        if (openFile(again) != OpenResult::Ok) goMemoryOnly("cannot create a fresh " + file_.string() + ": " + again);
    }

    void goMemoryOnly(const std::string& why) {
        db_.reset();
        warn(why + "; progress is kept in memory only for this run");
    }

    fs::path dir_;
    fs::path file_;
    StoreOptions options_;
    DbPtr db_;
    std::map<std::string, nlohmann::json> values_;
    std::map<std::string, std::string> diskText_;  // each key's text as the disk holds it
    bool pending_ = false;
    bool copyBeforeWrite_ = false;
    bool stopped_ = false;
    int step_ = 0;
};

} // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& dir, const std::string& name,
                                   StoreOptions options) {
    auto store = std::make_unique<SqliteStore>(dir, name, std::move(options));
    store->start();
    return store;
}

} // namespace tg
