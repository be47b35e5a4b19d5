#pragma once
#include <memory>

#include "com/particleEffect/StarOn.h"
#include "runtime/display/Container.h"

namespace game {

// Shows one burst on top of `screen` at (x, y) of the screen's coordinates: a fresh
// StarOn at the screen's origin, deaf to the pointer, started and stopped at once,
// and taken off the screen when its stop count ends, so bursts never pile up.
// `screen` must be on the display.
std::shared_ptr<StarOn> addSparkleBurst(rt::Container& screen, double x, double y);

}  // namespace game
