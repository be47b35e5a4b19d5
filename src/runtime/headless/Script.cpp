/*
 * Turns script text into a list of commands without running any of them. readScript loads a file
 * or standard input whole and passes the text to parseScript, which drops comments and blank lines
 * and gives each line left to parseLine. There the first word picks a table entry, whose reader
 * takes its arguments from an Args cursor. Anything wrong in a line is thrown as Malformed, and
 * parseScript turns it into a ScriptError with the line number.
 */
#include "runtime/headless/Script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "runtime/headless/Quote.h"
#include "runtime/platform/DurableFiles.h"

namespace rt {

// The inverse of target(): the path {"A", "B"} gives "@A/B".
std::string Target::text() const {
    std::string s = "@";
    for (std::size_t i = 0; i < path.size(); ++i) s += (i ? "/" : "") + path[i];
    return s;
}

namespace {

struct Malformed {
    std::string message;
};

std::optional<double> number(const std::string& token) {
    std::string t = token;
    // from_chars takes no leading plus, so one is dropped by hand: "+5" reads as 5, while "+" and
    // "++5" are refused.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty() || t[0] == '+') return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole token must be used up, so "12px" fails at the "p". from_chars also accepts "inf"
    // and "nan", which the isfinite test keeps out of coordinates and amounts.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Target> target(const std::string& token) {
    if (token.size() < 2 || token[0] != '@') return std::nullopt;
    Target t;
    std::string rest = token.substr(1);
    std::size_t start = 0;
    while (true) {
        auto slash = rest.find('/', start);
        std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An empty part could name nothing, so "@/A", "@A//B" and "@A/" are all refused.
        if (part.empty()) return std::nullopt;
        t.path.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return t;
}

// Reads the tokens of one line from left to right.
class Args {
public:
    // The tokens come without the command's own name, which is kept for the error messages.
    Args(std::vector<std::string> tokens, std::string command)
        : tokens_(std::move(tokens)), command_(std::move(command)) {}

    bool done() const { return next_ >= tokens_.size(); }

    Place place() {
        if (done()) throw Malformed{command_ + " needs a point X Y or a target @NAME"};
        const std::string& t = tokens_[next_];
        // Tokens are split at white space and so have at least one character. The first one
        // decides: "@" means a target of one token, anything else a point of two.
        if (t[0] == '@') {
            auto tg = target(t);
            if (!tg) throw Malformed{"bad target \"" + shortQuote(t) + "\" (expected @NAME or @A/B)"};
            ++next_;
            return *tg;
        }
        // Each read moves next_ on, so X must be read before Y; declarators in one declaration run
        // from left to right.
        double x = real("X"), y = real("Y");
        return Point{x, y};
    }

    double real(const char* what) {
        if (done()) throw Malformed{command_ + " needs a number " + what};
        auto v = number(tokens_[next_]);
        if (!v) throw Malformed{"bad number \"" + shortQuote(tokens_[next_]) + "\" for " + what};
        ++next_;
        return *v;
    }

    int frames(int minimum) {
        if (done()) throw Malformed{command_ + " needs a number of frames"};
        const std::string& t = tokens_[next_];
        int n = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        // "2.5" is refused because reading stops at the dot, and a number too big for an int
        // because from_chars reports it in ec.
        if (ec != std::errc() || end != t.data() + t.size() || n < minimum)
            throw Malformed{"bad number of frames \"" + shortQuote(t) + "\" (a whole number of at least " +
                            std::to_string(minimum) + ")"};
        ++next_;
        return n;
    }

    // The fallback stands in for a token that is absent, not for a bad one: "move 10 20" takes one
    // frame, "move 10 20 x" is an error.
    int framesOr(int fallback, int minimum) { return done() ? fallback : frames(minimum); }

    void end() const {
        if (!done()) throw Malformed{"unexpected \"" + shortQuote(tokens_[next_]) + "\" after " + command_};
    }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
    std::string command_;
};

// A "#" starts a comment wherever it stands, even inside a word, so neither a file name nor a
// target can contain one.
std::string withoutComment(const std::string& line) {
    auto hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    auto first = s.find_first_not_of(space);
    // Text of white space alone must leave here, since substr would throw when given npos as its
    // start.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

using Reader = void (*)(Args&, Command&);

// Maps a command's name to its Op and the function that reads its arguments. The lambdas capture
// nothing, which lets them convert to the plain pointer Reader. "screenshot", "tree" and "key" are
// not listed, because parseLine deals with them before it looks here.
const std::map<std::string, std::pair<Op, Reader>>& commands() {
    static const std::map<std::string, std::pair<Op, Reader>> table{
        {"wait", {Op::Wait, [](Args& a, Command& c) { c.count = a.frames(0); }}},
        {"tap", {Op::Tap, [](Args& a, Command& c) { c.places = {a.place()}; }}},
        {"press", {Op::Press, [](Args& a, Command& c) { c.places = {a.place()}; }}},
        {"move",
         {Op::Move,
          [](Args& a, Command& c) {
              c.places = {a.place()};
              c.count = a.framesOr(1, 1);
          }}},
        {"release", {Op::Release, [](Args&, Command&) {}}},
        {"drag",
         {Op::Drag,
          [](Args& a, Command& c) {
              // The start is read before the end, and SessionDriver relies on that order: it
              // presses at places[0] and releases at places[1].
              c.places = {a.place()};
              c.places.push_back(a.place());
              c.count = a.framesOr(20, 1);
          }}},
        {"pinch",
         {Op::Pinch,
          [](Args& a, Command& c) {
              c.places = {a.place()};
              c.amount = a.real("F");
              if (c.amount <= 0) throw Malformed{"a pinch scale must be above 0"};
          }}},
        {"rotate",
         {Op::Rotate,
          [](Args& a, Command& c) {
              c.places = {a.place()};
              c.amount = a.real("D");
          }}},
        {"deactivate", {Op::Deactivate, [](Args&, Command&) {}}},
        {"activate", {Op::Activate, [](Args&, Command&) {}}},
        {"monkey", {Op::Monkey, [](Args& a, Command& c) { c.count = a.frames(0); }}},
        {"quit", {Op::Quit, [](Args&, Command&) {}}},
    };
    return table;
}

Command parseLine(const std::string& text, int line) {
    std::istringstream words(text);
    std::string name;
    words >> name;
    // Quit only fills the field until the real command is known; each path that returns sets op
    // first.
    Command c{Op::Quit, line, {}, 0, 0, {}};

    // The file of these takes the rest of the line, spaces and all.
    if (name == "screenshot" || name == "tree") {
        c.op = name == "screenshot" ? Op::Screenshot : Op::Tree;
        // The text is trimmed already, so the name is found at its start: "tree my dump.json"
        // leaves the file "my dump.json".
        c.file = trimmed(text.substr(text.find(name) + name.size()));
        if (c.file.empty()) throw Malformed{name + " needs a file"};
        return c;
    }
    std::vector<std::string> tokens;
    for (std::string t; words >> t;) tokens.push_back(t);
    if (name == "key") {
        if (tokens.size() != 1 || tokens[0] != "back") throw Malformed{"key needs a key name: back"};
        c.op = Op::KeyBack;
        return c;
    }
    auto it = commands().find(name);
    if (it == commands().end()) throw Malformed{"unknown command \"" + shortQuote(name) + "\""};
    c.op = it->second.first;
    Args args(std::move(tokens), name);
    it->second.second(args, c);
    // A reader stops after the arguments it knows, so leftovers are caught here: "tap 10 20 30"
    // fails at "30".
    args.end();
    return c;
}

}  // namespace

std::variant<Script, ScriptError> parseScript(std::istream& in) {
    Script script;
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so that the numbers match the script
        // as written.
        ++line;
        std::string text = trimmed(withoutComment(raw));
        if (text.empty()) continue;
        try {
            script.push_back(parseLine(text, line));
        } catch (const Malformed& m) {
            return ScriptError{line, m.message};
        }
    }
    return script;
}

std::variant<Script, ScriptError> readScript(const std::string& path) {
    std::string text;
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        if (std::cin.bad()) return ScriptError{0, "cannot read the script from standard input"};
        text = all.str();
    } else {
        switch (durable::readWhole(path, text)) {
            case durable::ReadResult::Read: break;
            case durable::ReadResult::Missing: return ScriptError{0, "no script " + shortQuote(path)};
            case durable::ReadResult::Failed:
                return ScriptError{0, "cannot read the script " + shortQuote(path) + " (not a readable file)"};
        }
    }
    std::istringstream in(text);
    return parseScript(in);
}

}  // namespace rt
