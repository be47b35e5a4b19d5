#include "com/utils/publicMethods.h"

namespace game {

std::string publicMethods::getName(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        if (c >= '1' && c <= '9') continue;
        out += c;
    }
    return out;
}

std::int32_t publicMethods::getNumber(const std::string& name) {
    // Accumulate in 32 bits unsigned so an overlong number wraps instead of overflowing.
    std::uint32_t value = 0, weight = 1;
    for (std::size_t i = name.size(); i-- > 1;) {
        char c = name[i];
        if (c < '0' || c > '9') continue;
        value += static_cast<std::uint32_t>(c - '0') * weight;
        weight *= 10;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace game
