#include "com/screens/introScreen.h"

#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

introScreen::introScreen(ScreenCallback addNext, ScreenCallback destroy)
    : GameScreen("introScreen"), addNextScreen(std::move(addNext)), destroyParent(std::move(destroy)) {}

void introScreen::setUp() {
    Repository::GAME_STATE = "introScreen";
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
    if (auto privacy = childByName("privacyBtn"))
        handles += privacy->on(rt::events::Click,
                               [](rt::Event&) { rt::services().urls->open(Repository::PRIVACY_POLICY_LINK); });
    SetupPersData::setupPers();
    try {
        FxSound::PlaySound("gameSoundMp3");
    } catch (const SoundNotFound&) {
    }
    showSoundState();
}

void introScreen::showSoundState() {
    if (auto button = child<rt::Clip>("soundBtn")) button->gotoAndStop(Repository::FX_VOLUME == 0 ? 2 : 1);
}

void introScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    if (name == "playBtn") {
        taps_.reset();
        closeThrough([this] {
            auto next = addNextScreen, destroy = destroyParent;
            next();
            destroy();
        });
    } else if (name == "soundBtn") {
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
