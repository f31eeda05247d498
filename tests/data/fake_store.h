#pragma once
// An in-memory Store for tests: "disk" is what the last successful flush wrote.
#include <map>
#include <string>
#include <vector>

#include "platform/store.h"

namespace tg::testing {

class FakeStore : public Store {
public:
    std::optional<nlohmann::json> get(const std::string& key) const override
    {
        const auto it = memory.find(key);
        if (it == memory.end()) return std::nullopt;
        return it->second;
    }
    bool has(const std::string& key) const override { return memory.count(key) != 0; }
    void set(const std::string& key, nlohmann::json value) override { memory[key] = std::move(value); }
    bool flush() override
    {
        ++flushCount;
        if (failFlushes) return false;
        disk = memory;
        flushes.push_back(disk);
        return true;
    }
    bool commit() override { return true; }
    void reportRepair(const std::string& line) override { repairs.push_back(line); }
    std::map<std::string, nlohmann::json> readBackFromDisk() const override { return disk; }
    std::filesystem::path filePath() const override { return "memory"; }

    // A store as a later run finds it: what was on disk is what it reads.
    void reopen() { memory = disk; flushes.clear(); flushCount = 0; repairs.clear(); }

    std::map<std::string, nlohmann::json> memory;
    std::map<std::string, nlohmann::json> disk;
    std::vector<std::map<std::string, nlohmann::json>> flushes;  // disk after each flush
    std::vector<std::string> repairs;  // one line per value that fell back
    int flushCount = 0;
    bool failFlushes = false;
};

} // namespace tg::testing
