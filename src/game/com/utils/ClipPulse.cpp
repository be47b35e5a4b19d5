/*
 * Pulses a clip by a chain of tweens, each one's end starting the next in the other direction.
 */
#include "com/utils/ClipPulse.h"

#include "runtime/Runtime.h"

namespace game {

void ClipPulse::start(const std::shared_ptr<rt::DisplayObject>& clip) {
    if (!clip) return;
    clip->setFlag("canAnim", true);
    // Restarted during its last beat, a clip needs only the flag raised above; a second chain
    // would fight the first over the scales.
    if (pulsing(*clip)) return;
    beat(clip, true);
}

void ClipPulse::stop(rt::DisplayObject& clip) { clip.setFlag("canAnim", false); }

bool ClipPulse::pulsing(const rt::DisplayObject& clip) const {
    auto it = beats_.find(&clip);
    return it != beats_.end() && it->second.active();
}

void ClipPulse::beat(const std::weak_ptr<rt::DisplayObject>& weak, bool growing) {
    auto clip = weak.lock();
    if (!clip) return;
    const rt::DisplayObject* key = clip.get();
    double restX = clip->number("iscaleX", 1), restY = clip->number("iscaleY", 1);
    // Checked only before growing, so a stopped clip still shrinks back: with iscaleX 0.5 it goes
    // from 0.6 to 0.5, then ends here.
    if (growing && !clip->flag("canAnim")) {
        // At rest already: the beat that was running has just come back.
        beats_.erase(key);
        return;
    }
    double f = growing ? Grow : 1;
    beats_[key] = rt::tweens().to(clip, HalfBeat, {{"scaleX", restX * f}, {"scaleY", restY * f}},
                                  [this, weak, growing] { beat(weak, !growing); });
}

}  // namespace game
