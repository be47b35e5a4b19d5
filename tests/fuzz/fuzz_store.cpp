// Any bytes as the local store's file: it opens without a throw, reads as a store (empty
// when damaged) and the first-launch marker is read as the game reads it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/platform/FileStorage.h"

namespace {

// $GG_FUZZ_DIR when set (run.sh gives a folder in memory and removes it), else a
// fresh temporary folder.
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        if (const char* given = std::getenv("GG_FUZZ_DIR"); given && *given) return std::filesystem::path(given);
        std::string pattern = (std::filesystem::temp_directory_path() / "gg-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::FileStorage storage(folder());
    auto file = storage.fileFor("game");
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    if (size && ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    ::close(fd);

    auto store = storage.open("game");
    auto marker = store->get("firstVersion");
    bool firstVersion = !marker || !marker->is_boolean() ? true : marker->get<bool>();
    store->set("firstVersion", firstVersion);
    if (store->get("firstVersion") != nlohmann::json(firstVersion)) std::abort();
    for (const char* key : {"", "firstVersion", "level", "\xff"}) (void)store->get(key);
    return 0;
}
