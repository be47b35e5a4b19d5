#include "runtime/headless/Quote.h"

namespace rt {

std::string shortQuote(std::string_view text, std::size_t limit) {
    bool cut = text.size() > limit;
    if (cut) {
        std::size_t end = limit;
        // Back off continuation bytes, so a character is never split.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    std::string out;
    out.reserve(text.size() + 3);
    for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    if (cut) out += "...";
    return out;
}

}  // namespace rt
