#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/display/Container.h"

// The fairy valley that the outdoor screens stand in: a dusk sky with the moon and
// clouds, far hills with the forest's edge, two nearer ridges, a path into the
// distance, trees framing the sides and a meadow of flowers. Each screen gives only
// where things lie; how they look is the same everywhere, so the screens feel like
// one place.
namespace art {

// The trees that frame a landscape's sides, in pairs.
enum class TreeKind { Round, Pine };

struct Landscape {
    struct Cloud {
        double x, y, width;
    };
    // A pair of trees, one at each side of the stage, mirrored about its middle.
    struct FramingTrees {
        TreeKind kind;
        double outside;  // how far the left tree stands left of the stage's edge
        double baseY;
        double height;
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

    Landscape(Sky sky, Ground ground, std::vector<FramingTrees> trees, int meadowFlowers = 100,
              std::function<void(rt::Container&)> beyondTheHills = {})
        : sky(std::move(sky)),
          ground(ground),
          trees(std::move(trees)),
          meadowFlowers(meadowFlowers),
          beyondTheHills(std::move(beyondTheHills)) {}

    Sky sky;
    Ground ground;
    std::vector<FramingTrees> trees;
    int meadowFlowers;
    // Drawn behind the nearer ridges, over the forest (a far house); may be empty.
    std::function<void(rt::Container&)> beyondTheHills;
};

void landscape(rt::Container& c, const Landscape& l);

}  // namespace art
