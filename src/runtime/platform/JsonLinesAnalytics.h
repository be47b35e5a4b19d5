#pragma once
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "runtime/platform/Services.h"

namespace rt {

// Screen views and events as JSON lines in a local file, for the developers to read off a
// test device. Nothing leaves the machine and nothing names the device or the player:
// a line holds the time, the tracking id and what was reported. A log that cannot be
// written is given up quietly; it must never disturb play.
class JsonLinesAnalytics : public Analytics {
public:
    explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void start(const std::string& trackingId) override { tracking_ = trackingId; }
    void screenView(const std::string& name) override;
    void event(const std::string& category, const std::string& action) override;

private:
    void append(const char* kind, std::initializer_list<std::pair<const char*, std::string>> fields);

    std::filesystem::path file_;
    std::string tracking_;
    std::FILE* out_ = nullptr;
    bool failed_ = false;
};

}  // namespace rt
