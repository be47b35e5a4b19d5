#pragma once
#include "runtime/library/Library.h"

// Every variant of the fairies' common wardrobe, one family of categories per file, each
// drawn from its own small table of silhouettes, palettes and ornaments (art/wardrobe/
// VariantKit.h). The painted make-up is not here: its swatches belong to the wardrobe room.
namespace art::wardrobe {

void registerHair(rt::Library& lib);
void registerClothes(rt::Library& lib);
void registerJewellery(rt::Library& lib);
void registerWings(rt::Library& lib);
void registerAccessories(rt::Library& lib);

}  // namespace art::wardrobe

namespace art {
// hair1 to hair16 and the rest of the wardrobe.
void registerWardrobeArt(rt::Library& lib);
}  // namespace art
