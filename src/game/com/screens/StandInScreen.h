#pragma once
#include <string>

#include "com/screens/GameScreen.h"

namespace game {

// A screen whose activity has not been built yet: its own state, a signposted
// clearing with the activity's name, the menu bar, and the way back to the hub.
class StandInScreen : public GameScreen {
public:
    enum class Order { SuccessorFirst, DestroyFirst };

protected:
    // `state` is set on set-up; empty keeps the state the hub chose (the wardrobe's modes).
    StandInScreen(std::string state, std::string title, ScreenCallback toHub, ScreenCallback destroySelf,
                  Order order = Order::SuccessorFirst);
    // Closes through the transition, then opens `next` (the hub unless told).
    void leaveTo(ScreenCallback next);
    void leave() { leaveTo(toHub_); }
    bool closing() const { return closing_; }

private:
    void setUp() override;
    std::string state_;
    std::string title_;
    ScreenCallback toHub_;
    ScreenCallback destroySelf_;
    Order order_;
    bool closing_ = false;
};

}  // namespace game
