#include "runtime/headless/RandomPlay.h"

#include <vector>

#include "runtime/display/InstanceNames.h"
#include "runtime/display/Stage.h"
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
}  // namespace

RandomPlay::RandomPlay(std::uint64_t seed) : random_(seed ^ kSeedMix) {}

void RandomPlay::forget() {
    down_ = false;
    holdFrames_ = 0;
    backgroundFrames_ = 0;
}

Point RandomPlay::anywhereOnScreen(const Stage& stage) {
    Rect area = stage.visibleArea();
    double x = area.x + random_.next() * area.width;
    double y = area.y + random_.next() * area.height;
    return {x, y};
}

Point RandomPlay::somewhere(Stage& stage) {
    if (random_.next() < 0.5) {
        std::vector<std::shared_ptr<DisplayObject>> named;
        for (auto& o : shownObjects(stage))
            if (!InstanceNames::isRuntimeName(o->name())) named.push_back(o);
        if (!named.empty()) return targetPoint(*named[random_.below(static_cast<int>(named.size()))]);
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
        at_ = somewhere(stage);
        down_ = true;
        // Often a quick tap (released on the next frame), sometimes a long hold.
        holdFrames_ = random_.next() < 0.5 ? 0 : random_.below(kLongestHold);
        stage.post(input::PointerDown{at_.x, at_.y});
    } else if (hand < kPress + kHover) {
        at_ = somewhere(stage);
        stage.post(input::PointerMove{at_.x, at_.y});
    } else if (hand < kPress + kHover + kPinch) {
        Point p = somewhere(stage);
        stage.post(input::Pinch{p.x, p.y, 0.8 + random_.next() * 0.45});
    } else if (hand < kPress + kHover + kPinch + kRotate) {
        Point p = somewhere(stage);
        stage.post(input::Rotate{p.x, p.y, (random_.next() - 0.5) * 40});
    }
}

}  // namespace rt
