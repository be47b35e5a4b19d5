#include "runtime/headless/Offers.h"

#include "runtime/display/InstanceNames.h"
#include "runtime/events/Event.h"
#include "runtime/headless/Targets.h"

namespace rt {

namespace {

bool listensToPointer(const DisplayObject& o) {
    return o.hasListener(events::PointerDown) || o.hasListener(events::PointerUp) || o.hasListener(events::Click);
}

bool listensToGestures(const DisplayObject& o) { return o.hasListener(events::Pinch) || o.hasListener(events::Rotate); }

}  // namespace

std::vector<Offer> screenOffers(Stage& stage) {
    std::vector<Offer> out;
    for (auto& o : shownObjects(stage)) {
        if (InstanceNames::isRuntimeName(o->name())) continue;
        bool reachable = true, listened = false, gestures = listensToGestures(*o);
        // The stage is left out: listeners there (a trail under every finger) say
        // nothing of what the screen offers.
        for (const Container* up = o->parent(); up && up != &stage; up = up->parent()) {
            if (!up->mouseChildren()) reachable = false;
            listened = listened || listensToPointer(*up);
            gestures = gestures || listensToGestures(*up);
        }
        if (!reachable) continue;
        Offer offer{o, 1, false, gestures};
        if (o->mouseEnabled()) {
            // A button listens to clicks (and often to presses, for its pressed look);
            // what listens to presses but not to clicks is picked up and moved.
            offer.grabbed = o->hasListener(events::PointerDown) && !o->hasListener(events::Click) && !o->buttonMode();
            if (listensToPointer(*o))
                offer.weight += OfferWeights::OwnListener;
            else if (o->buttonMode())
                offer.weight += OfferWeights::ButtonMode;
            else if (listened)
                offer.weight += OfferWeights::Listened;
        }
        if (gestures) offer.weight += OfferWeights::Gestures;
        out.push_back(std::move(offer));
    }
    return out;
}

bool reachesAtCentre(Stage& stage, const DisplayObject& object) {
    Point c = targetPoint(object);
    auto hit = stage.pointerTargetAt(c.x, c.y);
    // The pointer lands on containers; a drawing is reached when its own container is
    // and the drawing itself is under the point.
    const DisplayObject* wanted = &object;
    if (!dynamic_cast<const Container*>(&object)) {
        if (!object.parent() || !object.hitTestPoint(c.x, c.y)) return false;
        wanted = object.parent();
    }
    for (const DisplayObject* o = hit.get(); o; o = o->parent())
        if (o == wanted) return true;
    return false;
}

}  // namespace rt
