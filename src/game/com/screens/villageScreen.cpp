#include "com/screens/villageScreen.h"

#include <array>

#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
constexpr std::array<const char*, 7> ActivityButtons{"playerSelectBtn", "cleanupBtn", "hairBtn",    "dressupBtn",
                                                     "makeupBtn",       "photoBtn",   "manicureBtn"};
}

villageScreen::villageScreen(ScreenCallback a1, ScreenCallback a2, ScreenCallback a3, ScreenCallback a4,
                             ScreenCallback a5, ScreenCallback a6, ScreenCallback a7, ScreenCallback a8,
                             ScreenCallback destroy)
    : GameScreen("villageScreen"),
      addPlayerSelectScreen(std::move(a1)),
      addCleanupScreen(std::move(a2)),
      addHairScreen(std::move(a3)),
      addDressupScreen(std::move(a4)),
      addPhotoScreen(std::move(a5)),
      addManicureAnimScreen(std::move(a6)),
      addPuzzleScreen(std::move(a7)),
      addJumperScreen(std::move(a8)),
      destroyParent(std::move(destroy)) {
    Repository::GAME_STATE = "villageScreen";
}

void villageScreen::setUp() {
    if (auto cover = transition()) cover->open();
    listenToTaps();
}

void villageScreen::listenToTaps() {
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
}

void villageScreen::destroyVillage() { taps_.reset(); }

void villageScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    if (name == "miniGamesBtn") return openMiniGames();
    for (const char* button : ActivityButtons)
        if (name == button) return chooseActivity(name);
}

void villageScreen::openMiniGames() {
    Repository::GAME_STATE = "miniGamePanel";
    miniGamesPanel = rt::library().create("choseMiniGameScreen");
    addChild(miniGamesPanel);
    for (const char* button : {"puzzleBtn", "jumperBtn", "closeBtn"}) {
        auto target = miniGamesPanel->findByName(button);
        if (!target) continue;
        std::string name = button;
        chooserButtons_ += target->on(rt::events::Click, [this, name](rt::Event&) {
            closeMiniGames();
            if (name == "closeBtn") {
                Repository::GAME_STATE = "villageScreen";
                // Listen again only after this tap has finished bubbling through the hub.
                handles += rt::timers().timeout(0, [this] { listenToTaps(); });
            } else {
                chooseActivity(name);
            }
        });
    }
    taps_.reset();
}

void villageScreen::closeMiniGames() {
    chooserButtons_.clear();
    if (miniGamesPanel) miniGamesPanel->removeFromParent();
    miniGamesPanel.reset();
}

void villageScreen::chooseActivity(const std::string& button) {
    buttonPressed = button;
    taps_.reset();
    closeThrough([this] { onClosed(); });
    playEffectOnce("casutaMp3");
}

void villageScreen::onClosed() {
    ScreenCallback next;
    if (buttonPressed == "playerSelectBtn")
        next = addPlayerSelectScreen;
    else if (buttonPressed == "cleanupBtn")
        next = addCleanupScreen;
    else if (buttonPressed == "hairBtn")
        next = addHairScreen;
    else if (buttonPressed == "dressupBtn")
        Repository::GAME_STATE = "dressupScreen", next = addDressupScreen;
    else if (buttonPressed == "makeupBtn")
        Repository::GAME_STATE = "makeupScreen", next = addDressupScreen;
    else if (buttonPressed == "photoBtn")
        next = addPhotoScreen;
    else if (buttonPressed == "manicureBtn")
        next = addManicureAnimScreen;
    else if (buttonPressed == "puzzleBtn")
        next = addPuzzleScreen;
    else if (buttonPressed == "jumperBtn")
        next = addJumperScreen;
    auto destroy = destroyParent;
    if (next) next();
    destroy();
}

}  // namespace game
