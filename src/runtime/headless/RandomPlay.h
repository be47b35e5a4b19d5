#pragma once
#include <cstdint>

#include "runtime/anim/Random.h"
#include "runtime/core/Geometry.h"

namespace rt {

class Stage;

// Plays like a restless child, one frame at a time: presses, holds and drags, hovers,
// pinches and twists, now and then the back key, rarely a trip to the background.
// It draws from a random source of its own, so the same seed and the same game
// give the same play whatever the game does with its own random numbers.
class RandomPlay {
public:
    explicit RandomPlay(std::uint64_t seed);

    // Posts this frame's input to the stage (the frame itself is the caller's).
    void playFrame(Stage& stage);
    // The game started afresh: nothing is held and the application is in front.
    void forget();

    // How often things happen, per frame.
    static constexpr double kBackKey = 1.0 / 200;
    static constexpr double kBackground = 1.0 / 1000;

private:
    Point somewhere(Stage& stage);
    Point anywhereOnScreen(const Stage& stage);

    Random random_;
    bool down_ = false;
    int holdFrames_ = 0;
    int backgroundFrames_ = 0;
    Point at_;
};

}  // namespace rt
