#pragma once
#include <memory>

#include "runtime/core/Geometry.h"

namespace rt {
class Bitmap;
class DisplayObject;
}  // namespace rt

namespace game {

// A fairy's figure pictured once, at the size she is shown when she stands in front.
// While she grows to the front (or goes back) only this picture is shrunk, instead of
// her many layers being filled again at every step of the way; a larger picture
// scaled down looks as good as the vectors.
//
// `pixelsPerUnit` is the device pixels per unit of the figure's holder at the front;
// `phaseX`/`phaseY` the sub-pixel at which the holder's origin lands on the device
// there, so that in front the picture falls on whole pixels and shows unsoftened.
// The bitmap is placed in the holder's units, where the figure is.
std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& figure, double pixelsPerUnit, double phaseX = 0,
                                       double phaseY = 0);
// The same of `content` placed in the holder by `place` rather than by its own matrix
// (a piece that is shrunk to nothing now, say).
std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& content, const rt::Matrix& place, double pixelsPerUnit,
                                       double phaseX = 0, double phaseY = 0);
// The same squeezed: `pixelsAcross` device pixels per unit across, `pixelsDown` down (a
// wing pictured as it shows half folded, say).
std::shared_ptr<rt::Bitmap> portraitOf(const rt::DisplayObject& content, const rt::Matrix& place, double pixelsAcross,
                                       double pixelsDown, double phaseX, double phaseY);

}  // namespace game
