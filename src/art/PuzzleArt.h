#pragma once
#include "runtime/library/Library.h"

namespace art {

// The picture puzzle: its screen with the picture frame and the tray, the puzzle clip
// with one frame per picture cut into interlocking pieces, the introduction and the
// congratulation panel.
void registerPuzzleArt(rt::Library& lib);

}  // namespace art
