#pragma once
// Local persistent key-value store: one SQLite file, JSON values.
// A flush writes every assigned key in one transaction, so a crash leaves
// either the old or the new state on disk, never a mix.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tg {

class Store {
public:
    // Opens "<dir>/<name>.sqlite", creating the directory and file when needed.
    // A file that cannot be opened or whose values are not JSON is renamed aside
    // ("<file>.corrupt-<UTC time>"), reported on stderr, and a fresh store is used.
    // An unwritable directory is reported once on stderr; the store then lives in
    // memory only and the game goes on.
    static std::unique_ptr<Store> open(const std::filesystem::path& dir, const std::string& name);
    virtual ~Store() = default;

    // The value of a key as last assigned (or as read at open), or nullopt.
    virtual std::optional<nlohmann::json> get(const std::string& key) const = 0;
    virtual bool has(const std::string& key) const = 0;
    // Assigns in memory; reaches the disk with the next flush.
    virtual void set(const std::string& key, nlohmann::json value) = 0;
    // Writes every assigned key in one transaction. False (and one stderr line)
    // when the disk write failed; the values stay in memory.
    virtual bool flush() = 0;
    // The stored content moved aside as corrupt (reason goes to stderr); the store
    // continues empty. Used when a value parses as JSON but has the wrong shape.
    virtual void quarantine(const std::string& reason) = 0;
    // What is on disk now, key -> JSON (for the driver's dump); empty when in memory only.
    virtual std::map<std::string, nlohmann::json> readBackFromDisk() const = 0;
    virtual std::filesystem::path filePath() const = 0;
};

} // namespace tg
