/*
 * Checks the log that JsonLinesAnalytics keeps, one JSON object per line: its fields, its file
 * mode and its rotation at a size limit. Each test makes reports in a TempDir and reads the file
 * back, mostly through lines(), while a TraceCapture sees the same reports as trace records. A
 * second object opened on the same path stands for a later launch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // parse() throws on a broken line, so a record cut short fails the test that reads it.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

// The names come out in written order because ordered_json keeps it; comparing the whole list also
// catches a field that was added.
std::vector<std::string> keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (auto& [k, v] : j.items()) out.push_back(k);
    return out;
}

TEST(PlatformAnalytics, ReportsGoToALocalLogWithNothingAboutThePlayer) {
    TempDir dir;
    // Nothing has created the "state" folder, so the logger has to.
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
    // The second object never had start() called, so its record has no tracking id; the first
    // one's "GG-1" is not picked up from the file.
    EXPECT_TRUE(log[2]["tracking"].is_null());
    std::string time = log[0]["time"];
    EXPECT_EQ(time.size(), 24u) << time;  // 2026-05-01T09:30:12.345Z
    EXPECT_EQ(time.back(), 'Z');

    ASSERT_EQ(trace.lines.size(), 3u);
    // Compares the whole record: the trace carries neither the time nor the tracking id.
    EXPECT_EQ(trace.lines[1], (json{{"kind", "event"}, {"category", "buttons"}, {"action", "play"}}));
}

TEST(PlatformAnalytics, ALogThatCannotBeWrittenDoesNotStopTheReports) {
    TempDir dir;
    test::writeFile(dir / "plain-file", "x");
    test::TraceCapture trace;
    // A regular file stands where the folder should be, so the log cannot be created, whoever runs
    // the test.
    rt::JsonLinesAnalytics analytics(dir / "plain-file" / "analytics.jsonl");
    analytics.start("GG-1");
    analytics.screenView("menu");
    analytics.screenView("play");
    EXPECT_EQ(trace.of("screenView").size(), 2u);
    EXPECT_EQ(test::readFile(dir / "plain-file"), "x");
}

unsigned modeOf(const std::filesystem::path& file) {
    struct stat st {};
    stat(file.c_str(), &st);
    // The mask drops the file type bits. A failed stat() leaves the zeroed struct, so a file that
    // is not there gives 0 and never matches 0600.
    return st.st_mode & 0777;
}

TEST(PlatformAnalytics, TheLogIsTheUsersAlone) {
    TempDir dir;
    auto fresh = dir / "fresh.jsonl";
    auto older = dir / "older.jsonl";
    // A log an earlier version left readable by everyone.
    test::writeFile(older, "{}\n");
    ::chmod(older.c_str(), 0644);
    for (auto& file : {fresh, older}) {
        SCOPED_TRACE(file.filename().string());
        rt::JsonLinesAnalytics analytics(file);
        analytics.screenView("menu");
        EXPECT_EQ(modeOf(file), 0600u);
    }
    // The old "{}" line and the new report: tightening the mode must not empty the log.
    EXPECT_EQ(lines(older).size(), 2u);
}

TEST(PlatformAnalytics, AFullLogMovesAsideAndANewOneBegins) {
    TempDir dir;
    auto file = dir / "analytics.jsonl";
    auto previous = dir / "analytics.jsonl.1";
    constexpr std::size_t kLimit = 1000;
    {
        rt::JsonLinesAnalytics analytics(file, kLimit);
        // A record takes about 90 bytes, so forty come to some 3600 and pass the limit several
        // times.
        for (int i = 0; i < 40; ++i) analytics.screenView("screen " + std::to_string(i));
    }
    // Rotated more than once, and only one earlier log is kept.
    EXPECT_EQ(TempDir::list(dir.path()), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
    for (auto& f : {file, previous}) {
        SCOPED_TRACE(f.filename().string());
        // The limit holds for the file as it stands, so the move has to happen before the line
        // that would exceed it.
        EXPECT_LE(std::filesystem::file_size(f), kLimit);
        EXPECT_EQ(modeOf(f), 0600u);
    }
    // Every line is whole, and the newest are in the log, the ones before in ".1".
    auto now = lines(file), before = lines(previous);
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(now.back()["name"], "screen 39");
    // No record may be lost between the two files: if the log holds 6 lines, screens 34 to 39, the
    // earlier one must end with screen 33.
    EXPECT_EQ(before.back()["name"], "screen " + std::to_string(39 - static_cast<int>(now.size())));

    // A later launch goes on from the size already there.
    {
        // Counting from zero here would let the file grow past the limit by whatever it already
        // held.
        rt::JsonLinesAnalytics later(file, kLimit);
        for (int i = 0; i < 20; ++i) later.screenView("again " + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_EQ(lines(file).back()["name"], "again 19");
}

}  // namespace
