#pragma once
#include <cstdint>
#include <string>

namespace rt {

// One particle: plain numbers that initialisers set once and actions change every
// step. Times are in the emitter's own time units; rotation is in degrees.
struct Particle {
    std::uint64_t id = 0;  // unique within its emitter, never reused
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    double life = 0;       // time left
    double startLife = 0;  // life at birth
    std::string symbol;    // what it looks like, for a renderer
    bool dead = false;

    double age() const { return startLife - life; }
};

}  // namespace rt
