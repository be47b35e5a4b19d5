#pragma once
#include <variant>

#include "runtime/events/Event.h"

namespace rt {

// Input as the platform reports it, in stage units, queued until the next frame.
namespace input {
struct PointerDown {
    double x, y;
};
struct PointerMove {
    double x, y;
};
struct PointerUp {
    double x, y;
};
struct Pinch {
    double x, y, scale;
};
struct Rotate {
    double x, y, degrees;
};
struct KeyPress {
    Key key;
    int code;
};
struct Activate {};
struct Deactivate {};
}  // namespace input

using InputEvent = std::variant<input::PointerDown, input::PointerMove, input::PointerUp, input::Pinch, input::Rotate,
                                input::KeyPress, input::Activate, input::Deactivate>;

}  // namespace rt
