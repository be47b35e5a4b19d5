#pragma once
#include <memory>
#include <vector>

#include "runtime/display/Stage.h"

namespace rt {

// Something the screen shown now offers the player's finger: a named, shown object the
// pointer can reach, with how strongly random play should favour it. Nothing here knows
// a screen: an object earns its weight from what the runtime sees of it.
struct Offer {
    std::shared_ptr<DisplayObject> object;
    double weight = 1;
    bool grabbed = false;   // listens to presses but not clicks: a tool, a piece, a handle
    bool gestures = false;  // it or an object around it takes pinches or rotations
};

// How much each sign of interest adds to an object's weight of 1.
struct OfferWeights {
    static constexpr double OwnListener = 6;  // a press, release or click listener of its own
    static constexpr double ButtonMode = 4;   // marked as a button
    static constexpr double Listened = 2;     // inside an object that listens (a screen-wide click)
    static constexpr double Gestures = 3;     // takes pinches or rotations
};

// Every shown object with an authored name that the pointer may reach (no ancestor
// keeps the pointer from its children), in drawing order.
std::vector<Offer> screenOffers(Stage& stage);

// Whether a press at the object's centre reaches it (or one of its children), or lands
// on something drawn over it.
bool reachesAtCentre(Stage& stage, const DisplayObject& object);

}  // namespace rt
