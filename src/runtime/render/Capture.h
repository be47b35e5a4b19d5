#pragma once
#include <cstdint>
#include <memory>

namespace rt {

class BitmapData;
class DisplayObject;
class RasterCache;

// The content of `source` drawn into a new opaque bitmap of w x h pixels, with the
// object's own origin at the top-left and `scale` pixels per unit, over a
// background of 0xRRGGBB. The object's own placement is ignored; hidden
// elements inside it are left out, as on screen. The screen's own cache, when the
// capture has the screen's scale, lets art already drawn be copied, not drawn again.
std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background,
                                    double scale = 1, RasterCache* cache = nullptr);

}  // namespace rt
