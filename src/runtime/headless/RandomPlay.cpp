#include "runtime/headless/RandomPlay.h"

#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/headless/Offers.h"
#include "runtime/headless/Targets.h"

namespace rt {

namespace {
// Keeps the play's numbers apart from the game's, which start from the same seed.
constexpr std::uint64_t kSeedMix = 0x9E3779B97F4A7C15ull;

// Chances of what a free hand does in a frame (the rest: nothing).
constexpr double kPress = 0.10;
constexpr double kHover = 0.12;
constexpr double kPinch = 0.02;
constexpr double kRotate = 0.02;
// A held press mostly drags; it lasts up to this many frames.
constexpr int kLongestHold = 40;
constexpr double kDragStep = 0.7;
// A press on something that takes presses itself (a tool, a piece) is carried somewhere
// the screen offers, over this many frames at least and at most.
constexpr int kShortestCarry = 15;
constexpr int kLongestCarry = 60;
// How many times an aim is drawn again while something else is over its centre.
constexpr int kDraws = 8;
}  // namespace

RandomPlay::RandomPlay(std::uint64_t seed) : random_(seed ^ kSeedMix) {}

void RandomPlay::forget() {
    down_ = false;
    carrying_ = false;
    holdFrames_ = 0;
    backgroundFrames_ = 0;
}

Point RandomPlay::anywhereOnScreen(const Stage& stage) {
    Rect area = stage.visibleArea();
    double x = area.x + random_.next() * area.width;
    double y = area.y + random_.next() * area.height;
    return {x, y};
}

// Pinches and twists go to what takes them, when the screen has such a thing.
Point RandomPlay::gesturePoint(Stage& stage) {
    if (random_.next() < 0.5)
        if (auto offer = favoured(stage, true)) return targetPoint(*offer->object);
    return somewhere(stage);
}

std::optional<Offer> RandomPlay::favoured(Stage& stage, bool gesturesOnly) {
    std::vector<Offer> offers = screenOffers(stage);
    if (gesturesOnly) std::erase_if(offers, [](const Offer& o) { return !o.gestures; });
    double total = 0;
    for (auto& o : offers) total += o.weight;
    if (offers.empty() || total <= 0) return std::nullopt;
    auto draw = [&]() -> const Offer& {
        double at = random_.next() * total;
        for (auto& o : offers)
            if ((at -= o.weight) < 0) return o;
        return offers.back();
    };
    // What lies under something drawn over it (the hub under a question, buttons
    // folded under another) gets more draws, so the finger mostly lands where the
    // screen can feel it; after the last draw it is tried anyway.
    const Offer* chosen = &draw();
    for (int i = 1; i < kDraws && !reachesAtCentre(stage, *chosen->object); ++i) chosen = &draw();
    return *chosen;
}

Point RandomPlay::somewhere(Stage& stage, Offer* chosen) {
    if (random_.next() < 0.5) {
        if (auto offer = favoured(stage)) {
            if (chosen) *chosen = *offer;
            return targetPoint(*offer->object);
        }
    }
    return anywhereOnScreen(stage);
}

void RandomPlay::playFrame(Stage& stage) {
    if (backgroundFrames_ > 0) {
        if (--backgroundFrames_ == 0) stage.post(input::Activate{});
        return;
    }
    double roll = random_.next();
    if (roll < kBackground) {
        if (down_) stage.post(input::PointerUp{at_.x, at_.y});
        down_ = false;
        stage.post(input::Deactivate{});
        backgroundFrames_ = 5 + random_.below(60);
        return;
    }
    if (roll < kBackground + kBackKey) {
        stage.post(input::KeyPress{Key::Back, 0});
        return;
    }

    if (down_) {
        if (holdFrames_-- <= 0) {
            stage.post(input::PointerUp{at_.x, at_.y});
            down_ = false;
            carrying_ = false;
        } else if (carrying_) {
            // Straight on towards where it is carried, with a child's wobble.
            double share = 1.0 / (holdFrames_ + 1);
            at_.x += (carryTo_.x - at_.x) * share + (random_.next() - 0.5) * 12;
            at_.y += (carryTo_.y - at_.y) * share + (random_.next() - 0.5) * 12;
            stage.post(input::PointerMove{at_.x, at_.y});
        } else if (random_.next() < kDragStep) {
            // Small wandering steps, as a finger sliding about.
            at_.x += (random_.next() - 0.5) * 80;
            at_.y += (random_.next() - 0.5) * 80;
            stage.post(input::PointerMove{at_.x, at_.y});
        }
        return;
    }

    double hand = random_.next();
    if (hand < kPress) {
        Offer offer;
        at_ = somewhere(stage, &offer);
        down_ = true;
        stage.post(input::PointerDown{at_.x, at_.y});
        if (offer.grabbed) {
            // Pick it up and carry it to something else on the screen (or anywhere).
            carrying_ = true;
            holdFrames_ = kShortestCarry + random_.below(kLongestCarry - kShortestCarry);
            auto to = favoured(stage);
            carryTo_ = to && to->object != offer.object ? targetPoint(*to->object) : anywhereOnScreen(stage);
            return;
        }
        // Often a quick tap (released on the next frame), sometimes a long hold.
        holdFrames_ = random_.next() < 0.5 ? 0 : random_.below(kLongestHold);
    } else if (hand < kPress + kHover) {
        at_ = somewhere(stage);
        stage.post(input::PointerMove{at_.x, at_.y});
    } else if (hand < kPress + kHover + kPinch) {
        Point p = gesturePoint(stage);
        stage.post(input::Pinch{p.x, p.y, 0.8 + random_.next() * 0.45});
    } else if (hand < kPress + kHover + kPinch + kRotate) {
        Point p = gesturePoint(stage);
        stage.post(input::Rotate{p.x, p.y, (random_.next() - 0.5) * 40});
    }
}

}  // namespace rt
