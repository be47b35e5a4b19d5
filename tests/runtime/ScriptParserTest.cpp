/*
 * Feeds script text to the parser and checks the commands it yields or the error it stops at.
 * `parse` gives the raw result, for scripts meant to fail; `parsed` unwraps it for scripts meant
 * to succeed, and `point` and `target` then pick a place out of a command. Good scripts are
 * checked for operations, arguments, defaults and line numbers, bad ones for the first failing
 * line and a telling word in its message.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/headless/Script.h"

using namespace rt;

namespace {

std::variant<Script, ScriptError> parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

// An error is recorded as a failure without ending the test, and an empty script comes back;
// callers check the size before indexing.
Script parsed(const std::string& text) {
    auto r = parse(text);
    if (auto* e = std::get_if<ScriptError>(&r)) ADD_FAILURE() << "line " << e->line << ": " << e->message;
    return std::get_if<Script>(&r) ? std::get<Script>(r) : Script{};
}

// Asking for a place that is absent or of the other kind throws, which fails the test. `target`
// returns a reference into the command, so the script must outlive it.
Point point(const Command& c, std::size_t i = 0) { return std::get<Point>(c.places.at(i)); }
const Target& target(const Command& c, std::size_t i = 0) { return std::get<Target>(c.places.at(i)); }

}  // namespace

TEST(ScriptParser, CommandsWithTheirArgumentsAndDefaults) {
    Script s = parsed(
        "# a session\n"
        "\n"
        "wait 3\n"
        "  tap -12.5 .25   # off the stage, left\n"
        "tap @playButton\n"
        "press @menu/close\n"
        "move 10 20\n"
        "move @a 4\n"
        "release\n"
        "drag @a @b\n"
        "drag 1 2 3 4 7\n"
        "pinch @photo 1.5\n"
        "rotate @photo -30\n"
        "key back\n"
        "deactivate\n"
        "activate\n"
        "screenshot shots/first screen.png\n"
        "tree tree.json\n"
        "monkey 500\n"
        "quit\n");
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(s[0].op, Op::Wait);
    EXPECT_EQ(s[0].count, 3);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].op, Op::Tap);
    EXPECT_DOUBLE_EQ(point(s[1]).x, -12.5);
    EXPECT_DOUBLE_EQ(point(s[1]).y, 0.25);
    EXPECT_EQ(target(s[2]).path, std::vector<std::string>{"playButton"});
    EXPECT_EQ(target(s[3]).path, (std::vector<std::string>{"menu", "close"}));
    EXPECT_EQ(target(s[3]).text(), "@menu/close");
    // The count may be left out: move then takes 1 and drag 20. After places given as numbers it
    // is the one number left over, as the 7 in `drag 1 2 3 4 7`.
    EXPECT_EQ(s[4].count, 1);
    EXPECT_EQ(s[5].count, 4);
    EXPECT_EQ(s[6].op, Op::Release);
    EXPECT_EQ(s[7].op, Op::Drag);
    EXPECT_EQ(target(s[7], 1).path, std::vector<std::string>{"b"});
    EXPECT_EQ(s[7].count, 20);
    EXPECT_DOUBLE_EQ(point(s[8], 1).y, 4);
    EXPECT_EQ(s[8].count, 7);
    EXPECT_DOUBLE_EQ(s[9].amount, 1.5);
    EXPECT_DOUBLE_EQ(s[10].amount, -30);
    EXPECT_EQ(s[11].op, Op::KeyBack);
    EXPECT_EQ(s[12].op, Op::Deactivate);
    EXPECT_EQ(s[13].op, Op::Activate);
    // The file name runs to the end of the line, spaces included.
    EXPECT_EQ(s[14].file, "shots/first screen.png");
    EXPECT_EQ(s[15].op, Op::Tree);
    EXPECT_EQ(s[16].count, 500);
    EXPECT_EQ(s[17].op, Op::Quit);
    EXPECT_EQ(s[17].line, 20);
}

// Bare newlines, an indented comment and a lone tab all count as nothing, not as errors.
TEST(ScriptParser, EmptyScriptHasNoCommands) { EXPECT_TRUE(parsed("\n  # nothing\n\t\n").empty()); }

TEST(ScriptParser, FirstBadLineIsReportedWithItsNumber) {
    struct Case {
        std::string script;
        int line;
        // A piece of text the message must contain, usually the offending word or the missing
        // argument.
        std::string mentions;
    };
    // Among the rules shown: commands are case-sensitive, a count of 0 is refused for move and
    // drag, numbers must be finite, no part of a target path may be empty, and a comment cannot
    // stand in for a file name. The last script has two bad lines, 3 and 4, and only the first is
    // reported.
    const Case cases[] = {
        {"jump 3", 1, "jump"},
        {"wait 1\n\n# fine\nWAIT 2", 4, "WAIT"},
        {"wait", 1, "wait"},
        {"wait -1", 1, "-1"},
        {"wait 1.5", 1, "1.5"},
        {"wait 2 3", 1, "3"},
        {"tap", 1, "tap"},
        {"tap 10", 1, "Y"},
        {"tap 10 y", 1, "y"},
        {"tap 1e999 0", 1, "1e999"},
        {"tap nan 0", 1, "nan"},
        {"tap @", 1, "@"},
        {"tap @a/", 1, "@a/"},
        {"tap @/b", 1, "@/b"},
        {"tap @a @b", 1, "@b"},
        {"move 1 2 0", 1, "0"},
        {"drag @a", 1, "drag"},
        {"drag @a @b 0", 1, "0"},
        {"pinch @a", 1, "F"},
        {"pinch @a 0", 1, "scale"},
        {"rotate @a", 1, "D"},
        {"key", 1, "back"},
        {"key home", 1, "back"},
        {"release now", 1, "now"},
        {"quit 1", 1, "1"},
        {"screenshot", 1, "file"},
        {"tree   # no file", 1, "file"},
        {"monkey", 1, "monkey"},
        {"wait 1\ntap 5 5\nmonkey many\nfoo", 3, "many"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.script);
        auto* e = std::get_if<ScriptError>(&r);
        // Stops here when a bad script was accepted, since the checks below read through the
        // pointer.
        ASSERT_NE(e, nullptr) << "accepted: " << c.script;
        EXPECT_EQ(e->line, c.line) << c.script;
        EXPECT_NE(e->message.find(c.mentions), std::string::npos) << c.script << " -> " << e->message;
    }
}
