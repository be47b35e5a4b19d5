#pragma once
#include <algorithm>

#include "runtime/particles/Action.h"

namespace rt {

// Life runs down by the elapsed time and stops at 0.
class Age : public Action {
public:
    void update(Emitter&, Particle& p, double elapsed) override { p.life = std::max(0.0, p.life - elapsed); }
};

}  // namespace rt
