#include "codeIgniter.h"

#include "com/data/Repository.h"
#include "com/screens/cleanupScreen.h"
#include "com/screens/dressupScreen.h"
#include "com/screens/hairScreen.h"
#include "com/screens/introScreen.h"
#include "com/screens/jumperScreen.h"
#include "com/screens/manicureAnimScreen.h"
#include "com/screens/manicureScreen.h"
#include "com/screens/photoScreen.h"
#include "com/screens/playerSelectScreen.h"
#include "com/screens/puzzleScreen.h"
#include "com/screens/villageScreen.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "runtime/Runtime.h"

namespace game {

codeIgniter::codeIgniter() {
    setName("myCodeIgniter");
    joined_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        joined_.reset();
        startUp();
    });
}

codeIgniter::~codeIgniter() = default;

void codeIgniter::startUp() {
    myBakTimer = rt::timers().every(1000, [this] { canBack = true; });
    rt::services().analytics->start(Repository::GOOGLE_ANALYTICS_TRACKING_ID);
    addIntroScreen();
    auto& stage = rt::stage();
    appListeners_ += stage.on(rt::events::KeyDown, [this](rt::Event& e) { onKeyDown(e); });
    appListeners_ += stage.on(rt::events::Deactivate, [this](rt::Event&) { deactivate(); });
    appListeners_ += stage.on(rt::events::Activate, [this](rt::Event&) { activate(); });
    soundWasOn = true;
}

template <class Screen>
void codeIgniter::show(std::shared_ptr<Screen>& slot, std::shared_ptr<Screen> screen, const char* view) {
    slot = std::move(screen);
    rt::services().analytics->screenView(Repository::GAME_ID + view);
    addChild(slot);
}

template <class Screen>
void codeIgniter::drop(std::shared_ptr<Screen>& slot) {
    if (!slot) return;
    auto leaving = std::move(slot);
    slot.reset();
    removeChild(leaving.get());
}

void codeIgniter::addIntroScreen() {
    show(myIntroScreen, std::make_shared<introScreen>(call(&codeIgniter::addVillage), call(&codeIgniter::destroyIntro)),
         "/intro-screen");
}
void codeIgniter::addPlayerSelect() {
    show(myPlayerSelectScreen,
         std::make_shared<playerSelectScreen>(call(&codeIgniter::addVillage),
                                              call(&codeIgniter::destroyIntroPlayerSelectScreen)),
         "/character-select-screen");
}
void codeIgniter::addVillage() {
    show(myVillageScreen,
         std::make_shared<villageScreen>(call(&codeIgniter::addPlayerSelect), call(&codeIgniter::addCleanupScreen),
                                         call(&codeIgniter::addHairScreen), call(&codeIgniter::addDressupScreen),
                                         call(&codeIgniter::addPhotoScreen), call(&codeIgniter::addManicureAnimScreen),
                                         call(&codeIgniter::addPuzzleScreen), call(&codeIgniter::addJumperScreen),
                                         call(&codeIgniter::destroyVillage)),
         "/village-screen");
}
void codeIgniter::addCleanupScreen() {
    show(myCleanupScreen,
         std::make_shared<cleanupScreen>(call(&codeIgniter::addVillage), call(&codeIgniter::destroyCleanupScreen)),
         "/facial-screen");
}
void codeIgniter::addHairScreen() {
    show(myHairScreen,
         std::make_shared<hairScreen>(call(&codeIgniter::addVillage), call(&codeIgniter::destroyHairScreen)),
         "/hair-screen");
}
void codeIgniter::addDressupScreen() {
    show(myDressupScreen,
         std::make_shared<dressupScreen>(call(&codeIgniter::destroyDressupScreen), call(&codeIgniter::addVillage)),
         "/dressup-screen");
}
void codeIgniter::addPhotoScreen() {
    show(myPhotoScreen,
         std::make_shared<photoScreen>(call(&codeIgniter::addVillage), call(&codeIgniter::destroyPhotoScreen)),
         "/photo-screen");
}
void codeIgniter::addManicureAnimScreen() {
    show(myManicureAnimScreen,
         std::make_shared<manicureAnimScreen>(call(&codeIgniter::addVillage),
                                              call(&codeIgniter::destroyManicureAnimScreen),
                                              call(&codeIgniter::addManicureScreen)),
         "/manicure-anim-screen");
}
void codeIgniter::addManicureScreen() {
    show(myManicureScreen,
         std::make_shared<manicureScreen>(call(&codeIgniter::destroyManicureScreen), call(&codeIgniter::addVillage),
                                          call(&codeIgniter::addManicureAnimScreen)),
         "/manicure-screen");
}
void codeIgniter::addPuzzleScreen() {
    show(myPuzzleScreen,
         std::make_shared<puzzleScreen>(call(&codeIgniter::destroyPuzzleScreen), call(&codeIgniter::addVillage)),
         "/puzzle-screen");
}
void codeIgniter::addJumperScreen() {
    show(myJumperScreen,
         std::make_shared<jumperScreen>(call(&codeIgniter::destroyJumperScreen), call(&codeIgniter::addVillage)),
         "/jumper-screen");
}

