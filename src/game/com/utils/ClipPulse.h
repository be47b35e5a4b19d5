#pragma once
#include <map>
#include <memory>

#include "runtime/core/Handle.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// The gentle pulse that marks the chosen swatch and the waiting brush: both scales to
// 1.2 times the rest scale (`iscaleX`, `iscaleY`) over a quarter second and back, again
// and again while the clip's `canAnim` is true. Stopping clears `canAnim`: the current
// beat finishes and the clip comes to rest at its rest scale, never stuck half grown.
class ClipPulse {
public:
    static constexpr double Grow = 1.2;
    static constexpr double HalfBeat = 0.25;

    // Starting a clip that already pulses keeps its beat.
    void start(const std::shared_ptr<rt::DisplayObject>& clip);
    void stop(rt::DisplayObject& clip);
    bool pulsing(const rt::DisplayObject& clip) const;
    // Forgets every beat at once (the screen is going).
    void clear() { beats_.clear(); }

private:
    void beat(const std::weak_ptr<rt::DisplayObject>& clip, bool growing);
    std::map<const rt::DisplayObject*, rt::Handle> beats_;
};

}  // namespace game
