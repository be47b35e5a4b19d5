#pragma once
#include "runtime/particles/Particle.h"

namespace rt {

class Emitter;

// Changes a living particle on every step, by the elapsed time.
class Action {
public:
    virtual ~Action() = default;
    virtual void update(Emitter& emitter, Particle& p, double elapsed) = 0;
};

}  // namespace rt
