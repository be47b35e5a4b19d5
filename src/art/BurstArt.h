#pragma once
#include "runtime/library/Library.h"

namespace art {

// The burst of light played when a picture is taken.
void registerBurstArt(rt::Library& lib);

}  // namespace art
