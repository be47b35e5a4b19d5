/*
 * Renders an object over a plain background whose top byte is replaced by full alpha: 0x00336699
 * fills the bitmap with 0xFF336699.
 */
#include "runtime/graphics/Capture.h"

#include "runtime/graphics/BitmapData.h"

namespace rt {

std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background,
                                    double scale) {
    auto out = std::make_shared<BitmapData>(w, h, false, 0xFF000000u | (background & 0xFFFFFF));
    out->draw(source, Matrix::scaling(scale, scale));
    return out;
}

}  // namespace rt
