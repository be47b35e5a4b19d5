#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "TempDir.h"
#include "TraceCapture.h"
#include "runtime/platform/RecordingUrlOpener.h"
#include "runtime/platform/SpawnUrlOpener.h"

namespace {

using test::TempDir;

// A stand-in for the desktop's address handler: each run leaves one record of its
// arguments (one a line, after their count), written aside and renamed into place.
class FakeHandler {
public:
    FakeHandler() {
        std::filesystem::create_directories(dir_ / "runs");
        script_ = dir_ / "handler";
        test::writeFile(script_,
                        "#!/bin/sh\n"
                        "out=\"$(dirname \"$0\")/runs\"\n"
                        "tmp=$(mktemp \"$out/.run.XXXXXX\")\n"
                        "printf '%s\\n' \"$#\" \"$@\" > \"$tmp\"\n"
                        "mv \"$tmp\" \"$out/run.$$\"\n");
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
    }
    std::string program() const { return script_.string(); }
    std::vector<std::string> runs() const {
        std::vector<std::string> out;
        for (auto& f : TempDir::list(dir_ / "runs"))
            if (f[0] != '.') out.push_back(test::readFile(dir_ / "runs" / f));
        return out;
    }
    // The handler runs on its own; give it a generous while to leave its records.
    std::vector<std::string> waitForRuns(std::size_t n) const {
        for (int i = 0; i < 1000 && runs().size() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return runs();
    }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::filesystem::path script_;
};

TEST(PlatformUrl, TheAddressReachesTheHandlerAsOneUntouchedArgument) {
    FakeHandler handler;
    test::TraceCapture trace;
    rt::SpawnUrlOpener opener(handler.program());
    const std::string hostile = "https://x/$(touch pwned)`touch pwned2`;touch pwned3 'q\" a b|c&d>e";
    ASSERT_TRUE(opener.open(hostile));

    auto runs = handler.waitForRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], "1\n" + hostile + "\n");
    for (auto* f : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(std::filesystem::exists(handler.dir() / f));
        EXPECT_FALSE(std::filesystem::exists(f));
    }
    ASSERT_EQ(trace.of("url").size(), 1u);
    EXPECT_EQ(trace.of("url")[0]["address"], hostile);
}

TEST(PlatformUrl, OnlyWebAddressesAreOpened) {
    FakeHandler handler;
    test::TraceCapture trace;
    rt::SpawnUrlOpener opener(handler.program());
    rt::RecordingUrlOpener recorder;
    const char* refused[] = {"javascript:alert(1)",
                             "file:///etc/passwd",
                             "ftp://example.org/",
                             "mailto:a@b.c",
                             "-https://example.org",
                             " https://example.org",
                             "https://",
                             "http://a\nb",
                             "",
                             "--help"};
    for (auto* address : refused) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(opener.open(address));
        EXPECT_FALSE(recorder.open(address));
    }
    EXPECT_TRUE(trace.lines.empty());

    for (auto* address : {"HTTPS://Example.org/a?b=c#d", "http://example.org"}) {
        EXPECT_TRUE(opener.open(address));
        EXPECT_TRUE(recorder.open(address));
    }
    // Only the two accepted addresses ran the handler.
    EXPECT_EQ(handler.waitForRuns(2).size(), 2u);
    EXPECT_EQ(trace.of("url").size(), 4u);
}

TEST(PlatformUrl, LeavesNoChildOfOursBehind) {
    FakeHandler handler;
    rt::SpawnUrlOpener opener(handler.program());
    ASSERT_TRUE(opener.open("https://example.org/"));
    handler.waitForRuns(1);
    // The handler was started by a process that is gone, so it was never our child:
    // nothing is left for us to reap, now or later.
    int status;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(PlatformUrl, AMissingHandlerIsReported) {
    TempDir dir;
    rt::SpawnUrlOpener opener((dir / "no-such-program").string());
    EXPECT_FALSE(opener.open("https://example.org/"));
    rt::SpawnUrlOpener unknown("gg-no-such-program-on-the-path");
    EXPECT_FALSE(unknown.open("https://example.org/"));
}

}  // namespace
