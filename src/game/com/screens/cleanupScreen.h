#pragma once
#include "com/screens/animEngine.h"

namespace game {

// The facial cleanup: the chosen fairy's face close up in the spa, and six steps of
// tools: four face masks and a shower, the eye cream, more showers, the pimple tool,
// the concealer for the marks the pimples leave, and the tweezers for stray hairs.
class cleanupScreen : public animEngine {
public:
    static constexpr int MaxSteps = 6;
    static constexpr int HairsPerFairy = 26;

    cleanupScreen(ScreenCallback addVillage, ScreenCallback destroyParent);
    ~cleanupScreen() override;

    // The back action: through the closing transition to the hub.
    void backClicked();
    void setupScreen();

private:
    void setUp() override;

    ScreenCallback addVillage_;
    ScreenCallback destroyParent_;
    rt::Handle backListener_;
    rt::Handle closing_;
    bool leaving_ = false;
};

}  // namespace game
