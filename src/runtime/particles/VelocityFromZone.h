#pragma once
#include "runtime/particles/Emitter.h"
#include "runtime/particles/Initializer.h"
#include "runtime/particles/RingSectorZone.h"

namespace rt {

// A newborn's velocity is a point drawn from the zone, read as a vector per time unit.
class VelocityFromZone : public Initializer {
public:
    explicit VelocityFromZone(RingSectorZone zone) : zone_(zone) {}
    void initialize(Emitter& emitter, Particle& p) override {
        const Point v = zone_.sample(emitter.random());
        p.vx = v.x;
        p.vy = v.y;
    }
    const RingSectorZone& zone() const { return zone_; }

private:
    RingSectorZone zone_;
};

}  // namespace rt
