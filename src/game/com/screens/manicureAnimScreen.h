#pragma once
#include <array>
#include <vector>

#include "LibraryCheck.h"
#include "com/screens/animEngine.h"

namespace game {

// The hand care: the chosen fairy's hands on the salon's cushion, and three steps of
// care: hand cream, cuticle cream and the polish remover for the old chipped polish;
// glitter stars, the nail oil and rose petals; the warm hand bath and the towel. The
// next button leads on to the nail designer at any time.
class manicureAnimScreen : public animEngine {
public:
    static constexpr int MaxSteps = 3;
    static constexpr int Nails = 10;
    static constexpr int Stars = 20;
    // How far the hands sink into the bowl, and how long each way takes.
    static constexpr double BathDepth = 200;
    static constexpr double BathSeconds = 1;

    // `routes` gives the callbacks of the screen: back to the village, remove me, and
    // on to the nail designer.
    explicit manicureAnimScreen(ScreenRoutes routes);
    ~manicureAnimScreen() override;

    // The back action: through the closing transition to the hub.
    void backClicked();
    // On to the nail designer, at once.
    void manicureBtnClicked();
    void setupScreen();

    // A bath runs from the drop of the bowl until the hands are out and dry of masks.
    bool bathRunning() const { return bathing_; }

    // What the screen asks of its artwork.
    static SymbolContract artContract();
    // Links the screen's step slider to the slider class.
    static void linkClasses(rt::Library& library);

protected:
    void dropTool(const std::string& name) override;
    void rememberStartPositions() override;

private:
    void setUp() override;
    void tearDown() override;
    void keepBathApart();
    void handBath();
    void bathUp();
    void bathDone();
    // What sinks into the bowl: the hands, their wet look and the ten nails.
    std::vector<std::shared_ptr<rt::DisplayObject>> bathers() const;

    ScreenCallback addVillage_;
    ScreenCallback destroyParent_;
    ScreenCallback gotoManicure_;
    rt::Handle nextListener_;
    rt::Handle bathDown_;
    rt::Handle bathUp_;
    std::shared_ptr<rt::Container> bathMasks_;
    std::vector<double> startY_;
    bool bathing_ = false;
};

}  // namespace game
