/*
 * Runs the file-backed key-value stores on real temporary folders and compares the values, bytes
 * and folder listings they leave. Opening a store reads its JSON file, set changes the values held
 * in memory, and flush brings the file up to date and reports whether that worked. The tests
 * separate three kinds of bad start: damaged content is moved aside and replaced, an empty file is
 * just replaced, and a path that cannot be read is left alone while flush fails. A new FileStorage
 * on the same folder plays the part of the next launch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "TempDir.h"
#include "runtime/platform/FileStorage.h"

namespace {

using nlohmann::json;
using test::readFile;
using test::TempDir;
using test::writeFile;

TEST(PlatformStore, FlushWritesWholeFileAtomicallyAndReopenReadsIt) {
    TempDir dir;
    rt::FileStorage storage(dir.path());
    auto store = storage.open("org.example.game");
    EXPECT_FALSE(store->get("level"));
    store->set("level", 3);
    store->set("names", json::array({"a", "b"}));
    ASSERT_TRUE(store->flush());

    // Only the final file: the temporary one was renamed over it.
    EXPECT_EQ(TempDir::list(dir.path()), std::vector<std::string>{"org.example.game.json"});
    // Compared after parsing, so the layout of the text may change but the keys must stay at the
    // top level of one object.
    EXPECT_EQ(json::parse(readFile(dir / "org.example.game.json")), (json{{"level", 3}, {"names", {"a", "b"}}}));

    auto again = storage.open("org.example.game");
    EXPECT_EQ(again->get("level"), json(3));
    EXPECT_EQ(again->get("names"), json::array({"a", "b"}));
}

TEST(PlatformStore, DamagedFileReadsAsEmptyIsKeptAsideAndIsRewrittenWhole) {
    // The first two do not parse; the last two are valid JSON but not an object, which counts as
    // damage too. The garbage needs its explicit length of 12, or the string would end at the zero
    // byte after PNG.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut short", R"({"level": 3, "names": ["a", )"},
        {"garbage", std::string("\x89PNG\0\xff\xfe junk", 12)},
        {"not an object", "[1, 2, 3]"},
        {"a bare value", "42"},
    };
    for (auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        writeFile(dir / "s.json", bytes);
        rt::FileStorage storage(dir.path());
        auto store = storage.open("s");
        EXPECT_FALSE(store->get("level"));
        store->set("fresh", true);
        ASSERT_TRUE(store->flush());
        // Nothing is salvaged: the level that can still be read in the cut-short text does not
        // come back.
        EXPECT_EQ(json::parse(readFile(dir / "s.json")), (json{{"fresh", true}}));
        // Whatever the player's device held is still there, byte for byte.
        EXPECT_EQ(TempDir::list(dir.path()), (std::vector<std::string>{"s.json", "s.json.damaged-1"}));
        EXPECT_EQ(readFile(dir / "s.json.damaged-1"), bytes);
    }
}

// Zero bytes hold nothing worth keeping, so no damaged copy may appear beside the new file.
TEST(PlatformStore, AnEmptyFileIsSimplyRewritten) {
    TempDir dir;
    writeFile(dir / "s.json", "");
    rt::FileStorage storage(dir.path());
    auto store = storage.open("s");
    store->set("fresh", true);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(TempDir::list(dir.path()), std::vector<std::string>{"s.json"});
}

TEST(PlatformStore, EachDamageIsKeptUnderAFreshName) {
    TempDir dir;
    // Both rounds share one folder, so the second finds damaged-1 taken and has to move on to
    // damaged-2 rather than overwrite it.
    for (const char* bytes : {"first {", "second ["}) {
        writeFile(dir / "s.json", bytes);
        rt::FileStorage storage(dir.path());
        ASSERT_TRUE(storage.open("s")->flush());
    }
    EXPECT_EQ(readFile(dir / "s.json.damaged-1"), "first {");
    EXPECT_EQ(readFile(dir / "s.json.damaged-2"), "second [");
}

// Unlike damaged content, what is here could not be looked at, so flush must return false rather
// than replace it.
TEST(PlatformStore, AStoreThatCannotBeReadOpensEmptyAndIsLeftAsItIs) {
    using Make = void (*)(const std::filesystem::path&);
    const std::vector<std::pair<const char*, Make>> cases = {
        {"a folder in its place",
         [](const std::filesystem::path& f) {
             std::filesystem::create_directory(f);
             writeFile(f / "inside", "kept");
         }},
        {"a link that loops", [](const std::filesystem::path& f) { std::filesystem::create_symlink(f, f); }},
    };
    for (auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        make(dir / "s.json");
        auto before = TempDir::list(dir.path());
        rt::FileStorage storage(dir.path());
        // Declared outside the macro, which runs its statement in a block of its own.
        std::unique_ptr<rt::KeyValueStore> store;
        ASSERT_NO_THROW(store = storage.open("s"));
        EXPECT_FALSE(store->get("firstVersion"));
        store->set("firstVersion", true);
        EXPECT_FALSE(store->flush());
        // An equal listing also shows that the failed flush left no temporary file and no damaged
        // copy.
        EXPECT_EQ(TempDir::list(dir.path()), before);
    }
}

// A file is swept only if its name is a dot, this store's file name, a dot and six characters, and
// it is old as well. Each of the other files breaks one of these conditions and must survive.
TEST(PlatformStore, OpeningSweepsTheStaleTemporaryFilesOfAKilledWrite) {
    TempDir dir;
    // Age is what tells an abandoned file from one still being written, so the stale ones are
    // dated well back.
    auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto old = [&](const std::string& name) {
        writeFile(dir / name, "{\"half");
        std::filesystem::last_write_time(dir / name, hourAgo);
    };
    old(".s.json.Ab12Cd");                   // ours, left by a kill: goes
    old(".s.json.Ab12Cd.bak");               // not a name we make
    old(".t.json.Ab12Cd");                   // another store's
    old(".s.json.Ab1");                      // not a name we make
    writeFile(dir / ".s.json.Zz9Yy8", "{");  // being written by a copy running now
    writeFile(dir / "s.json", R"({"level": 2})");

    rt::FileStorage storage(dir.path());
    EXPECT_EQ(storage.open("s")->get("level"), json(2));
    EXPECT_EQ(TempDir::list(dir.path()), (std::vector<std::string>{".s.json.Ab1", ".s.json.Ab12Cd.bak",
                                                                   ".s.json.Zz9Yy8", ".t.json.Ab12Cd", "s.json"}));
}

// Flush has to write here without any set call before it, or the damaged file would meet every
// later launch again.
TEST(PlatformStore, DamagedFileIsRepairedEvenWhenNothingWasSet) {
    TempDir dir;
    writeFile(dir / "s.json", "{\"a\":");
    rt::FileStorage storage(dir.path());
    ASSERT_TRUE(storage.open("s")->flush());
    EXPECT_EQ(json::parse(readFile(dir / "s.json")), json::object());
    EXPECT_EQ(readFile(dir / "s.json.damaged-1"), "{\"a\":");
}

TEST(PlatformStore, StoreNamesNeverLeaveTheFolder) {
    TempDir root;
    // This folder does not exist yet; the first flush has to create it.
    auto dir = root / "data";
    rt::FileStorage storage(dir);
    // The name with a zero byte is built with its length of 3, or it would shrink to a plain x.
    const std::vector<std::string> names = {"../escape",
                                            "a/b/c",
                                            "..",
                                            ".",
                                            "/etc/passwd",
                                            ".hidden",
                                            "",
                                            "a\\b",
                                            std::string("x\0y", 3),
                                            "caf\xc3\xa9 name",
                                            "../../../../x",
                                            "ok.name-1_2"};
    for (auto& name : names) {
        SCOPED_TRACE(name);
        auto file = storage.fileFor(name);
        EXPECT_EQ(file.parent_path(), dir);
        std::string base = file.filename().string();
        // A leading dot would hide the file and make it look like a temporary one; the empty name
        // must not become just .json either.
        EXPECT_NE(base[0], '.');
        EXPECT_EQ(base.find('/'), std::string::npos);
        auto store = storage.open(name);
        store->set("k", name);
        ASSERT_TRUE(store->flush());
    }
    // A name of ordinary characters is kept as it is, and a new FileStorage maps it the same way,
    // so a later launch finds the file.
    EXPECT_EQ(rt::FileStorage(dir).fileFor("ok.name-1_2").filename(), "ok.name-1_2.json");
    // Everything landed in the store folder, nothing beside it.
    EXPECT_EQ(TempDir::list(root.path()), std::vector<std::string>{"data"});
    for (auto& f : TempDir::list(dir)) EXPECT_NE(f[0], '.') << f;
}

TEST(PlatformStore, ALaunchThatChangesNothingLeavesTheFileUntouched) {
    TempDir dir;
    {
        rt::FileStorage storage(dir.path());
        auto store = storage.open("s");
        store->set("level", 3);
        store->set("sound", true);
        ASSERT_TRUE(store->flush());
    }
    auto file = dir / "s.json";
    // Back-date the file, so that any rewrite shows in its time however coarse the clock.
    auto old = std::filesystem::last_write_time(file) - std::chrono::hours(1);
    std::filesystem::last_write_time(file, old);
    std::string before = readFile(file);
    // A file renamed into place brings its own inode, so this catches a rewrite even if the bytes
    // and the time were the same.
    auto inode = [&] {
        struct stat st {};
        stat(file.c_str(), &st);
        return st.st_ino;
    };
    auto inodeBefore = inode();

    {
        rt::FileStorage storage(dir.path());
        auto store = storage.open("s");
        EXPECT_EQ(store->get("level"), json(3));
        // Setting an equal value must not count as a change, yet flush still reports success with
        // nothing to write.
        store->set("sound", true);  // the value it already had
        ASSERT_TRUE(store->flush());
    }
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), old);
    EXPECT_EQ(inode(), inodeBefore);
}

TEST(PlatformStore, FlushReportsAFolderThatCannotBeMade) {
    TempDir dir;
    writeFile(dir / "plain-file", "x");
    // A folder cannot be created beneath a regular file, whatever rights the user has. The
    // constructor and open accept the path, and the failure shows in flush.
    rt::FileStorage storage(dir / "plain-file" / "data");
    auto store = storage.open("s");
    store->set("k", 1);
    EXPECT_FALSE(store->flush());
    // Still pending: a later flush to a working folder would write it.
    EXPECT_EQ(store->get("k"), json(1));
}

}  // namespace
