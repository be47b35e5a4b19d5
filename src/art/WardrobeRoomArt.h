#pragma once
#include "runtime/library/Library.h"

// The wardrobe: a dressing corner in the fairy village, with its tall mirror, velvet
// curtains and lanterns (frame 1 of `bg`), and its make-up table (frame 2); the category
// rows (`dressupButtonsss`, 21 buttons, `makeupButtonsHolderBasic`, 10), each button
// "wardrobeCategory_<category>" showing its category as a picture, frame 1 normal and
// frame 2 selected; the element column `dressesSliderss` with its backdrop, mask and
// backing `dressesSliderFill`; the clear button `clearCategory`; and the screen
// `dressupScreen` that places them all around the two fairy figures.
//
// The make-up things (swatches, brush, palette spot) are in art/MakeupArt.h.
namespace art {

void registerWardrobeRoomArt(rt::Library& lib);

}  // namespace art
