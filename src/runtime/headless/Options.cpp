#include "runtime/headless/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "runtime/headless/Quote.h"

namespace rt {

namespace {

// Screens and rates beyond these are typing mistakes, not devices.
constexpr int kMaxScreenSide = 16384;
constexpr int kMaxFps = 1000;

template <class T>
bool parseWhole(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseWhole(text.substr(0, x), w) && parseWhole(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kMaxScreenSide && h <= kMaxScreenSide;
}

}  // namespace

std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& args) {
    Options o;
    using Setter = std::function<bool(const std::string&)>;
    auto textInto = [](std::optional<std::string>& field) -> Setter {
        return [&field](const std::string& v) {
            if (v.empty()) return false;
            field = v;
            return true;
        };
    };
    // Options that take a value; each setter says whether the value was acceptable.
    const std::map<std::string, Setter> valued{
        {"--screen",
         [&](const std::string& v) {
             int w = 0, h = 0;
             if (!parseScreen(v, w, h)) return false;
             o.screenWidth = w, o.screenHeight = h;
             return true;
         }},
        {"--fps", [&](const std::string& v) { return parseWhole(v, o.fps) && o.fps > 0 && o.fps <= kMaxFps; }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t s = 0;
             if (!parseWhole(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--script", textInto(o.script)},
        {"--trace", textInto(o.trace)},
        {"--data-dir", textInto(o.dataDir)},
        {"--pictures-dir", textInto(o.picturesDir)},
    };
    const std::map<std::string, bool*> flags{{"--headless", &o.headless}, {"--demo", &o.demo}, {"--help", &o.help}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto f = flags.find(name); f != flags.end()) {
            if (value) return OptionError{"option " + shortQuote(name) + " takes no value"};
            *f->second = true;
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            if (name.rfind("-", 0) == 0) return OptionError{"unknown option " + shortQuote(name)};
            return OptionError{"unexpected argument " + shortQuote(name)};
        }
        if (!value) {
            if (i + 1 >= args.size()) return OptionError{"option " + name + " needs a value"};
            value = args[++i];
        }
        if (!v->second(*value)) return OptionError{"bad value for " + name + ": \"" + shortQuote(*value) + "\""};
    }
    return o;
}

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--screen WxH] [--fps N] [--seed N]\n"
           "       [--script FILE|-] [--trace FILE|-]\n"
           "       [--data-dir DIR] [--pictures-dir DIR] [--demo] [--help]\n"
           "\n"
           "  --headless          no window and no audio device; the clock advances 1/fps a frame\n"
           "  --screen WxH        the device screen in pixels (headless default 720x1280)\n"
           "  --fps N             frames per second (default 30)\n"
           "  --seed N            seed of the random source (default: the time of day)\n"
           "  --script FILE|-     play the commands of FILE (or standard input)\n"
           "  --trace FILE|-      record what happens as JSON lines to FILE (or standard output)\n"
           "  --data-dir DIR      where the local store is kept\n"
           "  --pictures-dir DIR  where saved pictures go\n"
           "  --demo              show the runtime's demo scene\n"
           "  --help              show this text\n"
           "\n"
           "exit codes: 0 the run ended as scripted; 1 the game failed, or an output (trace,\n"
           "  screenshot, tree) could not be written whole; 2 a bad option, or a script that is\n"
           "  missing, a folder, unreadable or malformed; 3 a target matched nothing\n"
           "trace: a picture is reported (\"picture\", \"file\") on the frame it is taken; one that\n"
           "  then cannot be written gives \"pictureRefused\" with the same \"file\"\n";
}

}  // namespace rt
