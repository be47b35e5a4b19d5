#pragma once
#include "runtime/library/Library.h"

// The fairy figures the wardrobe and the photo studio dress: one clip whose children are
// the body, the default lashes, one clip per wardrobe variant (named as its library
// symbol, created from it), one paint layer per painted key, and the companions.
//
// Contract with the variant drawings: a variant symbol "<category><i>" (i from 1 to 99)
// is drawn in figure coordinates and placed at the figure's origin. An optional companion
// "<category><i>Aux" is placed behind the body when its category is hair, dress, overtop,
// top, bottom, tiara or wings (the back of a skirt, the hair behind the shoulders), and
// just above its variant otherwise (a bag's strap).
//
// A paint layer "<key>Holder" has its origin at the top-left of its area; its child
// "paint" takes the strokes, and a mask keeps them on the lips, lids, cheeks or lashes.
namespace art {

// "persDressupFig": the full-length figure; "persMakeupFig": the close-up with wing1 to
// wing3, cut at the hips behind a soft cloud.
void registerFigureArt(rt::Library& lib);

}  // namespace art
