#pragma once
#include "runtime/particles/Action.h"

namespace rt {

// A steady pull, in velocity gained per time unit: gravity is Accelerate(0, g), +y
// being down on screen.
class Accelerate : public Action {
public:
    Accelerate(double ax, double ay) : ax_(ax), ay_(ay) {}
    void update(Emitter&, Particle& p, double elapsed) override {
        p.vx += ax_ * elapsed;
        p.vy += ay_ * elapsed;
    }

private:
    double ax_;
    double ay_;
};

}  // namespace rt
