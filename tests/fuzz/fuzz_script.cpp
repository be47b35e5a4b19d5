// Any bytes as a script: the parser either gives commands that make sense or one error
// with a line number and a short message, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "runtime/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto parsed = rt::parseScript(in);
    if (auto* error = std::get_if<rt::ScriptError>(&parsed)) {
        // One short line, whatever the input held.
        if (error->line < 1 || error->message.size() > 400 || error->message.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    for (const rt::Command& c : std::get<rt::Script>(parsed)) {
        if (c.line < 1 || c.count < 0) std::abort();
        if ((c.op == rt::Op::Screenshot || c.op == rt::Op::Tree) && c.file.empty()) std::abort();
        if (c.op == rt::Op::Pinch && !(c.amount > 0)) std::abort();
        for (const rt::Place& p : c.places)
            if (auto* t = std::get_if<rt::Target>(&p))
                for (const std::string& part : t->path)
                    if (part.empty()) std::abort();
    }
    return 0;
}
