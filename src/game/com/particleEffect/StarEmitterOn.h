#pragma once
#include "runtime/core/Geometry.h"
#include "runtime/particles/Emitter.h"

namespace game {

// How a sparkle burst's particles are born, live and fade: a steady particle per time
// unit from one point, thrown outward in every direction, pulled gently down, turning
// to face where they fly, growing in and shrinking out.
class StarEmitterOn : public rt::Emitter {
public:
    // Particles born per time unit.
    static constexpr double Rate = 1;

    StarEmitterOn();

    // The single point new particles start from.
    rt::Point point() const { return position(); }
    void setPoint(double x, double y) { setPosition(x, y); }
};

}  // namespace game
