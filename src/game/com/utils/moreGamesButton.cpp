#include "com/utils/moreGamesButton.h"

#include "com/data/Repository.h"
#include "runtime/Runtime.h"

namespace game {

namespace {
void openMoreGames(rt::Event&) { rt::services().urls->open(Repository::MORE_GAMES_LINK); }
}  // namespace

moreGamesPlainButton::moreGamesPlainButton() {
    setMouseChildren(false);
    click_ = on(rt::events::Click, openMoreGames);
    left_ = on(rt::events::RemovedFromStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        click_.reset();
        left_.reset();
    });
}

moreGamesButton::moreGamesButton() {
    click_ = on(rt::events::Click, openMoreGames);
    left_ = on(rt::events::RemovedFromStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        click_.reset();
        left_.reset();
    });
}

}  // namespace game
