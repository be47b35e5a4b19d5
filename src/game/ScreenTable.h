#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "LibraryCheck.h"
#include "com/screens/ScreenRoutes.h"

namespace game {

class GameScreen;
class codeIgniter;

// What the back key does in one state of a screen, given the screen that is shown.
using BackAction = void (*)(codeIgniter&, GameScreen&);

// One state a screen can be in, as the shell sees it.
struct StateRow {
    std::string_view state;
    // nullptr: the back key does nothing in this state.
    BackAction back = nullptr;
    // The screen's own controls that a picture saved from the menu bar must not show;
    // no value: the menu bar takes no picture in this state.
    std::optional<std::vector<std::string_view>> picture = std::nullopt;
};

// Everything the shell knows of one screen. Adding a screen is adding its row (and
// its name to ScreenId): the controller, the back key, the menu bar, the class links
// and the library check read it here.
struct ScreenRow {
    ScreenId id;
    std::string_view view;  // appended to GAME_ID for the screen view
    std::shared_ptr<GameScreen> (*make)(const ScreenRoutes&);
    std::vector<StateRow> states;
    // The symbol the screen is built from, and the children it looks up in it.
    SymbolContract art;
    // Links the screen's own symbols (its buttons) to game classes; may be nullptr.
    void (*linkClasses)(rt::Library&) = nullptr;
};

const std::vector<ScreenRow>& screenTable();
const ScreenRow& screenRow(ScreenId id);

// The screen and the state row that own a state, or nullptrs for a state no screen
// owns ("intro", "transition", "quitScreen").
struct StateOwner {
    const ScreenRow* screen = nullptr;
    const StateRow* state = nullptr;
};
StateOwner stateOwner(std::string_view state);

}  // namespace game
