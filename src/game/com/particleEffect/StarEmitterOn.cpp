#include "com/particleEffect/StarEmitterOn.h"

#include "runtime/particles/Accelerate.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/DieWhenLifeEnds.h"
#include "runtime/particles/FadeInOut.h"
#include "runtime/particles/Move.h"
#include "runtime/particles/OrientToVelocity.h"
#include "runtime/particles/PropertyByCurve.h"
#include "runtime/particles/StartAtEmitter.h"
#include "runtime/particles/UniformLife.h"
#include "runtime/particles/VelocityFromZone.h"
#include "runtime/particles/WeightedSymbol.h"

namespace game {

namespace {
// Speeds in units per time unit; the ring's sampling leans toward the fast edge.
constexpr double SlowestSpeed = 5, FastestSpeed = 15;
constexpr double ShortestLife = 15, LongestLife = 35;
constexpr double Gravity = 0.1;
// The sparkle art points up; velocity angles are measured from +x.
constexpr double ArtFacing = 90;
constexpr double GrowTime = 15, ShrinkTime = 30;
constexpr double FadeInTime = 10, FadeOutTime = 10;
// Room for every particle one burst can have alive at once.
constexpr std::size_t MostAlive = 40;
}  // namespace

StarEmitterOn::StarEmitterOn() {
    setRate(Rate);
    reserve(MostAlive);
    addInitializer<rt::WeightedSymbol>(std::vector<rt::WeightedSymbol::Choice>{{"bat1", 3}, {"bat2", 3}});
    addInitializer<rt::StartAtEmitter>();
    addInitializer<rt::VelocityFromZone>(rt::RingSectorZone{SlowestSpeed, FastestSpeed});
    addInitializer<rt::UniformLife>(ShortestLife, LongestLife);
    addAction<rt::Age>();
    addAction<rt::ScaleByCurve>(rt::FadeInOut{GrowTime, ShrinkTime});
    addAction<rt::AlphaByCurve>(rt::FadeInOut{FadeInTime, FadeOutTime});
    addAction<rt::Accelerate>(0, Gravity);
    addAction<rt::Move>();
    addAction<rt::OrientToVelocity>(ArtFacing);
    addAction<rt::DieWhenLifeEnds>();
}

}  // namespace game
