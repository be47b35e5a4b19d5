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
    StandInScreen(std::string_view state, std::string title, ScreenRoutes routes, Order order = Order::SuccessorFirst);
    // Closes through the transition, then opens `next`.
    void leaveTo(ScreenId next);
    void leave() { leaveTo(ScreenId::Village); }
    bool closing() const { return closing_; }

private:
    void setUp() override;
    std::string state_;
    std::string title_;
    ScreenRoutes routes_;
    Order order_;
    bool closing_ = false;
};

}  // namespace game
