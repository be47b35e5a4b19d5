#include "com/screens/jumperScreen.h"

#include "PlatformJump/Game.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "runtime/Runtime.h"

namespace game {

jumperScreen::jumperScreen(ScreenRoutes routes) : GameScreen("jumperScreen"), routes_(std::move(routes)) {
    startGame();
}

jumperScreen::~jumperScreen() = default;

void jumperScreen::startGame() {
    Repository::GAME_STATE = state::JumperIntro;
    myGame = std::make_shared<Game>();
    addChild(myGame);
    if (auto cover = myGame->child<rt::Clip>("tranzition_mc")) {
        cover->gotoAndPlay("open");
        myGame->bringToTop(cover.get());
        // The game makes its layers once it is on the display; the opening cover goes
        // back over them so that it uncovers the whole screen, as every screen's does.
        gameJoined_ = myGame->on(rt::events::AddedToStage, [this](rt::Event& e) {
            if (e.target() != myGame.get()) return;
            gameJoined_.reset();
            if (auto c = myGame->child<rt::Clip>("tranzition_mc")) myGame->bringToTop(c.get());
        });
    }
    hookGame();
}

void jumperScreen::hookGame() {
    gameListeners_ += myGame->on("quitGame", [this](rt::Event&) { quitGameEvent(); });
    gameListeners_ += myGame->on("restartGame", [this](rt::Event&) {
        // Later, so that the old game is not torn down inside its own button's click.
        restart_ = rt::timers().timeout(0, [this] { restart(); });
    });
}

void jumperScreen::restart() {
    gameListeners_.clear();
    if (myGame) {
        myGame->destroyScreen();
        removeChild(myGame.get());
    }
    myGame = std::make_shared<Game>();
    addChild(myGame);
    hookGame();
}

void jumperScreen::quitGameEvent() {
    if (left_ || !myGame) return;
    auto cover = myGame->child<rt::Clip>("tranzition_mc");
    if (!cover) return closed();
    // Nothing under the closing cover answers the finger any more.
    myGame->setMouseChildren(false);
    myGame->bringToTop(cover.get());
    cover->gotoAndPlay("close");
    if (!closing_.active()) closing_ = cover->on("closed", [this](rt::Event&) { closed(); });
}

void jumperScreen::closed() {
    if (left_) return;
    left_ = true;
    closing_.reset();
    if (myGame) {
        myGame->destroyScreen();
        gameListeners_.clear();
        removeChild(myGame.get());
        myGame.reset();
    }
    auto routes = routes_;
    routes.toHub();
    routes.destroySelf();
}

}  // namespace game
