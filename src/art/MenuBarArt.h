#pragma once
#include "runtime/library/Library.h"

namespace art {

// The in-screen menu bar: a menu button that unfolds rate, sound, save and back
// buttons in a column below it, over a dark veil.
void registerMenuBarArt(rt::Library& lib);

}  // namespace art
