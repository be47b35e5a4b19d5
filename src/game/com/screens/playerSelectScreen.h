#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "com/screens/GameScreen.h"
#include "com/sounds/VoiceCycle.h"

namespace game {

// The character select: the three fairies side by side, wings flapping. A tap brings one
// forward with her name; confirming makes her the fairy of every screen that follows.
class playerSelectScreen : public GameScreen {
public:
    explicit playerSelectScreen(ScreenRoutes routes);

    // Leaves for the hub; the choice is whatever `Repository::persSelected` holds now.
    void destroyPlayerSelectScreen();

    // The fairy tapped on this screen, 1 to 3.
    std::int32_t persSelected = 1;
    // The number of the next "genericsound" voice line.
    int nextVoice() const { return voices_.next(); }

    // Where each fairy stands when she is brought forward, in screen units.
    static constexpr std::array<std::array<double, 2>, 3> FrontPositions{{{414, 1246}, {462, 1386}, {438, 1218}}};
    static constexpr double MoveSeconds = 0.5;

private:
    void setUp() override;
    void onTap(rt::Event& e);
    void bringForward(int fairy);
    void hidePanel();
    void putAllBack();
    void dressFairies();
    void onClosed();
    std::shared_ptr<rt::Clip> fairy(int n) const;

    ScreenRoutes routes_;
    VoiceCycle voices_{"genericsound"};
    std::shared_ptr<rt::Clip> panel_;
    rt::Handle taps_;
    rt::Handle panelHidden_;
    rt::Handles flaps_;
    bool leaving_ = false;
};

}  // namespace game
