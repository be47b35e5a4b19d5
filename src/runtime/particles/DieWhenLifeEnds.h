#pragma once
#include "runtime/particles/Action.h"

namespace rt {

// A particle with no life left dies; the emitter removes it at the end of the step.
class DieWhenLifeEnds : public Action {
public:
    void update(Emitter&, Particle& p, double) override {
        if (p.life <= 0) p.dead = true;
    }
};

}  // namespace rt
