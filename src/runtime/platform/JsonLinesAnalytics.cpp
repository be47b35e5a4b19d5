/*
 * Traces each screen view and event, then appends it as one JSON line to a log file. append()
 * opens the log on first use, moves it to ".1" when the next line would pass the limit, and keeps
 * size_ in step with what was written. After a failure to open, rename or write, failed_ stays set
 * and later calls only trace.
 */
#include "runtime/platform/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "runtime/core/Trace.h"
#include "runtime/platform/DurableFiles.h"

namespace rt {

namespace {
// UTC with milliseconds, e.g. 2026-05-01T09:30:12.345Z.
std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    // The remainder is the part strftime cannot print; both parts come from the same reading of
    // the clock, so they agree.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[40];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
    return buf;
}
}  // namespace

JsonLinesAnalytics::~JsonLinesAnalytics() { closeLog(); }

bool JsonLinesAnalytics::openLog() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // O_NOFOLLOW makes the open fail if the log's own name is a symbolic link.
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return false;
    struct stat st {};
    // A log left world-readable by an earlier version becomes private too.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd_, 0600) != 0) {
        closeLog();
        return false;
    }
    // Counts what earlier runs wrote, so the limit applies to the whole file and not just to this
    // run.
    size_ = static_cast<std::size_t>(st.st_size);
    return true;
}

void JsonLinesAnalytics::closeLog() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void JsonLinesAnalytics::screenView(const std::string& name) {
    trace("screenView", {{"name", name}});
    append("screenView", {{"name", name}});
}

void JsonLinesAnalytics::event(const std::string& category, const std::string& action) {
    trace("event", {{"category", category}, {"action", action}});
    append("event", {{"category", category}, {"action", action}});
}

void JsonLinesAnalytics::append(const char* kind, std::initializer_list<std::pair<const char*, std::string>> fields) {
    if (failed_) return;
    if (fd_ < 0 && !openLog()) {
        failed_ = true;
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = utcNow();
    // Without a tracking id the field is written as null, so each line has the same leading keys.
    line["tracking"] = tracking_.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(tracking_);
    line["kind"] = kind;
    for (auto& [key, value] : fields) line[key] = value;
    // Invalid UTF-8 is replaced instead of raising an exception, and the indent of -1 keeps the
    // record on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // With a limit of 100, a 20-byte line still fits at size 80 but starts a fresh log at 90. An
    // empty log takes even an oversized line, since moving it aside would gain no room.
    if (size_ > 0 && size_ + text.size() > limit_) {
        closeLog();
        std::filesystem::path previous = file_;
        previous += ".1";
        if (std::rename(file_.c_str(), previous.c_str()) != 0 || !openLog()) {
            failed_ = true;
            return;
        }
    }
    // One write per line, straight to the file, so a crash loses at most the line being
    // written.
    if (!durable::writeAll(fd_, text.data(), text.size())) {
        closeLog();
        failed_ = true;
        return;
    }
    size_ += text.size();
}

}  // namespace rt
