#pragma once
#include "runtime/library/Library.h"

namespace art {

// Registers every symbol of the game's artwork with the library.
void registerAll(rt::Library& lib);

}  // namespace art
