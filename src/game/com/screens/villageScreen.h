#pragma once
#include <string_view>

#include "com/screens/GameScreen.h"

namespace game {

// One way out of the hub: the button that leads there, the screen it opens, and the
// state the hub sets first when the screen serves more than one mode (the wardrobe).
struct HubChoice {
    std::string_view button;
    ScreenId screen;
    std::string_view state;  // empty: the screen sets its own
    bool onMiniGamePanel = false;
};

// The hub's choice behind a button, or nullptr when the button leads nowhere.
const HubChoice* hubChoiceFor(std::string_view button);

// The village from which every activity opens, and to which every one returns.
class villageScreen : public GameScreen {
public:
    explicit villageScreen(ScreenRoutes routes);

    // Stop reacting to taps on the hub.
    void destroyVillage();

    std::string buttonPressed;
    std::shared_ptr<rt::Clip> miniGamesPanel;

private:
    void setUp() override;
    void pictureValley();
    void listenToTaps();
    void onTap(rt::Event& e);
    void openMiniGames();
    void closeMiniGames();
    void choose(const HubChoice& choice);
    void onClosed();

    ScreenRoutes routes_;
    const HubChoice* chosen_ = nullptr;
    rt::Handle taps_;
    rt::Handles chooserButtons_;
};

}  // namespace game
