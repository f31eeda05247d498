#pragma once
// Local persistent key-value store: one SQLite file, JSON values.
// A write is one transaction, so a crash leaves either the old or the new
// state on disk, never a mix. A batching store holds the flushes of a turn
// and writes them together at commit(): whatever one player action changes
// then reaches the disk as one transaction.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tg {

// What a write step does; a seam for fault-injection tests.
enum class WriteStep {
    Go,    // write as usual
    Fail,  // this step fails: the transaction rolls back, the game goes on from memory
    Stop,  // the process dies here: the transaction is lost and nothing is written again
};

struct StoreOptions {
    // Flushes only mark the values as due; commit() writes them.
    bool batchUntilCommit = false;
    // Asked before each step of every write transaction, counted from 0 since
    // the store opened: each changed key is one step, the commit one more.
    std::function<WriteStep(int step)> beforeWriteStep;
};

class Store {
public:
    // Opens "<dir>/<name>.sqlite", creating the directory and file when needed.
    // Only a file SQLite cannot read as our table is renamed aside
    // ("<file>.corrupt-<UTC time>"), reported on stderr, and a fresh store used;
    // a single value that is not JSON is kept as a discarded value (see get).
    // An unwritable directory is reported once on stderr; the store then lives
    // in memory only and the game goes on.
    static std::unique_ptr<Store> open(const std::filesystem::path& dir, const std::string& name,
                                       StoreOptions options = {});
    virtual ~Store() = default;

    // The value of a key as last assigned (or as read at open), or nullopt.
    // A stored value that is not JSON reads as a discarded value
    // (is_discarded()); it stays on disk untouched until the key is assigned.
    virtual std::optional<nlohmann::json> get(const std::string& key) const = 0;
    virtual bool has(const std::string& key) const = 0;
    // Assigns in memory; reaches the disk with the next write.
    virtual void set(const std::string& key, nlohmann::json value) = 0;
    // Writes every key changed since the last write, in one transaction, or,
    // when batching, leaves that to the next commit(). False (and one stderr
    // line) when the disk write failed; the values stay in memory.
    virtual bool flush() = 0;
    // Writes what the flushes since the last commit asked for; true when that
    // was nothing or it reached the disk.
    virtual bool commit() = 0;
    // A stored value could not be used as it was and falls back to a default:
    // says so on stderr (one line), and the file as it is now is copied beside
    // the store ("<file>.before-repair-<UTC time>") before the next write.
    virtual void reportRepair(const std::string& line) = 0;
    // What is on disk now, key -> JSON (for the driver's dump); empty when in memory only.
    virtual std::map<std::string, nlohmann::json> readBackFromDisk() const = 0;
    virtual std::filesystem::path filePath() const = 0;
};

} // namespace tg
