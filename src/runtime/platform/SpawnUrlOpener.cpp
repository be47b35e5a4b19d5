#include "runtime/platform/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "runtime/core/Trace.h"

extern char** environ;

namespace rt {

namespace {
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool SpawnUrlOpener::acceptable(const std::string& address) {
    std::size_t rest;
    if (startsWithNoCase(address, "https://"))
        rest = 8;
    else if (startsWithNoCase(address, "http://"))
        rest = 7;
    else
        return false;
    if (address.size() == rest) return false;
    // Control characters have no place in an address and could confuse the handler.
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool SpawnUrlOpener::open(const std::string& address) {
    if (!acceptable(address)) return false;
    trace("url", {{"address", address}});

    // Everything the child needs is made before fork: after it, only the spawn and _exit.
    std::string program = program_;
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};

    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        pid_t child;
        int err = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ);
        // The handler now belongs to init, which reaps it.
        ::_exit(err == 0 ? 0 : 127);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0) {
        if (errno == EINTR) continue;
        // Someone set children to be reaped automatically: the outcome is unknown.
        return errno == ECHILD;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rt
