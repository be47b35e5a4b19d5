#pragma once
#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The wardrobe variants the three fairies wear when the game starts, and the plain top and
// bottom the wardrobe falls back on, drawn in figure coordinates (art/FigureAnchors.h).
// The rest of each category is drawn with the wardrobe's variant tables; where those
// define one of these names too, theirs is kept.
namespace art {

// Her default hair, for the close-ups that show her without the wardrobe's figure.
void drawDefaultHair(rt::Graphics& g, int fairy);
// Her default eyebrows.
void drawDefaultBrows(rt::Graphics& g, int fairy);

// hair10, hair14, hair4, tiara5, tiara13, tiara28, earrings11, earrings27, earrings10,
// eyebrows14, eyebrows13, dress4, dress18, top24, bottom7, top1, bottom1, wings32, wings29,
// wings22, manusi10, overtop28, shoes1, shoes2, shoes3 (each only if not defined yet).
void registerDefaultLookArt(rt::Library& lib);

}  // namespace art
