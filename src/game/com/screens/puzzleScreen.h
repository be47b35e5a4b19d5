#pragma once
#include <memory>
#include <vector>

#include "com/screens/GameScreen.h"
#include "runtime/core/Handle.h"

namespace game {

class StarOn;

// The picture puzzle: three levels, each a picture shown as a faded guide with five of
// its pieces in a tray below; every piece dragged close enough to its place snaps in
// with a sparkle. A panel follows each level; after the third the hub opens again.
class puzzleScreen : public GameScreen {
public:
    explicit puzzleScreen(ScreenRoutes routes);
    ~puzzleScreen() override;

    // The menu bar's back button and the back key while a level is played.
    void backClicked();
    // The introduction's ok button and the back key while it shows.
    void closeFirstImage();
    // The congratulation panel's button.
    void closeCongratzScreen();

    int currentLevelPuzzle = 1;
    int pieces = 5;
    const int range = 25;
    std::vector<int> randomArray;
    std::shared_ptr<rt::Clip> myPuzzleGame;
    double diffX = 0, diffY = 0;
    std::shared_ptr<StarOn> particleBubble;
    std::shared_ptr<rt::Clip> myCongratzScreen, myQuitScreen;

private:
    void startLevel();
    void chooseImages();
    void layOutLevel();
    void pressPiece(const std::shared_ptr<rt::DisplayObject>& piece);
    void followPointer();
    void stopFollowing();
    void backToTray(rt::DisplayObject& piece);
    void placePiece(rt::DisplayObject& piece);
    void finishLevel();
    void showCongratz(int level);
    void tearDownLevel();
    void closeQuitScreen();
    void leave();

    ScreenRoutes routes_;
    std::shared_ptr<rt::Container> gameHolder_;
    std::weak_ptr<rt::DisplayObject> dragged_;
    // Per piece: its press listener, until it is placed.
    std::vector<rt::Handle> piecePresses_;
    rt::Handle follow_, release_;
    rt::Handle levelEnd_;
    rt::Handle backBtn_;
    rt::Handles firstImageButtons_, congratzButtons_, quitButtons_;
    bool leaving_ = false;
};

}  // namespace game
