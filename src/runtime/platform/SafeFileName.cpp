/*
 * Filters a name byte by byte, so one multibyte character becomes several underscores.
 */
#include "runtime/platform/SafeFileName.h"

namespace rt {

namespace {
constexpr std::size_t MaxLength = 120;

bool allowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}
}  // namespace

std::string safeFileName(const std::string& name, const std::string& fallback) {
    std::string out;
    for (char c : name) {
        if (out.size() == MaxLength) break;
        out += allowed(c) ? c : '_';
    }
    // By now "../a" is ".._a", and it leaves as "_._a".
    if (!out.empty() && out[0] == '.') out[0] = '_';
    // Only an empty name gets the fallback, which is returned unfiltered.
    return out.empty() ? fallback : out;
}

}  // namespace rt
