#pragma once
#include <memory>

#include "com/screens/GameScreen.h"
#include "runtime/core/Handle.h"

namespace game {

class Game;

// The jumper's screen: it owns one `Game` at a time, builds a fresh one when the final
// panel asks to play again, and leaves for the hub through the game's transition.
class jumperScreen : public GameScreen {
public:
    explicit jumperScreen(ScreenRoutes routes);
    ~jumperScreen() override;

    // Leaves for the hub; the start panel's village button and the back key on it.
    void quitGameEvent();

    const std::shared_ptr<Game>& game() const { return myGame; }

private:
    void startGame();
    void hookGame();
    void restart();
    void closed();

    ScreenRoutes routes_;
    std::shared_ptr<Game> myGame;
    rt::Handles gameListeners_;
    rt::Handle gameJoined_;
    rt::Handle closing_;
    rt::Handle restart_;
    bool left_ = false;
};

}  // namespace game
