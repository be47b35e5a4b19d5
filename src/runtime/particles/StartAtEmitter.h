#pragma once
#include "runtime/particles/Emitter.h"
#include "runtime/particles/Initializer.h"

namespace rt {

// A newborn starts where the emitter's point is at the moment of its birth.
class StartAtEmitter : public Initializer {
public:
    void initialize(Emitter& emitter, Particle& p) override {
        p.x = emitter.position().x;
        p.y = emitter.position().y;
    }
};

}  // namespace rt
