#pragma once
#include <cmath>

namespace game {

// Tells a tap on an item of a swipeable strip from a swipe: the pointer may move at
// most 10 units along the strip's axis between the press and the click. The strip
// only moves; its owner decides what a tap means, and asks this first.
struct SliderTapTest {
    static constexpr double Tolerance = 10;

    double pressedAt = 0;

    void press(double along) { pressedAt = along; }
    bool isTap(double clickedAt) const { return std::abs(clickedAt - pressedAt) <= Tolerance; }
};

}  // namespace game
