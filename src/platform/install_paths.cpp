/*
 * Reads the running binary's path from /proc and tests for an asset folder beside its prefix,
 * falling back to the build tree when the path is unknown or the folder is absent.
 */
#include "platform/install_paths.h"

namespace tg {

std::filesystem::path selfExecutable() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p;
}

std::filesystem::path installedAssetsDir(const std::filesystem::path& exe, const std::filesystem::path& buildTree) {
    if (exe.empty()) return buildTree;
    const auto shared = (exe.parent_path().parent_path() / "share" / "tumblegrid").lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(shared, ec) ? shared : buildTree;
}

} // namespace tg
