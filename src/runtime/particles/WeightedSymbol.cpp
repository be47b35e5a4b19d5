/*
 * Chooses a symbol by adding up weights until the sum passes the scaled draw.
 */
#include "runtime/particles/WeightedSymbol.h"

#include <stdexcept>

#include "runtime/particles/Emitter.h"

namespace rt {

WeightedSymbol::WeightedSymbol(std::vector<Choice> choices) : choices_(std::move(choices)) {
    for (const Choice& c : choices_) {
        if (c.weight < 0) throw std::invalid_argument("negative weight for symbol \"" + c.symbol + "\"");
        total_ += c.weight;
    }
    // A positive total means at least one positive weight, which is why pick() can use its last
    // choice without a null check.
    if (total_ <= 0) throw std::invalid_argument("no symbol with a positive weight");
}

const std::string& WeightedSymbol::pick(double u) const {
    // Weights 1, 0 and 3 total 4: u = 0.2 gives 0.8 and the first symbol, u = 0.25 gives 1 and the
    // third.
    const double target = u * total_;
    double reached = 0;
    const Choice* last = nullptr;
    for (const Choice& c : choices_) {
        if (c.weight <= 0) continue;
        last = &c;
        reached += c.weight;
        if (target < reached) return c.symbol;
    }
    // Rounding can leave the sum a hair below the draw; the last real choice owns it.
    return last->symbol;
}

void WeightedSymbol::initialize(Emitter& emitter, Particle& p) { p.symbol = pick(emitter.random().next()); }

}  // namespace rt
