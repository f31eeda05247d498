#pragma once
// The desktop's own choices, kept in the XDG config folder
// ($XDG_CONFIG_HOME/tumblegrid, else ~/.config/tumblegrid), apart from the
// game's store: where the window was, and how the board is drawn. Each is a
// small "key=value" file; one that reads badly is ignored with one line on
// stderr, and the defaults stand.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tg {

// The config folder the environment names (empty when neither
// XDG_CONFIG_HOME nor HOME is set).
std::filesystem::path defaultConfigDir();

using IniValues = std::map<std::string, std::string>;

// "key=value" lines; blank lines and lines starting with '#' are skipped.
// Nothing (with the reason in `why`) for a line without '=', an empty key,
// a key given twice, or text past kMaxIniBytes.
inline constexpr std::size_t kMaxIniBytes = 4096;
std::optional<IniValues> parseIni(const std::string& text, std::string* why = nullptr);
std::string formatIni(const IniValues& values);

// Reads a file of the folder: nothing when it is missing (silently) or broken
// (one stderr line naming it).
std::optional<IniValues> readIniFile(const std::filesystem::path& file);
// Writes beside and renames, so a crash leaves the old file or the new one.
// False, with one stderr line, when it cannot.
bool writeIniFile(const std::filesystem::path& file, const IniValues& values);

// The window's place and size in screen coordinates, and whether it was full
// screen (the size is then the one it returns to).
struct WindowMemory {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowMemory&) const = default;
};
inline constexpr const char* kWindowFile = "window.ini";
std::optional<WindowMemory> loadWindowMemory(const std::filesystem::path& dir);
bool saveWindowMemory(const std::filesystem::path& dir, const WindowMemory& w);

// How the game draws, chosen in the settings panel.
struct DisplayOptions {
    bool highContrast = false;
    bool operator==(const DisplayOptions&) const = default;
};
inline constexpr const char* kDisplayFile = "display.ini";
DisplayOptions loadDisplayOptions(const std::filesystem::path& dir);
bool saveDisplayOptions(const std::filesystem::path& dir, const DisplayOptions& o);

} // namespace tg
