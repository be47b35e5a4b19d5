#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"
#include "runtime/particles/Accelerate.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/DieWhenLifeEnds.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/FadeInOut.h"
#include "runtime/particles/Move.h"
#include "runtime/particles/OrientToVelocity.h"
#include "runtime/particles/PropertyByCurve.h"
#include "runtime/particles/StartAtEmitter.h"
#include "runtime/particles/UniformLife.h"
#include "runtime/particles/VelocityFromZone.h"
#include "runtime/particles/WeightedSymbol.h"

namespace test {

// Two tiny symbols; each instance carries a child named after its symbol, so a test
// can tell which art an object was made from.
inline void defineDotSymbols(rt::Library& library) {
    for (const std::string name : {"A", "B"}) {
        library.defineArt(name, [name](rt::Clip& clip) {
            auto dot = std::make_shared<rt::Shape>();
            dot->setName("art" + name);
            dot->graphics().beginFill(0xffffff).drawRect(-1, -1, 2, 2);
            clip.addChild(dot);
        });
    }
}

// Sets fixed starting values, so that the actions' arithmetic can be checked exactly.
class FixedStart : public rt::Initializer {
public:
    FixedStart(double vx, double vy, double life) : vx_(vx), vy_(vy), life_(life) {}
    void initialize(rt::Emitter&, rt::Particle& p) override {
        p.vx = vx_;
        p.vy = vy_;
        p.life = p.startLife = life_;
    }

private:
    double vx_, vy_, life_;
};

// A burst of sparks thrown out in every direction: the complete set of pieces the
// engine offers, in the order their effects are meant to apply.
inline void configureSparks(rt::Emitter& e) {
    e.setRate(1);
    e.addInitializer<rt::WeightedSymbol>(std::vector<rt::WeightedSymbol::Choice>{{"A", 3}, {"B", 3}});
    e.addInitializer<rt::StartAtEmitter>();
    e.addInitializer<rt::VelocityFromZone>(rt::RingSectorZone{5, 15, 0, 2 * std::numbers::pi});
    e.addInitializer<rt::UniformLife>(15, 35);
    e.addAction<rt::Age>();
    e.addAction<rt::DieWhenLifeEnds>();
    e.addAction<rt::ScaleByCurve>(rt::FadeInOut{15, 30});
    e.addAction<rt::AlphaByCurve>(rt::FadeInOut{10, 10});
    e.addAction<rt::Accelerate>(0, 0.1);
    e.addAction<rt::Move>();
    e.addAction<rt::OrientToVelocity>(90);
}

}  // namespace test
