/*
 * Starts the game on the running stage. A launch resets the process-wide values, fills the symbol
 * library if that has not been done yet, then puts a new DocumentClass on the stage and starts it.
 */
#include "GameEntry.h"

#include "DocumentClass.h"
#include "GameClasses.h"
#include "SymbolContracts.h"
#include "art/Art.h"
#include "art/SymbolNames.h"
#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/utils/PlayerData.h"
#include "runtime/Runtime.h"
#include "runtime/core/Assets.h"

namespace game {

void resetRun() {
    Repository::resetToDefaults();
    DocumentClass::arrangeByWidth = false;
    DocumentClass::myCookie.reset();
    FxSound::player().reset();
    MusicSound::player().reset();
}

void launch() {
    // A relaunch starts as a fresh process would: defaults everywhere.
    resetRun();

    auto& library = rt::library();
    // The intro symbol stands for the whole library: once it is there, a relaunch skips the
    // linking, the art and the sounds.
    if (!library.has(art::names::IntroSymbol)) {
        registerGameClasses(library);
        art::registerAll(library);
        library.addSoundFolder(rt::assetPath("sounds"));
        checkLibraryInDebugBuilds(library);
    }
    auto root = std::make_shared<DocumentClass>();
    rt::stage().addChild(root);
    root->startUp();
}

std::string traceState() { return Repository::GAME_STATE; }

}  // namespace game
