#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/display/Container.h"

// The fairy valley that the outdoor screens stand in: a dusk sky with the moon and
// clouds, far hills with the forest's edge, two nearer ridges, a path into the
// distance, a meadow of flowers, and the village's outskirts in the spare room at both
// sides (cottages, trees, mushrooms, lanterns). Each screen gives only where the ground
// lies; how it looks is the same everywhere, so the screens feel like one place.
namespace art {

struct Landscape {
    struct Cloud {
        double x, y, width;
    };
    struct Moon {
        double x, y, r;
    };

    struct Sky {
        // Where the sky meets the far hills.
        double horizon;
        // Varies the stars, the lines of the hills, the forest and the meadow.
        std::uint32_t seed;
        Moon moon;
        std::vector<Cloud> clouds;
    };
    struct Ground {
        // Where the nearest ridge, the meadow's, rises.
        double nearGround;
        // The path narrows into the distance from the bottom to this point.
        double pathTop;
        double pathWidth;
        double forestHeight;
        // Scales the rise and fall of every ridge.
        double hilliness;
    };

    Landscape(Sky sky, Ground ground, int meadowFlowers = 100, std::function<void(rt::Container&)> beyondTheHills = {})
        : sky(std::move(sky)),
          ground(ground),
          meadowFlowers(meadowFlowers),
          beyondTheHills(std::move(beyondTheHills)) {}

    Sky sky;
    Ground ground;
    int meadowFlowers;
    // Drawn behind the nearer ridges, over the forest (a far house); may be empty.
    std::function<void(rt::Container&)> beyondTheHills;
};

void landscape(rt::Container& c, const Landscape& l);

// The village's outskirts alone, for an outdoor screen that draws its own valley: on
// each side of the stage, a cottage on the ridge at `middleRidge`, a pine, trees, a
// lantern, a bush and mushrooms in the meadow from `nearGround` down, back to front and
// whole at every common screen edge. Drawn after the meadow's flowers.
void villageOutskirts(rt::Container& c, double middleRidge, double nearGround);

// The common screen shapes end the stage's view at these distances beside it (0: phones
// of 9:16 and taller; 40: 16:10 tablets; 120: 3:4 tablets; 493: 4:3 in landscape; 778:
// 16:9 in landscape). A thing in the spare room is whole or absent on each of them.
inline constexpr double commonSideEdges[] = {0, 40, 120, 493, 778};

// The centre nearest to `x` at which something `halfWidth` either side of its centre
// crosses none of the common edges, on either side of the stage (720 units wide).
double keepWholeAtScreenEdges(double x, double halfWidth);

}  // namespace art
