/*
 * Turns a link into a running xdg-open process once its scheme is known to have a taker. open()
 * extracts the scheme with urlScheme, schemeHasHandler asks xdg-mime about it through a pipe, and
 * a yes leads to xdg-open being started with the link as its argument. Children that start are
 * waited for, so open() blocks the caller until they end.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace tg {

std::string urlScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string s;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return "";
        s += static_cast<char>(std::tolower(c));
    }
    // The colon is past index 0 here, so s[0] exists. A leading digit, as in "1a:x", fails this
    // last test.
    return std::isalpha(static_cast<unsigned char>(s[0])) ? s : "";
}

namespace {

// Asks xdg-mime whether anything handles the scheme, without a shell.
bool schemeHasHandler(const std::string& scheme) {
    if (scheme == "http" || scheme == "https") return true;
    const std::string mime = "x-scheme-handler/" + scheme;
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 0, 0);
    char* argv[] = {const_cast<char*>("xdg-mime"), const_cast<char*>("query"), const_cast<char*>("default"),
                    const_cast<char*>(mime.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-mime", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent must drop its own write end before reading, or read would never report end of
    // file and the loop would hang.
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while (rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A zero exit is not enough: output of nothing but spaces and newlines counts as no handler.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && out.find_first_not_of(" \n") != std::string::npos;
}

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override {
        const std::string scheme = urlScheme(url);
        if (scheme.empty() || !schemeHasHandler(scheme)) {
            std::fprintf(stderr, "tumblegrid: no program on this desktop opens %s links; not opening %s\n",
                         scheme.empty() ? "such" : scheme.c_str(), url.c_str());
            return false;
        }
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            std::fprintf(stderr, "tumblegrid: cannot start xdg-open to open %s\n", url.c_str());
            return false;
        }
        // xdg-open returns quickly; reaping it keeps no zombie behind.
        int status = 0;
        waitpid(pid, &status, 0);
        return true;
    }
};

} // namespace

std::unique_ptr<UrlOpener> makeDesktopUrlOpener() { return std::make_unique<DesktopUrlOpener>(); }

} // namespace tg
