#include "GameClasses.h"

#include "art/SymbolNames.h"
#include "com/utils/BasicButon.h"
#include "com/utils/menuButtons.h"
#include "com/utils/moreGamesButton.h"
#include "runtime/library/Library.h"
#include "tranzitionAnim.h"

namespace game {

void registerGameClasses(rt::Library& library) {
    library.linkClass<tranzitionAnim>(art::names::TransitionSymbol);
    library.linkClass<moreGamesButton>(art::names::MoreGamesSymbol);
    library.linkClass<moreGamesPlainButton>(art::names::MoreGamesPlainSymbol);
    registerMenuBarClasses(library);
    for (const char* button : {art::names::PlayButtonSymbol, art::names::SoundButtonSymbol,
                               art::names::PrivacyButtonSymbol, art::names::QuitYesSymbol, art::names::QuitNoSymbol})
        library.linkClass<BasicButon>(button);
    for (const char* button :
         {"chooserPuzzleBtn", "chooserJumperBtn", "chooserCloseBtn", "villageActivityBtn_playerSelect",
          "villageActivityBtn_hair", "villageActivityBtn_dressup", "villageActivityBtn_cleanup",
          "villageActivityBtn_makeup", "villageActivityBtn_manicure", "villageActivityBtn_photo",
          "villageActivityBtn_miniGames"})
        library.linkClass<FixedButon>(button);
}

}  // namespace game
