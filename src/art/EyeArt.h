#pragma once
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

// The fairies' eyes: each fairy's own category ("eyeA" for fairy 1, "eyeB", "eyeC"), every
// variant a row of one table of shapes, drawn around the figure's eye anchors.
namespace art {

// How many eye variants each fairy has; symbols run from 1 to this, without gaps.
int eyeVariantCount();
// Both eyes of variant `variant` (1 based) of fairy `fairy`, as children of `into`.
void addEyes(rt::Container& into, int fairy, int variant);
// Her eyes closed in a happy curve (while a mask or the shower is on).
void addClosedEyes(rt::Container& into, int fairy);

// "eyeA1" … "eyeC<count>".
void registerEyeArt(rt::Library& lib);

}  // namespace art
