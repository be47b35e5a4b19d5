#pragma once
#include "runtime/particles/Emitter.h"
#include "runtime/particles/Initializer.h"

namespace rt {

// A newborn lives between `shortest` and `longest` time units, uniformly.
class UniformLife : public Initializer {
public:
    UniformLife(double shortest, double longest) : shortest_(shortest), longest_(longest) {}
    void initialize(Emitter& emitter, Particle& p) override {
        p.life = shortest_ + (longest_ - shortest_) * emitter.random().next();
        p.startLife = p.life;
    }

private:
    double shortest_;
    double longest_;
};

}  // namespace rt
