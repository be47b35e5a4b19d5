#include "runtime/graphics/Graphics.h"
#include "runtime/graphics/PaintedPaths.h"

namespace rt {

// A point hits exactly what is drawn: the same fills and outlines as the renderer paints.
bool Graphics::hitTest(double x, double y) const {
    if (!drawnBounds(*this).contains(x, y)) return false;
    return paintedPathsContain(*this, x, y);
}

}  // namespace rt
