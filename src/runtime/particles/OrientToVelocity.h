#pragma once
#include <cmath>
#include <numbers>

#include "runtime/particles/Action.h"

namespace rt {

// Turns a particle to face where it is going: the direction of its velocity in
// degrees, plus an offset for art drawn pointing another way (90 for art that points
// up). A particle at rest keeps its rotation.
class OrientToVelocity : public Action {
public:
    explicit OrientToVelocity(double offsetDegrees = 0) : offset_(offsetDegrees) {}
    void update(Emitter&, Particle& p, double) override {
        if (p.vx == 0 && p.vy == 0) return;
        p.rotation = std::atan2(p.vy, p.vx) * 180 / std::numbers::pi + offset_;
    }

private:
    double offset_;
};

}  // namespace rt
