#pragma once
#include <vector>

#include "LibraryCheck.h"
#include "com/screens/animEngine.h"

namespace game {

// The facial cleanup: the chosen fairy's face close up in the spa, and six steps of
// tools: four face masks and a shower, the eye cream, more showers, the pimple tool,
// the concealer for the marks the pimples leave, and the tweezers for stray hairs.
class cleanupScreen : public animEngine {
public:
    static constexpr int MaxSteps = 6;
    static constexpr int HairsPerFairy = 26;

    // `routes` gives the two callbacks of the screen: back to the village, remove me.
    explicit cleanupScreen(ScreenRoutes routes);
    ~cleanupScreen() override;

    // The back action: through the closing transition to the hub.
    void backClicked();
    void setupScreen();

    // What the screen asks of its artwork, and of the care symbols it creates.
    static SymbolContract artContract();
    static std::vector<SymbolContract> careContracts();
    // Links the screen's step slider to the slider class.
    static void linkClasses(rt::Library& library);

private:
    void setUp() override;

    ScreenCallback addVillage_;
    ScreenCallback destroyParent_;
};

}  // namespace game
