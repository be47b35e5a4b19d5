#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt::durable {

// An open file with a hidden, unique name in a folder, to be filled and then given its
// real name, so no reader ever sees a half-written file under that name.
struct TempFile {
    int fd = -1;
    std::filesystem::path path;
    bool ok() const { return fd >= 0; }
};

// Creates `dir` if needed and a hidden temporary file in it (".<stem>.XXXXXX").
TempFile createTemp(const std::filesystem::path& dir, const std::string& stem);
// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, const void* data, std::size_t size);
// Flushes the file to the device and closes it; false (and closed) on any failure.
bool syncAndClose(int fd);
// Makes a rename or link in `dir` itself survive a power cut.
bool syncDirectory(const std::filesystem::path& dir);
// Replaces `target` with `bytes` in one step: a reader sees the old whole file or the
// new whole file, never a mixture, and nothing is left behind on failure.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace rt::durable
