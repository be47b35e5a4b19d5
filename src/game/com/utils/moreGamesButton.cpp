#include "com/utils/moreGamesButton.h"

#include "com/data/Repository.h"
#include "runtime/Runtime.h"

namespace game {

namespace {
void openMoreGames(rt::Event&) { rt::services().urls->open(Repository::MORE_GAMES_LINK); }

// Listens to clicks from creation (the first frame shown), not while off the display,
// and again after every move.
void listenWhileOnStage(rt::DisplayObject& button, rt::Handle& click, rt::Handles& stage) {
    click = button.on(rt::events::Click, openMoreGames);
    stage += button.on(rt::events::AddedToStage, [&button, &click](rt::Event& e) {
        if (e.target() == &button) click = button.on(rt::events::Click, openMoreGames);
    });
    stage += button.on(rt::events::RemovedFromStage, [&button, &click](rt::Event& e) {
        if (e.target() == &button) click.reset();
    });
}
}  // namespace

moreGamesPlainButton::moreGamesPlainButton() {
    setMouseChildren(false);
    listenWhileOnStage(*this, click_, stage_);
}

moreGamesButton::moreGamesButton() { listenWhileOnStage(*this, click_, stage_); }

}  // namespace game
