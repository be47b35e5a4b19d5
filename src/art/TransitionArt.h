#pragma once
#include "runtime/library/Library.h"

namespace art {

// The screen transition: a glowing lilac iris that closes over the whole device with
// a ring of sparkles along its edge, then opens again.
void registerTransitionArt(rt::Library& lib);

// How much of the way the iris has closed on a frame of the transition: 0 open, 1 shut.
double irisClosure(int frame);

}  // namespace art
