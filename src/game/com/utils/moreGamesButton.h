#pragma once
#include "com/utils/BasicButon.h"

namespace game {

// Opens the store page of our other games when tapped; it stops listening while it
// is off the display and listens again when it comes back.
class moreGamesPlainButton : public rt::Clip {
public:
    moreGamesPlainButton();

private:
    rt::Handle click_;
    rt::Handles stage_;
};

// The standard more-games button: the same, with the feel of every other button.
class moreGamesButton : public BasicButon {
public:
    moreGamesButton();

private:
    rt::Handle click_;
    rt::Handles stage_;
};

}  // namespace game
