#pragma once
#include <memory>

#include "com/screens/GameScreen.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

class Game;

// The jumper's screen: it owns one `Game` at a time, builds a fresh one when the final
// panel asks to play again, and leaves for the hub through the game's transition.
class jumperScreen : public rt::Clip {
public:
    jumperScreen(ScreenCallback destroyParent, ScreenCallback addVillage);
    ~jumperScreen() override;

    // Leaves for the hub; the start panel's village button and the back key on it.
    void quitGameEvent();

    const std::shared_ptr<Game>& game() const { return myGame; }

    ScreenCallback destroyParent;
    ScreenCallback addVillage;

private:
    void startGame();
    void hookGame();
    void restart();
    void closed();

    std::shared_ptr<Game> myGame;
    rt::Handles gameListeners_;
    rt::Handle joined_;
    rt::Handle closing_;
    rt::Handle restart_;
    bool left_ = false;
};

}  // namespace game
