/*
 * Feeds argument lists to parseOptions, which returns either the parsed Options or an OptionError.
 * The tests check the defaults, the accepted spellings and a table of refusals whose messages must
 * name what was wrong.
 */
#include <gtest/gtest.h>

#include "runtime/headless/Options.h"

using rt::OptionError;
using rt::Options;

namespace {

// Reports a refusal without stopping the test and returns default Options, so the expectations
// that follow may fail as well; the "refused" message is the one to read first.
Options accepted(const std::vector<std::string>& args) {
    auto r = rt::parseOptions(args);
    if (auto* e = std::get_if<OptionError>(&r)) ADD_FAILURE() << "refused: " << e->message;
    return std::get_if<Options>(&r) ? std::get<Options>(r) : Options{};
}

}  // namespace

TEST(HeadlessOptions, DefaultsWithoutArguments) {
    Options o = accepted({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.screenWidth);
    EXPECT_EQ(o.fps, 30);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.script);
    EXPECT_FALSE(o.demo);
    EXPECT_FALSE(o.verbose);
}

TEST(HeadlessOptions, EveryOptionInBothSpellings) {
    // Values are given both as "--name=value" and as the next argument. The seed is the largest
    // unsigned 64-bit number, which a signed type could not hold and a double would round. A lone
    // "-" has to pass as a value although it starts with a dash.
    Options o = accepted({"--headless", "--screen", "1080x2340", "--fps=60", "--seed", "18446744073709551615",
                          "--script", "-", "--trace=out.jsonl", "--data-dir", "d", "--pictures-dir=p", "--demo",
                          "--verbose", "--render", "--frame-stats=f.jsonl"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 2340);
    EXPECT_EQ(o.fps, 60);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.trace, "out.jsonl");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.picturesDir, "p");
    EXPECT_TRUE(o.demo);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.render);
    EXPECT_EQ(o.frameStats, "f.jsonl");
    EXPECT_TRUE(accepted({"--help"}).help);
}

TEST(HeadlessOptions, RefusalsNameTheOptionOrValue) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Numbers must be whole, in range and free of trailing text, so "30x" is refused and not read
    // as 30. "0x100" means a width of 0, not a hexadecimal number. Switches such as --headless
    // take no value. In the last row the first two options are valid, and the message has to quote
    // the bad value itself.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"-h"}, "-h"},
        {{"stray"}, "stray"},
        {{"--fps"}, "--fps"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "-5"}, "--fps"},
        {{"--fps", "2.5"}, "--fps"},
        {{"--fps", "30x"}, "--fps"},
        {{"--screen", "1080"}, "--screen"},
        {{"--screen", "0x100"}, "--screen"},
        {{"--screen", "100x"}, "--screen"},
        {{"--screen", "x100"}, "--screen"},
        {{"--screen", "-100x200"}, "--screen"},
        {{"--screen", "100000x100"}, "--screen"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--script="}, "--script"},
        {{"--trace"}, "--trace"},
        {{"--headless=yes"}, "--headless"},
        {{"--verbose=1"}, "--verbose"},
        {{"--render=1"}, "--render"},
        {{"--frame-stats"}, "--frame-stats"},
        {{"--frame-stats", "f.jsonl"}, "--render"},  // times of frames never drawn
        {{"--demo", "--screen", "10x10", "--fps", "abc"}, "abc"},
    };
    for (const auto& c : cases) {
        auto r = rt::parseOptions(c.args);
        auto* e = std::get_if<OptionError>(&r);
        // Fatal, because the lines below read the message through this pointer.
        ASSERT_NE(e, nullptr) << "accepted: " << testing::PrintToString(c.args);
        EXPECT_NE(e->message.find(c.mentions), std::string::npos) << e->message;
        EXPECT_EQ(e->message.find('\n'), std::string::npos) << "one line only: " << e->message;
    }
}
