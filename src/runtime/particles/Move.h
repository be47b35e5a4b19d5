#pragma once
#include "runtime/particles/Action.h"

namespace rt {

// Position follows velocity over the elapsed time.
class Move : public Action {
public:
    void update(Emitter&, Particle& p, double elapsed) override {
        p.x += p.vx * elapsed;
        p.y += p.vy * elapsed;
    }
};

}  // namespace rt
