#pragma once

namespace game {

// Gives the three fairies their default looks on the first showing of the intro.
// The fairies' records arrive with the wardrobe; until then there is nothing to set.
struct SetupPersData {
    static void setupPers() {}
};

}  // namespace game
