#pragma once
#include "runtime/library/Library.h"

namespace art {

// The jumper's fairy, `Character`: one frame per fairy, bouncing with her arms up and
// her wings open; her feet are the clip's origin.
void registerJumperFairyArt(rt::Library& lib);

}  // namespace art
