#pragma once
#include "runtime/library/Library.h"

namespace art {

// The panel that offers the two mini games.
void registerMiniGameChooserArt(rt::Library& lib);

}  // namespace art
