#pragma once
#include <cstdint>

#include <memory>

#include "art/Icons.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"

// The one drawing of a pressable button, shared by every screen: a round or pill body
// outlined in a darker shade, a two-stop gradient, a soft white highlight and a soft
// plum shadow, with an icon on top. Centred on the clip's origin.
namespace art {

struct Tone {
    std::uint32_t light, base, outline;
};
// Light and outline derived from one colour of the palette.
Tone toneOf(std::uint32_t base);

// The round body (radius r) as a shape, and the same added to `c`.
std::shared_ptr<rt::Shape> makeRoundBody(double r, Tone tone);
void roundButtonBody(rt::Clip& c, double r, Tone tone);
// Adds a pill body w x h to `c`; with a corner radius, a rounded card.
void pillButtonBody(rt::Clip& c, double w, double h, Tone tone, double radius = -1);

// A round button with one icon.
void roundButton(rt::Clip& c, double r, Tone tone, Icon icon, double iconSize);
// A round button with two looks: frame 1 shows `first`, frame 2 `second`; it rests on
// frame 1 until the game moves it.
void twoLookButton(rt::Clip& c, double r, Tone tone, Icon first, Icon second, double iconSize);
// The same, with a body of its own for the second look, glowing when `glowing`.
void twoLookButton(rt::Clip& c, double r, Tone firstTone, Icon first, Tone secondTone, Icon second, double iconSize,
                   bool glowing);

void registerButtonArt(rt::Library& lib);

}  // namespace art
