#pragma once
#include <memory>

#include "runtime/platform/Services.h"

namespace game {

// The one thing the game keeps between launches: the first-launch marker.
class PlayerData {
public:
    // Opens the store named after the game and reads (or first writes) the marker.
    void setPlayerCookieData();
    void readPlayerData();

    bool firstVersion = false;

private:
    std::unique_ptr<rt::KeyValueStore> playerCookieData;
};

}  // namespace game
