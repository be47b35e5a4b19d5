// The plain pieces that drawing tests build their scenes from.
#pragma once
#include <cstdint>
#include <memory>

#include "runtime/display/Shape.h"

namespace shapes {

// A filled rectangle of `w` by `h` stage units placed at (x, y).
inline std::shared_ptr<rt::Shape> box(double x, double y, double w, double h, std::uint32_t colour, double alpha = 1) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(colour, alpha).drawRect(0, 0, w, h).endFill();
    s->setPosition(x, y);
    return s;
}

}  // namespace shapes
