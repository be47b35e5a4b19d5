#pragma once
#include <functional>

#include "runtime/particles/Particle.h"

namespace rt {

// A value read off a particle's state, typically its age (FadeInOut is one).
using ParticleCurve = std::function<double(const Particle&)>;

}  // namespace rt
