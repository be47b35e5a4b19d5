#pragma once
#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

namespace art {

// A soft dark veil over the whole device, under a dialog.
void dialogVeil(rt::Clip& c);
// A rounded cream panel with a plum outline, centred on (cx, cy).
void dialogPanel(rt::Clip& c, double cx, double cy, double w, double h);

// The quit question and the "picture saved" notice.
void registerDialogArt(rt::Library& lib);

}  // namespace art
