/*
 * Runs the village hub: a tap is looked up by button name in one table, and the row found decides
 * which screen comes next. A single click listener on the hub, held in taps_, serves its buttons;
 * dropping that handle silences the hub while the mini-game panel is open or a choice is under
 * way. Hub and panel both end in choose, which starts the closing and leaves the handover to
 * onClosed.
 */
#include "com/screens/villageScreen.h"

#include <array>
#include <memory>

#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/screens/villageValleyPixels.h"
#include "com/utils/BasicButon.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
namespace n = art::names;
// Dressup and makeup open the same screen and differ only in the state set first. Rows ending in
// true are passed over by onTap and reached through the panel's own handlers.
constexpr std::array<HubChoice, 9> Choices{{
    {n::PlayerSelectBtn, ScreenId::PlayerSelect, {}},
    {n::CleanupBtn, ScreenId::Cleanup, {}},
    {n::HairBtn, ScreenId::Hair, {}},
    {n::DressupBtn, ScreenId::Dressup, state::DressupScreen},
    {n::MakeupBtn, ScreenId::Dressup, state::MakeupScreen},
    {n::PhotoBtn, ScreenId::Photo, {}},
    {n::ManicureBtn, ScreenId::ManicureAnim, {}},
    {n::PuzzleBtn, ScreenId::Puzzle, {}, true},
    {n::JumperBtn, ScreenId::Jumper, {}, true},
}};
}  // namespace

// The pointer leads into the constant table, so chosen_ and the panel's handlers can hold it for
// as long as they like.
const HubChoice* hubChoiceFor(std::string_view button) {
    for (const auto& choice : Choices)
        if (choice.button == button) return &choice;
    return nullptr;
}

villageScreen::villageScreen(ScreenRoutes routes) : GameScreen(n::VillageSymbol), routes_(std::move(routes)) {
    Repository::GAME_STATE = state::VillageScreen;
}

// The valley shows as its painted pixels; its drawing stays, unseen, where taps land
// as ever.
void villageScreen::pictureValley() {
    auto valley = findByName(n::VillageValley);
    if (!valley) return;
    auto bitmap = valleyPicture(*valley, rt::stage().deviceMatrix() * valley->globalMatrix());
    // Without a picture the method ends before the alpha changes, so the drawing itself stays
    // visible.
    if (!bitmap) return;
    valley->setAlpha(0);
    auto holder = std::make_shared<rt::Container>();
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->addChild(bitmap);
    // One place above the valley: the picture covers the drawing but stays beneath whatever was in
    // front of it.
    addChildAt(holder, childIndex(valley.get()) + 1);
}

void villageScreen::setUp() {
    pictureValley();
    if (auto cover = transition()) cover->open();
    listenToTaps();
}

void villageScreen::listenToTaps() {
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
}

void villageScreen::destroyVillage() { taps_.reset(); }

void villageScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    if (name == n::MiniGamesBtn) return openMiniGames();
    // The mini-games open from their panel only.
    if (auto* choice = hubChoiceFor(name); choice && !choice->onMiniGamePanel) choose(*choice);
}

void villageScreen::openMiniGames() {
    Repository::GAME_STATE = state::MiniGamePanel;
    miniGamesPanel = rt::library().create(n::MiniGamePanelSymbol);
    addChild(miniGamesPanel);
    for (const char* button : {n::PuzzleBtn, n::JumperBtn, n::CloseBtn}) {
        auto target = miniGamesPanel->findByName(button);
        if (!target) continue;
        // CloseBtn has no row in the table, so its choice is null, which the handler takes as a
        // return to the village.
        const HubChoice* choice = hubChoiceFor(button);
        chooserButtons_ += target->on(rt::events::Click, [this, choice](rt::Event&) {
            closeMiniGames();
            if (choice) return choose(*choice);
            Repository::GAME_STATE = state::VillageScreen;
            // Listen again only after this tap has finished bubbling through the hub.
            handles += rt::timers().timeout(0, [this] { listenToTaps(); });
        });
    }
    // The panel is a child of the hub, so clicks on it would otherwise bubble to onTap as well.
    taps_.reset();
}

void villageScreen::closeMiniGames() {
    chooserButtons_.clear();
    if (miniGamesPanel) miniGamesPanel->removeFromParent();
    miniGamesPanel.reset();
}

void villageScreen::choose(const HubChoice& choice) {
    // Kept for onClosed, which runs later; with taps_ dropped below, a second tap on the hub can't
    // replace it.
    chosen_ = &choice;
    buttonPressed = choice.button;
    taps_.reset();
    closeThrough([this] { onClosed(); });
    playEffectOnce("casutaMp3");
}

// MakeupBtn, for example, sets MakeupScreen and then opens Dressup. A row with an empty state
// leaves GAME_STATE as it was, which is still MiniGamePanel after a choice on the panel.
void villageScreen::onClosed() {
    // The wardrobe reads its mode from the state as it is made.
    if (!chosen_->state.empty()) Repository::GAME_STATE = chosen_->state;
    auto routes = routes_;  // a copy: the hub ends in destroySelf
    routes.open(chosen_->screen);
    routes.destroySelf();
}

}  // namespace game
