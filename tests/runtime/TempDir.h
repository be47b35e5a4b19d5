/*
 * Gives a test its own scratch folder on disk, with helpers to write and read whole files. The
 * folder lives as long as its object: the constructor makes it and the destructor deletes it, so a
 * path taken from it is of no use afterwards.
 */
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace test {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gg-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, so it needs a writable,
        // null-terminated buffer.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("no temporary folder");
        path_ = buf.data();
    }
    ~TempDir() {
        // Errors go into a code because an exception escaping a destructor would end the program.
        std::error_code ec;
        // Make read-only folders made by a test removable again.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Every name in a folder (hidden ones included), sorted.
    static std::vector<std::string> list(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // directory_iterator promises no order, so sorting makes the result comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& p) {
    // A file that cannot be opened reads as an empty string, just as an empty one does.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    // Replaces earlier contents; the temporary stream closes when the statement ends.
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace test
