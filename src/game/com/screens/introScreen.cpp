#include "com/screens/introScreen.h"

#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/utils/BasicButon.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

introScreen::introScreen(ScreenRoutes routes) : GameScreen(art::names::IntroSymbol), routes_(std::move(routes)) {}

void introScreen::setUp() {
    Repository::GAME_STATE = state::IntroScreen;
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
    if (auto privacy = childByName(art::names::PrivacyBtn)) {
        handles += privacy->on(rt::events::Click,
                               [](rt::Event&) { rt::services().urls->open(Repository::PRIVACY_POLICY_LINK); });
        // The privacy button is spared the buttons' own move to the screen's edge; on the
        // title it still belongs in its corner, as the sound and more-games buttons sit in
        // theirs, or a tall phone or a wide screen leaves it floating in the meadow.
        autoArrangeButtons(*privacy, false);
    }
    SetupPersData::setupPers();
    try {
        FxSound::PlaySound("gameSoundMp3");
    } catch (const SoundNotFound&) {
    }
    showSoundState();
}

void introScreen::showSoundState() {
    if (auto button = child<rt::Clip>(art::names::SoundBtn)) button->gotoAndStop(Repository::FX_VOLUME == 0 ? 2 : 1);
}

void introScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    if (name == art::names::PlayBtn) {
        taps_.reset();
        closeThrough([this] {
            auto routes = routes_;  // a copy: the screen ends in destroySelf
            routes.toHub();
            routes.destroySelf();
        });
    } else if (name == art::names::SoundBtn) {
        toggleSound();
    }
}

void introScreen::toggleSound() {
    Repository::setSoundOn(Repository::FX_VOLUME == 0);
    showSoundState();
    FxSound::SetVolume(Repository::FX_VOLUME);
    MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

}  // namespace game
