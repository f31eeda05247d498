#pragma once
// Where the game's files live: an installed binary finds its assets beside
// its own prefix (<prefix>/bin/tumblegrid → <prefix>/share/tumblegrid); a
// binary run from its build folder uses the source tree's assets.
#include <filesystem>

namespace tg {

// The running program's own file (from /proc/self/exe); empty when unknown.
std::filesystem::path selfExecutable();

// <exe's folder>/../share/tumblegrid when that folder exists, else `buildTree`.
std::filesystem::path installedAssetsDir(const std::filesystem::path& exe, const std::filesystem::path& buildTree);

} // namespace tg
