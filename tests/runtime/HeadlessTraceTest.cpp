/*
 * Checks the headless trace from both ends: the JSON lines a TraceWriter appends to a file as
 * records come in, and the JSON tree that dumpTree builds from a stage or a single display object.
 * The writer test works in a temporary folder of its own and reads the file back while the writer
 * still holds it open. The tree test dumps the same scene before and after moving a clip, so the
 * clip's frame is the state that changes between the two dumps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <stdlib.h>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/headless/TraceWriter.h"
#include "runtime/headless/TreeDump.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp overwrites the six trailing X characters in place, so the pattern has to be a
        // writable string, and it holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "gg-trace-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(HeadlessTrace, LinesCarryFrameAndKindFirstAndAreOnDiskAtOnce) {
    TempDir dir;
    auto file = dir.path / "trace.jsonl";
    std::uint64_t frame = 0;
    // The callback captures the counter by reference, so setting it to 12 later changes the frame
    // of the next record without touching the writer.
    TraceWriter writer(file.string(), [&] { return frame; });
    writer.record("state", {{"value", "intro"}});
    frame = 12;
    writer.record("exit", nlohmann::json::object());
    // Read while the writer is still open: nothing may wait in a buffer.
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{R"({"frame":0,"kind":"state","value":"intro"})",
                                                       R"({"frame":12,"kind":"exit"})"}));
    writer.close();
    // A record after close is dropped quietly: the file keeps its two lines and nothing is thrown.
    writer.record("late", {});
    EXPECT_EQ(linesOf(file).size(), 2u);
    EXPECT_THROW(TraceWriter((dir.path / "missing" / "t.jsonl").string()), std::runtime_error);
}

TEST(HeadlessTrace, TreeDumpDescribesEveryObject) {
    test::TestRuntime t;
    auto clip = std::make_shared<Clip>(3);
    clip->setName("star");
    clip->addLabel("glow", 2);
    clip->setPosition(100, 50);
    clip->setScale(2);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 10, 20).endFill();
    clip->addChild(dot);
    auto label = std::make_shared<Text>("Hello", TextFormat{});
    label->setVisible(false);
    t.stage().addChild(clip);
    t.stage().addChild(label);

    auto tree = dumpTree(t.stage());
    EXPECT_EQ(tree["name"], "stage");
    EXPECT_EQ(tree["type"], "stage");
    ASSERT_EQ(tree["children"].size(), 2u);
    auto star = tree["children"][0];
    EXPECT_EQ(star["type"], "clip");
    EXPECT_EQ(star["frame"], 1);
    EXPECT_EQ(star["frames"], 3);
    // The only label sits on frame 2 and the clip stands on frame 1, so no label has been reached
    // yet.
    EXPECT_TRUE(star["label"].is_null());
    EXPECT_TRUE(star["text"].is_null());
    // The 10 by 20 rectangle is doubled by the clip's scale and starts at the clip's position,
    // which gives 20 by 40 at 100, 50.
    EXPECT_EQ(star["bounds"], (nlohmann::json{100, 50, 20, 40}));
    EXPECT_EQ(star["children"][0]["type"], "shape");
    EXPECT_EQ(star["children"][0]["name"].get<std::string>().rfind("instance", 0), 0u);
    auto text = tree["children"][1];
    EXPECT_EQ(text["type"], "text");
    EXPECT_EQ(text["text"], "Hello");
    EXPECT_EQ(text["visible"], false);
    EXPECT_TRUE(text["frame"].is_null());

    // Frame 3 has no label of its own; it still reports the one set on frame 2.
    clip->gotoAndStop(3);
    EXPECT_EQ(dumpTree(t.stage())["children"][0]["label"], "glow");
    // The fields keep the order a reader expects.
    std::string dumped = dumpTree(*clip).dump();
    // rfind from position 0 tests for a prefix, so fields added later in the object do not break
    // this check.
    EXPECT_EQ(dumped.rfind(R"({"name":"star","type":"clip","visible":true,"alpha":1.0,"x":100.0,)", 0), 0u) << dumped;
}