void codeIgniter::destroyIntro() { drop(myIntroScreen); }
void codeIgniter::destroyIntroPlayerSelectScreen() { drop(myPlayerSelectScreen); }
void codeIgniter::destroyVillage() { drop(myVillageScreen); }
void codeIgniter::destroyCleanupScreen() { drop(myCleanupScreen); }
void codeIgniter::destroyHairScreen() { drop(myHairScreen); }
void codeIgniter::destroyDressupScreen() { drop(myDressupScreen); }
void codeIgniter::destroyPhotoScreen() { drop(myPhotoScreen); }
void codeIgniter::destroyManicureAnimScreen() { drop(myManicureAnimScreen); }
void codeIgniter::destroyManicureScreen() { drop(myManicureScreen); }
void codeIgniter::destroyPuzzleScreen() { drop(myPuzzleScreen); }
void codeIgniter::destroyJumperScreen() { drop(myJumperScreen); }

void codeIgniter::onKeyDown(rt::Event& e) {
    // The back key never leaves the game by itself.
    e.preventDefault();
    auto* key = dynamic_cast<rt::KeyEvent*>(&e);
    if (key && key->key == rt::Key::Back) backPressed();
}

void codeIgniter::backPressed() {
    if (!canBack) return;
    canBack = false;
    if (Repository::menuOpened) return;
    const std::string& state = Repository::GAME_STATE;
    if (state == "introScreen")
        showQuitConfirmation(QuitFrom::Game);
    else if (state == "villageScreen")
        showQuitConfirmation(QuitFrom::Hub);
    else if (state == "playerSelectScreen" && myPlayerSelectScreen)
        myPlayerSelectScreen->destroyPlayerSelectScreen();
    else if ((state == "dressupScreen" || state == "makeupScreen") && myDressupScreen)
        myDressupScreen->backClicked();
    else if (state == "photoScreen" && myPhotoScreen)
        myPhotoScreen->backClicked();
    else if (state == "tutorialPhoto" && myPhotoScreen)
        myPhotoScreen->closeTutorial();
    else if (state == "cleanupScreen" && myCleanupScreen)
        myCleanupScreen->backClicked();
    else if (state == "hairScreen" && myHairScreen)
        myHairScreen->backClicked();
    else if (state == "manicureAnimScreen" && myManicureAnimScreen)
        myManicureAnimScreen->backClicked();
    else if (state == "manicureScreen" && myManicureScreen)
        myManicureScreen->manicureAnimClicked();
    else if (state == "puzzleScreen" && myPuzzleScreen)
        myPuzzleScreen->backClicked();
    else if (state == "puzzleFirstScreen" && myPuzzleScreen)
        myPuzzleScreen->closeFirstImage();
    else if (state == "jumperIntro" && myJumperScreen)
        myJumperScreen->quitGameEvent();
}

void codeIgniter::showQuitConfirmation(QuitFrom from) {
    myQuitConfirmScren = rt::library().create("confirmQuitScreenGame");
    // The panel asks what its yes does: close the game, or go back to the start screen.
    if (from == QuitFrom::Hub && myQuitConfirmScren->frameOfLabel("backToStart"))
        myQuitConfirmScren->gotoAndStop("backToStart");
    addChild(myQuitConfirmScren);
    Repository::GAME_STATE = "quitScreen";
    auto yes = myQuitConfirmScren->findByName("yesBtn");
    auto no = myQuitConfirmScren->findByName("noBtn");
    if (from == QuitFrom::Game) {
        if (yes) quitButtons_ += yes->on(rt::events::Click, [](rt::Event&) { rt::services().app->requestExit(); });
        if (no)
            quitButtons_ += no->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = "introScreen";
                closeQuitConfirmation();
            });
    } else {
        if (yes)
            quitButtons_ += yes->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = "introScreen";
                closeQuitConfirmation();
                // No transition: the intro simply replaces the hub.
                if (myVillageScreen) myVillageScreen->destroyVillage();
                destroyVillage();
                addIntroScreen();
            });
        if (no)
            quitButtons_ += no->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = "villageScreen";
                closeQuitConfirmation();
            });
    }
}

void codeIgniter::closeQuitConfirmation() {
    quitButtons_.clear();
    if (myQuitConfirmScren) myQuitConfirmScren->removeFromParent();
    myQuitConfirmScren.reset();
}

void codeIgniter::deactivate() {
    // The launch volume 0.5 counts as sound on like every other test of the sound
    // state does; testing for exactly 1 would turn the sound off for good after the
    // first trip to the background.
    soundWasOn = Repository::soundOn();
    Repository::setSoundOn(false);
    FxSound::SetVolume(Repository::FX_VOLUME);
    MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

void codeIgniter::activate() {
    Repository::setSoundOn(soundWasOn);
    FxSound::SetVolume(Repository::FX_VOLUME);
    MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

}  // namespace game
