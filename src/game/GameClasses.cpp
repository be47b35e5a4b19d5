#include "GameClasses.h"

#include "com/particleEffect/EffectClasses.h"
#include "com/utils/BasicButon.h"
#include "com/utils/menuButtons.h"
#include "com/utils/moreGamesButton.h"
#include "runtime/library/Library.h"
#include "tranzitionAnim.h"

namespace game {

void registerGameClasses(rt::Library& library) {
    library.linkClass<tranzitionAnim>("tranzitionAnim");
    library.linkClass<moreGamesButton>("moreGamesBtnnnnn");
    library.linkClass<moreGamesPlainButton>("moreGamesBtn2_1623");
    registerMenuBarClasses(library);
    registerEffectClasses(library);
    for (const char* button : {"jumperVillageBtn"}) library.linkClass<BasicButon>(button);
    for (const char* button : {"jumperPlayBtn", "jumperAgainBtn", "jumperHomeBtn", "puzzleOkBtn", "puzzleNextBtn"})
        library.linkClass<FixedButon>(button);
    for (const char* button : {"playBtnIntro", "soundBtncopynn", "privacyBtnIntro", "quitYesBtn", "quitNoBtn"})
        library.linkClass<BasicButon>(button);
    for (const char* button :
         {"chooserPuzzleBtn", "chooserJumperBtn", "chooserCloseBtn", "villageActivityBtn_playerSelect",
          "villageActivityBtn_hair", "villageActivityBtn_dressup", "villageActivityBtn_cleanup",
          "villageActivityBtn_makeup", "villageActivityBtn_manicure", "villageActivityBtn_photo",
          "villageActivityBtn_miniGames"})
        library.linkClass<FixedButon>(button);
}

}  // namespace game
