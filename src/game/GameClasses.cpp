/*
 * Links symbol names in the library to the classes that give them behaviour. Names known here come
 * first, then the groups with a registration function of their own, and last whatever each screen
 * brings through its table row.
 */
#include "GameClasses.h"

#include "ScreenTable.h"
#include "art/SymbolNames.h"
#include "com/particleEffect/EffectClasses.h"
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
    registerEffectClasses(library);
    for (const char* button : {"jumperVillageBtn"}) library.linkClass<BasicButon>(button);
    // These buttons get FixedButon where the others get BasicButon; a name belongs in just one of
    // the lists.
    for (const char* button : {"jumperPlayBtn", "jumperAgainBtn", "jumperHomeBtn", "puzzleOkBtn", "puzzleNextBtn"})
        library.linkClass<FixedButon>(button);
    for (const char* button : {art::names::QuitYesSymbol, art::names::QuitNoSymbol})
        library.linkClass<BasicButon>(button);
    // The link function is optional, so a screen without classes leaves it empty.
    for (const auto& row : screenTable())
        if (row.linkClasses) row.linkClasses(library);
}

}  // namespace game
