#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"
#include "runtime/Runtime.h"

namespace game {

// Stands in for the hand care until that activity is built: back leads to the hub, and
// its nail button to the nail designer, as the hand care's own will.
class manicureAnimScreen : public StandInScreen {
public:
    explicit manicureAnimScreen(ScreenRoutes routes)
        : StandInScreen(state::ManicureAnimScreen, "Hand care", std::move(routes)) {
        if (auto nails = rt::library().tryCreate("handCareNailsBtn")) {
            nails->setName("manicureBtn");
            nails->setPosition(360, 1130);
            addChild(nails);
            handles += nails->on(rt::events::Click, [this](rt::Event&) { leaveTo(ScreenId::Manicure); });
        }
    }
    void backClicked() { leave(); }
};

}  // namespace game
