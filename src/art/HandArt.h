#pragma once
#include <array>
#include <memory>

#include "runtime/display/Clip.h"

// A fairy's hand seen from the back, fingers spread so every nail shows, drawn in hand
// units around the wrist (the origin; fingers point up). The left hand has its thumb on
// the right; the right hand is its mirror. Nails are not part of the hand: screens place
// them over the fingertips at the spots below, so they can be zoomed and decorated on
// their own. The nail designer and the hand care share these.
namespace art {

// Where a nail lies on a finger, in hand units: its centre, its scale against a nail
// drawn at full size (280 units across), and the finger's turn in degrees.
struct NailSpot {
    double x, y, scale, rotation;
};
// Where a ring sits on a finger, in hand units, turned with the finger; `width` is the
// finger's width there.
struct RingSpot {
    double x, y, rotation, width;
};

// Fingers from the little finger to the thumb for the left hand, from the thumb to the
// little finger for the right hand (the order the nails are numbered in).
std::array<NailSpot, 5> handNailSpots(bool rightHand);
std::array<RingSpot, 5> handRingSpots(bool rightHand);

// The hand's skin as a clip of three frames, one per fairy (1 to 3).
std::shared_ptr<rt::Clip> makeHandSkin(bool rightHand);
// What the hand wears whoever she is: a soft shadow below it and a lace cuff at the wrist.
std::shared_ptr<rt::Clip> makeHandBody(bool rightHand);

// A large fingertip seen from above for a zoomed nail, centred on the nail's place
// (280 units across at full size), the finger running down from it; three frames, one per
// fairy.
void drawBigFinger(rt::Clip& c);

}  // namespace art
