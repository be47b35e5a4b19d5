#include "runtime/platform/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>

#include "runtime/core/Trace.h"

namespace rt {

namespace {
// UTC with milliseconds, e.g. 2026-05-01T09:30:12.345Z.
std::string utcNow() {
    auto now = std::chrono::system_clock::now();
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

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (out_) std::fclose(out_);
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
    if (!out_) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        out_ = std::fopen(file_.c_str(), "ae");
        if (!out_) {
            failed_ = true;
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = utcNow();
    line["tracking"] = tracking_.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(tracking_);
    line["kind"] = kind;
    for (auto& [key, value] : fields) line[key] = value;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // One write per line, flushed at once, so a crash loses at most the line being written.
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
        std::fclose(out_);
        out_ = nullptr;
        failed_ = true;
    }
}

}  // namespace rt
