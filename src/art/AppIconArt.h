#pragma once
#include "runtime/library/Library.h"

namespace art {

// The game's icon for the desktop, on a 512 x 512 square from (0, 0): "appIcon", a
// mushroom cottage under a dusk sky with a fairy flying by, and "appIconSmall", the
// same world said with fewer, bolder shapes for 16 to 32 pixels.
inline constexpr double appIconSide = 512;
void registerAppIconArt(rt::Library& lib);

}  // namespace art
