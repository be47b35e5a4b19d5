#pragma once
// A test stage for the swipe strips: a strip of a given size in a screen at the
// stage's origin, and a finger that presses, moves, waits and lets go, one frame
// per step, as a player's would.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

namespace test {

// One step of a finger on the strip. Positions are along the strip's axis; the
// other axis stays where the press was.
struct FingerStep {
    enum Kind { Press, MoveBy, Wait, Release } kind;
    double value = 0;  // Press: where; MoveBy: how far; Wait: how many frames
};

inline FingerStep pressAt(double along) { return {FingerStep::Press, along}; }
inline FingerStep moveBy(double by) { return {FingerStep::MoveBy, by}; }
inline FingerStep waitFrames(int n) { return {FingerStep::Wait, static_cast<double>(n)}; }
inline FingerStep release() { return {FingerStep::Release, 0}; }

// A filled box standing for the strip's items: what the strip measures.
inline std::shared_ptr<rt::Shape> itemsBox(double width, double height) {
    auto box = std::make_shared<rt::Shape>();
    box->graphics().beginFill(0xFFC2D9).drawRect(0, 0, width, height).endFill();
    return box;
}

// At 30 frames a second: the glide or throw, the spring back and the entry roll.
inline constexpr int GlideFrames = 9, ReturnFrames = 15, EntryFrames = 30;

// A screen at the stage's origin holding one strip around a box of items.
template <class Strip>
class StripStage {
protected:
    StripStage() { t.stage().addChild(screen); }

    std::shared_ptr<Strip> place(const std::string& name, double width, double height, double y = 0) {
        auto s = std::make_shared<Strip>();
        s->setName(name);
        s->addChild(itemsBox(width, height));
        s->setY(y);
        screen->addChild(s);
        return s;
    }
    // A strip that has rolled in and rests at its start.
    std::shared_ptr<Strip> placeResting(const std::string& name, double width, double height, double y = 0) {
        auto s = place(name, width, height, y);
        t.frames(EntryFrames + 1);
        return s;
    }

    TestRuntime t;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
};

class Finger {
public:
    // `horizontal`: positions are x, with y fixed at `across`; else the other way.
    Finger(TestRuntime& t, bool horizontal, double across) : t_(t), horizontal_(horizontal), across_(across) {}

    void play(const std::vector<FingerStep>& steps) {
        for (const auto& s : steps) step(s);
    }
    void step(const FingerStep& s) {
        switch (s.kind) {
            case FingerStep::Press:
                at_ = s.value;
                t_.stage().post(rt::input::PointerDown{px(), py()});
                break;
            case FingerStep::MoveBy:
                at_ += s.value;
                t_.stage().post(rt::input::PointerMove{px(), py()});
                break;
            case FingerStep::Wait: t_.frames(static_cast<int>(s.value) - 1); break;
            case FingerStep::Release: t_.stage().post(rt::input::PointerUp{px(), py()}); break;
        }
        t_.frames();
    }
    double at() const { return at_; }

private:
    double px() const { return horizontal_ ? at_ : across_; }
    double py() const { return horizontal_ ? across_ : at_; }

    TestRuntime& t_;
    bool horizontal_;
    double across_;
    double at_ = 0;
};

}  // namespace test

namespace test {

// Where a strip was at each frame from a release on.
template <class Strip>
std::vector<double> trackAfter(TestRuntime& t, Finger& finger, const Strip& strip, bool horizontal, int frames) {
    std::vector<double> track;
    finger.step(release());
    track.push_back(horizontal ? strip.x() : strip.y());
    for (int i = 1; i < frames; ++i) {
        t.frames();
        track.push_back(horizontal ? strip.x() : strip.y());
    }
    return track;
}

// The first frame (counted from 1, the release's own frame) from which the track
// stays at `rest`; 0 when it never left it.
inline int settledFrom(const std::vector<double>& track, double rest, double before) {
    int settled = 0;
    for (int i = static_cast<int>(track.size()) - 1; i >= 0; --i) {
        if (std::abs(track[i] - rest) > 1e-6) break;
        settled = i + 1;
    }
    if (settled == 1 && std::abs(before - rest) <= 1e-6) return 0;
    return settled;
}

}  // namespace test
