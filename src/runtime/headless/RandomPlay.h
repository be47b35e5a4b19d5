#pragma once
#include <cstdint>
#include <optional>

#include "runtime/anim/Random.h"
#include "runtime/core/Geometry.h"
#include "runtime/headless/Offers.h"

namespace rt {

class Stage;

// Plays like a restless child, one frame at a time: presses, holds and drags, hovers,
// pinches and twists, now and then the back key, rarely a trip to the background.
// Half of its aims go to what the screen offers (screenOffers: named objects the
// pointer reaches, weighted by their listeners), so every screen is played in depth
// once its objects are named; a press on something that listens to presses is carried
// to another such object, as a tool to the face or a piece to its place.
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
    // At a favoured offer half of the time (telling which, when asked), else anywhere.
    Point somewhere(Stage& stage, Offer* chosen = nullptr);
    Point anywhereOnScreen(const Stage& stage);
    Point gesturePoint(Stage& stage);
    // One offer of the screen drawn by weight (only gesture takers, when asked).
    std::optional<Offer> favoured(Stage& stage, bool gesturesOnly = false);

    Random random_;
    bool down_ = false;
    int holdFrames_ = 0;
    int backgroundFrames_ = 0;
    Point at_;
    bool carrying_ = false;  // the held press carries something to carryTo_
    Point carryTo_;
};

}  // namespace rt
