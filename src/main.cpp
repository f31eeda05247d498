// Tumblegrid: command line, backend choice and the headless driver.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/store_busy_game.h"
#include "app/tumblegrid_game.h"
#include "data/game_data.h"
#include "platform/backends/headless.h"
#include "platform/backends/sdl_window.h"
#include "platform/fonts.h"
#include "platform/install_paths.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/store_lock.h"
#include "platform/url_opener.h"

#ifndef TG_DEFAULT_ASSETS_DIR
// A fallback for builds that do not define it. Being relative, it depends on the folder the
// program is started from.
#define TG_DEFAULT_ASSETS_DIR "assets"
#endif
#ifndef TG_VERSION
#define TG_VERSION "0"
#endif

namespace {

// Goes to standard output for --help and to standard error after a mistake. Keep it in step with
// the options parseCommandLine accepts.
const char* kUsage =
    "usage: tumblegrid [--headless --script FILE|-] [--lang CODE] [--store DIR] [--seed N] [--assets DIR]\n"
    "                  [--config DIR]\n"
    "                  [--picture FILE [--size 10|15|20]]\n"
    "\n"
    "  --headless       run without a window; the clock moves only by the script's `wait`\n"
    "  --script FILE    driver script to run (- reads standard input); needs --headless\n"
    "  --lang CODE      the device language the game sees (e.g. ko, ja, en, ko-KR)\n"
    "  --store DIR      where the store file lives (default: $XDG_DATA_HOME/tumblegrid)\n"
    "  --seed N         seed for every random choice, for reproducible runs\n"
    "  --config DIR     where the window's place and the display options live\n"
    "                   (default: $XDG_CONFIG_HOME/tumblegrid, else ~/.config/tumblegrid)\n"
    "  --assets DIR     the game's assets (default: <prefix>/share/tumblegrid of an installed game,\n"
    "                   else the build's assets folder)\n"
    "  --picture FILE   make a puzzle of a picture (PNG, JPEG, WebP, GIF) and open it\n"
    "  --size N         its size, 10, 15 or 20 cells a side (default: from the picture's detail)\n"
    "  --version        print the version and exit\n"
    "  --help           print this help and exit\n";

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/tumblegrid; with neither variable the store goes under the current folder.
std::filesystem::path defaultStoreDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "tumblegrid";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/tumblegrid";
    return std::filesystem::current_path() / ".tumblegrid";
}

// Returns the exit status so that a caller can report and set `exitWith` in one step. Status 2
// marks a bad command line or script, while main uses 1 for missing assets or a busy store.
int usageError(const std::string& why) {
    std::fprintf(stderr, "tumblegrid: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// The window of a second start: a short word until the player closes it.
void showStoreBusy(const tg::RuntimeOptions& opts) {
    // main returns right after this window and never reaches its own font setup, so the fonts are
    // loaded here.
    tg::Fonts::init(opts.assetsDir / "fonts");
    {
        // Its window is not the game's: it leaves the remembered place alone.
        tg::RuntimeOptions busyOpts = opts;
        busyOpts.configDir.clear();
        tg::Runtime rt(busyOpts);
        tg::StoreBusyGame busy;
        tg::runSdlWindow(rt, busy);
    }
    // The inner block has ended, so the runtime is destroyed before SDL shuts down.
    SDL_Quit();
}

// What the command line asks for; `exitWith` is set when it is answered
// already (help, version, a mistake).
struct CommandLine {
    tg::RuntimeOptions opts;
    // Empty for no script, "-" for standard input, otherwise a file path.
    std::string script;
    std::filesystem::path picture;
    // 0 means no --size was given.
    int pictureSize = 0;
    std::optional<int> exitWith;
};

// Fills in the defaults first and lets options overwrite them, so the last of a repeated option
// wins. The loop stops at the first option that sets `exitWith`, and later arguments are not
// looked at.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine c;
    c.opts.assetsDir = tg::installedAssetsDir(tg::selfExecutable(), TG_DEFAULT_ASSETS_DIR);
    c.opts.storeDir = defaultStoreDir();
    c.opts.configDir = tg::defaultConfigDir();
    c.opts.headless = false;
    tg::RuntimeOptions& opts = c.opts;
    for (int i = 1; i < argc && !c.exitWith; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. It is taken whatever it looks like: `--store --headless` names a folder called
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            c.exitWith = 0;
        } else if (a == "--version") {
            std::printf("tumblegrid %s\n", TG_VERSION);
            c.exitWith = 0;
        } else if (a == "--headless") {
            opts.headless = true;
        } else if (a == "--script") {
            if (!value(c.script)) c.exitWith = usageError("--script needs a file (or -)");
        } else if (a == "--lang") {
            if (!value(v)) c.exitWith = usageError("--lang needs a language code");
            else opts.lang = v;
        } else if (a == "--store") {
            if (!value(v) || v.empty()) c.exitWith = usageError("--store needs a directory");
            else opts.storeDir = v;
        } else if (a == "--config") {
            if (!value(v) || v.empty()) c.exitWith = usageError("--config needs a directory");
            else opts.configDir = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) c.exitWith = usageError("--assets needs a directory");
            else opts.assetsDir = v;
        } else if (a == "--picture") {
            if (!value(v) || v.empty()) c.exitWith = usageError("--picture needs a file");
            else c.picture = v;
        } else if (a == "--size") {
            // Exact matches only, so the conversion below cannot fail and a spelling such as "010"
            // is refused.
            if (!value(v) || (v != "10" && v != "15" && v != "20")) c.exitWith = usageError("--size takes 10, 15 or 20");
            else c.pictureSize = std::stoi(v);
        } else if (a == "--seed") {
            // strtoull leaves `end` at the first character it did not use, so "12x" is refused
            // because `end` is not at the string's end. It also accepts a minus sign and wraps the
            // value round, which is why "-1" is turned away by its first character.
            char* end = nullptr;
            if (!value(v)) {
                c.exitWith = usageError("--seed needs a number");
            } else if (const unsigned long long n = std::strtoull(v.c_str(), &end, 10); v.empty() || *end || v[0] == '-') {
                c.exitWith = usageError("--seed needs a whole number, not '" + v + "'");
            } else {
                opts.seed = n;
            }
        } else {
            // Also catches stray words without a dash, as there are no positional arguments.
            c.exitWith = usageError("unknown option '" + a + "'");
        }
    }
    // Rules between options wait until the whole line is read, so --script may come before
    // --headless.
    if (!c.exitWith && !c.script.empty() && !opts.headless) c.exitWith = usageError("--script runs only with --headless");
    if (!c.exitWith && c.pictureSize && c.picture.empty()) c.exitWith = usageError("--size goes with --picture");
    return c;
}

