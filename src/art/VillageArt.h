#pragma once
#include "runtime/display/Container.h"
#include "runtime/library/Library.h"

namespace art {

// The hub: the fairy village, each activity a round sign by the houses.
void registerVillageArt(rt::Library& lib);

// The hub's still valley (sky, hills, forest, meadow and outskirts), as the hub's art
// holds it in its child `VillageValley`: for the hub to paint ahead of need.
void villageValley(rt::Container& c);

}  // namespace art
