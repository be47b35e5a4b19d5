#pragma once
#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

// The three fairies themselves, drawn in figure coordinates (art/FigureAnchors.h): the
// body with her face, her default lashes, and her own wings.
namespace art {

// Skin from head to toe with the soft leotard every outfit goes over, the face's nose,
// smile, cheeks and her own marks; no eyes, brows, lashes or hair (those are layers).
void drawFairyBody(rt::Graphics& g, int fairy);
// Only the head, ears and neck of the body, for close-ups.
void drawFairyHeadSkin(rt::Graphics& g, int fairy);
// The lashes she has before any make-up: a few soft flicks at the outer corners.
void drawDefaultLashes(rt::Graphics& g, int fairy);
// Her own pair of wings around the wing root: butterfly, dragonfly or crystal.
void drawFairyWings(rt::Graphics& g, int fairy);

// The outline of her hand on side s (-1 her right, +1 her left), `grow` units larger all
// round (gloves).
void handPath(rt::Graphics& g, double s, double grow = 0);

// "persBody" and "persEyelashesDefault" (one frame per fairy), "fairyWings1" to "fairyWings3".
void registerFairyArt(rt::Library& lib);

}  // namespace art
