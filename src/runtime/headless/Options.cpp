/*
 * Turns the command-line arguments into an Options value or a one-line refusal, and holds the help
 * text. parseOptions walks the arguments once, looking names up in two tables: flags point at a
 * bool to set, valued options at a setter that checks the text and stores it. The first problem
 * ends the parse, and the rule that ties two options together is checked after the walk, so their
 * order does not matter. A new option needs a field in Options, an entry in one of the tables and
 * its lines in usage.
 */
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

// Succeeds only if the whole text is one number that fits T: std::from_chars skips no spaces,
// takes no plus sign and reports overflow through ec. "30x" parses as 30 but stops before the end,
// so it is refused with out already written; callers must not use out after a false.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" leaves "1280x2" as the
// height, which parseWhole refuses. Zero and negative sides parse but fail the range test.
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
    // Makes the setter for a text option. It holds a reference to a field of o, so it must not
    // outlive this call. An empty value, as in "--trace=", is refused.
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
             // Stored only once both sides are accepted, which keeps the pair set together or not
             // at all.
             o.screenWidth = w, o.screenHeight = h;
             return true;
         }},
        {"--fps", [&](const std::string& v) { return parseWhole(v, o.fps) && o.fps > 0 && o.fps <= kMaxFps; }},
        {"--seed",
         [&](const std::string& v) {
             // Unsigned, so a minus sign is refused; 0 is a real seed, distinct from none given.
             std::uint64_t s = 0;
             if (!parseWhole(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--script", textInto(o.script)},
        {"--trace", textInto(o.trace)},
        {"--data-dir", textInto(o.dataDir)},
        {"--pictures-dir", textInto(o.picturesDir)},
        {"--frame-stats", textInto(o.frameStats)},
    };
    const std::map<std::string, bool*> flags{{"--headless", &o.headless},
                                             {"--render", &o.render},
                                             {"--demo", &o.demo},
                                             {"--verbose", &o.verbose},
                                             {"--help", &o.help}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first = splits, so "--script=a=b" gives the value "a=b". An argument without
        // the leading dashes stays whole for the message below.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto f = flags.find(name); f != flags.end()) {
            // An attached value is refused even when empty: "--demo=" still leaves value set.
            if (value) return OptionError{"option " + shortQuote(name) + " takes no value"};
            *f->second = true;
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            // A lone "-" ends here too; it stands for a stream only as the value of an option.
            if (name.rfind("-", 0) == 0) return OptionError{"unknown option " + shortQuote(name)};
            return OptionError{"unexpected argument " + shortQuote(name)};
        }
        if (!value) {
            if (i + 1 >= args.size()) return OptionError{"option " + name + " needs a value"};
            // Takes the next argument whatever it looks like, which lets "--script -" work;
            // equally, "--script --render" reads "--render" as the file name. A repeated option
            // overwrites its earlier value.
            value = args[++i];
        }
        if (!v->second(*value)) return OptionError{"bad value for " + name + ": \"" + shortQuote(*value) + "\""};
    }
    // Times of frames that are not drawn would say nothing about drawing.
    if (o.frameStats && !o.render) return OptionError{"option --frame-stats needs --render"};
    return o;
}

// The adjacent literals join into one string after the program name. The defaults quoted here,
// such as 30 frames per second, are written by hand and do not follow Options, so a changed
// default must be changed here too.
std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--screen WxH] [--fps N] [--seed N]\n"
           "       [--script FILE|-] [--trace FILE|-]\n"
           "       [--data-dir DIR] [--pictures-dir DIR] [--render] [--frame-stats FILE]\n"
           "       [--demo] [--verbose] [--help]\n"
           "\n"
           "Without --headless the game opens a window (it needs a display).\n"
           "\n"
           "  --headless          no window and no audio device; the clock advances 1/fps a frame\n"
           "  --screen WxH        the device screen in pixels (headless default 720x1280)\n"
           "  --fps N             frames per second (default 30)\n"
           "  --seed N            seed of the random source (default: the time of day)\n"
           "  --script FILE|-     play the commands of FILE (or standard input); implies --headless\n"
           "  --trace FILE|-      record what happens as JSON lines to FILE (or standard output)\n"
           "  --data-dir DIR      where the local store is kept\n"
           "  --pictures-dir DIR  where saved pictures go\n"
           "  --render            draw every frame as the window would (headless), so times are real\n"
           "  --frame-stats FILE  with --render: one JSON line per frame (frame, state, step_ms,\n"
           "                      draw_ms, skipped), then one with copy_floor_ms and frames\n"
           "  --demo              show the runtime's demo scene\n"
           "  --verbose           diagnostic lines on stderr too (they always go to the trace)\n"
           "  --help              show this text\n"
           "\n"
           "Script commands, one a line (# starts a comment; points are in 720x1280 stage units,\n"
           "@NAME is the visible object of that instance name drawn on top, @A/B is B inside A):\n"
           "  wait N                        advance N frames\n"
           "  tap X Y | tap @T              press, and release on the next frame\n"
           "  press X Y | press @T          put the pointer down\n"
           "  move X Y [N] | move @T [N]    move the pointer there over N frames (default 1)\n"
           "  release                       lift the pointer where it is\n"
           "  drag @A @B [N]                press, move over N frames (default 20), release;\n"
           "  drag X1 Y1 X2 Y2 [N]            also between two points\n"
           "  pinch @T F | rotate @T D      one pinch step of scale F, one rotation step of D degrees\n"
           "  key back                      the device back key\n"
           "  deactivate | activate         the application goes to the background / comes back\n"
           "  screenshot FILE               write the device screen as a PNG\n"
           "  tree FILE                     write the display tree as JSON\n"
           "  monkey N                      N frames of random play (repeatable from --seed)\n"
           "  quit                          end the run here\n"
           "\n"
           "Trace (--trace): one JSON object a line with \"frame\" and \"kind\": state, screenView,\n"
           "event, sound, soundStop, volume, picture, pictureRefused, url, debug, exit. A picture\n"
           "is reported on the frame it is taken; one that then cannot be written gives a\n"
           "pictureRefused with the same \"file\".\n"
           "\n"
           "Exit codes:\n"
           "  0  the run ended as scripted, or the game exited\n"
           "  1  the game failed (no display, for one), or an output (trace included) could not\n"
           "     be written whole\n"
           "  2  a bad option or value, or a script that cannot be read or is malformed\n"
           "  3  a script target matched nothing\n";
}

}  // namespace rt
