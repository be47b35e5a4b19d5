#include "com/screens/cleanupScreen.h"

#include "com/data/Repository.h"
#include "tranzitionAnim.h"

namespace game {

cleanupScreen::cleanupScreen(ScreenCallback addVillage, ScreenCallback destroyParent)
    : animEngine("cleanupScreen"), addVillage_(std::move(addVillage)), destroyParent_(std::move(destroyParent)) {
    Repository::GAME_STATE = "cleanupScreen";
    setupScreen();
}

cleanupScreen::~cleanupScreen() = default;

void cleanupScreen::setupScreen() {
    myElementsArray = &Repository::cleanupSteps;
    for (const char* name : {"pers", "eyes"})
        if (auto c = child<rt::Clip>(name)) c->gotoAndStop(Repository::persSelected);
    mySlider = createSlider("sliderCleanup", MaxSteps);
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->childByName("backBtn"))
            backListener_ = back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    // Every fairy has stray hairs of her own; the tweezers work on all of them, but
    // only the chosen fairy's are seen.
    int first = (Repository::persSelected - 1) * HairsPerFairy + 1;
    for (int n = 1;; ++n) {
        auto hair = childByName("pensetaRemove" + std::to_string(n));
        if (!hair) break;
        hair->setAlpha(n >= first && n < first + HairsPerFairy ? 1 : 0);
    }
}

void cleanupScreen::setUp() {
    Repository::GAME_STATE = "cleanupScreen";
    animEngine::setUp();
}

void cleanupScreen::backClicked() {
    if (leaving_) return;
    leaving_ = true;
    backListener_.reset();
    auto cover = transition();
    auto leave = [this] {
        closing_.reset();
        deconstructAnim();
        mySlider.reset();
        myElementsArray = nullptr;
        auto toHub = addVillage_;
        auto destroy = destroyParent_;
        toHub();
        destroy();
    };
    if (!cover) {
        Repository::GAME_STATE = "transition";
        leave();
        return;
    }
    closing_ = cover->closeOver(*this, leave);
}

}  // namespace game
