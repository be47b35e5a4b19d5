#pragma once
#include "com/screens/GameScreen.h"

namespace game {

// The village from which every activity opens, and to which every one returns.
class villageScreen : public GameScreen {
public:
    villageScreen(ScreenCallback addPlayerSelectScreen, ScreenCallback addCleanupScreen, ScreenCallback addHairScreen,
                  ScreenCallback addDressupScreen, ScreenCallback addPhotoScreen, ScreenCallback addManicureAnimScreen,
                  ScreenCallback addPuzzleScreen, ScreenCallback addJumperScreen, ScreenCallback destroyParent);

    // Stop reacting to taps on the hub.
    void destroyVillage();

    std::string buttonPressed;
    std::shared_ptr<rt::Clip> miniGamesPanel;

private:
    void setUp() override;
    void listenToTaps();
    void onTap(rt::Event& e);
    void openMiniGames();
    void closeMiniGames();
    void chooseActivity(const std::string& button);
    void onClosed();

    ScreenCallback addPlayerSelectScreen, addCleanupScreen, addHairScreen, addDressupScreen, addPhotoScreen,
        addManicureAnimScreen, addPuzzleScreen, addJumperScreen, destroyParent;
    rt::Handle taps_;
    rt::Handles chooserButtons_;
};

}  // namespace game
