#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

// The make-up table's things:
// - the swatches of the make-up every fairy shares, named by the wardrobe's rule:
//   eyeshadow1..., blush1... (each fairy's own lip and lash colours are drawn with her, in
//   art/PaintSwatchArt.h). Each is a square pan of pressed colour centred on its origin
//   and filling its whole box, because the brush paints with the swatch's own picture as
//   the stroke's pattern: every point of a layer, and beyond the picture's edges its edge
//   colours, must be make-up colour;
// - the brush `drawElem`: one frame per painted category, labelled "lips" (a lipstick),
//   "eyelashes" (a mascara wand), "eyeshadow" (a sponge tip) and "blush" (a round brush),
//   held at its origin, its tip marked by the child `hitZone`;
// - the palette spot `makeupPaletteSpot`, the dish where the brush waits;
// - the icons of the painted categories' buttons.
namespace art::makeup {

// How many colours each painted category offers.
inline constexpr int ShadowColours = 12;
inline constexpr int BlushColours = 8;

// The picture on a painted category's button ("lips", "eyelashes", "eyeshadow",
// "blush"), about `size` across, centred; false for any other category.
bool categoryIcon(rt::Clip& into, const char* category, double size);

void registerMakeupArt(rt::Library& lib);

}  // namespace art::makeup
