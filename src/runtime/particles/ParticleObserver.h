#pragma once
#include "runtime/particles/Particle.h"

namespace rt {

class Emitter;

// Told about the particles of an emitter as they come and go: how a renderer keeps
// its own objects in step without the emitter knowing what it draws with.
class ParticleObserver {
public:
    virtual ~ParticleObserver() = default;
    // A particle was born and initialised; it has not been stepped yet.
    virtual void particleAdded(Emitter& emitter, const Particle& p) = 0;
    // A particle died or was cleared; it is still readable during the call.
    virtual void particleRemoved(Emitter& emitter, const Particle& p) = 0;
    // A step ended: every particle still listed has its new values.
    virtual void stepped(Emitter& emitter) = 0;
};

}  // namespace rt
