#include "com/screens/introScreen.h"

#include "art/PlayerSelectArt.h"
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
    keepFlyersApart();
    SetupPersData::setupPers();
    try {
        FxSound::PlaySound("gameSoundMp3");
    } catch (const SoundNotFound&) {
    }
    showSoundState();
}

// The fairies flying over the village hold each wing pose for two frames while they
// bob: seen alike in a pose's second frame, a fairy (or her wings and figure together)
// would be pictured whole from her vectors, to be dropped at the next pose. Kept
// apart, she is drawn from her figure's own picture and her wings' poses, which last.
void introScreen::keepFlyersApart() {
    auto& runtime = rt::Runtime::current();
    for (const auto& flyer : children()) {
        auto* holder = dynamic_cast<const rt::Container*>(flyer.get());
        if (!holder) continue;
        for (const auto& girl : holder->children()) {
            auto* figure = dynamic_cast<const rt::Container*>(girl.get());
            auto wings = figure ? figure->childByName(art::select::Wings) : nullptr;
            if (!wings) continue;
            runtime.drawApart(flyer), runtime.drawApart(girl), runtime.drawApart(wings);
        }
    }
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
