#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runtime/particles/Initializer.h"

namespace rt {

// Picks each newborn's symbol at random, each in proportion to its weight. A symbol
// of weight 0 is never picked.
class WeightedSymbol : public Initializer {
public:
    struct Choice {
        std::string symbol;
        double weight = 1;
    };
    // Throws std::invalid_argument when no choice has a positive weight, or a
    // weight is negative.
    explicit WeightedSymbol(std::vector<Choice> choices);

    void initialize(Emitter& emitter, Particle& p) override;
    // The symbol a draw u in [0, 1) stands for.
    const std::string& pick(double u) const;

private:
    std::vector<Choice> choices_;
    double total_ = 0;
};

}  // namespace rt
