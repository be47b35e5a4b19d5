#pragma once
#include <cstdint>
#include <memory>

namespace rt {

class BitmapData;
class DisplayObject;

// The content of `source` drawn into a new opaque bitmap of w x h pixels, with the
// object's own origin at the top-left and `scale` pixels per unit, over a
// background of 0xRRGGBB. The object's own placement is ignored; hidden
// elements inside it are left out, as on screen.
std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background,
                                    double scale = 1);

}  // namespace rt
