#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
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

// Renames `from` to `to` unless `to` is already there. Returns 0, EEXIST when the name
// is taken, or another errno.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// What reading a whole file found.
enum class ReadResult { Read, Missing, Failed };
// Reads every byte of `file` into `out`. Failed covers whatever stops a read (a folder
// in the file's place, no permission, a device error), so callers never see a throw.
ReadResult readWhole(const std::filesystem::path& file, std::string& out);

// Moves a file that could not be understood out of the way under a fresh name
// ("<name>.damaged-N"), so that nothing the player's device held is ever destroyed.
// False when the file is not a plain file or no fresh name could be had.
bool setAside(const std::filesystem::path& file);

// True for the names createTemp makes from `stem`: ".<stem>." and six letters or digits.
bool isTempName(const std::string& name, const std::string& stem);
// The hidden temporary files a killed run left in `dir`: the plain files whose names
// `ours` accepts, last changed before this process started (so a file another running
// copy is filling right now is left alone). Removes them; returns how many went.
int sweepStaleTemps(const std::filesystem::path& dir, const std::function<bool(const std::string&)>& ours);

}  // namespace rt::durable
