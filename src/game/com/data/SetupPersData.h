#pragma once

namespace game {

// Gives the three fairies their default looks, once per run: the intro calls it each
// time it shows, and coming back to the intro keeps the looks the player made.
struct SetupPersData {
    static void setupPers();
};

}  // namespace game
