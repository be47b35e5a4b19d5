#pragma once
#include <memory>
#include <string>
#include <vector>

#include "LibraryCheck.h"
#include "com/screens/GameScreen.h"
#include "com/utils/ClipPulse.h"
#include "runtime/graphics/BitmapData.h"

namespace rt {
class Library;
class Shape;
}  // namespace rt

namespace game {

class StarOn;
class CustomSliderVertical;

// The wardrobe, in its two modes: dress-up (the whole fairy, every category of clothes
// and trinkets) and make-up (her face close up, with lips, lashes, eyeshadow and blush
// painted on with a brush). The hub sets the mode in GAME_STATE before the screen is
// made. Every choice is written into the fairy's record at once, so the other mode and
// the photo studio always show her as she was left.
class dressupScreen : public GameScreen {
public:
    explicit dressupScreen(ScreenRoutes routes);
    ~dressupScreen() override;

    // The menu bar's back button and the back key: through the cover to the hub.
    void backClicked();

    // What the screen asks of its artwork and of the symbols it creates.
    static SymbolContract artContract();
    static std::vector<SymbolContract> wardrobeContracts();
    // The category rows and the element column are swipe strips.
    static void linkClasses(rt::Library& library);

    // Upper bound given to the random rule for the choice sounds (so 1 to 18 are heard).
    int totalSoundsElemSelectDressup = 19;
    int totalSoundsElemSelectMakeup = 19;
    // Successful choices, counted from 2: a choice is heard when it is even beforehand.
    int elemSelectRepeat = 2;

    std::shared_ptr<rt::Clip> pers;
    std::shared_ptr<rt::Container> dressupButtons;
    std::string persName, myCategory, categoryDraw, currentCategory;
    std::shared_ptr<rt::DisplayObject> myClearBtn, myFillClip;
    double myX = 0, myY = 0;
    std::shared_ptr<StarOn> particleEffect;
    std::shared_ptr<rt::Clip> myDrawElem;
    std::shared_ptr<rt::DisplayObject> lastTarget;

private:
    void setUp() override;
    void chooseMode();
    void composePers();
    void layOut();
    void listenToRow();

    void categoryTapped(const std::shared_ptr<rt::Clip>& button);
    void buildStrip(const std::string& category);
    void clearStrip();
    void addStripItem(const std::shared_ptr<rt::DisplayObject>& item, double width, double gap, int index,
                      double& height);
    void listenToStripItem(const std::shared_ptr<rt::DisplayObject>& item, bool swatch);
    bool stripTap() const;
    void zoom(bool in);

    void choose(const std::shared_ptr<rt::DisplayObject>& target);
    void clearCategory();
    void putOn(const std::string& symbol);
    void hideCategory(const std::string& key);
    void sparkleAt(const rt::DisplayObject& clip);
    void playChoiceSound();

    void chooseSwatch(const std::shared_ptr<rt::DisplayObject>& swatch);
    void makeBrush();
    void removeBrush();
    void startStroke();
    void paintFrame();
    void followPointer();
    void endStroke();
    std::shared_ptr<rt::Container> paintLayer() const;
    std::shared_ptr<rt::Shape> paintShape() const;
    rt::Point brushTipOn(const rt::DisplayObject& layer) const;

    ScreenRoutes routes_;
    std::shared_ptr<CustomSliderVertical> strip_;
    std::shared_ptr<rt::DisplayObject> palette_;
    bool makeup_ = false;
    bool leaving_ = false;
    ClipPulse pulse_;
    rt::Handles rowListeners_;
    rt::Handles stripListeners_;
    rt::Handles flaps_;
    rt::Handle backListener_;
    rt::Handle brushPress_, brushRelease_, painting_;
    rt::Handle zoomDone_;
    std::shared_ptr<rt::BitmapData> pattern_;
};

}  // namespace game
