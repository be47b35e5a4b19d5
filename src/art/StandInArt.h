#pragma once
#include "runtime/library/Library.h"

namespace art {

// The clearing shown for an activity that is still being made: a signpost in a
// meadow under the dusk sky, with the activity's name over it.
void registerStandInArt(rt::Library& lib);

}  // namespace art
