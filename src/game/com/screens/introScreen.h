#pragma once
#include "com/screens/GameScreen.h"

namespace game {

// The first screen of every launch: title, play, sound, privacy and more games.
class introScreen : public GameScreen {
public:
    explicit introScreen(ScreenRoutes routes);

private:
    void setUp() override;
    void onTap(rt::Event& e);
    void toggleSound();
    void showSoundState();
    void keepFlyersApart();

    ScreenRoutes routes_;
    rt::Handle taps_;
};

}  // namespace game
