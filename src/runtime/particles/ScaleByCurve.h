#pragma once
#include <utility>

#include "runtime/particles/Action.h"
#include "runtime/particles/ParticleCurve.h"

namespace rt {

// Sets the scale from a curve every step.
class ScaleByCurve : public Action {
public:
    explicit ScaleByCurve(ParticleCurve curve) : curve_(std::move(curve)) {}
    void update(Emitter&, Particle& p, double) override { p.scale = curve_(p); }

private:
    ParticleCurve curve_;
};

}  // namespace rt
