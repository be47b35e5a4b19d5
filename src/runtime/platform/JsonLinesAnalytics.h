#pragma once
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "runtime/platform/Services.h"

namespace rt {

// Screen views and events as JSON lines in a local file, for the developers to read off a
// test device. Nothing leaves the machine and nothing names the device or the player:
// a line holds the time, the tracking id and what was reported. A log that cannot be
// written is given up quietly; it must never disturb play. The log is the user's alone
// (mode 0600) and stays small: past `limit` bytes it becomes "<file>.1", replacing the
// one before, and a fresh log begins.
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr std::size_t kDefaultLimit = 1024 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path file, std::size_t limit = kDefaultLimit)
        : file_(std::move(file)), limit_(limit) {}
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void start(const std::string& trackingId) override { tracking_ = trackingId; }
    void screenView(const std::string& name) override;
    void event(const std::string& category, const std::string& action) override;

private:
    void append(const char* kind, std::initializer_list<std::pair<const char*, std::string>> fields);
    bool openLog();
    void closeLog();

    std::filesystem::path file_;
    std::size_t limit_;
    std::string tracking_;
    int fd_ = -1;
    std::size_t size_ = 0;  // of the open log
    bool failed_ = false;
};

}  // namespace rt
