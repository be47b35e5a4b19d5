#pragma once
#include "com/utils/BasicButon.h"

namespace game {

// Opens the store page of our other games when tapped; it stops listening once it
// leaves the display.
class moreGamesPlainButton : public rt::Clip {
public:
    moreGamesPlainButton();

private:
    rt::Handle click_, left_;
};

// The standard more-games button: the same, with the feel of every other button.
class moreGamesButton : public BasicButon {
public:
    moreGamesButton();

private:
    rt::Handle click_, left_;
};

}  // namespace game
