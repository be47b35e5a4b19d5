/*
 * Maps the event's stage point into the current target's own coordinates, or returns it unchanged
 * without one.
 */
#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"

namespace rt {

double PointerEvent::localX() const {
    return currentTarget() ? currentTarget()->globalToLocal({stageX, stageY}).x : stageX;
}

double PointerEvent::localY() const {
    return currentTarget() ? currentTarget()->globalToLocal({stageX, stageY}).y : stageY;
}

}  // namespace rt
