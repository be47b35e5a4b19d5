#pragma once
#include "runtime/particles/Particle.h"

namespace rt {

class Emitter;

// Sets up a newborn particle once, before its first step.
class Initializer {
public:
    virtual ~Initializer() = default;
    virtual void initialize(Emitter& emitter, Particle& p) = 0;
};

}  // namespace rt
