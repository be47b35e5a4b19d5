/*
 * Fills the library with the common wardrobe by handing it to five family functions in turn.
 */
#include "art/wardrobe/WardrobeArt.h"

namespace art {

void registerWardrobeArt(rt::Library& lib) {
    wardrobe::registerHair(lib);
    wardrobe::registerClothes(lib);
    wardrobe::registerJewellery(lib);
    wardrobe::registerWings(lib);
    wardrobe::registerAccessories(lib);
}

}  // namespace art
