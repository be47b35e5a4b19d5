/*
 * Replaces, reads and sets aside files so that a crash in the middle of a write leaves the old
 * content under its name. New bytes go to a hidden temporary file beside the target, are synced,
 * and only then renamed over it. Temporaries that an interrupted run left behind are recognised by
 * their name pattern and age and swept later. Failures come back as return values, with errno
 * codes from the no-replace rename.
 */
#include "runtime/platform/DurableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace rt::durable {

namespace {
// Taken when the program is loaded: every temporary file this process makes is newer.
// File times come from a coarser clock than this one, so a file is only taken as older
// when it is older by a clear margin.
const std::filesystem::file_time_type kStaleBefore =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);

bool isLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

TempFile createTemp(const std::filesystem::path& dir, const std::string& stem) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return {};
    // The leading dot and six random characters are the shape isTempName() checks, so change both
    // together.
    std::string pattern = (dir / ("." + stem + ".XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkostemp writes the chosen name back into the buffer, so it must be writable and end in a
    // null.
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
        // A write may take only part: if 4096 of 10000 bytes go out, the next round sends the
        // other 5904.
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncAndClose(int fd) {
    bool ok = ::fsync(fd) == 0;
    // The close comes first in the expression, so the descriptor is released even when the sync
    // failed.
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
    // A bare file name has an empty parent path, which stands for the current directory.
    if (dir.empty()) dir = ".";
    TempFile tmp = createTemp(dir, target.filename().string());
    if (!tmp.ok()) return false;
    bool ok = writeAll(tmp.fd, bytes.data(), bytes.size());
    // Called before testing ok, so a failed write still closes the descriptor. The sync must
    // precede the rename, or a power cut could leave the new name on incomplete data.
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

int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean the flag is unsupported; others, such as EEXIST for a taken name,
    // go back to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

ReadResult readWhole(const std::filesystem::path& file, std::string& out) {
    out.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    // Checked on the open descriptor, so the answer is about the very file that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // Drops the part already read, so a failure never hands back a truncated file.
            out.clear();
            return ReadResult::Failed;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool setAside(const std::filesystem::path& file) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link is refused rather than moved.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        int err = renameNoReplace(file, aside);
        if (err == 0) return true;
        // A taken name moves on to the next number: with .damaged-1 and .damaged-2 present, the
        // file becomes .damaged-3. Other errors would not be cured by a new name.
        if (err != EEXIST) return false;
    }
    return false;
}

bool isTempName(const std::string& name, const std::string& stem) {
    constexpr std::size_t kRandom = 6;
    // For the stem "save.json" the length must be 9 + 2 + 6 = 17, as in ".save.json.a1B2c3".
    // Checking it first keeps the indexing below in range.
    if (name.size() != stem.size() + 2 + kRandom || name[0] != '.') return false;
    if (name.compare(1, stem.size(), stem) != 0 || name[1 + stem.size()] != '.') return false;
    for (std::size_t i = name.size() - kRandom; i < name.size(); ++i)
        if (!isLetterOrDigit(name[i])) return false;
    return true;
}

int sweepStaleTemps(const std::filesystem::path& dir, const std::function<bool(const std::string&)>& ours) {
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop is skipped and the result is 0.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] != '.' || !ours(name)) continue;
        std::error_code statEc;
        // is_regular_file follows links, so a link to a regular file needs the second test.
        if (!it->is_regular_file(statEc) || it->is_symlink(statEc)) continue;
        auto changed = std::filesystem::last_write_time(it->path(), statEc);
        // An unreadable time or a recent change keeps the file, since it may still be in use.
        if (statEc || changed >= kStaleBefore) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace rt::durable
