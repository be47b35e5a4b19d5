/*
 * Resolves the user's base directories from the environment, with home() supplying the root of
 * each fallback.
 */
#include "runtime/platform/XdgDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace rt::xdg {

namespace {
// Relative values are to be ignored: they would depend on where the program was started.
std::filesystem::path fromEnv(const char* name, const std::filesystem::path& fallback) {
    const char* v = std::getenv(name);
    if (v && *v && v[0] == '/') return v;
    return fallback;
}
}  // namespace

std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    if (h && *h) return h;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // The call returns 0 even when the user has no entry, hence the test of found. pw_dir points
    // into buf, so it must become a path before buf is destroyed.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return ".";
}

std::filesystem::path dataHome() { return fromEnv("XDG_DATA_HOME", home() / ".local" / "share"); }
std::filesystem::path stateHome() { return fromEnv("XDG_STATE_HOME", home() / ".local" / "state"); }
std::filesystem::path picturesDir() { return fromEnv("XDG_PICTURES_DIR", home() / "Pictures"); }

}  // namespace rt::xdg
