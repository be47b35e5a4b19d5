#pragma once
#include <utility>

#include "runtime/particles/Action.h"
#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleCurve.h"

namespace rt {

// Sets one property of every particle from a curve, every step.
template <double Particle::*Property>
class PropertyByCurve : public Action {
public:
    explicit PropertyByCurve(ParticleCurve curve) : curve_(std::move(curve)) {}
    void update(Emitter&, Particle& p, double) override { p.*Property = curve_(p); }

private:
    ParticleCurve curve_;
};

using AlphaByCurve = PropertyByCurve<&Particle::alpha>;
using ScaleByCurve = PropertyByCurve<&Particle::scale>;

}  // namespace rt
