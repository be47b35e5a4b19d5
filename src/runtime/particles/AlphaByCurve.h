#pragma once
#include <utility>

#include "runtime/particles/Action.h"
#include "runtime/particles/ParticleCurve.h"

namespace rt {

// Sets the alpha from a curve every step.
class AlphaByCurve : public Action {
public:
    explicit AlphaByCurve(ParticleCurve curve) : curve_(std::move(curve)) {}
    void update(Emitter&, Particle& p, double) override { p.alpha = curve_(p); }

private:
    ParticleCurve curve_;
};

}  // namespace rt
