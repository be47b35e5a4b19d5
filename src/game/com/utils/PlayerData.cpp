/*
 * Opens the game's key-value store and loads the firstVersion flag from it, writing true when no
 * usable value is stored.
 */
#include "com/utils/PlayerData.h"

#include "com/data/Repository.h"
#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"

namespace game {

void PlayerData::setPlayerCookieData() {
    playerCookieData = rt::services().storage->open(Repository::GAME_ID);
    readPlayerData();
}

void PlayerData::readPlayerData() {
    // Without a store, firstVersion keeps the value it had.
    if (!playerCookieData) return;
    auto stored = playerCookieData->get("firstVersion");
    // A value of another type counts as missing.
    if (!stored || !stored->is_boolean()) {
        firstVersion = true;
        playerCookieData->set("firstVersion", true);
        if (!playerCookieData->flush()) rt::debugLine("The first-launch marker could not be written");
        return;
    }
    firstVersion = stored->get<bool>();
}

}  // namespace game
