#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace game {

// How a paint layer's clipping area is measured: the wardrobe's zoom changes the figure's
// scale, so it measures each layer at its natural scale; the photo studio takes the layer
// as it is.
enum class LayerMeasure { NaturalScale, AsShown };

// Puts fairy `fairy`'s look from her record on figure `figure`: hides every clip child,
// shows `body` and `eyelashesDefault` on her frame, then for each key of `keys` in order
// shows the variant she wears or replays the strokes painted on that element's layer. Every
// wings clip shown starts flapping; the flaps' handles go into `flaps`. Only the figure's
// children and `Repository::TOTAL_ELEMENTS_ARRAY` (set to `keys`) change.
void composeFigure(rt::Clip& figure, int fairy, const std::vector<std::string>& keys, rt::Handles& flaps,
                   LayerMeasure measure = LayerMeasure::NaturalScale);

// The shape that takes the strokes of a paint layer (a figure child named key + "Holder"):
// the layer's child "paint". Its children also hold the layer's invisible area, which gives
// the layer the bounds that its clipping rectangle is measured from.
std::shared_ptr<rt::Shape> paintOf(const rt::Container& layer);

}  // namespace game
