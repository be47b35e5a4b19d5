#include "runtime/core/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace rt {

namespace {

namespace fs = std::filesystem;

// Where the assets may lie, seen from the running program: an installed program keeps
// them in ../share/<its name>/assets, a build tree beside its programs (the build links
// the source's folder there, one level up for the tests and benchmarks).
std::vector<fs::path> candidates(const fs::path& exe) {
    fs::path dir = exe.parent_path();
    return {dir / ".." / "share" / exe.filename() / "assets", dir / "assets", dir / ".." / "assets"};
}

}  // namespace

const std::string& assetRoot() {
    static const std::string root = [] {
        if (const char* env = std::getenv("GG_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return std::string("assets");
        for (const auto& candidate : candidates(exe))
            if (fs::exists(candidate / "fonts", ec)) return fs::weakly_canonical(candidate, ec).string();
        // Nothing found: the messages about a missing font or sound name this place.
        return (exe.parent_path() / ".." / "share" / exe.filename() / "assets").lexically_normal().string();
    }();
    return root;
}

std::string assetPath(const std::string& relative) { return assetRoot() + "/" + relative; }

}  // namespace rt
