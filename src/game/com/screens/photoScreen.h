#pragma once
#include <memory>
#include <string>

#include "LibraryCheck.h"
#include "com/screens/GameScreen.h"
#include "com/utils/SavedNotice.h"

namespace rt {
class Library;
}

namespace game {

// The photo studio: the chosen fairy, dressed and painted as her record says, poses
// beside a prince put together at random. Both can be dragged, pinched and turned;
// stickers come from a strip, are dragged about, thrown into the trash or cleared all
// at once; the backdrop changes; and the camera keeps the scene without the controls.
// The first visit of a run shows how, in pictures.
class photoScreen : public GameScreen {
public:
    // Scale limits of a pinch on the fairy or the prince.
    static constexpr double MinScale = 1, MaxScale = 1.4;
    static constexpr double LidOpenY = -129, LidClosedY = -89, LidSeconds = 0.5;

    explicit photoScreen(ScreenRoutes routes);
    ~photoScreen() override;

    // The menu bar's back button and the back key: asks whether to leave.
    void backClicked();
    // A tap on the tutorial and the back key while it shows.
    void closeTutorial();
    // Puts every part of the prince on a new random look.
    void randomPrince();

    static SymbolContract artContract();
    static std::vector<SymbolContract> studioContracts();
    static void linkClasses(rt::Library& library);

    double stickX = 376, stickY = 756;
    std::shared_ptr<rt::DisplayObject> stickSelected;
    bool recicleOpened = false;
    double diffX = 0, diffY = 0;
    // The pointer's x at the last press on the sticker strip.
    double myY = 0;
    std::unique_ptr<SavedNotice> savingScreen;
    std::shared_ptr<rt::Clip> myConfirmScreen;

private:
    void setUp() override;
    void layOut();
    void listen();
    void composePers();
    void showTutorial();

    void startDrag(const std::shared_ptr<rt::DisplayObject>& figure);
    void stopDrag();
    void pinch(rt::DisplayObject& figure, double step);
    rt::Point scenePointer() const;
    void follow(rt::DisplayObject& o);

    void nextBackground();
    void stripClicked(rt::Event& e);
    void addSticker(const std::string& symbol);
    void startStickerDrag(const std::shared_ptr<rt::DisplayObject>& sticker);
    void stickerFrame();
    void dropSticker();
    bool overTrash() const;
    void moveLid(double y);

    void askRemoveAll();
    void closeRemoveAll(bool removeStickers);

    void takePicture();
    void pictureMoment();

    void answerQuit(bool leave);
    void leave();

    ScreenRoutes routes_;
    std::shared_ptr<rt::Container> scene_;
    std::shared_ptr<rt::Clip> pers_, prince_, bg_, blitz_, tutorial_;
    std::shared_ptr<rt::Container> trash_;
    std::shared_ptr<rt::DisplayObject> confirm_;
    bool leaving_ = false;
    rt::Handles listeners_;
    rt::Handles stickerListeners_;
    rt::Handles flaps_;
    rt::Handle dragRelease_, dragFrames_;
    rt::Handle stickerRelease_, stickerFrames_;
    rt::Handles confirmListeners_, quitListeners_;
    rt::Handle tutorialTap_, blitzDone_, closed_;
};

}  // namespace game
