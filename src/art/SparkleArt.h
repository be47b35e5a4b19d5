#pragma once
#include <cstdint>

#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The sparkles of the pointer trail and the bursts, and the same drawings for
// scattering over scenery.
namespace art {

// A four-point twinkle of radius r with its glow, lemon to white.
void twinkleSparkle(rt::Graphics& g, double x, double y, double r, std::uint32_t glowColour);
// A five-point star of radius r with its glow.
void starSparkle(rt::Graphics& g, double x, double y, double r, std::uint32_t fill, std::uint32_t glowColour);

void registerSparkleArt(rt::Library& lib);

}  // namespace art
