#pragma once
#include <memory>

#include "runtime/core/Handle.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// The endless flap of a wings clip: its horizontal scale to 0.5 over a second, back to
// 1 over a second, and again. It stops when the clip's tweens are stopped, when the
// clip is gone, or when the returned handle ends.
[[nodiscard]] rt::Handle startWingFlap(const std::shared_ptr<rt::DisplayObject>& wings);

}  // namespace game
