#pragma once
#include "runtime/particles/Particle.h"

namespace rt {

// A curve over a particle's life: rises from 0 to 1 over its first `inTime` units
// of age, falls from 1 to 0 over its last `outTime` units of life, and is 1 between.
// While both apply (a short life) the rise wins. A zero time skips that part.
struct FadeInOut {
    double inTime = 0;
    double outTime = 0;

    double operator()(const Particle& p) const {
        const double age = p.age();
        if (age < inTime) return age / inTime;
        if (p.life < outTime) return p.life / outTime;
        return 1;
    }
};

}  // namespace rt
