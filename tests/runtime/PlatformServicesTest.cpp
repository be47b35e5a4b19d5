/*
 * Builds the full set of services with Services::headlessRun() and checks where each one puts its
 * files, first in folders given by the options and then in those the XDG variables name. Each
 * service is used through its ordinary calls, and the outcome is read from the disk or from the
 * trace. The environment is shared by the whole process, so changes to it go through ScopedEnv.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "TempDir.h"
#include "TraceCapture.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/platform/Services.h"
#include "runtime/platform/SilentSound.h"

namespace {

using test::TempDir;

// Sets environment variables for one test and puts the old values back after it.
class ScopedEnv {
public:
    void set(const char* name, const std::string& value) {
        // Only the first set() of a name saves the old value. XDG_DATA_HOME is set twice below,
        // and saving again would restore the test's own folder.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string because setenv() may invalidate what getenv() returned; nullopt
            // marks a variable that was not set, as opposed to an empty one.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(PlatformServices, AScriptedRunKeepsItsFilesWhereItIsToldAndOpensNothing) {
    TempDir dir;
    test::TraceCapture trace;
    rt::DesktopOptions options;
    options.appId = "org.example.game";
    options.dataDir = (dir / "data").string();
    options.picturesDir = (dir / "pictures").string();
    auto s = rt::Services::headlessRun(options);

    EXPECT_EQ(s.app->id(), "org.example.game");
    // The cast gives null for any other class, so this fails if a scripted run gets a real sound
    // output.
    EXPECT_TRUE(dynamic_cast<rt::SilentSound*>(s.sound.get()));

    auto store = s.storage->open("org.example.game.settings");
    store->set("music", false);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "org.example.game.settings.json"));

    s.analytics->start("T-1");
    s.analytics->screenView("menu");
    // With dataDir given, the log sits beside the settings; without it, the log goes to the state
    // directory, as the next test shows.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "analytics.jsonl"));

    rt::BitmapData picture(4, 4);
    ASSERT_TRUE(s.pictures->add(picture, "snap"));
    s.pictures->drain();
    ASSERT_EQ(trace.of("picture").size(), 1u);
    std::string file = trace.of("picture")[0]["file"];
    // picturesFolder is added even below a given picturesDir, whereas dataDir is used as it is.
    EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / options.picturesFolder / file));

    EXPECT_TRUE(s.urls->open("https://example.org/"));
    EXPECT_EQ(trace.of("url").size(), 1u);

    // The request is only a flag, which stays up until it is cleared; the process runs on.
    s.app->requestExit();
    EXPECT_TRUE(s.app->exitRequested());
    EXPECT_EQ(trace.of("exit").size(), 1u);
    s.app->clearExitRequest();
    EXPECT_FALSE(s.app->exitRequested());
}

TEST(PlatformServices, WithoutFoldersGivenTheXdgDirectoriesAreUsed) {
    TempDir dir;
    // Declared after dir and so destroyed before it: the variables are restored while the folders
    // still exist.
    ScopedEnv env;
    env.set("XDG_DATA_HOME", dir / "share");
    env.set("XDG_STATE_HOME", dir / "state");
    env.set("XDG_PICTURES_DIR", dir / "pics");
    test::TraceCapture trace;
    rt::DesktopOptions options;
    auto s = rt::Services::headlessRun(options);

    auto store = s.storage->open("st");
    store->set("k", 1);
    ASSERT_TRUE(store->flush());
    s.analytics->screenView("menu");
    rt::BitmapData picture(2, 2);
    ASSERT_TRUE(s.pictures->add(picture, "p"));
    s.pictures->drain();

    EXPECT_TRUE(std::filesystem::exists(dir / "share" / options.dataFolder / "st.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "state" / options.dataFolder / "analytics.jsonl"));
    // The name contains the time of saving, so the file is counted, not looked up.
    EXPECT_EQ(TempDir::list(dir / "pics" / options.picturesFolder).size(), 1u);

    // A relative value is not a place at all and is passed over.
    env.set("XDG_DATA_HOME", "relative/share");
    // The fallback is .local/share under HOME, so HOME must point into the test's folder too, or
    // the user's own would be written to.
    env.set("HOME", dir / "home");
    auto again = rt::Services::headlessRun(options);
    auto other = again.storage->open("st");
    other->set("k", 2);
    ASSERT_TRUE(other->flush());
    EXPECT_TRUE(std::filesystem::exists(dir / "home" / ".local" / "share" / options.dataFolder / "st.json"));
}

}  // namespace
