#pragma once
#include "runtime/library/Library.h"

// The swatches of each fairy's own painted make-up: lip colours ("lipsA1" …) and lash
// colours ("eyelashesA1" …). A swatch is a square tile of pure colour and pattern, centred
// on its origin: the wardrobe shows it in the strip and paints with it as the brush's
// pattern, so nothing but the colour may be in it.
namespace art {

// How many swatches each fairy has in each of her two painted categories.
int paintSwatchCount();

void registerPaintSwatchArt(rt::Library& lib);

}  // namespace art
