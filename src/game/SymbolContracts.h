#pragma once
#include <vector>

#include "LibraryCheck.h"

namespace game {

// What the game asks of the artwork: every symbol it creates or builds by name, with
// the children it looks up, the frames it shows, the classes it casts to, and the
// labels it plays with the events it then awaits: the shared symbols listed here and
// each screen's own symbol from its row of the screen table.
const std::vector<SymbolContract>& gameContracts();

// What contracts say of the game's usual children: a placed button (BasicButon), the
// cover, the menu bar and the more-games button.
ChildNeed buttonChild(const char* name, int frames = 0);
ChildNeed coverChild();
ChildNeed menuBarChild();
ChildNeed moreGamesChild();

// In debug builds, stops the start-up with every broken contract listed, so a renamed
// child or a link without art is seen at once rather than as a dead button.
void checkLibraryInDebugBuilds(const rt::Library& library);

}  // namespace game
