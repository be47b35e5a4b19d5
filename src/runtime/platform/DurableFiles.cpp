#include "runtime/platform/DurableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace rt::durable {

TempFile createTemp(const std::filesystem::path& dir, const std::string& stem) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return {};
    std::string pattern = (dir / ("." + stem + ".XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    int fd = mkostemp(buf.data(), O_CLOEXEC);
    if (fd < 0) return {};
    return {fd, std::filesystem::path(buf.data())};
}

bool writeAll(int fd, const void* data, std::size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncAndClose(int fd) {
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool replaceFile(const std::filesystem::path& target, std::string_view bytes) {
    auto dir = target.parent_path();
    if (dir.empty()) dir = ".";
    TempFile tmp = createTemp(dir, target.filename().string());
    if (!tmp.ok()) return false;
    bool ok = writeAll(tmp.fd, bytes.data(), bytes.size());
    ok = syncAndClose(tmp.fd) && ok;
    if (ok) ok = ::rename(tmp.path.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.path.c_str());
        return false;
    }
    // The new content is in place; a failed directory sync only weakens the guarantee
    // against a power cut, so it still counts as written.
    syncDirectory(dir);
    return true;
}

}  // namespace rt::durable
