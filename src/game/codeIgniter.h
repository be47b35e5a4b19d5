#pragma once
#include <functional>
#include <memory>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

class introScreen;
class playerSelectScreen;
class villageScreen;
class cleanupScreen;
class hairScreen;
class photoScreen;
class dressupScreen;
class manicureAnimScreen;
class manicureScreen;
class puzzleScreen;
class jumperScreen;

// Owns the screens: creates each with the callbacks it may call, removes it when it
// is done, reports screen views, and answers the back key and the application going
// to the background and back.
class codeIgniter : public rt::Container {
public:
    codeIgniter();
    ~codeIgniter() override;

    void addIntroScreen();
    void addPlayerSelect();
    void addVillage();
    void addCleanupScreen();
    void addHairScreen();
    void addDressupScreen();
    void addPhotoScreen();
    void addManicureAnimScreen();
    void addManicureScreen();
    void addPuzzleScreen();
    void addJumperScreen();

    void destroyIntro();
    void destroyIntroPlayerSelectScreen();
    void destroyVillage();
    void destroyCleanupScreen();
    void destroyHairScreen();
    void destroyDressupScreen();
    void destroyPhotoScreen();
    void destroyManicureAnimScreen();
    void destroyManicureScreen();
    void destroyPuzzleScreen();
    void destroyJumperScreen();

    std::shared_ptr<introScreen> myIntroScreen;
    std::shared_ptr<playerSelectScreen> myPlayerSelectScreen;
    std::shared_ptr<villageScreen> myVillageScreen;
    std::shared_ptr<cleanupScreen> myCleanupScreen;
    std::shared_ptr<hairScreen> myHairScreen;
    std::shared_ptr<photoScreen> myPhotoScreen;
    std::shared_ptr<dressupScreen> myDressupScreen;
    std::shared_ptr<manicureAnimScreen> myManicureAnimScreen;
    std::shared_ptr<manicureScreen> myManicureScreen;
    std::shared_ptr<puzzleScreen> myPuzzleScreen;
    std::shared_ptr<jumperScreen> myJumperScreen;

    bool canBack = true;
    bool soundWasOn = true;
    std::shared_ptr<rt::Clip> myQuitConfirmScren;

private:
    void startUp();
    // A screen callback: a plain function into this controller, which outlives every screen.
    std::function<void()> call(void (codeIgniter::*method)()) {
        return [this, method] { (this->*method)(); };
    }
    void onKeyDown(rt::Event& e);
    void backPressed();
    void deactivate();
    void activate();
    enum class QuitFrom { Game, Hub };
    void showQuitConfirmation(QuitFrom from);
    void closeQuitConfirmation();
    template <class Screen>
    void show(std::shared_ptr<Screen>& slot, std::shared_ptr<Screen> screen, const char* view);
    template <class Screen>
    void drop(std::shared_ptr<Screen>& slot);

    rt::Handle joined_;
    rt::Handle myBakTimer;
    rt::Handles appListeners_;
    rt::Handles quitButtons_;
};

}  // namespace game
