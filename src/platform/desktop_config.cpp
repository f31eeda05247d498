/*
 * Stores the window's place and the display options as small key=value files in the user's config
 * folder. Loading reads a bounded amount of text, parses it strictly and then checks the values; a
 * file that fails is reported on stderr and ignored as a whole, so callers get either complete
 * settings or the fallback. Saving formats the values and swaps the finished file into place. An
 * empty folder path means there is nowhere to keep settings: loads then return their fallback and
 * saves return false.
 */
#include "platform/desktop_config.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tg {

// A variable that is set but empty counts as unset. With neither available the path is empty,
// which the load and save functions below check for.
std::filesystem::path defaultConfigDir() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "tumblegrid";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config/tumblegrid";
    return {};
}

namespace {
// The carriage return is included because std::getline leaves it at the end of lines written with
// CRLF.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// The whole value must be a number that fits an int: "-5" is accepted, while "12px", "+5" and an
// empty value give nullopt, just like a missing key.
std::optional<int> intOf(const IniValues& v, const char* key) {
    const auto it = v.find(key);
    if (it == v.end()) return std::nullopt;
    int n = 0;
    const char* b = it->second.data();
    const char* e = b + it->second.size();
    const auto [p, ec] = std::from_chars(b, e, n);
    if (ec != std::errc{} || p != e) return std::nullopt;
    return n;
}

std::optional<bool> flagOf(const IniValues& v, const char* key) {
    const auto it = v.find(key);
    if (it == v.end()) return std::nullopt;
    if (it->second == "1") return true;
    if (it->second == "0") return false;
    return std::nullopt;
}

void complain(const std::filesystem::path& file, const std::string& why) {
    std::fprintf(stderr, "tumblegrid: ignoring %s: %s\n", file.c_str(), why.c_str());
}
} // namespace

// One bad line rejects the whole text, so no half-read settings get out. Blank lines and lines
// starting with # are skipped but still counted, which keeps the reported line numbers true to the
// file.
std::optional<IniValues> parseIni(const std::string& text, std::string* why) {
    if (text.size() > kMaxIniBytes) {
        fail(why, "longer than " + std::to_string(kMaxIniBytes) + " bytes");
        return std::nullopt;
    }
    IniValues out;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        // Splits at the first equals sign, so "a = b=c" gives key a and value "b=c". "a=" is valid
        // with an empty value. A line without the sign gets an empty key and is rejected before eq
        // is used again below.
        const auto eq = t.find('=');
        const std::string key = eq == std::string::npos ? std::string{} : trimmed(t.substr(0, eq));
        if (key.empty()) {
            fail(why, "line " + std::to_string(n) + " is not key=value");
            return std::nullopt;
        }
        // emplace leaves an existing key alone and reports false, which is how a repeated key is
        // noticed.
        if (!out.emplace(key, trimmed(t.substr(eq + 1))).second) {
            fail(why, "line " + std::to_string(n) + " gives " + key + " again");
            return std::nullopt;
        }
    }
    return out;
}

// Nothing is escaped, so a value with a line break or with spaces at its ends would not read back
// the same.
std::string formatIni(const IniValues& values) {
    std::string out;
    for (const auto& [k, v] : values) out += k + "=" + v + "\n";
    return out;
}

std::optional<IniValues> readIniFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is passed over without a message, since having no saved
    // settings yet is normal.
    if (!in) return std::nullopt;
    // Reads one byte more than the limit: a longer file then fails parseIni's size check without
    // being loaded in full.
    std::string text(kMaxIniBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::string why;
    auto v = parseIni(text, &why);
    if (!v) complain(file, why);
    return v;
}

// Writes a neighbour file and renames it over the real one, so a failed write leaves the previous
// settings intact. Being in the same folder keeps the rename within one file system. An error from
// creating the folder is not checked here, as opening the new file then fails and is reported.
bool writeIniFile(const std::filesystem::path& file, const IniValues& values) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << formatIni(values);
        // Pushes buffered text out now, so that a full disk shows in the stream's state before the
        // rename. The closing brace below then closes the file.
        out.flush();
        if (!out) {
            std::fprintf(stderr, "tumblegrid: cannot write %s\n", tmp.c_str());
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::fprintf(stderr, "tumblegrid: cannot write %s: %s\n", file.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<WindowMemory> loadWindowMemory(const std::filesystem::path& dir) {
    if (dir.empty()) return std::nullopt;
    const std::filesystem::path file = dir / kWindowFile;
    const auto v = readIniFile(file);
    if (!v) return std::nullopt;
    const auto x = intOf(*v, "x"), y = intOf(*v, "y"), w = intOf(*v, "width"), h = intOf(*v, "height");
    const auto full = flagOf(*v, "fullscreen");
    // A window of a few pixels or of absurd size is a broken file, not a choice.
    constexpr int kMin = 64, kMax = 32768;
    // The presence tests come first, because the comparisons after them read the optionals. A
    // width of 63 is refused and 64 accepted; x and y may be negative, as on a screen left of the
    // main one.
    if (!x || !y || !w || !h || !full || *w < kMin || *h < kMin || *w > kMax || *h > kMax || std::abs(*x) > kMax ||
        std::abs(*y) > kMax) {
        complain(file, "it needs x, y, width and height (64 to 32768) and fullscreen (0 or 1)");
        return std::nullopt;
    }
    return WindowMemory{*x, *y, *w, *h, *full};
}

bool saveWindowMemory(const std::filesystem::path& dir, const WindowMemory& w) {
    if (dir.empty()) return false;
    return writeIniFile(dir / kWindowFile, {{"x", std::to_string(w.x)},
                                            {"y", std::to_string(w.y)},
                                            {"width", std::to_string(w.width)},
                                            {"height", std::to_string(w.height)},
                                            {"fullscreen", w.fullscreen ? "1" : "0"}});
}

// Missing, unreadable or invalid files leave the default options in place.
DisplayOptions loadDisplayOptions(const std::filesystem::path& dir) {
    DisplayOptions o;
    if (dir.empty()) return o;
    const std::filesystem::path file = dir / kDisplayFile;
    const auto v = readIniFile(file);
    if (!v) return o;
    const auto hc = flagOf(*v, "highContrast");
    if (!hc) {
        complain(file, "highContrast must be 0 or 1");
        return o;
    }
    o.highContrast = *hc;
    return o;
}

bool saveDisplayOptions(const std::filesystem::path& dir, const DisplayOptions& o) {
    if (dir.empty()) return false;
    return writeIniFile(dir / kDisplayFile, {{"highContrast", o.highContrast ? "1" : "0"}});
}

} // namespace tg
