#pragma once
#include <cstdint>

// The named colours of the game's look. Every screen mixes tints and shades of these
// so that all of them belong to the same world.
namespace art::colour {

inline constexpr std::uint32_t rose = 0xFF8FB8;
inline constexpr std::uint32_t blush = 0xFFC2D9;
inline constexpr std::uint32_t raspberry = 0xE0568F;

inline constexpr std::uint32_t lilac = 0xB99CFF;
inline constexpr std::uint32_t lavender = 0xDCCBFF;
inline constexpr std::uint32_t violet = 0x7B5CD6;

inline constexpr std::uint32_t mint = 0x7FE3C4;
inline constexpr std::uint32_t sky = 0x8FD3FF;
inline constexpr std::uint32_t lagoon = 0x4FB6E8;
inline constexpr std::uint32_t leaf = 0x9BDB6A;

inline constexpr std::uint32_t lemon = 0xFFE17A;
inline constexpr std::uint32_t peach = 0xFFC3A0;
inline constexpr std::uint32_t apricot = 0xFF9E6B;

inline constexpr std::uint32_t cream = 0xFFF6EC;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t plum = 0x6B3B7A;

// Blends two colours channel by channel; t = 0 gives a, t = 1 gives b.
constexpr std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<std::uint32_t>(x + 0.5) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}
// A tint towards white and a shade towards plum, the two ways the palette varies.
constexpr std::uint32_t tint(std::uint32_t c, double t) { return mix(c, white, t); }
constexpr std::uint32_t shade(std::uint32_t c, double t) { return mix(c, plum, t); }

}  // namespace art::colour
