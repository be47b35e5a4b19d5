#pragma once
#include <functional>
#include <memory>

#include "com/particleEffect/StarEmitterOn.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"
#include "runtime/particles/DisplayParticleRenderer.h"

namespace game {

// The symbol of the burst, and the instance name every burst carries, so that tree
// dumps and scripts find it.
inline constexpr const char* SparkleBurstName = "StarOn";

// A short shower of little stars from one point: where a chosen element lands on the
// fairy, where a puzzle piece snaps home. Made fresh for every burst; addSparkleBurst
// places, starts and clears one away.
//
// The clip must be on the display before StartEmit: the emitter and the display of
// its particles are made when it first joins.
class StarOn : public rt::Clip {
public:
    // Simulated time covered by one displayed frame.
    static constexpr double TimePerFrame = 2;
    // Frames of the stop count during which newborns still start at the point.
    static constexpr int VisibleFrames = 10;
    // The frame of the stop count that ends the burst.
    static constexpr int StopFrame = 30;
    // Where the last newborns are sent, far outside any screen.
    static constexpr double OutOfSight = 2000;

    StarOn();

    // Emits from (x, y) in this clip's coordinates, cut toward zero to whole units,
    // and counts the stop afresh. A second call while running only moves the point.
    void StartEmit(double Xpos, double Ypos);
    // Starts the stop count: ten more frames at the point, then out of sight until
    // the burst ends at the thirtieth.
    void StopEmit();
    // Stops at once; the particles stay where they are.
    void megaStopEmit();

    // Called once when the stop count ends the burst.
    void whenDone(std::function<void()> done) { done_ = std::move(done); }
    bool running() const { return running_; }
    bool counting() const { return counting_; }

    // Made when the clip joins the display; empty before.
    std::unique_ptr<StarEmitterOn> emitter;
    // Frames counted since StopEmit.
    int _emitting_time = 0;
    // The emission point.
    double myX = 0, myY = 0;

private:
    void joined();
    void frame();
    void listenToFrames();

    std::unique_ptr<rt::DisplayParticleRenderer> renderer_;
    bool running_ = false;
    bool counting_ = false;
    std::function<void()> done_;
    rt::Handle joining_;
    rt::Handle frames_;
};

}  // namespace game