// Runs the game on its store: headless through the driver script, or in a window.
int runGame(const CommandLine& c) {
    const tg::RuntimeOptions& opts = c.opts;
    const std::string& script = c.script;
    tg::Runtime rt(opts);
    // Made after the runtime, so it is destroyed first and the runtime outlives the game.
    auto game = std::make_unique<tg::TumblegridGame>();
    // Handed over before the game starts, for both the window and the headless run.
    if (!c.picture.empty()) game->openPictureAtStart(c.picture, c.pictureSize);
    if (!opts.headless) {
        // Sound and the link opener are set only for a window; a headless run keeps whatever the
        // runtime has by default.
        rt.setSound(tg::makeSdlSound(opts.assetsDir));
        rt.setUrlOpener(tg::makeDesktopUrlOpener());
        return tg::runSdlWindow(rt, *game);
    }
    game->start(rt);
    // Without a script a headless run only starts the game and then ends with success.
    if (script.empty()) return 0;
    if (script == "-") return tg::runDriverScript(rt, *game, std::cin);
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "tumblegrid: cannot read the script %s\n", script.c_str());
        return 2;
    }
    return tg::runDriverScript(rt, *game, in);
}

} // namespace

// The order matters: arguments first, then the assets folder, then the store lock, and only then
// fonts and the game. Nothing opens the game's store before the lock is known to be free.
int main(int argc, char** argv) {
    const CommandLine c = parseCommandLine(argc, argv);
    if (c.exitWith) return *c.exitWith;
    const tg::RuntimeOptions& opts = c.opts;
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be examined is reported as
    // missing.
    if (!std::filesystem::is_directory(opts.assetsDir, ec)) {
        std::fprintf(stderr, "tumblegrid: the assets folder %s is missing (give it with --assets)\n",
                     opts.assetsDir.c_str());
        return 1;
    }

    // One game per store: a second copy would write its own memory over the
    // progress the first one makes. The lock is held until the process ends.
    const tg::StoreLock lock(opts.storeDir, tg::kStoreName);
    if (lock.busy()) {
        std::fprintf(stderr,
                     "tumblegrid: the store in %s is in use by another Tumblegrid; this one exits and leaves it as "
                     "it is\n",
                     opts.storeDir.c_str());
        // A headless run has only the message on standard error, as no window may open.
        if (!opts.headless) showStoreBusy(opts);
        return 1;
    }

    tg::Fonts::init(opts.assetsDir / "fonts");
    const int status = runGame(c);
    // runGame has returned, so its game and runtime are gone before SDL shuts down.
    if (!opts.headless) SDL_Quit();
    return status;
}
