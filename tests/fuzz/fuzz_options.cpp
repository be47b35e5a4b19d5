// Any command line (arguments separated by NUL bytes): refused with one short line, or
// options whose values are all in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/headless/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The list starts with one empty argument and a NUL opens the next, so "a", NUL, "b" gives
    // two, and a trailing NUL leaves an empty last one.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    // Zero bytes would otherwise pass as one empty argument, so clearing lets the parser also meet
    // an empty list.
    if (size == 0) args.clear();
    auto parsed = rt::parseOptions(args);
    if (auto* error = std::get_if<rt::OptionError>(&parsed)) {
        if (error->message.empty() || error->message.size() > 400 || error->message.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const auto& o = std::get<rt::Options>(parsed);
    if (o.fps < 1 || o.fps > 1000) std::abort();
    if (o.screenWidth.has_value() != o.screenHeight.has_value()) std::abort();
    if (o.screenWidth && (*o.screenWidth < 1 || *o.screenHeight < 1)) std::abort();
    // An unset text passes; one that is set must hold at least one character.
    for (const auto* text : {&o.script, &o.trace, &o.dataDir, &o.picturesDir})
        if (*text && (*text)->empty()) std::abort();
    return 0;
}
