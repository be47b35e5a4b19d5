#pragma once
#include "runtime/library/Library.h"

// The nail designer's screen "manicureScreen": the salon and its four other backdrops,
// both hands with their ten nails, the large finger, the two category bars, the buttons,
// and its confirmation panel "confirmQuitScreenManicure" (frame "leave" asks before
// leaving, frame "redo" before a choice wipes what was painted).
namespace art {

void registerManicureArt(rt::Library& lib);

}  // namespace art
