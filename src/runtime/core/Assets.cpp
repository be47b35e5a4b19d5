#include "runtime/core/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace rt {

const std::string& assetRoot() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        if (const char* env = std::getenv("GG_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            auto installed = exe.parent_path() / ".." / "share" / exe.filename() / "assets";
            for (auto candidate : {exe.parent_path() / "assets", installed})
                if (fs::exists(candidate / "fonts", ec)) return candidate.lexically_normal().string();
        }
        return std::string(GG_SOURCE_ASSETS);
    }();
    return root;
}

std::string assetPath(const std::string& relative) { return assetRoot() + "/" + relative; }

}  // namespace rt
