#include "com/screens/StandInScreen.h"

#include "com/data/Repository.h"
#include "runtime/display/Text.h"
#include "tranzitionAnim.h"

namespace game {

StandInScreen::StandInScreen(std::string state, std::string title, ScreenCallback toHub, ScreenCallback destroySelf,
                             Order order)
    : GameScreen("standInScreen"),
      state_(std::move(state)),
      title_(std::move(title)),
      toHub_(std::move(toHub)),
      destroySelf_(std::move(destroySelf)),
      order_(order) {}

void StandInScreen::setUp() {
    if (!state_.empty()) Repository::GAME_STATE = state_;
    if (auto text = std::dynamic_pointer_cast<rt::Text>(findByName("titleText"))) text->setText(title_);
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->childByName("backBtn"))
            handles += back->on(rt::events::Click, [this](rt::Event&) { leave(); });
    if (auto cover = transition()) cover->open();
}

void StandInScreen::leaveTo(ScreenCallback next) {
    if (closing_) return;
    closing_ = true;
    closeThrough([this, next = std::move(next)] {
        auto destroy = destroySelf_;
        auto successor = next;
        if (order_ == Order::DestroyFirst) {
            destroy();
            successor();
        } else {
            successor();
            destroy();
        }
    });
}

}  // namespace game
