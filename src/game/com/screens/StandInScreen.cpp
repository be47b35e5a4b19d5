/*
 * Puts up a titled screen with one way out. Set-up writes the game state if one was given, fills
 * in the title, wires the back button and opens the cover; leaving closes through the cover and
 * then runs the two routes in the chosen order.
 */
#include "com/screens/StandInScreen.h"

#include "art/SymbolNames.h"
#include "com/data/Repository.h"
#include "runtime/display/Text.h"
#include "tranzitionAnim.h"

namespace game {

StandInScreen::StandInScreen(std::string_view state, std::string title, ScreenRoutes routes, Order order)
    : GameScreen(art::names::StandInSymbol),
      state_(state),
      title_(std::move(title)),
      routes_(std::move(routes)),
      order_(order) {}

void StandInScreen::setUp() {
    if (!state_.empty()) Repository::GAME_STATE = state_;
    if (auto text = std::dynamic_pointer_cast<rt::Text>(findByName(art::names::TitleText))) text->setText(title_);
    if (auto bar = child<rt::Container>(art::names::MenuBarChild))
        if (auto back = bar->childByName(art::names::BackBtn))
            handles += back->on(rt::events::Click, [this](rt::Event&) { leave(); });
    if (auto cover = transition()) cover->open();
}

void StandInScreen::leaveTo(ScreenId next) {
    // `closing_` is never set back, so a second press while the cover closes is ignored and the
    // routes run once.
    if (closing_) return;
    closing_ = true;
    closeThrough([this, next] {
        // Copies: either call may end this screen.
        auto routes = routes_;
        if (order_ == Order::DestroyFirst) {
            routes.destroySelf();
            routes.open(next);
        } else {
            routes.open(next);
            routes.destroySelf();
        }
    });
}

}  // namespace game
