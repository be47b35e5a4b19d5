#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// What the command line asks of a run.
struct Options {
    bool headless = false;
    std::optional<int> screenWidth;  // both set or neither
    std::optional<int> screenHeight;
    int fps = 30;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> script;  // "-": standard input
    std::optional<std::string> trace;   // "-": standard output
    std::optional<std::string> dataDir;
    std::optional<std::string> picturesDir;
    bool render = false;                    // headless: draw every frame as the window does
    std::optional<std::string> frameStats;  // with render: per-frame times as JSON lines
    bool demo = false;
    bool verbose = false;  // diagnostic lines on stderr too
    bool help = false;
};

// Why the command line was refused: one line naming the option or value.
struct OptionError {
    std::string message;
};

// Parses the arguments after the program name. Both "--fps 60" and "--fps=60" work.
std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& args);

std::string usage(const std::string& program);

}  // namespace rt
