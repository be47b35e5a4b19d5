#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "TraceCapture.h"
#include "runtime/platform/JsonLinesAnalytics.h"

namespace {

using nlohmann::json;
using test::TempDir;

// Kept in the order written, so the tests see the log as a reader would.
std::vector<nlohmann::ordered_json> lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::istringstream in(test::readFile(file));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

std::vector<std::string> keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (auto& [k, v] : j.items()) out.push_back(k);
    return out;
}

TEST(PlatformAnalytics, ReportsGoToALocalLogWithNothingAboutThePlayer) {
    TempDir dir;
    auto file = dir / "state" / "analytics.jsonl";
    test::TraceCapture trace;
    {
        rt::JsonLinesAnalytics analytics(file);
        analytics.start("GG-1");
        analytics.screenView("menu");
        analytics.event("buttons", "play");
    }
    {
        rt::JsonLinesAnalytics later(file);  // a second launch adds to the same log
        later.screenView("before start");
    }
    auto log = lines(file);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(keys(log[0]), (std::vector<std::string>{"time", "tracking", "kind", "name"}));
    EXPECT_EQ(keys(log[1]), (std::vector<std::string>{"time", "tracking", "kind", "category", "action"}));
    EXPECT_EQ(log[0]["tracking"], "GG-1");
    EXPECT_EQ(log[0]["kind"], "screenView");
    EXPECT_EQ(log[0]["name"], "menu");
    EXPECT_EQ(log[1]["category"], "buttons");
    EXPECT_EQ(log[1]["action"], "play");
    EXPECT_TRUE(log[2]["tracking"].is_null());
    std::string time = log[0]["time"];
    EXPECT_EQ(time.size(), 24u) << time;  // 2026-05-01T09:30:12.345Z
    EXPECT_EQ(time.back(), 'Z');

    ASSERT_EQ(trace.lines.size(), 3u);
    EXPECT_EQ(trace.lines[1], (json{{"kind", "event"}, {"category", "buttons"}, {"action", "play"}}));
}

TEST(PlatformAnalytics, ALogThatCannotBeWrittenDoesNotStopTheReports) {
    TempDir dir;
    test::writeFile(dir / "plain-file", "x");
    test::TraceCapture trace;
    rt::JsonLinesAnalytics analytics(dir / "plain-file" / "analytics.jsonl");
    analytics.start("GG-1");
    analytics.screenView("menu");
    analytics.screenView("play");
    EXPECT_EQ(trace.of("screenView").size(), 2u);
    EXPECT_EQ(test::readFile(dir / "plain-file"), "x");
}

}  // namespace
