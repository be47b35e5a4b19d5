#include "art/FairyLooks.h"

#include <array>

#include "art/Palette.h"

namespace art {

using namespace colour;

namespace {
// Vivuva: fair and rosy, freckled, sky-blue eyes, strawberry hair, butterfly wings.
// Faylinn: warm honey-tan, elf ears, leaf-green eyes, golden hair, dragonfly wings.
// Crysta: deep brown, a star beauty spot, violet eyes, plum-black hair, crystal wings.
const std::array<FairyLook, 3> kLooks{{
    {"Vivuva", 0xFFE4D6, 0xF7C4B0, 0xC97F72, 0xFF9FB8, 0xF07FA8, 0xC24F83, 0x6FC3F5, 0x2F78C2, 0xF0668F, lavender,
     lilac, rose, raspberry, true, false, false},
    {"Faylinn", 0xF0C097, 0xD99B72, 0x9E5F43, 0xF59A86, 0xFFCF5A, 0xD8943A, 0x8EDB6A, 0x3E9A4A, 0xF27D6E, mint,
     mix(mint, lagoon, 0.4), mint, mix(lagoon, violet, 0.3), false, true, false},
    {"Crysta", 0xA5684A, 0x87503A, 0x5A2E25, 0xD9707A, 0x5B3563, 0x2F1738, 0xB68CFF, 0x6A3FC8, 0xC7457A, rose,
     raspberry, lavender, violet, false, false, true},
}};
}  // namespace

const FairyLook& fairyLook(int fairy) { return kLooks[fairy >= 1 && fairy <= 3 ? fairy - 1 : 0]; }

char fairyLetter(int fairy) { return static_cast<char>('A' + (fairy >= 1 && fairy <= 3 ? fairy - 1 : 0)); }

}  // namespace art
