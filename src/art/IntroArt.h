#pragma once
#include "runtime/library/Library.h"

namespace art {

// The title scene: the village at the forest's edge under a pink and lilac dusk.
void registerIntroArt(rt::Library& lib);

}  // namespace art
