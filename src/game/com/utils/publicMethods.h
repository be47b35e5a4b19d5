#pragma once
#include <cstdint>
#include <string>

namespace game {

// Splits an artwork name such as "hair12" into its letters and its number.
struct publicMethods {
    // The name without its last character and without any digit 1 to 9; zeros stay.
    static std::string getName(const std::string& name);
    // The digits after the first character, read as one number (32-bit, wrapping).
    static std::int32_t getNumber(const std::string& name);
};

}  // namespace game
