#pragma once
#include <vector>

#include "LibraryCheck.h"
#include "com/screens/animEngine.h"

namespace game {

// The hair salon: the chosen fairy under the salon lights, and four steps of care:
// three showers to wet her hair, a hair mask, a serum for the tips and a mousse, the
// hair perfume, and four curlers that go on the wet strands. With all four on, the
// dryer helmet comes down, and when it lifts her hair is curled.
class hairScreen : public animEngine {
public:
    static constexpr int MaxSteps = 4;
    static constexpr int Strands = 4;
    // The frame of the helmet's timeline where the hair under it is dry.
    static constexpr int HelmetDownFrame = 60;
    static constexpr double HairChangeSeconds = 1.5;

    // `routes` gives the two callbacks of the screen: back to the village, remove me.
    explicit hairScreen(ScreenRoutes routes);
    ~hairScreen() override;

    // The back action: through the closing transition to the hub.
    void backClicked();
    void setupScreen();

    // A strand of the wet hair, 1 to 4 (frame 1 plain, frame 2 on its curler).
    std::shared_ptr<rt::Clip> strand(int k) const;

    // What the screen asks of its artwork.
    static SymbolContract artContract();
    // Links the screen's step slider to the slider class.
    static void linkClasses(rt::Library& library);

protected:
    void showerFrame() override;
    void resetOnStepChange() override;
    void dropTool(const std::string& name) override;

private:
    void setUp() override;
    void tearDown() override;
    // Wet hair shows, the dry looks fade, over the usual 1.5 seconds.
    void turnWet();
    void curlSequence();
    void helmetDown();
    void showCurlerButtons();
    void plainStrands();

    ScreenCallback addVillage_;
    ScreenCallback destroyParent_;
    rt::Handle helmetListener_;
    rt::Handle finishing_;
};

}  // namespace game
