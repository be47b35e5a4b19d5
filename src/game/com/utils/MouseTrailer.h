#pragma once
#include <memory>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The sparkles that follow every press: a few bats of light burst from under the
// finger, drift apart and fade. The trail lies over everything and never takes the
// pointer, so it cannot keep a press from the button beneath it.
class MouseTrailer : public rt::Container {
public:
    MouseTrailer();

    // Starts the trail afresh: no sparkles, the per-frame update and the stage's
    // presses heard from now on.
    void init();

    std::vector<std::shared_ptr<rt::Clip>> particleArray;
    int particleTotal = 5;
    double particleMaxSpeed = 1.5;
    double particleFadeSpeed = 0.05;
    double particleRange = 50;

private:
    void burst(double stageX, double stageY);
    void update();

    rt::Handle frame_;
    rt::Handle press_;
};

}  // namespace game
