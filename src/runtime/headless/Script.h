#pragma once
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

// "@A/B": the object named B inside one named A. Each part names an object
// somewhere inside the one named by the part before it.
struct Target {
    std::vector<std::string> path;
    std::string text() const;
};

// Where a pointer command acts: a stage point or a target found when the command runs.
using Place = std::variant<Point, Target>;

enum class Op {
    Wait,
    Tap,
    Press,
    Move,
    Release,
    Drag,
    Pinch,
    Rotate,
    KeyBack,
    Deactivate,
    Activate,
    Screenshot,
    Tree,
    Monkey,
    Quit
};

struct Command {
    Op op;
    int line = 0;               // in the script, from 1
    std::vector<Place> places;  // tap/press/move/pinch/rotate: one; drag: two
    int count = 0;              // frames of wait, move, drag and monkey
    double amount = 0;          // pinch: scale factor; rotate: degrees
    std::string file;           // screenshot, tree
};

struct ScriptError {
    int line;  // 0: the script as a whole could not be read
    std::string message;
};

using Script = std::vector<Command>;

// Reads the whole script. The first unknown command or malformed line is an error,
// so that a run never starts on a script it cannot finish.
std::variant<Script, ScriptError> parseScript(std::istream& in);

// Reads and parses the script in `path` ("-": standard input). A script that is not
// there, is a folder or cannot be read to its end is an error, never an empty script.
std::variant<Script, ScriptError> readScript(const std::string& path);

}  // namespace rt
