#pragma once
// Runs the game binary headless with a driver script and collects what it said.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

namespace fs = std::filesystem;

// The first start plays the intro movie; a click on it cuts it short, and
// two seconds later the main screen is there. Fresh stores begin with this.
inline constexpr const char* kPastTheIntro = "wait 1\ntap loader\nwait 2\n";
// The same for a store that may be new or not: a click in the middle cuts
// short the intro movie of a first start, or the loading cover of a later one.
inline constexpr const char* kPastTheOpening = "wait 1\ntap 288 512\nwait 2\n";

struct GameRun {
    int status = -1;
    std::string out, err;
};

// A fresh folder for one test's store, screenshots and dumps; removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "tg-e2e-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    fs::path path_;
};

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs `binary args...` with the script on standard input (when given).
inline GameRun runProgram(const std::string& binary, const std::vector<std::string>& args,
                          const std::string& script = {}) {
    TempDir io;
    const fs::path in = io / "script.txt", out = io / "out.txt", err = io / "err.txt";
    std::ofstream(in) << script;
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Never the tester's own config folder: a run keeps its own unless --config names one.
        ::setenv("XDG_CONFIG_HOME", (io / "config").c_str(), 1);
        std::freopen(in.c_str(), "r", stdin);
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        std::vector<char*> cargv;
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        ::execv(cargv[0], cargv.data());
        std::_Exit(127);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    GameRun r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

// Runs `tumblegrid args...` of the build with the script on standard input (when given).
inline GameRun runGame(const std::vector<std::string>& args, const std::string& script = {}) {
    return runProgram(TG_GAME_BINARY, args, script);
}

// Runs a script headless with its own store folder; `dump -` lines land in out.
inline GameRun play(const fs::path& store, const std::string& script, const std::string& lang = "en",
                const std::string& seed = "7") {
    return runGame({"--headless", "--script", "-", "--store", store.string(), "--lang", lang, "--seed", seed}, script);
}

// The JSON of every `dump -` in a run's output, in order.
inline std::vector<nlohmann::json> allDumps(const GameRun& r) {
    std::vector<nlohmann::json> out;
    std::istringstream in(r.out);
    while (in >> std::ws && in.peek() != EOF) {
        nlohmann::json j;
        in >> j;
        out.push_back(std::move(j));
    }
    return out;
}

// The JSON of the last `dump -` in a run's output.
inline nlohmann::json lastDump(const GameRun& r) {
    const auto at = r.out.rfind("\n{");
    const std::string text = r.out.rfind('{', 0) == 0 && at == std::string::npos ? r.out : r.out.substr(at + 1);
    return nlohmann::json::parse(text, nullptr, false);
}

} // namespace e2e
