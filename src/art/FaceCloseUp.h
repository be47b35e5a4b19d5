#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/graphics/Graphics.h"

// The chosen fairy's face, close up, as the care screens show her: her head in
// a spa headband, her hair behind, her robe below. Each symbol here has one frame per
// fairy (1 to 3), so a screen shows frame `persSelected` of it.
namespace art::closeUp {

// Screen placement of the head: its centre, and the scale from the fairy's figure
// units (the full-length figure's head) to the close-up.
inline constexpr double centreX = 360, centreY = 540, scale = 1.9;

struct FairyTone {
    std::uint32_t skin, skinShade, hair, hairShade, iris, lips, blush, headband;
};
const FairyTone& toneOf(int fairy);

// A point of the head given in figure units from its centre.
rt::Point at(double fx, double fy);

// The outline of fairy `fairy`'s face (a closed path, not filled by itself).
void facePath(rt::Graphics& g, int fairy, double inset = 0);

// The head, hair, ears and robe of each fairy, one frame each.
std::shared_ptr<rt::Clip> makePers();
// The eyes (frame per fairy), each frame holding its `ochi`: frame 1 open, played from
// frame 2 they close and rest on frame 5, played from frame 6 they open again. Brows
// and lips ride above the masks with them.
std::shared_ptr<rt::Clip> makeEyes();
// Where fairy `fairy`'s 26 stray hairs grow, and which way each leans (degrees).
struct Hair {
    double x, y, degrees;
};
std::vector<Hair> strayHairs(int fairy);

}  // namespace art::closeUp
