/*
 * Checks a web link and hands it to the desktop's opener in a detached process.
 * openLinkInBrowser() repeats the check itself, so callers need not call isOpenableLink() first.
 */
#include "platform/LinkOpener.h"

#include <cerrno>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillory {

bool isOpenableLink(const std::string& link)
{
    const std::string http = "http://";
    const std::string https = "https://";
    size_t prefix = 0;
    // The comparison is case-sensitive, and a link shorter than the prefix simply does not match.
    if (link.compare(0, http.size(), http) == 0)
        prefix = http.size();
    else if (link.compare(0, https.size(), https) == 0)
        prefix = https.size();
    else
        return false;
    if (link.size() == prefix)
        return false;
    for (unsigned char c : link) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool openLinkInBrowser(const std::string& link)
{
    if (!isOpenableLink(link))
        return false;
    // The opener runs in a grandchild, so that it never becomes a zombie of the game and the
    // game never waits for the browser.
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            char* const arguments[] = { const_cast<char*>("xdg-open"), const_cast<char*>(link.c_str()), nullptr };
            execvp("xdg-open", arguments);
            // Reached only if execvp() fails; _exit() skips the exit handlers and buffered output
            // inherited from the game.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // The child exits right after its fork, so this wait is short; a signal merely restarts it.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}
