#include "codeIgniter.h"

#include "ScreenTable.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/screens/villageScreen.h"
#include "com/screens/villageValleyPixels.h"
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
    paintValleyAhead();  // so the frame the hub arrives in paints no valley
    auto& stage = rt::stage();
    appListeners_ += stage.on(rt::events::KeyDown, [this](rt::Event& e) { onKeyDown(e); });
    appListeners_ += stage.on(rt::events::Deactivate, [this](rt::Event&) { deactivate(); });
    appListeners_ += stage.on(rt::events::Activate, [this](rt::Event&) { activate(); });
    soundWasOn = true;
}

void codeIgniter::open(ScreenId id) {
    const ScreenRow& row = screenRow(id);
    // One screen of a kind at a time: a second visit replaces the first.
    close(id);
    auto& slot = screens_[index(id)];
    slot = row.make(ScreenRoutes{
        .open = [this](ScreenId next) { open(next); },
        .destroySelf = [this, id] { close(id); },
    });
    rt::services().analytics->screenView(Repository::GAME_ID + std::string(row.view));
    addChild(slot);
}

void codeIgniter::close(ScreenId id) {
    auto leaving = std::move(screens_[index(id)]);
    screens_[index(id)].reset();
    if (leaving) removeChild(leaving.get());
}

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
    auto owner = stateOwner(Repository::GAME_STATE);
    if (!owner.state || !owner.state->back) return;
    if (auto shown = screen(owner.screen->id)) owner.state->back(*this, *shown);
}

void codeIgniter::askToQuitGame() { showQuitConfirmation(QuitFrom::Game); }
void codeIgniter::askToLeaveHub() { showQuitConfirmation(QuitFrom::Hub); }

void codeIgniter::showQuitConfirmation(QuitFrom from) {
    myQuitConfirmScren = rt::library().create(art::names::QuitPanelSymbol);
    // The panel asks what its yes does: close the game, or go back to the start screen.
    if (from == QuitFrom::Hub && myQuitConfirmScren->frameOfLabel(art::names::QuitBackToStartLabel))
        myQuitConfirmScren->gotoAndStop(art::names::QuitBackToStartLabel);
    addChild(myQuitConfirmScren);
    Repository::GAME_STATE = state::QuitScreen;
    auto yes = myQuitConfirmScren->findByName(art::names::YesBtn);
    auto no = myQuitConfirmScren->findByName(art::names::NoBtn);
    if (from == QuitFrom::Game) {
        if (yes) quitButtons_ += yes->on(rt::events::Click, [](rt::Event&) { rt::services().app->requestExit(); });
        if (no)
            quitButtons_ += no->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = state::IntroScreen;
                closeQuitConfirmation();
            });
    } else {
        if (yes)
            quitButtons_ += yes->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = state::IntroScreen;
                closeQuitConfirmation();
                // No transition: the intro simply replaces the hub.
                if (auto hub = screenAs<villageScreen>(ScreenId::Village)) hub->destroyVillage();
                destroyVillage();
                addIntroScreen();
            });
        if (no)
            quitButtons_ += no->on(rt::events::Click, [this](rt::Event&) {
                Repository::GAME_STATE = state::VillageScreen;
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
