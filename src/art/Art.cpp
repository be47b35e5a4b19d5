/*
 * Puts the game's artwork behind one call: registerAll hands the same library to one registration
 * function after another, each declared in a header included here. The functions run in the order
 * written and pass nothing to one another directly; the library is what they share. A new art file
 * with its own registration function needs both its header and its call added here.
 */
#include "art/Art.h"

#include "art/BurstArt.h"
#include "art/ButtonArt.h"
#include "art/CareArt.h"
#include "art/DefaultLookArt.h"
#include "art/DialogArt.h"
#include "art/EyeArt.h"
#include "art/FairyArt.h"
#include "art/FigureArt.h"
#include "art/IntroArt.h"
#include "art/JumperArt.h"
#include "art/JumperFairyArt.h"
#include "art/ManicureArt.h"
#include "art/MenuBarArt.h"
#include "art/MiniGameChooserArt.h"
#include "art/PaintSwatchArt.h"
#include "art/PhotoStudioArt.h"
#include "art/PlayerSelectArt.h"
#include "art/PuzzleArt.h"
#include "art/SalonArt.h"
#include "art/SparkleArt.h"
#include "art/TransitionArt.h"
#include "art/VillageArt.h"
#include "art/WardrobeRoomArt.h"
#include "art/wardrobe/WardrobeArt.h"

namespace art {

void registerAll(rt::Library& lib) {
    registerButtonArt(lib);
    registerSparkleArt(lib);
    registerTransitionArt(lib);
    registerBurstArt(lib);
    registerMenuBarArt(lib);
    registerDialogArt(lib);
    registerIntroArt(lib);
    registerVillageArt(lib);
    registerMiniGameChooserArt(lib);
    registerFairyArt(lib);
    registerEyeArt(lib);
    registerWardrobeArt(lib);
    registerPaintSwatchArt(lib);
    registerDefaultLookArt(lib);
    registerFigureArt(lib);
    registerPlayerSelectArt(lib);
    // Covers two sets in one call: the care tools' shared pieces, then the cleanup art.
    registerCareArt(lib);
    registerSalonArt(lib);
    registerJumperFairyArt(lib);
    registerJumperArt(lib);
    registerPuzzleArt(lib);
    registerWardrobeRoomArt(lib);
    registerPhotoStudioArt(lib);
    registerManicureArt(lib);
}

}  // namespace art
