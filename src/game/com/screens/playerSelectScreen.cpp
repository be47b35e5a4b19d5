#include "com/screens/playerSelectScreen.h"

#include <string>
#include <vector>

#include "art/PlayerSelectArt.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/WingFlap.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

playerSelectScreen::playerSelectScreen(ScreenRoutes routes)
    : GameScreen(art::select::ScreenSymbol), routes_(std::move(routes)) {
    if (auto cover = transition()) cover->open();
    Repository::GAME_STATE = state::PlayerSelectScreen;
    persSelected = Repository::persSelected;
}

std::shared_ptr<rt::Clip> playerSelectScreen::fairy(int n) const {
    return child<rt::Clip>("pers" + std::to_string(n) + "Btn");
}

void playerSelectScreen::setUp() {
    voices_.playNext();
    panel_ = child<rt::Clip>(art::select::NamePanel);
    if (panel_) {
        panel_->setAlpha(0);
        panel_->setScale(0);
        // Shrunk to nothing it must not catch the taps meant for the fairies behind it.
        panel_->setVisible(false);
        for (const char* button : {art::select::SelectBtn, art::names::CloseBtn})
            if (auto b = panel_->child<rt::Container>(button)) b->setMouseChildren(false);
    }
    dressFairies();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        if (!button) continue;
        button->setMouseChildren(false);
        button->setButtonMode(true);
        flaps_ += startWingFlap(button->childByName(art::select::Wings));
        button->setNumber("ix", button->x());
        button->setNumber("iy", button->y());
        button->setNumber("iscaleX", button->scaleX());
        button->setNumber("iscaleY", button->scaleY());
    }
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
}

// Each fairy wears what her record says, so the row shows the looks made in the wardrobe.
// Her own wings flap behind her, so the figure leaves out its wing variants.
void playerSelectScreen::dressFairies() {
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        auto figure = button ? button->child<rt::Clip>(art::select::Figure) : nullptr;
        if (!figure || Repository::persRecord(n).size() == 0) continue;
        std::vector<std::string> keys;
        for (const auto& key : Repository::dressupKeys(n))
            if (key != "wings") keys.push_back(key);
        composeFigure(*figure, n, keys, flaps_, LayerMeasure::AsShown);
    }
}

void playerSelectScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        if (name != "pers" + std::to_string(n) + "Btn") continue;
        persSelected = n;
        voices_.playNext();
        bringForward(n);
        return;
    }
    if (name == art::select::SelectBtn) {
        Repository::persSelected = persSelected;
        destroyPlayerSelectScreen();
    } else if (name == art::names::CloseBtn) {
        hidePanel();
        putAllBack();
    } else if (name == art::names::BackBtn) {
        destroyPlayerSelectScreen();
    }
}

void playerSelectScreen::bringForward(int n) {
    for (int other = 1; other <= Repository::NUMBER_OF_PERS; ++other)
        if (auto button = fairy(other)) button->setMouseEnabled(false);
    for (int other = 1; other <= Repository::NUMBER_OF_PERS; ++other)
        if (other != n)
            if (auto button = fairy(other)) rt::tweens().to(button, MoveSeconds, {{"alpha", 0}});
    if (auto button = fairy(n)) {
        const auto& front = FrontPositions[static_cast<std::size_t>(n - 1)];
        rt::tweens().to(button, MoveSeconds, {{"x", front[0]}, {"y", front[1]}, {"scaleX", 1}, {"scaleY", 1}});
    }
    if (!panel_) return;
    if (auto names = panel_->child<rt::Clip>(art::select::Names)) names->gotoAndStop(n);
    panelHidden_.reset();
    panel_->setVisible(true);
    rt::tweens().to(panel_, MoveSeconds, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}});
}

void playerSelectScreen::hidePanel() {
    if (!panel_) return;
    panelHidden_ = rt::tweens().to(panel_, MoveSeconds, {{"alpha", 0}, {"scaleX", 0}, {"scaleY", 0}},
                                   [this] { panel_->setVisible(false); });
}

void playerSelectScreen::putAllBack() {
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        if (!button) continue;
        rt::tweens().to(button, MoveSeconds,
                        {{"x", button->number("ix")},
                         {"y", button->number("iy")},
                         {"scaleX", button->number("iscaleX", 1)},
                         {"scaleY", button->number("iscaleY", 1)},
                         {"alpha", 1}});
        button->setMouseEnabled(true);
    }
}

void playerSelectScreen::destroyPlayerSelectScreen() {
    if (leaving_) return;
    leaving_ = true;
    rt::services().analytics->event(Repository::GAME_ID,
                                    "levelSelected/" + Repository::persName(Repository::persSelected));
    taps_.reset();
    closeThrough([this] { onClosed(); });
}

void playerSelectScreen::onClosed() {
    // The tear-down has stopped this screen's tweens and wing flaps; the hub that opens
    // next keeps its own.
    flaps_.clear();
    auto routes = routes_;  // a copy: the screen ends in destroySelf
    routes.toHub();
    routes.destroySelf();
}

}  // namespace game
