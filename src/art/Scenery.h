#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/graphics/Graphics.h"

// The pieces of the fairy village that the screens compose: a dusk sky, hills, the
// forest edge, houses with round doors, glowing mushrooms, lanterns, flowers, a path.
// Everything reaches into the spare room beyond the stage where it lies at an edge.
namespace art {

struct Circle {
    double x, y, r;
};

// Overlapping circles as one soft silhouette with a single outline (clouds, crowns,
// bushes): an outline pass, then a fill pass that hides the inner lines.
void blob(rt::Graphics& g, const std::vector<Circle>& parts, const rt::Paint& fill, std::uint32_t outline,
          double thickness);

// The dusk sky from the top of the device down to `horizon`, with faint stars.
void duskSky(rt::Container& c, double horizon, std::uint32_t seed);
void moon(rt::Container& c, double x, double y, double r);
void cloud(rt::Graphics& g, double x, double y, double w);
// A band of rolling ground from about `y` down past the bottom of the device.
void hills(rt::Container& c, double y, double amplitude, std::uint32_t top, std::uint32_t bottom, std::uint32_t seed);
// A row of trees along `baseY` across the whole device width.
void forestEdge(rt::Container& c, double baseY, double height, std::uint32_t tone, std::uint32_t seed);
// Distant trees are flat-coloured: the haze takes their volume, and flat fills are
// cheap to draw by the dozen.
void roundTree(rt::Graphics& g, double x, double baseY, double h, std::uint32_t crown, bool flat = false);
void pineTree(rt::Graphics& g, double x, double baseY, double h, std::uint32_t tone, bool flat = false);

// Items below stand with their base at (x, y).
void mushroom(rt::Container& c, double x, double y, double scale, std::uint32_t cap, std::uint32_t glowColour);
void house(rt::Container& c, double x, double y, double scale, std::uint32_t walls, std::uint32_t roof);
void lantern(rt::Container& c, double x, double y, double scale);
void flower(rt::Graphics& g, double x, double y, double r, std::uint32_t petals);
void grassTuft(rt::Graphics& g, double x, double y, double h);
// Flowers and grass scattered over a box.
void meadowDetails(rt::Container& c, double x0, double y0, double x1, double y1, int count, std::uint32_t seed);
// A winding path from (topX, topY) widening towards the bottom of the device.
void pathway(rt::Container& c, double topX, double topY, double topWidth);
// Glowing motes and sparkles over a box.
void fireflies(rt::Container& c, double x0, double y0, double x1, double y1, int count, std::uint32_t seed);

}  // namespace art
