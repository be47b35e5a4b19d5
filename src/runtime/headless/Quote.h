#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Text from the command line or a script, fit to be quoted in a one-line message: at most
// `limit` bytes of it (cut on a character boundary, "..." marking the cut), with control
// characters shown as '?', so that a huge or binary line cannot flood the terminal.
std::string shortQuote(std::string_view text, std::size_t limit = 60);

}  // namespace rt
