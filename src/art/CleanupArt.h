#pragma once
#include "runtime/library/Library.h"

namespace art {

// The facial cleanup: the spa room with the chosen fairy close up, her masks, pimples,
// marks and stray hairs (`cleanupScreen`), and its step slider (`sliderCleanup`).
void registerCleanupArt(rt::Library& lib);

}  // namespace art
