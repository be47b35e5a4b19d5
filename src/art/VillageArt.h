#pragma once
#include "runtime/library/Library.h"

namespace art {

// The hub: the fairy village, each activity a round sign by the houses.
void registerVillageArt(rt::Library& lib);

}  // namespace art
