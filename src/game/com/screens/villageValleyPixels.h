#pragma once
#include <memory>

#include "runtime/core/Geometry.h"

namespace rt {
class Bitmap;
class DisplayObject;
}  // namespace rt

namespace game {

// The hub's valley never moves, yet the opening iris makes the hub's picture a band
// at a time, and every band filled its hills and forest again through all their
// paths. So the valley is painted once at the screen's own pixels, laid on whole
// pixels, and shows as a plain copy.

// Paints the valley with the start-up, for a hub at the stage's origin on the device
// screen as it is now, so the frame the hub arrives in paints nothing.
void paintValleyAhead();

// The valley's pixels for a hub whose valley reaches the device by `toDevice`: those
// painted ahead when they were painted for it, else painted now from `valley`. Null
// when the valley is turned or the screen has no pixels. The bitmap is placed in the
// valley's own units.
std::shared_ptr<rt::Bitmap> valleyPicture(const rt::DisplayObject& valley, const rt::Matrix& toDevice);

}  // namespace game
